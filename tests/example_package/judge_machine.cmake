# What the example folders' judge scripts share: a judge's machine, whose search path holds only
# the programs that the judging system promises, a step that must succeed, and a DMOJ problem
# folder read and its checker built as the judge does.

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

# Reads the DMOJ problem folder PACKAGE's init.yml, as the folders write it (one test case a
# line, and the checker's node), and compiles its bridged checker as DMOJ's C++20 executor
# compiles it (less -march=native) into ${WORK_DIR}/checker. Sets `cases` (each case's input and
# answer), `checker_type` and `arguments`, the words of args_format_string, whose placeholders
# must be DMOJ's own three: any other name raises KeyError in the judge.
function(dmoj_problem)
  file(STRINGS ${PACKAGE}/init.yml init)
  set(cases "")
  foreach(line IN LISTS init)
    if(line MATCHES "^  - {in: ([^,]+), out: ([^,}]+)(, points: [0-9]+)?}$")
      list(APPEND cases "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^ +([a-z_]+): (.*)$")
      set(checker_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  if(NOT cases)
    message(FATAL_ERROR "init.yml lists no test case")
  endif()
  if(NOT checker_name STREQUAL "bridged" OR NOT checker_lang STREQUAL "CPP20")
    message(FATAL_ERROR "init.yml's checker is not a bridged C++20 checker: ${checker_name}, "
                        "${checker_lang}")
  endif()
  string(REGEX REPLACE "^'(.*)'$" "\\1" arguments "${checker_args_format_string}")
  string(REGEX MATCHALL "{[^}]*}" placeholders "${arguments}")
  foreach(placeholder IN LISTS placeholders)
    if(NOT placeholder MATCHES "^{(input_file|output_file|answer_file)}$")
      message(FATAL_ERROR "args_format_string names ${placeholder}: DMOJ knows only "
                          "{input_file}, {output_file} and {answer_file}, and raises KeyError")
    endif()
  endforeach()
  string(REGEX REPLACE "^\\[(.*)\\]$" "\\1" flags "${checker_flags}")
  string(REPLACE ", " ";" flags "${flags}")
  must_succeed("compiling ${checker_files}"
    ${judge_environment} c++ -Wall ${PACKAGE}/${checker_files} -DONLINE_JUDGE -O2 -lm ${flags}
    -std=c++20 -s -o ${WORK_DIR}/checker)
  set(cases "${cases}" PARENT_SCOPE)
  set(checker_type "${checker_type}" PARENT_SCOPE)
  set(arguments "${arguments}" PARENT_SCOPE)
endfunction()
