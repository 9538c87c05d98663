# SPDX-License-Identifier: GPL-3.0-or-later
# Build options shared by every target of the project.

option(TARVELO_WERROR "Treat compiler warnings as errors" OFF)
set(TARVELO_SANITIZE "" CACHE STRING
    "Sanitizers to build with: empty, 'address,undefined' or 'thread'")
option(TARVELO_BUILD_FUZZERS "Build the libFuzzer targets (needs clang)" OFF)
option(TARVELO_BUILD_BENCHMARKS "Build the benchmarks" ON)
# The modules are installed byte for byte as the build recorded them, so a
# package, which ships them stripped, has them stripped here, right after
# their link. On by default but in a debug build; off keeps the modules'
# debugging symbols (and a package of that build ships them so).
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(strip_modules_default OFF)
else()
  set(strip_modules_default ON)
endif()
option(TARVELO_STRIP_MODULES "Strip the loadable modules in the build tree, as a package ships them"
       ${strip_modules_default})

# Where the rates come from and the web site are settings chosen at build
# time; the environment variables of the same names override them.
set(TARVELO_UPDATE_HOST "reference" CACHE STRING
    "Default rate source: 'reference' (the daily reference rates) or a list host ([http[s]://]host[:port])")
# A build folder made before keeps the former default, a host that does not
# exist; it moves to the reference rates like a new one.
if(TARVELO_UPDATE_HOST STREQUAL "tarvelo.example.net")
  set_property(CACHE TARVELO_UPDATE_HOST PROPERTY VALUE "reference")
endif()
set(TARVELO_REFERENCE_URL "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml" CACHE STRING
    "Address of the daily reference rates")
set(TARVELO_HISTORY_URL "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist-90d.xml" CACHE STRING
    "Address of the reference rates of the last 90 days")
set(TARVELO_CURRENCY_API_URL
    "https://cdn.jsdelivr.net/npm/@fawazahmed0/currency-api@latest/v1/currencies/usd.min.json" CACHE STRING
    "Address of the open currency API's daily rates per US dollar")
set(TARVELO_CURRENCY_API_FALLBACK_URL "https://currency-api.pages.dev/v1/currencies/usd.min.json" CACHE STRING
    "Address of the same rates, asked when the first address fails")
# "YYYY.M.D" in it stands for the day asked for, as in "2026.9.29".
set(TARVELO_CURRENCY_API_HISTORY_URL
    "https://cdn.jsdelivr.net/npm/@fawazahmed0/currency-api@YYYY.M.D/v1/currencies/usd.min.json" CACHE STRING
    "Address of one day of the open currency API's rates per US dollar, YYYY.M.D standing for the day")
set(TARVELO_CA_FILE "" CACHE STRING
    "PEM file of the certificates that HTTPS trusts instead of the system's store (empty: the system's)")
set(TARVELO_WEBSITE "http://tarvelo.example.net/" CACHE STRING "Default web site address shown in About")

# The program's id on the desktop: the name of its desktop entry, its icons
# and its AppStream metadata, and its Wayland application id.
set(TARVELO_APP_ID "net.example.tarvelo")
# The date of this version's release, for its AppStream metadata and package.
set(TARVELO_RELEASE_DATE "2026-12-22")

add_library(tarvelo_warnings INTERFACE)
target_compile_options(tarvelo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
  -Woverloaded-virtual -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
if(TARVELO_WERROR)
  target_compile_options(tarvelo_warnings INTERFACE -Werror)
endif()

# A program loads only the shared libraries it calls into: every library it
# does not need at start is one less to map and relocate before the window.
add_link_options(LINKER:--as-needed)

if(TARVELO_SANITIZE)
  add_compile_options(-fsanitize=${TARVELO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${TARVELO_SANITIZE})
endif()

if(TARVELO_BUILD_FUZZERS)
  # Coverage instrumentation for every library the fuzz targets link.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Every GUI test runs without a display server. What the program writes into
# its own folder goes to $XDG_DATA_HOME/tarvelo: each test that lets it write
# there gives the variable a temporary folder of its own, and the value here,
# where nothing can be made, turns a test that forgot into a failing one
# rather than one that writes into the home folder.
set(TARVELO_TEST_ENV "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8" "XDG_DATA_HOME=/dev/null/tarvelo-tests-set-their-own")

# tarvelo_strip_module(<module target>): strips the module after its link
# when TARVELO_STRIP_MODULES is on, before its size and SHA-256 are recorded.
function(tarvelo_strip_module target)
  if(TARVELO_STRIP_MODULES)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_STRIP} --strip-unneeded $<TARGET_FILE:${target}>
      VERBATIM)
  endif()
endfunction()
