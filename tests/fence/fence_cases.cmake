# The fence's own cases: one file with one include in an empty tree, and the
# reason the fence gives for it ("ok": none).
#   cmake -DSOURCE_DIR=<root> -DWORK_DIR=<scratch> -P fence_cases.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/include_fence.cmake)

set(cases
  "board/frmInp_probe.cpp|#include \"../app/lifecycle.h\"|relative path"
  "solver/system_matrix.cpp|#include \"../model/analysis_types.h\"|relative path"
  "app/frmMain.cpp|#  include \"./frmMain.h\"|relative path"
  "tests/board/test_x.cpp|#include \"../support/fixture.h\"|relative path"
  "board/frmInp.cpp|#include \"app/lifecycle.h\"|room app is not below board"
  "board/frmInp.cpp|#include <app/lifecycle.h>|room app is not below board"
  "dialogs/frmSupp.cpp|#include \"viewers/frmForce.h\"|room viewers is not below dialogs"
  "printing/page.cpp|#include \"board/frmInp.h\"|room board is not below printing"
  "printing/page.cpp|#include \"symbols/symbols.h\"|room symbols is not below printing"
  "model/ModelStore.cpp|#include \"printing/page.h\"|room printing is not below model"
  "platform/forms.cpp|#include \"model/ModelStore.h\"|room model is not below platform"
  "solver/analysis.cpp|#include \"platform/msgbox.h\"|room platform is not below solver"
  "include/varkel/records.h|#include \"model/Array1.h\"|room model is not below varkel"
  "viewers/frmBuckl.cpp|#include \"app/frmMain.h\"|room app is not below viewers"
  "model/model_file.cpp|#include \"platform/drawing_objects.h\"|the model uses only the widget-free platform"
  "model/ModelStore.h|#include <QWidget>|the model includes no Qt header"
  "board/frmInp.cpp|#include \"lifecycle.h\"|names no room and is not beside the file"
  "board/frmInp.cpp|#include \"dialogs/frmSupp.h\"|ok"
  "dialogs/frmSupp.cpp|#include \"board/frmInp.h\"|ok"
  "symbols/symbols.cpp|#include \"dialogs/frmSupp.h\"|ok"
  "viewers/frmBuckl.cpp|#include \"symbols/deformed_symbols.h\"|ok"
  "app/frmMain.cpp|#include \"viewers/frmForce.h\"|ok"
  "app/frmMain.cpp|#include <QWidget>|ok"
  "model/solver_binding.cpp|#include \"platform/solver_library.h\"|ok"
  "solver/analysis.cpp|#include \"varkel/solver_api.h\"|ok"
  "solver/analysis.cpp|#include \"analysis.h\"|ok"
  "tests/board/test_x.cpp|#include \"app/lifecycle.h\"|ok"
  "bench/bench_solver.cpp|#include \"assembly.h\"|ok"
)

set(failures 0)
set(k 0)
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expect)
  math(EXPR k "${k} + 1")
  set(tree ${WORK_DIR}/case${k})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "${line}\n")
  # The file a same-folder include names exists beside the includer.
  get_filename_component(dir ${tree}/${file} DIRECTORY)
  if(line MATCHES "\"analysis.h\"")
    file(WRITE ${dir}/analysis.h "")
  endif()
  varkel_fence_check(${tree} found)
  list(FILTER found INCLUDE REGEX "^${file}: ")
  if(expect STREQUAL "ok")
    if(found)
      message(NOTICE "FAIL ${file} <${line}>: refused (${found}), should pass")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    list(LENGTH found n)
    if(NOT n EQUAL 1 OR NOT found MATCHES ": ${expect}$")
      message(NOTICE "FAIL ${file} <${line}>: got [${found}], want \"${expect}\"")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} fence case(s) wrong")
endif()
