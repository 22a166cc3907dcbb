# Run by ctest in script mode: does with the scored DMOJ problem folder what DMOJ's judge
# (judge-server v4.1.0) does with it, the checker read by the contrib module peg. The judge
# compiles the bridged checker from its files with its own command line and the problem's flags,
# and calls it for each case as args_format_string says. peg reads exit 0 and 1 alike: the first
# two neighbouring lines of the standard output whose quotient is positive give that part of the
# case's points; without them exit 0 gives all the points and 1 none. Any other exit status is an
# internal error. Each case's outputs are those of SCORED_TESTS/N/, whose names say
# the verdict: ok all the points, pc a part, wa and pe none, fail an internal error.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
include(${CMAKE_CURRENT_LIST_DIR}/judge_machine.cmake)
judge_search_path(as ld)
set(failures "")

dmoj_problem()
if(NOT checker_type STREQUAL "peg")
  message(FATAL_ERROR "init.yml's checker is not of the contrib module peg: ${checker_type}")
endif()
if(NOT arguments STREQUAL "{input_file} {output_file} {answer_file}")
  message(FATAL_ERROR "args_format_string is '${arguments}': peg's own order puts the answer "
                      "first, and the dmoj protocol takes the input, the output, the answer")
endif()

set(judged 0)
set(pairs ${cases})
while(pairs)
  list(POP_FRONT pairs input answer)
  string(REGEX REPLACE "\\.in$" "" test "${input}")
  file(GLOB outputs ${SCORED_TESTS}/${test}/*.*.txt)
  if(NOT outputs)
    list(APPEND failures "no outputs for ${input} in ${SCORED_TESTS}/${test}")
  endif()
  foreach(output IN LISTS outputs)
    get_filename_component(name ${output} NAME)
    string(REGEX REPLACE "\\..*" "" verdict ${name})
    execute_process(
      COMMAND ${WORK_DIR}/checker ${PACKAGE}/${input} ${output} ${PACKAGE}/${answer}
      WORKING_DIRECTORY ${WORK_DIR}/tmp RESULT_VARIABLE status OUTPUT_VARIABLE out)
    # The first two lines, as peg pairs them first.
    string(REGEX MATCH "^([^\n]*)\n([^\n]*)" pair "${out}")
    set(x "${CMAKE_MATCH_1}")
    set(y "${CMAKE_MATCH_2}")
    set(part FALSE)
    if(x MATCHES "^0\\.[0-9]+$" AND y STREQUAL "1")
      set(part TRUE)
    endif()
    set(got "internal error")
    if(status EQUAL 0 OR status EQUAL 1)
      if(part)
        set(got pc)
      elseif(status EQUAL 0)
        set(got ok)
      else()
        set(got none)
      endif()
    endif()
    set(want ${verdict})
    if(verdict STREQUAL "wa" OR verdict STREQUAL "pe")
      set(want none)
    elseif(verdict STREQUAL "fail")
      set(want "internal error")
    endif()
    if(NOT got STREQUAL want)
      list(APPEND failures "${test}/${name}: exit ${status}, read as ${got}: ${out}")
    endif()
    math(EXPR judged "${judged} + 1")
  endforeach()
endwhile()

if(failures)
  list(JOIN failures "\n  " listed)
  message(FATAL_ERROR "the scored DMOJ problem fails its judge:\n  ${listed}")
endif()
message(STATUS "${judged} judgements, all as expected")
