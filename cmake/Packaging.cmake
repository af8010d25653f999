# SPDX-FileCopyrightText: 2026 The Emberfall developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cmake --build --preset default --target package` writes
# emberfall_<version>_<arch>.deb into the build directory. It holds the "game"
# install component only (the program, its desktop entry, icon, metainfo, man
# page and the files Debian wants under /usr/share/doc), never the tests, tools
# or benchmarks. scripts/package builds it and checks what is inside.

set(EMBERFALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/emberfall)
set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
set(_gz ${CMAKE_BINARY_DIR}/packaging)

# Debian wants the man page and the changelog compressed with gzip -9n (-n keeps
# the time stamp out, so the same sources give the same package).
set(_gzipped)
foreach(_file emberfall.6 changelog)
  add_custom_command(OUTPUT ${_gz}/${_file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_gz}
    COMMAND gzip -9nc ${_pkg}/${_file} > ${_gz}/${_file}.gz
    DEPENDS ${_pkg}/${_file}
    COMMENT "Compressing ${_file}"
    VERBATIM)
  list(APPEND _gzipped ${_gz}/${_file}.gz)
endforeach()
add_custom_target(emberfall_packaging_docs ALL DEPENDS ${_gzipped})

install(FILES ${_gz}/emberfall.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${_gz}/changelog.gz ${_pkg}/copyright DESTINATION ${EMBERFALL_DOCDIR} COMPONENT game)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME emberfall)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Emberfall developers <emberfall@example.org>")
# Only the game's own install rules go into the package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageGamesDir.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small single-player role-playing game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Roll a warrior, walk the fields around a mining town and fight the monsters
you meet there in turn-based battles. Buy weapons and armour from the
blacksmith, heal at the healer and learn warrior skills at the guild, then
descend the four levels of the mines and kill the dragon in its lair.]=])
# The libraries come from the binary through dpkg-shlibdeps. Qt loads its
# platform plugins at run time, which dpkg-shlibdeps cannot see: without the
# xcb plugin the game cannot open a window. It loads SDL2 for the game controller
# the same way, once its first window is up.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsdl2-2.0-0 (>= 2.24)")
# The game's German and French are built into the program; Qt's own texts in
# them (the buttons of message boxes and file dialogs) come from Qt's catalogues.
# The sound module's Qt Multimedia comes through dpkg-shlibdeps too; without a sound
# server the game plays silently.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, pulseaudio | pipewire-pulse")

include(CPack)
