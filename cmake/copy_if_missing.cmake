# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DFROM=... -DTO=... -P copy_if_missing.cmake: copies FROM to TO unless TO exists, so that
# the settings a player saved in the build folder survive a rebuild.
if(NOT EXISTS "${TO}")
  configure_file("${FROM}" "${TO}" COPYONLY)
endif()
