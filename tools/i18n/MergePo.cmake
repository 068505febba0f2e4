# SPDX-License-Identifier: GPL-3.0-or-later
# Merges the fresh template into each translation of LINGUAS, keeping what is translated.
foreach(lang IN LISTS LINGUAS)
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file --sort-by-file
                          ${PO_DIR}/${lang}.po ${PO_DIR}/vauhtipomo.pot RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "msgmerge failed for ${lang}.po")
  endif()
endforeach()
