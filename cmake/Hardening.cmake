# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with: a stack protector, checked buffer functions
# (which need the optimiser), relocations made read-only and every symbol bound at start-up.
# The sanitizer builds check more than these and leave them out; Windows has its own defaults.
option(WEX_HARDENING "Build with Debian's hardening flags" ON)
if(WEX_HARDENING AND NOT WIN32 AND NOT WEX_SANITIZE AND NOT WEX_FUZZ)
  add_compile_options(-fstack-protector-strong
                      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
