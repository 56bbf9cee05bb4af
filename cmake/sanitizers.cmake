# Sanitizer build: the test command builds a second tree with this on.
option(KORVA9_SANITIZE "Build with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer" OFF)

# What every test adds to its ENVIRONMENT; empty in a normal build.
set(KORVA9_TEST_ENVIRONMENT "")
# What the real-window tests run their case script through; empty in a
# normal build.
set(KORVA9_E2E_LAUNCHER "")

if(KORVA9_SANITIZE)
  # Every report ends the process, so no finding can pass as a warning.
  set(korva9_sanitizer_flags
    -fsanitize=address,undefined
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_compile_options(${korva9_sanitizer_flags})
  add_link_options(${korva9_sanitizer_flags})

  set(korva9_sanitizer_dir ${CMAKE_CURRENT_LIST_DIR}/../tests/sanitizers)
  cmake_path(NORMAL_PATH korva9_sanitizer_dir)
  # The exit code is one no test uses for its own failures, so a report is
  # told apart from a failed expectation.
  set(KORVA9_TEST_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:exitcode=23:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${korva9_sanitizer_dir}/lsan.supp:print_suppressions=1")
  # The program under a real-window test writes its output to a log the case
  # does not read and is often ended by a signal: the launcher sends each
  # report to a file of its own and fails the test when one appears.
  set(KORVA9_E2E_LAUNCHER bash ${korva9_sanitizer_dir}/run-reporting)
endif()

# Gives the tests that gtest_discover_tests finds in `target` the environment
# given after it plus KORVA9_TEST_ENVIRONMENT. A list passed through that
# command's PROPERTIES reaches the tests split into separate arguments, so
# the environment is set by a script CTest reads after the discovery.
function(korva9_sanitize_discovered_tests target)
  if(NOT KORVA9_SANITIZE)
    return()
  endif()
  set(environment ${ARGN} ${KORVA9_TEST_ENVIRONMENT})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_sanitizer_environment.cmake)
  file(WRITE ${script}
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
