# SPDX-License-Identifier: GPL-3.0-or-later
# Lays PAGE out with GROFF, all warnings on; fails on any word groff has to say.
# Run with -DGROFF=<groff> -DPAGE=<page>.
execute_process(COMMAND ${GROFF} -man -ww -z -Tutf8 ${PAGE} RESULT_VARIABLE result ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "${PAGE}: ${warnings}")
endif()
