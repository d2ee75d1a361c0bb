// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/table_memory.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tressette::solver {

namespace {
// Reserves one block in the constructor and releases it in the destructor: an anonymous mapping on
// Linux, calloc elsewhere or when mmap fails. blockBytes_ stays nonzero only for a mapping, which
// tells the destructor whether to call munmap or free.
constexpr size_t kLargePage = size_t{2} << 20;
}  // namespace

TableMemory::TableMemory(size_t bytes) {
#if defined(__linux__)
    blockBytes_ = bytes + kLargePage;
    void* p =
        mmap(nullptr, blockBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
        block_ = p;
        const auto address = reinterpret_cast<uintptr_t>(p);
        // Rounds up to a 2 MiB boundary: 0x300000 becomes 0x400000. The shift is less than
        // kLargePage, so the extra page in blockBytes_ leaves `bytes` usable after it.
        aligned_ = reinterpret_cast<void*>((address + kLargePage - 1) & ~(kLargePage - 1));
        madvise(aligned_, bytes, MADV_HUGEPAGE);  // a hint: without it the table still works
        return;
    }
    blockBytes_ = 0;
#endif
    // Elsewhere: zeroed memory, aligned on a cache line.
    constexpr size_t kLine = 64;
    block_ = std::calloc(bytes + kLine, 1);
    if (!block_) throw std::bad_alloc();
    const auto address = reinterpret_cast<uintptr_t>(block_);
    aligned_ = reinterpret_cast<void*>((address + kLine - 1) & ~(kLine - 1));
}

TableMemory::~TableMemory() {
#if defined(__linux__)
    if (blockBytes_ != 0) {
        munmap(block_, blockBytes_);
        return;
    }
#endif
    std::free(block_);
}

}  // namespace tressette::solver
