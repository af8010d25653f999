# SPDX-FileCopyrightText: 2026 The Emberfall developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged files, before the .deb is
# made: Debian keeps the binaries of games in /usr/games, while `cmake --install`
# puts the game in bin/ so that a ~/.local install finds it on the PATH.
set(_usr "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(NOT EXISTS "${_usr}/bin/emberfall")
  message(FATAL_ERROR "the staged package has no usr/bin/emberfall")
endif()
file(MAKE_DIRECTORY "${_usr}/games")
file(RENAME "${_usr}/bin/emberfall" "${_usr}/games/emberfall")
file(GLOB _left "${_usr}/bin/*")
if(NOT _left)
  file(REMOVE_RECURSE "${_usr}/bin")
endif()
