# SPDX-License-Identifier: GPL-3.0-or-later
# Build options shared by every target of the project.

option(TARVELO_WERROR "Treat compiler warnings as errors" OFF)
set(TARVELO_SANITIZE "" CACHE STRING
    "Sanitizers to build with: empty, 'address,undefined' or 'thread'")
option(TARVELO_BUILD_FUZZERS "Build the libFuzzer targets (needs clang)" OFF)
option(TARVELO_BUILD_BENCHMARKS "Build the benchmarks" ON)

# The update host and the web site are settings chosen at build time; the
# environment variables TARVELO_UPDATE_HOST and TARVELO_WEBSITE override them.
set(TARVELO_UPDATE_HOST "tarvelo.example.net" CACHE STRING "Default update host (host[:port])")
set(TARVELO_WEBSITE "http://tarvelo.example.net/" CACHE STRING "Default web site address shown in About")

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

# Every GUI test runs without a display server.
set(TARVELO_TEST_ENV "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8")
