# SPDX-License-Identifier: GPL-3.0-or-later
# Each library's usage requirements give its own headers and no others.
#
# A header keeps its path below src/ ("data/CurrencyTable.h"), but src/ itself
# is on no include path. Each target exports a folder of its own in the build
# tree, include/<target>/, that holds one forwarding header for each header
# the target owns, at that same path. So a file reaches the headers of its own
# target and of the targets it links (with what those link publicly), and any
# other include does not resolve. The forwarders are rewritten only when they
# change, so that reconfiguring rebuilds nothing.

# tarvelo_export_headers(<target> <header or glob, relative to this folder>...)
# Makes <target> the owner of those headers. A header has one owner.
function(tarvelo_export_headers target)
  set(patterns)
  foreach(pattern IN LISTS ARGN)
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  endforeach()
  file(GLOB headers CONFIGURE_DEPENDS LIST_DIRECTORIES false ${patterns})
  if(NOT headers)
    message(FATAL_ERROR "tarvelo_export_headers(${target}): no header matches ${ARGN}")
  endif()
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  set(written)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/src ${header})
    get_property(owner GLOBAL PROPERTY TARVELO_HEADER_OWNER_${name})
    if(owner)
      message(FATAL_ERROR "src/${name} belongs to ${owner}; ${target} cannot export it too")
    endif()
    set_property(GLOBAL PROPERTY TARVELO_HEADER_OWNER_${name} ${target})
    set_property(GLOBAL APPEND PROPERTY TARVELO_OWNED_HEADERS ${name})
    file(CONFIGURE OUTPUT ${root}/${name}
      CONTENT "// Generated: ${target} exports this header.\n#include \"${header}\"\n" @ONLY)
    list(APPEND written ${root}/${name})
  endforeach()
  # A header that moved to another target leaves no forwarder behind.
  file(GLOB_RECURSE present LIST_DIRECTORIES false ${root}/*)
  foreach(stale IN LISTS present)
    if(NOT stale IN_LIST written)
      file(REMOVE ${stale})
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# tarvelo_check_header_owners(): once every target is defined, each header
# under src/ must have an owner, or no one could include it.
function(tarvelo_check_header_owners)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
    ${PROJECT_SOURCE_DIR}/src/*.h)
  get_property(owned GLOBAL PROPERTY TARVELO_OWNED_HEADERS)
  set(orphans)
  foreach(header IN LISTS headers)
    if(NOT header IN_LIST owned)
      list(APPEND orphans src/${header})
    endif()
  endforeach()
  if(orphans)
    list(JOIN orphans ", " orphans)
    message(FATAL_ERROR "Headers that no target exports (give each one with tarvelo_export_headers): ${orphans}")
  endif()
endfunction()
