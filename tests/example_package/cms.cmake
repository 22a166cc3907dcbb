# Run by ctest in script mode: does with the CMS task folder what a CMS administrator and CMS do
# with it. The folder's build script runs in a copy of the folder with nothing on the search path
# but a shell, the compiler and, where the host has it, pdflatex; then the folder is read as CMS's
# italy_yaml loader reads it (task.yaml's n_input, input/inputI.txt and output/outputI.txt,
# check/checker, statement/statement.pdf), and the checker is run on each test as CMS runs a Batch
# task's checker: `./checker input.txt correct_output.txt OUTPUT` in a directory of its own, the
# outcome on the first line of standard output, any non-zero exit a failed evaluation.
#
# The polygon task is judged on its answers and on a wrong submission of the ICPC package; a
# scored task, given SCORED_TESTS, on the outputs of SCORED_TESTS/N/ for its test N - 1, whose
# names say the outcome: ok 1.0, pc a fraction between, wa and pe 0.0, fail a failed evaluation.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/sandbox)
include(${CMAKE_CURRENT_LIST_DIR}/judge_machine.cmake)
judge_search_path(sh cc as ld)
find_program(pdflatex pdflatex)
if(pdflatex)
  file(CREATE_LINK ${pdflatex} ${WORK_DIR}/path/pdflatex SYMBOLIC)
endif()
set(failures "")

# The build script, in a copy of the folder: it makes check/checker, static, and the statement,
# or says that it cannot without pdflatex and fails.
file(COPY ${PACKAGE}/ DESTINATION ${WORK_DIR}/task)
set(task ${WORK_DIR}/task)
execute_process(COMMAND ${judge_environment} ./build WORKING_DIRECTORY ${task}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(pdflatex AND NOT status EQUAL 0)
  message(FATAL_ERROR "build failed (${status}):\n${out}")
elseif(NOT pdflatex AND (status EQUAL 0 OR NOT out MATCHES "no pdflatex"))
  message(FATAL_ERROR "build without pdflatex exited with ${status}:\n${out}")
endif()
if(NOT EXISTS ${task}/check/checker)
  message(FATAL_ERROR "build made no check/checker:\n${out}")
endif()
# CMS's sandbox runs static executables only: a dynamic one names its loader.
file(STRINGS ${task}/check/checker loader REGEX "^/lib.*/ld-linux")
if(loader)
  set(failures "${failures}\n  check/checker is not static: it needs ${loader}")
endif()
if(pdflatex AND NOT EXISTS ${task}/statement/statement.pdf)
  set(failures "${failures}\n  build made no statement/statement.pdf")
endif()

# The tests, as the loader finds them: n_input of each, numbered from 0, and no others.
file(STRINGS ${task}/task.yaml n_input REGEX "^n_input: [0-9]+$")
string(REGEX REPLACE "^n_input: " "" n_input "${n_input}")
if(NOT n_input GREATER 0)
  message(FATAL_ERROR "task.yaml gives no n_input")
endif()
file(GLOB inputs ${task}/input/*)
file(GLOB outputs ${task}/output/*)
list(LENGTH inputs input_count)
list(LENGTH outputs output_count)
if(NOT input_count EQUAL n_input OR NOT output_count EQUAL n_input)
  set(failures "${failures}\n  ${input_count} inputs and ${output_count} outputs, n_input ${n_input}")
endif()

set(judged 0)
# Runs the checker on `output` for the test `input` and `answer` as CMS does, expecting the exit
# status `expected` and, when it is 0, an outcome that matches the regular expression `outcome`.
function(judge input answer output expected outcome)
  math(EXPR number "${judged} + 1")
  set(judged ${number} PARENT_SCOPE)
  set(box ${WORK_DIR}/sandbox/${number})
  configure_file(${task}/check/checker ${box}/checker COPYONLY)
  configure_file(${input} ${box}/input.txt COPYONLY)
  configure_file(${answer} ${box}/correct_output.txt COPYONLY)
  configure_file(${output} ${box}/output.txt COPYONLY)
  execute_process(COMMAND ${box}/checker input.txt correct_output.txt output.txt
                  WORKING_DIRECTORY ${box} INPUT_FILE /dev/null
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE message)
  string(REGEX REPLACE "\n.*" "" first_line "${out}")
  if(NOT status EQUAL expected OR (status EQUAL 0 AND NOT first_line MATCHES "^${outcome}$"))
    set(failures "${failures}\n  ${output}: exit ${status}, outcome \"${first_line}\", expected "
                 "${expected} and \"${outcome}\": ${message}" PARENT_SCOPE)
  endif()
endfunction()

math(EXPR last "${n_input} - 1")
if(SCORED_TESTS)
  set(outcome_ok "1\\.0")
  set(outcome_pc "0\\.[0-9]+")
  set(outcome_wa "0\\.0")
  set(outcome_pe "0\\.0")
  foreach(i RANGE ${last})
    math(EXPR test "${i} + 1")
    file(GLOB outputs ${SCORED_TESTS}/${test}/*.*.txt)
    if(NOT outputs)
      set(failures "${failures}\n  no outputs for test ${i} in ${SCORED_TESTS}/${test}")
    endif()
    foreach(output IN LISTS outputs)
      get_filename_component(name ${output} NAME)
      string(REGEX REPLACE "\\..*" "" verdict ${name})
      if(verdict STREQUAL "fail")
        judge(${task}/input/input${i}.txt ${task}/output/output${i}.txt ${output} 1 "")
      else()
        judge(${task}/input/input${i}.txt ${task}/output/output${i}.txt ${output} 0
              "${outcome_${verdict}}")
      endif()
    endforeach()
  endforeach()
  if(failures)
    message(FATAL_ERROR "the CMS task fails its judge:${failures}")
  endif()
  message(STATUS "${judged} judgements, all as expected")
  return()
endif()

# Every answer scores 1.0, and a wrong submission of the ICPC package 0.0 on each test.
must_succeed("compiling the wrong submission"
  ${judge_environment} c++ -std=c++20 -O2
  ${ICPC_PACKAGE}/submissions/wrong_answer/overstated-area.cpp -o ${WORK_DIR}/overstated)
foreach(i RANGE ${last})
  set(input ${task}/input/input${i}.txt)
  set(answer ${task}/output/output${i}.txt)
  if(NOT EXISTS ${input} OR NOT EXISTS ${answer})
    set(failures "${failures}\n  test ${i} lacks input/input${i}.txt or output/output${i}.txt")
    continue()
  endif()
  judge(${input} ${answer} ${answer} 0 "1\\.0")
  execute_process(COMMAND ${WORK_DIR}/overstated INPUT_FILE ${input}
                  OUTPUT_FILE ${WORK_DIR}/overstated-${i}.txt COMMAND_ERROR_IS_FATAL ANY)
  judge(${input} ${answer} ${WORK_DIR}/overstated-${i}.txt 0 "0\\.0")
endforeach()
# A jury's answer that the contestant beats fails the evaluation.
file(WRITE ${WORK_DIR}/beaten.txt "0\n")
judge(${task}/input/input0.txt ${WORK_DIR}/beaten.txt ${task}/output/output0.txt 1 "")

if(failures)
  message(FATAL_ERROR "the CMS task fails its judge:${failures}")
endif()
message(STATUS "${judged} judgements, all as expected")
