# Warning flags shared by every target of the project. KESTREL_WERROR makes
# every warning an error (CI turns it on).
option(KESTREL_WERROR "Treat compiler warnings as errors" OFF)
add_library(kestrel_warnings INTERFACE)
target_compile_options(kestrel_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual)
# GCC 12 reports impossible overlaps in "text" + std::string at -O3 (GCC bug
# 105329); the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(kestrel_warnings INTERFACE -Wno-restrict)
endif()
if(KESTREL_WERROR)
  target_compile_options(kestrel_warnings INTERFACE -Werror)
endif()
