# Tests that run Windows programs under Wine. One pristine prefix per test run (the fixture
# wine.prefix), a fresh copy of it and a private Xvfb for every test.
set(QVD_WINE_ROOT "${CMAKE_BINARY_DIR}/wine")
set(QVD_WINE_SCRIPTS "${CMAKE_SOURCE_DIR}/scripts/wine")

# The 32-bit build runs as a 32-bit process in a 64-bit prefix, as on 64-bit Windows. Where the
# machine cannot run 32-bit programs, the prefix notes why and every test of this build is reported
# as skipped with that reason (exit code 77), never as passed.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(QVD_WINE_BITS 32)
else()
  set(QVD_WINE_BITS 64)
endif()
add_test(NAME wine.prefix
  COMMAND "${QVD_WINE_SCRIPTS}/make_pristine_prefix.sh" "${QVD_WINE_ROOT}/pristine"
          ${QVD_WINE_BITS})
# Wine tests measure time and drive windows: on the shared cores no two of them run side by side,
# whatever ctest --parallel asks for.
set_tests_properties(wine.prefix PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 180
  RESOURCE_LOCK wine SKIP_RETURN_CODE 77)

# qvd_wine_test(<name> LABEL <label> [LOCALE <locale>] COMMAND <program> [args...])
# LOCALE starts Wine in that Linux locale, whose code page becomes the system's ANSI code page
# (pl_PL.UTF-8: 1250); by default it is 1252.
function(qvd_wine_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL;TIMEOUT;LOCALE" "COMMAND")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  add_test(NAME ${name}
    COMMAND "${QVD_WINE_SCRIPTS}/run_in_prefix.sh" "${QVD_WINE_ROOT}" ${name} ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED wine_prefix LABELS ${arg_LABEL} TIMEOUT ${arg_TIMEOUT} RESOURCE_LOCK wine
    SKIP_RETURN_CODE 77)
  if(arg_LOCALE)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QVD_WINE_LOCALE=${arg_LOCALE}")
  endif()
endfunction()
