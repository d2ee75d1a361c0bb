// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/file_signature.h"

#include <cstdint>
#include <utility>

namespace tressette {

namespace {

// The standard offset basis and prime of 64-bit FNV-1a. Changing either makes corpoFirmato refuse
// files already written.
constexpr uint64_t kFnvInizio = 14695981039346656037ull;
constexpr uint64_t kFnvPrimo = 1099511628211ull;

std::string rigaFinale(std::string_view corpo) {
    return "fine " + std::to_string(corpo.size()) + " " + impronta(corpo) + "\n";
}

}  // namespace

std::string impronta(std::string_view testo) {
    uint64_t h = kFnvInizio;
    // The XOR comes before the product, as FNV-1a requires, and the product wraps modulo 2^64.
    // Unsigned char keeps bytes above 127 from being sign-extended.
    for (unsigned char c : testo) h = (h ^ c) * kFnvPrimo;
    std::string esa(kCifreImpronta, '0');
    // Filled from the last digit back, so a small hash keeps its leading zeros.
    for (int i = static_cast<int>(kCifreImpronta) - 1; i >= 0; --i, h >>= 4)
        esa[static_cast<size_t>(i)] = "0123456789abcdef"[h & 0xf];
    return esa;
}

std::string conRigaFinale(std::string_view corpo) {
    return std::string(corpo) + rigaFinale(corpo);
}

std::string conRigaFinale(std::string&& corpo) {
    // The end line is built in full before it is appended, so it covers the body alone.
    corpo += rigaFinale(corpo);
    return std::move(corpo);
}

std::optional<std::string_view> corpoFirmato(std::string_view testo) {
    // Two bytes at least, or size() - 2 below would wrap round.
    if (testo.size() < 2 || testo.back() != '\n') return std::nullopt;
    const size_t ultima = testo.rfind('\n', testo.size() - 2);
    const size_t inizio = ultima == std::string_view::npos ? 0 : ultima + 1;
    const std::string_view corpo = testo.substr(0, inizio);
    // Rebuilding the line checks length, hash and spelling in one comparison.
    if (testo.substr(inizio) != rigaFinale(corpo)) return std::nullopt;
    return corpo;
}

}  // namespace tressette
