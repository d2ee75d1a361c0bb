# SPDX-License-Identifier: GPL-3.0-or-later
# The program's version is the one in the project() line and nowhere else: a generated header
# gives it to the code (--version, the information panel) and CPack gives it to the package.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/generated/version.h
               @ONLY)
