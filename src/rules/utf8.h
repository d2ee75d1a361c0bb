// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts are UTF-8; a name's "characters" are its code points.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tressette {

// Calls fai with each character of a text, as its UTF-8 bytes. A stray byte counts as one
// character.
template <typename Fai>
void perCarattere(std::string_view testo, Fai&& fai) {
    for (size_t i = 0; i < testo.size();) {
        size_t n = 1;
        const unsigned char b = static_cast<unsigned char>(testo[i]);
        if (b >= 0xF0)
            n = 4;
        else if (b >= 0xE0)
            n = 3;
        else if (b >= 0xC0)
            n = 2;
        n = std::min(n, testo.size() - i);
        fai(testo.substr(i, n));
        i += n;
    }
}

// The characters of a text, each as its UTF-8 bytes.
inline std::vector<std::string> caratteri(std::string_view testo) {
    std::vector<std::string> out;
    perCarattere(testo, [&](std::string_view c) { out.emplace_back(c); });
    return out;
}

// The number of characters, counted as caratteri counts them, without splitting the text.
inline size_t lunghezza(std::string_view testo) {
    size_t n = 0;
    for (size_t i = 0; i < testo.size(); ++n) {
        const unsigned char b = static_cast<unsigned char>(testo[i]);
        i += b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    }
    return n;
}

}  // namespace tressette
