# The fence between the rooms, read from the sources themselves: the include
# roots already refuse a room above, but a relative path ("../app/x.h") walks
# around them, so every include is checked here by what it names.
#
# varkel_fence_check(<tree> <result variable>) sets the result to the list of
# violations found under <tree>, one "file: include: reason" entry each.

# The rooms a room may include, itself among them. The board, its symbols and
# its dialogs are one component and see each other.
set(VARKEL_FENCE_varkel   varkel)
set(VARKEL_FENCE_solver   varkel solver)
set(VARKEL_FENCE_platform varkel platform)
set(VARKEL_FENCE_model    varkel platform model)
set(VARKEL_FENCE_printing varkel platform model printing)
set(VARKEL_FENCE_board    varkel platform model printing board symbols dialogs)
set(VARKEL_FENCE_symbols  ${VARKEL_FENCE_board})
set(VARKEL_FENCE_dialogs  ${VARKEL_FENCE_board})
set(VARKEL_FENCE_viewers  ${VARKEL_FENCE_board} viewers)
set(VARKEL_FENCE_app      ${VARKEL_FENCE_viewers} app)
set(VARKEL_FENCE_ROOMS varkel solver platform model printing board symbols dialogs viewers app)

# The model holds no widgets: of the platform it sees only these headers.
set(VARKEL_FENCE_MODEL_PLATFORM
  platform/msgbox.h platform/number_format.h platform/text_codec.h platform/solver_library.h)

# Folders outside the rooms whose includes only have to be non-relative.
set(VARKEL_FENCE_FREE tests bench)

function(varkel_fence_room_of tree file out)
  file(RELATIVE_PATH rel ${tree} ${file})
  string(REGEX REPLACE "/.*" "" top "${rel}")
  if(top STREQUAL "include")
    set(${out} varkel PARENT_SCOPE)
  else()
    set(${out} ${top} PARENT_SCOPE)
  endif()
endfunction()

function(varkel_fence_check_file tree file out)
  set(found "")
  file(RELATIVE_PATH rel ${tree} ${file})
  get_filename_component(dir ${file} DIRECTORY)
  varkel_fence_room_of(${tree} ${file} room)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(quote "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    if(path MATCHES "(^|/)\\.\\.?(/|$)")
      list(APPEND found "${rel}: ${path}: relative path")
      continue()
    endif()
    if(room IN_LIST VARKEL_FENCE_FREE)
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" named "${path}")
    if(NOT path MATCHES "/")
      # An include without a room names a file beside the includer.
      if(quote STREQUAL "\"" AND NOT EXISTS ${dir}/${path})
        list(APPEND found "${rel}: ${path}: names no room and is not beside the file")
      endif()
      continue()
    endif()
    if(NOT named IN_LIST VARKEL_FENCE_ROOMS)
      continue()
    endif()
    if(NOT named IN_LIST VARKEL_FENCE_${room})
      list(APPEND found "${rel}: ${path}: room ${named} is not below ${room}")
    elseif(room STREQUAL "model" AND named STREQUAL "platform"
           AND NOT path IN_LIST VARKEL_FENCE_MODEL_PLATFORM)
      list(APPEND found "${rel}: ${path}: the model uses only the widget-free platform")
    endif()
  endforeach()
  if(room STREQUAL "model")
    file(STRINGS ${file} qt REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    foreach(line IN LISTS qt)
      list(APPEND found "${rel}: ${line}: the model includes no Qt header")
    endforeach()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(varkel_fence_check tree out)
  set(all "")
  foreach(top include ${VARKEL_FENCE_ROOMS} ${VARKEL_FENCE_FREE})
    if(top STREQUAL "varkel")
      continue()
    endif()
    file(GLOB_RECURSE files LIST_DIRECTORIES false
         ${tree}/${top}/*.h ${tree}/${top}/*.hpp ${tree}/${top}/*.cpp ${tree}/${top}/*.cc)
    foreach(file IN LISTS files)
      varkel_fence_check_file(${tree} ${file} found)
      list(APPEND all ${found})
    endforeach()
  endforeach()
  set(${out} "${all}" PARENT_SCOPE)
endfunction()
