# Each room of the program is a library that sees only the headers of the
# rooms at or below it: its include root holds links to those folders and
# nothing else, so a header of a room above is simply not found.
function(varkel_include_root name)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(dir IN LISTS ARGN)
    if(dir STREQUAL "varkel")
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/include/varkel ${root}/varkel SYMBOLIC)
    else()
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
    endif()
  endforeach()
  set(VARKEL_ROOT_${name} ${root} PARENT_SCOPE)
endfunction()

# varkel_room(<target> ROOT <root name> SOURCES <files> LINKS <libraries>)
# Sources are named relative to the calling folder.
function(varkel_room target)
  cmake_parse_arguments(ARG "" "ROOT" "SOURCES;LINKS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/include-roots/${ARG_ROOT})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
endfunction()
