# SPDX-License-Identifier: GPL-3.0-or-later
# PROGRAM --help and --version answer on standard output, with nothing on the error output, and
# exit 0, without a display: a window program must not need one to say how it is used.
# Run with -DPROGRAM=<program> -DNAME=<its name> -DVERSION=<the release's version>.
foreach(option --help --version)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                          ${PROGRAM} ${option}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
  if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${NAME} ${option}: exit ${result}, error output: ${errors}")
  endif()
  if(option STREQUAL "--help" AND NOT output MATCHES "^usage:[ \n]+${NAME} .*--version")
    message(FATAL_ERROR "${NAME} --help printed no usage: ${output}")
  endif()
  if(option STREQUAL "--version" AND NOT output STREQUAL "${NAME} ${VERSION}\n")
    message(FATAL_ERROR "${NAME} --version printed: ${output}")
  endif()
endforeach()
