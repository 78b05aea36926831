# AddressSanitizer + UndefinedBehaviorSanitizer for the test build, or
# ThreadSanitizer for the tree that checks the threads. Every report is
# fatal (no recovery), so a test run with a report fails.
if(KESTREL_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(KESTREL_SANITIZE OR KESTREL_BUILD_FUZZ)
  set(_kestrel_san -fsanitize=address,undefined -fno-sanitize-recover=all
                   -fno-omit-frame-pointer)
  add_compile_options(${_kestrel_san})
  add_link_options(${_kestrel_san})
  # The standard library checks its own preconditions too (bounds of
  # operator[], front() of an empty container, …).
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# The fuzz tree instruments every object for libFuzzer's coverage, so the
# fuzzer is guided by the code it reaches in the library, not only by the
# harness; only the harnesses link libFuzzer's main (fuzz/CMakeLists.txt).
if(KESTREL_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz harnesses need clang (libFuzzer): CXX=clang++.")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link
                      -fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/fuzz-ignorelist.txt)
endif()
