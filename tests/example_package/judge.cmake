# Run by ctest in script mode: does with the package what a judge does. The output validator is
# built by its own build script, in a copy of its directory, with nothing on the search path but
# a shell and the compiler (no CMake); then every test's answer and every valid and invalid
# output is judged by its run script as the format calls it, the input validator checks every
# input, and the accepted submission is compiled and judged on every test.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/path ${WORK_DIR}/judging)

# The search path of the judge: a POSIX shell, cc and c++, and the assembler and linker that
# the compiler runs.
foreach(tool IN ITEMS sh cc as ld)
  find_program(found_${tool} ${tool} REQUIRED)
  file(CREATE_LINK ${found_${tool}} ${WORK_DIR}/path/${tool} SYMBOLIC)
endforeach()
file(CREATE_LINK ${CXX_COMPILER} ${WORK_DIR}/path/c++ SYMBOLIC)
set(judge_environment env -i PATH=${WORK_DIR}/path)

function(must_succeed what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
endfunction()

function(compile source executable)
  must_succeed("compiling ${source}"
    ${judge_environment} c++ -std=c++20 -O2 ${source} -o ${executable})
endfunction()

# The validator's directory is copied, built by `build` in the copy, and run by `run` from there.
file(COPY ${PACKAGE}/output_validator DESTINATION ${WORK_DIR})
set(validator ${WORK_DIR}/output_validator)
execute_process(COMMAND ${judge_environment} sh -c "command -v cmake" RESULT_VARIABLE status
                OUTPUT_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "cmake is on the judge's search path")
endif()
must_succeed("output_validator/build"
  ${CMAKE_COMMAND} -E chdir ${validator} ${judge_environment} ./build)
if(NOT EXISTS ${validator}/run OR IS_DIRECTORY ${validator}/run)
  message(FATAL_ERROR "output_validator/run is missing after the build")
endif()

set(judged 0)
set(failures "")
# Judges `output` for the test `input` and `answer` in a fresh feedback directory, expecting the
# exit status `expected` (42 accepted, 43 rejected).
function(judge input answer output expected)
  math(EXPR number "${judged} + 1")
  set(judged ${number} PARENT_SCOPE)
  set(feedback ${WORK_DIR}/feedback/${number})
  file(MAKE_DIRECTORY ${feedback})
  execute_process(COMMAND ${judge_environment} ${validator}/run ${input} ${answer} ${feedback}/
                  INPUT_FILE ${output} WORKING_DIRECTORY ${WORK_DIR}/judging
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL expected)
    file(READ ${feedback}/judgemessage.txt message)
    set(failures "${failures}\n  ${output}: exit ${status}, expected ${expected}: ${message}${out}"
        PARENT_SCOPE)
  endif()
endfunction()

file(GLOB tests ${PACKAGE}/data/sample/*.in ${PACKAGE}/data/secret/*.in)
file(GLOB valid_outputs ${PACKAGE}/data/valid_output/*.in)
file(GLOB invalid_outputs ${PACKAGE}/data/invalid_output/*.in)
foreach(kind IN ITEMS tests valid_outputs invalid_outputs)
  if(NOT ${kind})
    message(FATAL_ERROR "the package has no ${kind}")
  endif()
endforeach()

# Every answer is an output that the validator accepts.
foreach(input IN LISTS tests)
  string(REGEX REPLACE "\\.in$" "" case ${input})
  judge(${input} ${case}.ans ${case}.ans 42)
endforeach()
foreach(input IN LISTS valid_outputs)
  string(REGEX REPLACE "\\.in$" "" case ${input})
  judge(${input} ${case}.ans ${case}.out 42)
endforeach()
foreach(input IN LISTS invalid_outputs)
  string(REGEX REPLACE "\\.in$" "" case ${input})
  judge(${input} ${case}.ans ${case}.out 43)
endforeach()

# The accepted submission, compiled as a judge compiles it, on every test.
compile(${PACKAGE}/submissions/accepted/walk.cpp ${WORK_DIR}/submission)
foreach(input IN LISTS tests)
  string(REGEX REPLACE "^.*/([^/]+)\\.in$" "\\1" name ${input})
  string(REGEX REPLACE "\\.in$" ".ans" answer ${input})
  set(output ${WORK_DIR}/judging/${name}.out)
  must_succeed("the submission on ${input}" ${WORK_DIR}/submission INPUT_FILE ${input}
               OUTPUT_FILE ${output})
  judge(${input} ${answer} ${output} 42)
endforeach()

# The input validator: every input of the package is valid, and these layouts are not.
compile(${PACKAGE}/input_validators/layout.cpp ${WORK_DIR}/layout)
set(invalid_inputs
  "3 11\n"
  "3 1\n0 0 \n"
  "3 1\n0 0"
  "3 2\n0 0\n1 1\n2 2\n"
  "0 1\n0 0\n"
  "3 1\n01 0\n"
  "3 1\n0.1234567 0\n"
  "3 1\n1000000.5 0\n"
  "3 1\r\n0 0\r\n")
set(number 0)
foreach(text IN LISTS invalid_inputs)
  math(EXPR number "${number} + 1")
  file(WRITE ${WORK_DIR}/invalid-${number}.in "${text}")
  list(APPEND refused ${WORK_DIR}/invalid-${number}.in)
endforeach()
foreach(input IN LISTS tests valid_outputs invalid_outputs refused)
  execute_process(COMMAND ${WORK_DIR}/layout INPUT_FILE ${input} RESULT_VARIABLE status
                  OUTPUT_QUIET ERROR_QUIET)
  set(expected 42)
  if(input IN_LIST refused)
    set(expected 43)
  endif()
  if(NOT status EQUAL expected)
    set(failures "${failures}\n  input validator on ${input}: exit ${status}, expected ${expected}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "the package fails its judge:${failures}")
endif()
message(STATUS "${judged} judgements, all as expected")
