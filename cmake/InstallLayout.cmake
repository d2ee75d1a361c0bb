# SPDX-License-Identifier: GPL-3.0-or-later
# Where cmake --install and the Debian package put the program and its files, after Debian's
# games policy: the program in games/, its sounds, music and installed settings file in
# share/games/tressette/. The program finds its files by the path from its own folder to theirs,
# written into a generated header, so that any prefix works.
set(TRESSETTE_INSTALL_GAMESDIR "games" CACHE STRING "Where the program is installed")
set(TRESSETTE_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/games/tressette"
    CACHE STRING "Where the program's sounds, music and settings file are installed")

cmake_path(ABSOLUTE_PATH TRESSETTE_INSTALL_GAMESDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE tressette_giochi)
cmake_path(ABSOLUTE_PATH TRESSETTE_INSTALL_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE tressette_dati)
file(RELATIVE_PATH TRESSETTE_DATI_RELATIVI "${tressette_giochi}" "${tressette_dati}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_layout.h.in
               ${PROJECT_BINARY_DIR}/generated/install_layout.h @ONLY)
