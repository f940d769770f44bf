# Fails when any include of the source tree crosses the rooms' fence.
#   cmake -DSOURCE_DIR=<root> -P check_sources.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/include_fence.cmake)
varkel_fence_check(${SOURCE_DIR} violations)
if(violations)
  foreach(v IN LISTS violations)
    message(NOTICE "${v}")
  endforeach()
  list(LENGTH violations n)
  message(FATAL_ERROR "${n} include(s) cross the fence")
endif()
