// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every fuzz target: inputs up to 64 KiB are tried. Left to itself libFuzzer makes
// inputs no longer than the corpus's longest, at least 4 KiB, and its mutations lengthen an
// input a few bytes at a time, so that a reader's handling of a very long line or of very many
// lines stays out of reach. Here the limit is 64 KiB unless the command line gives its own
// -max_len, and now and then a mutation repeats a stretch of the input (part of a line, a line,
// several lines) until the input is up to that long.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {
char kLimite[] = "-max_len=65536";
constexpr char kOpzione[] = "-max_len=";
constexpr unsigned kUnaMutazioneSu = 64;  // how often a mutation lengthens the input so
constexpr size_t kTrattoMassimo = 256;    // the longest stretch repeated
}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* dati, size_t n, size_t massimo);

// Called by libFuzzer before it reads its flags from the command line.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], kOpzione, sizeof kOpzione - 1) == 0) return 0;
    static std::vector<char*> argomenti;
    argomenti.assign(*argv, *argv + *argc);
    argomenti.push_back(kLimite);
    argomenti.push_back(nullptr);
    *argc += 1;
    *argv = argomenti.data();
    return 0;
}

// Every mutation of the targets: libFuzzer's own, or a stretch of the input repeated where it
// stands until the input reaches a length drawn up to the limit.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* dati, size_t n, size_t massimo,
                                          unsigned int seme) {
    std::minstd_rand caso(seme);
    if (n == 0 || n >= massimo || caso() % kUnaMutazioneSu != 0)
        return LLVMFuzzerMutate(dati, n, massimo);
    const size_t da = caso() % n;
    const size_t tratto = 1 + caso() % std::min(n - da, kTrattoMassimo);
    const size_t lunghezza = n + 1 + caso() % (massimo - n);
    // What follows the stretch moves to the end; the copies fill the room left.
    const size_t dopo = da + tratto;
    std::memmove(dati + lunghezza - (n - dopo), dati + dopo, n - dopo);
    for (size_t i = dopo; i < lunghezza - (n - dopo); ++i) dati[i] = dati[da + (i - dopo) % tratto];
    return lunghezza;
}
