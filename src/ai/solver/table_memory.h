// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zeroed memory for a large table that is read at random: fresh pages from the system, which
// cost nothing until touched, aligned on and (where the system allows) backed by large pages, so
// that a look-up does not also miss the processor's page cache.

#include <cstddef>

namespace tressette::solver {

class TableMemory {
  public:
    explicit TableMemory(size_t bytes);
    ~TableMemory();
    TableMemory(const TableMemory&) = delete;
    TableMemory& operator=(const TableMemory&) = delete;

    void* get() const { return aligned_; }

  private:
    void* block_ = nullptr;
    size_t blockBytes_ = 0;
    void* aligned_ = nullptr;
};

}  // namespace tressette::solver
