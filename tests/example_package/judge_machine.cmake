# What the example folders' judge scripts share: a judge's machine, whose search path holds only
# the programs that the judging system promises, and a step that must succeed.

# Makes ${WORK_DIR}/path hold links to `c++` (the compiler under test, CXX_COMPILER) and to each
# of the programs named (those that must exist) and sets judge_environment, the prefix of a
# command run on that machine.
function(judge_search_path)
  file(MAKE_DIRECTORY ${WORK_DIR}/path)
  foreach(tool IN LISTS ARGN)
    find_program(found_${tool} ${tool} REQUIRED)
    file(CREATE_LINK ${found_${tool}} ${WORK_DIR}/path/${tool} SYMBOLIC)
  endforeach()
  file(CREATE_LINK ${CXX_COMPILER} ${WORK_DIR}/path/c++ SYMBOLIC)
  set(judge_environment env -i PATH=${WORK_DIR}/path PARENT_SCOPE)
endfunction()

function(must_succeed what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
endfunction()
