# The examples' copies of what the tree holds, each where a judging system takes it: the polygon
# checker joined with the library and a protocol into one file (see cmake/source_form.cmake), and
# the task's tests, which live in the ICPC package examples/polygon/data/.
#
#   cmake -DUPDATE=ON -P cmake/example_copies.cmake   (makes every copy anew)
#   cmake -P cmake/example_copies.cmake               (fails when a copy differs from the tree)
#
# Copies:
#   examples/polygon/output_validator/2-icpc.cpp   the ICPC package's output validator
#   examples/polygon/input_validators/layout-icpc.cpp
#                                                  its input validator, checker/layout.cpp
#   examples/dmoj/polygon/2-dmoj.cpp               the DMOJ problem's bridged checker
#   examples/dmoj/polygon/NAME.in, NAME.ans        its tests, each as the package names it
#   examples/cms/polygon/check/2-cms.cpp           the source of the CMS task's check/checker
#   examples/cms/polygon/input/inputI.txt, output/outputI.txt
#                                                  its tests, numbered from 0 in the package's
#                                                  order (data/sample/ first, then data/secret/)
#   examples/dmoj/knapsack/knapsack-dmoj.cpp       the scored knapsack task's checker for DMOJ
#   examples/dmoj/knapsack/N.in, N.ans             its tests, examples/knapsack/tests/N/
#                                                  (those whose jury's answer is right)
#   examples/cms/knapsack/check/knapsack-cms.cpp   its checker for CMS
#   examples/icpc/knapsack/output_validator/knapsack-icpc.cpp
#                                                  its output validator in the ICPC package
#   examples/icpc/knapsack/data/secret/N.in, N.ans its secret tests
#   examples/cms/knapsack/input/inputI.txt, output/outputI.txt
#                                                  its tests, test N as I = N - 1
#
# WORK_DIR (a new directory under the system's temporary one by default) receives the fresh
# copies and is removed at the end.
cmake_minimum_required(VERSION 3.20)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(regenerate "cmake -DUPDATE=ON -P cmake/example_copies.cmake")
if(NOT WORK_DIR)
  string(RANDOM LENGTH 12 suffix)
  if(DEFINED ENV{TMPDIR})
    set(WORK_DIR "$ENV{TMPDIR}/kalvrin-example-copies-${suffix}")
  else()
    set(WORK_DIR "/tmp/kalvrin-example-copies-${suffix}")
  endif()
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/fresh")

# The joined checkers.
set(joined icpc examples/polygon/output_validator dmoj examples/dmoj/polygon
           cms examples/cms/polygon/check)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DOUT=${WORK_DIR}/form "-DPROTOCOLS=icpc;dmoj;cms"
          -DSINGLE=checker/2.cpp -DVALIDATOR_MODES=icpc -DSINGLE_VALIDATOR=checker/layout.cpp
          -P ${root}/cmake/source_form.cmake
  WORKING_DIRECTORY "${root}" COMMAND_ERROR_IS_FATAL ANY)
set(copies "")
while(joined)
  list(POP_FRONT joined protocol directory)
  configure_file("${WORK_DIR}/form/2-${protocol}.cpp"
                 "${WORK_DIR}/fresh/${directory}/2-${protocol}.cpp" COPYONLY)
  list(APPEND copies "${directory}/2-${protocol}.cpp")
endwhile()
configure_file("${WORK_DIR}/form/layout-icpc.cpp"
               "${WORK_DIR}/fresh/examples/polygon/input_validators/layout-icpc.cpp" COPYONLY)
list(APPEND copies examples/polygon/input_validators/layout-icpc.cpp)

# The knapsack checker joined for its folders, and their tests.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DOUT=${WORK_DIR}/knapsack-form "-DPROTOCOLS=dmoj;cms;icpc"
          -DSINGLE=examples/knapsack/knapsack.cpp -P ${root}/cmake/source_form.cmake
  WORKING_DIRECTORY "${root}" COMMAND_ERROR_IS_FATAL ANY)
