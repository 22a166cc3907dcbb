# Run by ctest in script mode: does with the package what a judge does. The package's layout is
# checked as BAPCtools checks it; the output validator is built by its own build script, in a
# copy of its directory, with nothing on the search path but a shell and the compiler (no CMake);
# then every test's answer is judged by its run script as BAPCtools checks an answer, and every
# valid and invalid output as the format calls a validator; the input validator checks every
# input, and each submission is compiled and judged on every test as its folder says.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/judging)
set(failures "")

# The layout. BAPCtools builds a program given as a directory only when the directory is flat,
# and reads statements in LaTeX alone, one for each language of the problem's name.
file(GLOB validator_entries LIST_DIRECTORIES true ${PACKAGE}/output_validator/*)
foreach(entry IN LISTS validator_entries)
  if(IS_DIRECTORY ${entry})
    set(failures "${failures}\n  output_validator/ holds a directory, which no judge builds: ${entry}")
  endif()
endforeach()
file(STRINGS ${PACKAGE}/problem.yaml problem_yaml)
set(in_name FALSE)
set(languages "")
foreach(line IN LISTS problem_yaml)
  if(line MATCHES "^name:")
    set(in_name TRUE)
  elseif(in_name AND line MATCHES "^  ([a-z][a-z-]*):")
    list(APPEND languages ${CMAKE_MATCH_1})
  else()
    set(in_name FALSE)
  endif()
endforeach()
if(NOT languages)
  set(failures "${failures}\n  problem.yaml names the problem in no language")
endif()
foreach(language IN LISTS languages)
  if(NOT EXISTS ${PACKAGE}/statement/problem.${language}.tex)
    set(failures "${failures}\n  no statement/problem.${language}.tex")
  endif()
endforeach()
if(NOT problem_yaml MATCHES "(^|;)license: ")
  set(failures "${failures}\n  problem.yaml has no license")
endif()
# Every non-empty text file ends with a line feed, as the format requires; a contestant's output
# (*.out) is what it is, and so is an input that the input validator must refuse.
file(GLOB_RECURSE package_files ${PACKAGE}/*)
foreach(file IN LISTS package_files)
  file(SIZE ${file} size)
  if(size EQUAL 0 OR file MATCHES "\\.out$" OR file MATCHES "/data/invalid_input/")
    continue()
  endif()
  math(EXPR last "${size} - 1")
  file(READ ${file} end OFFSET ${last} HEX)
  if(NOT end STREQUAL "0a")
    set(failures "${failures}\n  ${file} does not end with a line feed")
  endif()
endforeach()

# The search path of the judge: a POSIX shell, cc and c++, and the assembler and linker that
# the compiler runs.
include(${CMAKE_CURRENT_LIST_DIR}/judge_machine.cmake)
judge_search_path(sh cc as ld)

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
# Runs the validator on `output` for the test `input` and `answer` in a fresh feedback
# directory and sets `status` to its exit status. `caller` is FORMAT for the format's call (the
# directory with a trailing separator, run from a directory of the judge's) or BAPCTOOLS for
# BAPCtools' check of an answer file (the directory without one, as the working directory, and
# the extra arguments it adds).
function(validate caller input answer output)
  math(EXPR number "${judged} + 1")
  set(judged ${number} PARENT_SCOPE)
  set(feedback ${WORK_DIR}/feedback/${number}.feedbackdir)
  file(MAKE_DIRECTORY ${feedback})
  if(caller STREQUAL "BAPCTOOLS")
    set(call ${input} ${answer} ${feedback} case_sensitive space_change_sensitive)
    set(directory ${feedback})
  else()
    set(call ${input} ${answer} ${feedback}/)
    set(directory ${WORK_DIR}/judging)
  endif()
  execute_process(COMMAND ${judge_environment} ${validator}/run ${call}
                  INPUT_FILE ${output} WORKING_DIRECTORY ${directory}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(message "")
  if(EXISTS ${feedback}/judgemessage.txt)
    file(READ ${feedback}/judgemessage.txt message)
  endif()
  set(status ${status} PARENT_SCOPE)
  set(message "${message}${out}" PARENT_SCOPE)
endfunction()

# Judges `output` as `caller` calls the validator, expecting the exit status `expected` (42
# accepted, 43 rejected).
function(judge caller input answer output expected)
  validate(${caller} ${input} ${answer} ${output})
  set(judged ${judged} PARENT_SCOPE)
  if(NOT status EQUAL expected)
    set(failures "${failures}\n  ${output}: exit ${status}, expected ${expected}: ${message}"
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

# Every answer is an output that the validator accepts, and every valid and invalid output is
# accepted and rejected.
foreach(input IN LISTS tests)
  string(REGEX REPLACE "\\.in$" "" case ${input})
  judge(BAPCTOOLS ${input} ${case}.ans ${case}.ans 42)
endforeach()
foreach(input IN LISTS valid_outputs)
  string(REGEX REPLACE "\\.in$" "" case ${input})
  judge(FORMAT ${input} ${case}.ans ${case}.out 42)
endforeach()
foreach(input IN LISTS invalid_outputs)
  string(REGEX REPLACE "\\.in$" "" case ${input})
  judge(FORMAT ${input} ${case}.ans ${case}.out 43)
endforeach()

# Each submission, compiled as a judge compiles it, on every test: one in accepted/ is accepted
# on each; one in wrong_answer/ is rejected on one test at least and never fails otherwise.
file(GLOB accepted ${PACKAGE}/submissions/accepted/*.cpp)
file(GLOB wrong_answers ${PACKAGE}/submissions/wrong_answer/*.cpp)
list(LENGTH wrong_answers wrong_answer_count)
if(NOT accepted OR wrong_answer_count LESS 2)
  set(failures "${failures}\n  the package wants an accepted submission and two wrong answers")
endif()
foreach(submission IN LISTS accepted wrong_answers)
  get_filename_component(name ${submission} NAME_WE)
  get_filename_component(folder ${submission} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  compile(${submission} ${WORK_DIR}/${folder}-${name})
  set(rejected 0)
  foreach(input IN LISTS tests)
    string(REGEX REPLACE "^.*/([^/]+)\\.in$" "\\1" test ${input})
    string(REGEX REPLACE "\\.in$" ".ans" answer ${input})
    set(output ${WORK_DIR}/judging/${folder}-${name}-${test}.out)
    must_succeed("${folder}/${name} on ${input}" ${WORK_DIR}/${folder}-${name} INPUT_FILE ${input}
                 OUTPUT_FILE ${output})
    validate(FORMAT ${input} ${answer} ${output})
    if(status EQUAL 43)
      math(EXPR rejected "${rejected} + 1")
    endif()
    if(NOT (status EQUAL 42 OR (status EQUAL 43 AND folder STREQUAL "wrong_answer")))
      set(failures "${failures}\n  ${folder}/${name} on ${test}: exit ${status}: ${message}")
    endif()
  endforeach()
  if(folder STREQUAL "wrong_answer" AND rejected EQUAL 0)
    set(failures "${failures}\n  ${folder}/${name} is accepted on every test")
  endif()
endforeach()

# The input validator, one joined file built by the compiler alone: every input of the package is
# valid, and every one of data/invalid_input/ is refused with 43.
compile(${PACKAGE}/input_validators/layout-icpc.cpp ${WORK_DIR}/layout)
file(GLOB refused ${PACKAGE}/data/invalid_input/*.in)
if(NOT refused)
  set(failures "${failures}\n  data/invalid_input/ holds no input")
endif()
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
