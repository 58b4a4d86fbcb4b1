# Build speed: the linker.
# Nothing here changes what the client does.

include(CheckLinkerFlag)

# --- Linker -------------------------------------------------------------------------------------
# Every test executable links the client's static libraries with their debug information;
# GNU ld spends seconds on each, mold and lld a fraction of that.
set(QUORVAN_LINKER "auto" CACHE STRING "Linker: auto (mold, else lld, else the compiler's default), mold, lld, bfd or default")
set_property(CACHE QUORVAN_LINKER PROPERTY STRINGS auto mold lld bfd default)

if(QUORVAN_LINKER STREQUAL "auto")
  set(_quorvan_linkers mold lld)
elseif(QUORVAN_LINKER STREQUAL "default")
  set(_quorvan_linkers)
else()
  set(_quorvan_linkers ${QUORVAN_LINKER})
endif()
set(_quorvan_linker_chosen "")
foreach(_linker IN LISTS _quorvan_linkers)
  string(TOUPPER "${_linker}" _linker_upper)
  check_linker_flag(CXX "-fuse-ld=${_linker}" QUORVAN_CXX_ACCEPTS_LD_${_linker_upper})
  if(QUORVAN_CXX_ACCEPTS_LD_${_linker_upper})
    set(_quorvan_linker_chosen ${_linker})
    break()
  endif()
endforeach()
if(_quorvan_linker_chosen)
  add_link_options(-fuse-ld=${_quorvan_linker_chosen})
  message(STATUS "Linker: ${_quorvan_linker_chosen}")
elseif(QUORVAN_LINKER STREQUAL "auto")
  message(STATUS "Linker: the compiler's default (neither mold nor lld found)")
elseif(QUORVAN_LINKER STREQUAL "default")
  message(STATUS "Linker: the compiler's default")
else()
  message(FATAL_ERROR "QUORVAN_LINKER=${QUORVAN_LINKER}: the compiler does not accept -fuse-ld=${QUORVAN_LINKER}")
endif()