foreach(pair IN ITEMS "dmoj|examples/dmoj/knapsack" "cms|examples/cms/knapsack/check"
                     "icpc|examples/icpc/knapsack/output_validator")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 protocol)
  list(GET pair 1 directory)
  configure_file("${WORK_DIR}/knapsack-form/knapsack-${protocol}.cpp"
                 "${WORK_DIR}/fresh/${directory}/knapsack-${protocol}.cpp" COPYONLY)
  list(APPEND copies "${directory}/knapsack-${protocol}.cpp")
endforeach()
foreach(test IN ITEMS 1 2)
  math(EXPR number "${test} - 1")
  foreach(pair IN ITEMS "input.txt|dmoj/knapsack/${test}.in" "answer.txt|dmoj/knapsack/${test}.ans"
                        "input.txt|cms/knapsack/input/input${number}.txt"
                        "answer.txt|cms/knapsack/output/output${number}.txt"
                        "input.txt|icpc/knapsack/data/secret/${test}.in"
                        "answer.txt|icpc/knapsack/data/secret/${test}.ans")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    configure_file("${root}/examples/knapsack/tests/${test}/${from}"
                   "${WORK_DIR}/fresh/examples/${to}" COPYONLY)
    list(APPEND copies "examples/${to}")
  endforeach()
endforeach()

# The tests.
file(GLOB samples RELATIVE "${root}" "${root}/examples/polygon/data/sample/*.in")
file(GLOB secrets RELATIVE "${root}" "${root}/examples/polygon/data/secret/*.in")
list(SORT samples)
list(SORT secrets)
set(number 0)
foreach(input IN LISTS samples secrets)
  string(REGEX REPLACE "\\.in$" "" case "${input}")
  get_filename_component(name "${case}" NAME)
  foreach(pair IN ITEMS "${case}.in|examples/dmoj/polygon/${name}.in"
                        "${case}.ans|examples/dmoj/polygon/${name}.ans"
                        "${case}.in|examples/cms/polygon/input/input${number}.txt"
                        "${case}.ans|examples/cms/polygon/output/output${number}.txt")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    configure_file("${root}/${from}" "${WORK_DIR}/fresh/${to}" COPYONLY)
    list(APPEND copies "${to}")
  endforeach()
  math(EXPR number "${number} + 1")
endforeach()

# A test that the package lost still has copies, which a judge would take as tests.
set(stale "")
foreach(pattern IN ITEMS examples/dmoj/polygon/*.in examples/dmoj/polygon/*.ans
                         examples/dmoj/knapsack/*.in examples/dmoj/knapsack/*.ans
                         examples/cms/knapsack/input/* examples/cms/knapsack/output/*
                         examples/icpc/knapsack/data/secret/*.in
                         examples/icpc/knapsack/data/secret/*.ans
                         examples/cms/polygon/input/* examples/cms/polygon/output/*)
  file(GLOB present RELATIVE "${root}" "${root}/${pattern}")
  foreach(file IN LISTS present)
    if(NOT file IN_LIST copies)
      list(APPEND stale "${file}")
    endif()
  endforeach()
endforeach()

if(UPDATE)
  foreach(copy IN LISTS copies)
    configure_file("${WORK_DIR}/fresh/${copy}" "${root}/${copy}" COPYONLY)
  endforeach()
  foreach(file IN LISTS stale)
    file(REMOVE "${root}/${file}")
  endforeach()
  list(LENGTH copies count)
  message(STATUS "Made ${count} copies in examples/")
  file(REMOVE_RECURSE "${WORK_DIR}")
  return()
endif()

set(differing "")
foreach(copy IN LISTS copies)
  if(NOT EXISTS "${root}/${copy}")
    list(APPEND differing "${copy} (missing)")
    continue()
  endif()
  file(SHA256 "${WORK_DIR}/fresh/${copy}" fresh_hash)
  file(SHA256 "${root}/${copy}" committed_hash)
  if(NOT fresh_hash STREQUAL committed_hash)
    list(APPEND differing "${copy}")
  endif()
endforeach()
foreach(file IN LISTS stale)
  list(APPEND differing "${file} (no longer in examples/polygon/data/)")
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
if(differing)
  list(JOIN differing "\n  " listed)
  message(FATAL_ERROR "The examples' copies are out of date with the tree:\n  ${listed}\n"
                      "Make them anew, from the tree's root, with: ${regenerate}")
endif()
message(STATUS "Every copy in examples/ is current")
