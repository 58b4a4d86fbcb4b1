# cmake -DROOT=<source tree> -P controllerdoor.cmake
# The controllers reach the application object through ControllerServices alone, which their
# tests stand in for: no controller includes the application object's header or asks the
# other two ways in. Fails naming each file and line that does.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/controllers/*.h ${ROOT}/controllers/*.cpp)
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS ${ROOT}/${source} lines REGEX "#[ \t]*include[ \t]*\"app/quorvanapp\\.h\"|QuorvanApp::|AppServices::(instance|currentStorage)[ \t]*\\(")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Controllers reach the application past ControllerServices:${found}")
endif()
message(STATUS "${CMAKE_CURRENT_LIST_FILE}: every controller goes through ControllerServices")
