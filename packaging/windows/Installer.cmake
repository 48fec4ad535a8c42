# SPDX-License-Identifier: GPL-3.0-or-later
# The target `installer`: wex-VERSION-setup.exe in the build folder, made by NSIS's makensis from
# wex.nsi (MakeInstaller.cmake). It takes wexcli.exe, and wex.exe with its Qt DLLs where there is
# a window: the one built here, deployed by Qt's windeployqt, or WEX_WINDOW_DIR, a folder that
# already holds wex.exe beside its DLLs (windeployqt's output).
find_program(MAKENSIS makensis HINTS "$ENV{ProgramFiles\(x86\)}/NSIS" "$ENV{ProgramFiles}/NSIS")
find_program(GROFF groff)
set(WEX_WINDOW_DIR "" CACHE PATH "A folder holding wex.exe and its DLLs, windeployqt's output, for the installer")

# Called once every program's target exists.
function(wex_windows_installer)
  if(NOT MAKENSIS)
    message(STATUS "makensis not found: no installer (NSIS, https://nsis.sourceforge.io)")
    return()
  endif()
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(settings "set(MAKENSIS \"${MAKENSIS}\")\nset(GROFF \"${GROFF}\")\n")
  string(APPEND settings "set(SOURCE \"${CMAKE_SOURCE_DIR}\")\nset(MANUALS \"${CMAKE_BINARY_DIR}/docs/man\")\n")
  string(APPEND settings "set(VERSION ${WEX_PACKAGE_VERSION})\nset(FILEVERSION ${PROJECT_VERSION})\n")
  string(APPEND settings "set(STAGE \"${CMAKE_BINARY_DIR}/installer\")\n")
  string(APPEND settings "set(OUTFILE \"${CMAKE_BINARY_DIR}/wex-${WEX_PACKAGE_VERSION}-setup.exe\")\n")
  set(depends)
  if(TARGET wexcli)
    string(APPEND settings "set(WEXCLI \"$<TARGET_FILE:wexcli>\")\n")
    list(APPEND depends wexcli)
  endif()
  if(WEX_WINDOW_DIR)
    string(APPEND settings "set(WINDOW_DIR \"${WEX_WINDOW_DIR}\")\n")
  elseif(TARGET wex)
    find_program(WINDEPLOYQT windeployqt HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
    string(APPEND settings "set(WEX \"$<TARGET_FILE:wex>\")\nset(WINDEPLOYQT \"${WINDEPLOYQT}\")\n")
    list(APPEND depends wex)
  endif()
  # Read again by the script, so that a test can make the installer of another window folder.
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/installer-settings.cmake CONTENT "${settings}")
  add_custom_target(installer
                    COMMAND ${CMAKE_COMMAND} -DSETTINGS=${CMAKE_BINARY_DIR}/installer-settings.cmake
                            -P ${here}/MakeInstaller.cmake
                    VERBATIM)
  add_dependencies(installer wex_manpages ${depends})
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL wex_windows_installer)
