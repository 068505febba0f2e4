# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the desktop entry with Exec naming the installed game by its full path, worked out at
# install time from the prefix the install is run with. The menu then starts the game whether or
# not the prefix's program folder is on PATH, as ~/.local/bin often is not.
#
# Run through install(CODE) with VP_DESKTOP_SOURCE (the entry in the sources), VP_DESKTOP_DIR and
# VP_PROGRAM (both relative to the install prefix) and VP_DESKTOP_WORK (a scratch file).

set(program "${CMAKE_INSTALL_PREFIX}/${VP_PROGRAM}")
# The desktop entry's own rules: an argument holding a reserved character is double-quoted with
# ", `, $ and \ escaped by a backslash, and then the value's backslashes are doubled; a literal
# % is written %%.
set(exec "${program}")
if(exec MATCHES "[^A-Za-z0-9/._+,:@=-]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")

file(READ "${VP_DESKTOP_SOURCE}" entry)
string(REGEX MATCH "\nExec=[^\n]*" line "${entry}")
string(REPLACE "${line}" "\nExec=${exec}" entry "${entry}")
get_filename_component(name "${VP_DESKTOP_SOURCE}" NAME)
file(WRITE "${VP_DESKTOP_WORK}/${name}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${VP_DESKTOP_DIR}" TYPE FILE FILES "${VP_DESKTOP_WORK}/${name}")
