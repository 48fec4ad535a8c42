# SPDX-License-Identifier: GPL-3.0-or-later
# The latest release in CHANGELOG.md, a heading "## VERSION (YYYY-MM-DD)": its date goes on the
# manual pages and the package's changelog, and its version must be the project's.
file(STRINGS ${CMAKE_SOURCE_DIR}/CHANGELOG.md WEX_RELEASE_HEADING REGEX "^## " LIMIT_COUNT 1)
if(NOT WEX_RELEASE_HEADING MATCHES "^## ([0-9.]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
  message(FATAL_ERROR "CHANGELOG.md: the first heading is not \"## VERSION (YYYY-MM-DD)\": ${WEX_RELEASE_HEADING}")
endif()
set(WEX_RELEASE_VERSION ${CMAKE_MATCH_1})
set(WEX_RELEASE_DATE ${CMAKE_MATCH_2})
set(WEX_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
if(NOT WEX_RELEASE_VERSION STREQUAL WEX_PACKAGE_VERSION)
  message(FATAL_ERROR "CHANGELOG.md names release ${WEX_RELEASE_VERSION}, the project is ${WEX_PACKAGE_VERSION}")
endif()
