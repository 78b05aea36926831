# The hardening of Debian's own packages (dpkg-buildflags with
# hardening=+all): stack protector and stack clash protection, control-flow
# protection, format checks, position-independent executables, read-only
# relocations bound at start. _FORTIFY_SOURCE needs an optimised build and
# is left to the sanitizers in theirs. The fuzz tree has its own
# instrumentation and goes without.
option(KESTREL_HARDENING "Build with the hardening flags of Debian packages" ON)
if(KESTREL_HARDENING AND NOT KESTREL_BUILD_FUZZ)
  include(CheckCXXCompilerFlag)
  include(CheckPIESupported)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "KESTREL_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      add_compile_options(${flag})
    endif()
  endforeach()
  if(NOT KESTREL_SANITIZE)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
