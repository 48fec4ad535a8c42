# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop entry opens ".wex" files: installs into a scratch prefix, lets the system's
# mime tool read the type from there, and checks that the entry names that type and passes the file.
# Run with -DBUILD=<build folder> -DPREFIX=<scratch prefix>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE installed
                OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "install failed: ${installed}")
endif()

file(STRINGS "${PREFIX}/share/applications/wex.desktop" mimeLine REGEX "^MimeType=")
file(STRINGS "${PREFIX}/share/applications/wex.desktop" execLine REGEX "^Exec=")
if(NOT execLine MATCHES "^Exec=wex %[fF]$")
  message(FATAL_ERROR "the entry does not pass the file: ${execLine}")
endif()

find_program(UPDATE_MIME update-mime-database)
if(NOT UPDATE_MIME)
  message(STATUS "update-mime-database is missing: the type's glob is not checked")
  return()
endif()
execute_process(COMMAND "${UPDATE_MIME}" "${PREFIX}/share/mime" RESULT_VARIABLE updated OUTPUT_QUIET ERROR_QUIET)
if(NOT updated EQUAL 0)
  message(FATAL_ERROR "the mime description was refused: ${updated}")
endif()
file(STRINGS "${PREFIX}/share/mime/globs2" globs REGEX ":\\*\\.wex$")
list(LENGTH globs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one type for *.wex, found: ${globs}")
endif()
string(REGEX REPLACE "^[0-9]+:([^:]+):.*$" "\\1" type "${globs}")
# file(STRINGS) hands the list separators over as "\;".
string(REPLACE "\\;" ";" mimeLine "${mimeLine}")
if(NOT "${mimeLine};" MATCHES "[=;]${type};")
  message(FATAL_ERROR "the entry does not declare ${type}: ${mimeLine}")
endif()
