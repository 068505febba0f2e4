# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged installation before it packs the .deb: turns
# the ordinary installation into what Debian asks of a game, as a Debian source package's rules
# would. The programs go to /usr/games and their data to /usr/share/games; the manual pages and
# the Debian changelog are compressed; the package's copyright file and lintian overrides are
# added. The game finds its data from /usr/games as well as from bin (files/Paths.cpp).
#
# CPack passes its own settings in: CPACK_TEMPORARY_DIRECTORY is the staging folder (the package's
# root), and the CPACK_VAUHTIPOMO_* settings come from packaging/CMakeLists.txt.

set(usr "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(NOT IS_DIRECTORY "${usr}/bin")
  message(FATAL_ERROR "DebianLayout: no staged installation in ${usr}")
endif()
set(doc "${usr}/share/doc/vauhtipomo")

file(RENAME "${usr}/bin" "${usr}/games")
file(MAKE_DIRECTORY "${usr}/share/games")
file(RENAME "${usr}/share/vauhtipomo" "${usr}/share/games/vauhtipomo")

# The menu entry names the program where the package puts it.
file(GLOB entries "${usr}/share/applications/*.desktop")
foreach(entry IN LISTS entries)
  file(READ "${entry}" text)
  string(REPLACE "\nExec=/usr/bin/" "\nExec=/usr/games/" text "${text}")
  file(WRITE "${entry}" "${text}")
endforeach()

# Stripped as Debian strips programs: the compiler's .comment and the .note section go too.
file(GLOB programs "${usr}/games/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_VAUHTIPOMO_STRIP}" --remove-section=.comment --remove-section=.note
                          "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Compressed as Debian wants them: gzip -9, without the file's name and time.
function(vp_gzip file)
  execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()
file(GLOB_RECURSE pages "${usr}/share/man/*.6")
foreach(page IN LISTS pages)
  vp_gzip("${page}")
endforeach()

# The licence is in the copyright file, which names Debian's copy of the GPL's text.
file(REMOVE "${doc}/LICENSE")
set(mode FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(COPY "${CPACK_VAUHTIPOMO_DEBIAN_DIR}/copyright" DESTINATION "${doc}" ${mode})
file(COPY "${CPACK_VAUHTIPOMO_DEBIAN_DIR}/changelog" DESTINATION "${doc}" ${mode})
file(RENAME "${doc}/changelog" "${doc}/changelog.Debian")
vp_gzip("${doc}/changelog.Debian")
file(COPY "${CPACK_VAUHTIPOMO_DEBIAN_DIR}/lintian-overrides" DESTINATION "${usr}/share/lintian/overrides" ${mode})
file(RENAME "${usr}/share/lintian/overrides/lintian-overrides" "${usr}/share/lintian/overrides/vauhtipomo")
