# SPDX-License-Identifier: GPL-3.0-or-later
# The project's warnings apply to the project's own targets. Headers of other projects come in as
# system headers (Qt and GoogleTest through their imported targets, the CSV parser as a SYSTEM
# folder), so nothing of theirs needs silencing in our sources.
set(WEX_WARNINGS -Wall -Wextra -Wshadow -Wconversion -Wpedantic)
# clang's -Wconversion also warns on every signed index into a std::array; g++'s does not.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND WEX_WARNINGS -Wno-sign-conversion)
endif()
if(WEX_WERROR)
  list(APPEND WEX_WARNINGS -Werror)
endif()

# Gives WEX_WARNINGS to every target that compiles sources, in `dir` and the folders below it.
function(wex_warn_own_targets dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${WEX_WARNINGS}>")
    endif()
  endforeach()
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    wex_warn_own_targets(${folder})
  endforeach()
endfunction()
