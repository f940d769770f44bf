# The solver library exports its five routines and nothing else.
#   cmake -DNM=<nm> -DLIBRARY=<libvarkel.so> -P library_exports.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(names "")
foreach(line IN LISTS lines)
  # "<address> <type> <name>[@version]"
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^ @]+)")
    list(APPEND names ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT names)
set(want ANALYSIS DIAGRAM EIG_DEFLC NONLINEAR_STATUS OUTPUT)
if(NOT names STREQUAL want)
  list(LENGTH names n)
  message(FATAL_ERROR "libvarkel exports ${n} symbols, want exactly ${want}: ${names}")
endif()
