// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_bytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tressette::testing {

// Opens in binary mode so no newline translation changes a byte, then drains the stream buffer; an
// empty file yields an empty vector.
std::vector<std::uint8_t> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tressette::testing
