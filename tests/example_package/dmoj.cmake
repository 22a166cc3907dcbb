# Run by ctest in script mode: does with the DMOJ problem folder what DMOJ's judge (judge-server
# v4.1.0) does with it. The judge reads init.yml, compiles the bridged checker from its files
# with its own command line and the problem's flags, and calls it for each test case with the
# arguments that args_format_string gives, formatted as Python's str.format: its placeholders are
# exactly {input_file}, {output_file} and {answer_file}, and any other name ends every
# submission in an internal error. Exit 0 is accepted, 1 a wrong answer, anything else an
# internal error that shows only the exit status.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
include(${CMAKE_CURRENT_LIST_DIR}/judge_machine.cmake)
judge_search_path(as ld)
set(failures "")

dmoj_problem()
if(NOT checker_type STREQUAL "default")
  message(FATAL_ERROR "init.yml's checker is not of the default contrib module: ${checker_type}")
endif()

set(judged 0)
# Judges `output` for the test `input` with the jury's answer `answer` as DMOJ calls the checker,
# on copies in temporary files; `expected` is the exit status.
function(judge input answer output expected)
  math(EXPR number "${judged} + 1")
  set(judged ${number} PARENT_SCOPE)
  set(files input_file ${input} output_file ${output} answer_file ${answer})
  set(command ${arguments})
  while(files)
    list(POP_FRONT files placeholder file)
    set(copy ${WORK_DIR}/tmp/${number}-${placeholder})
    configure_file(${file} ${copy} COPYONLY)
    string(REPLACE "{${placeholder}}" "${copy}" command "${command}")
  endwhile()
  separate_arguments(command UNIX_COMMAND "${command}")
  execute_process(COMMAND ${WORK_DIR}/checker ${command} WORKING_DIRECTORY ${WORK_DIR}/tmp
                  RESULT_VARIABLE status OUTPUT_VARIABLE feedback ERROR_VARIABLE error)
  if(NOT status EQUAL expected)
    set(failures "${failures}\n  ${output}: exit ${status}, expected ${expected}: ${feedback}"
        PARENT_SCOPE)
  endif()
endfunction()

# Every answer is accepted, and a wrong submission of the ICPC package is rejected on each test.
must_succeed("compiling the wrong submission"
  ${judge_environment} c++ -std=c++20 -O2
  ${ICPC_PACKAGE}/submissions/wrong_answer/overstated-area.cpp -o ${WORK_DIR}/overstated)
set(pairs ${cases})
while(pairs)
  list(POP_FRONT pairs input answer)
  judge(${PACKAGE}/${input} ${PACKAGE}/${answer} ${PACKAGE}/${answer} 0)
  must_succeed("the wrong submission on ${input}" ${WORK_DIR}/overstated
               INPUT_FILE ${PACKAGE}/${input} OUTPUT_FILE ${WORK_DIR}/overstated-${input}.out)
  judge(${PACKAGE}/${input} ${PACKAGE}/${answer} ${WORK_DIR}/overstated-${input}.out 1)
endwhile()

# A jury's answer that the contestant beats, on a copy of the first test: a checker failure,
# which DMOJ reports as an internal error.
list(GET cases 0 input)
list(GET cases 1 answer)
file(WRITE ${WORK_DIR}/beaten.ans "0\n")
judge(${PACKAGE}/${input} ${WORK_DIR}/beaten.ans ${PACKAGE}/${answer} 2)

if(failures)
  message(FATAL_ERROR "the DMOJ problem fails its judge:${failures}")
endif()
message(STATUS "${judged} judgements, all as expected")
