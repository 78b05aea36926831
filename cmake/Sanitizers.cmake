# AddressSanitizer + UndefinedBehaviorSanitizer for the test build. Every
# report is fatal (no recovery), so a test run with a report fails.
if(KESTREL_SANITIZE)
  set(_kestrel_san -fsanitize=address,undefined -fno-sanitize-recover=all
                   -fno-omit-frame-pointer)
  add_compile_options(${_kestrel_san})
  add_link_options(${_kestrel_san})
  # The standard library checks its own preconditions too (bounds of
  # operator[], front() of an empty container, …).
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
