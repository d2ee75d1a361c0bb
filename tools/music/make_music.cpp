// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every piece of the game's music folder as "<title>.mid" into the given folder.
//
//   make_music <music folder>
#include <cstdio>
#include <exception>
#include <string>

#include "midi_file.h"
#include "pieces.h"

int main(int argc, char** argv) {
    using namespace tressette::tools;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <music folder>\n", argv[0]);
        return 2;
    }
    try {
        for (const Piece& piece : {tarantella(), barcarola(), serenata(), saltarello()}) {
            const std::string path = std::string(argv[1]) + "/" + piece.title + ".mid";
            if (!writeBytes(path, arrange(piece))) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
            std::printf("%s\n", path.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
