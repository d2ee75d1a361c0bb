// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every fuzz target: inputs up to 64 KiB are tried unless the command line gives its
// own -max_len. Left to itself libFuzzer tries inputs no longer than the corpus's longest, at
// least 4 KiB, and the readers' handling of long lines and many lines would stay out of reach.
#include <cstring>
#include <vector>

namespace {
char kLimite[] = "-max_len=65536";
constexpr char kOpzione[] = "-max_len=";
}  // namespace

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
