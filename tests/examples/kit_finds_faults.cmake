# Run by ctest in script mode: the kit itself must fail a checker that does not give the
# expected verdict or message, in every protocol, each as its judge reads it. Cases for the
# products checker are made in WORK_DIR: one accepted output expected to be refused, one refused
# output whose message must hold a text it lacks, and one that is right.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK_DIR})
set(test ${WORK_DIR}/cases/1)
file(WRITE ${test}/input.txt "1\n2 3\n")
file(WRITE ${test}/answer.txt "6\n")
file(WRITE ${test}/wa.in-truth-accepted.txt "6\n")
file(WRITE ${test}/wa.other-message.txt "7\n")
file(WRITE ${test}/wa.other-message.message "no such text\n")
file(WRITE ${test}/ok.right.txt "6\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DCHECKER=${CHECKER} -DCASES=${WORK_DIR}/cases
    -DWORK_DIR=${WORK_DIR}/work "-DEMULATOR=${EMULATOR}" -P ${KIT}
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(status EQUAL 0)
  message(FATAL_ERROR "the kit passed a checker that it must fail:\n${log}")
endif()
foreach(protocol IN ITEMS native icpc cms ejudge dmoj ejudge-scoring)
  foreach(case IN ITEMS "wa.in-truth-accepted.txt: " "wa.other-message.txt: the message")
    string(FIND "${log}" "${protocol} on 1/${case}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "no fault \"${protocol} on 1/${case}\" in:\n${log}")
    endif()
  endforeach()
endforeach()
if(NOT log MATCHES "3 cases in native, icpc, cms, ejudge, dmoj, ejudge-scoring, 18 runs, 12 failed")
  message(SEND_ERROR "not the faults expected:\n${log}")
endif()
