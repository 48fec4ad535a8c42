# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when PROGRAM --help lists an option that its manual PAGE does not document.
# Run with -DPROGRAM=<program> -DPAGE=<page>.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help ERROR_VARIABLE help)
string(REGEX MATCHALL "--[a-z0-9][-a-z0-9]*" listed "${help}")
list(REMOVE_DUPLICATES listed)
if(NOT listed)
  message(FATAL_ERROR "${PROGRAM} --help lists no option: ${help}")
endif()
file(READ ${PAGE} page)
# roff writes a hyphen as "\-".
string(REPLACE "\\-" "-" page "${page}")
string(REGEX MATCHALL "--[a-z0-9][-a-z0-9]*" documented "${page}")
set(missing ${listed})
list(REMOVE_ITEM missing ${documented})
if(missing)
  message(FATAL_ERROR "${PAGE} does not document ${missing}")
endif()
