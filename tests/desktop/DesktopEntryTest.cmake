# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop entry opens ".wex" and ".zlm" files: installs into a scratch prefix, lets the
# system's mime tool read the types from there, and checks that the entry names them and passes the
# file; and the icon is there at each size.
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

# The icon at every size a desktop shows, beside the scalable picture.
foreach(size 16 32 48 64 128 256)
  if(NOT EXISTS "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/wex.png")
    message(FATAL_ERROR "no icon of ${size} pixels")
  endif()
endforeach()

find_program(UPDATE_MIME update-mime-database)
if(NOT UPDATE_MIME)
  message(STATUS "update-mime-database is missing: the type's glob is not checked")
  return()
endif()
execute_process(COMMAND "${UPDATE_MIME}" "${PREFIX}/share/mime" RESULT_VARIABLE updated OUTPUT_QUIET ERROR_QUIET)
if(NOT updated EQUAL 0)
  message(FATAL_ERROR "the mime description was refused: ${updated}")
endif()
# file(STRINGS) hands the list separators over as "\;".
string(REPLACE "\\;" ";" mimeLine "${mimeLine}")
# The configuration files and the older controller's, which the window imports.
foreach(extension wex zlm)
  file(STRINGS "${PREFIX}/share/mime/globs2" globs REGEX ":\\*\\.${extension}$")
  list(LENGTH globs count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one type for *.${extension}, found: ${globs}")
  endif()
  string(REGEX REPLACE "^[0-9]+:([^:]+):.*$" "\\1" type "${globs}")
  if(NOT "${mimeLine};" MATCHES "[=;]${type};")
    message(FATAL_ERROR "the entry does not declare ${type} of *.${extension}: ${mimeLine}")
  endif()
endforeach()
