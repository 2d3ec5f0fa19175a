# The hardening Debian and Fedora build their packages with, for every target of every build:
# a stack protector, a read-only relocation table bound at start-up (relro, bind-now) and a
# position-independent program; and, where the compiler optimises (fortified checks need it),
# the checked forms of the C library's memory and string functions.
if(NOT MSVC)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection
                      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
