# Run by ctest in script mode. The library is configured, built and installed afresh, so that
# the test sees what a user's `cmake --install` gives and nothing of the build tree around it.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(tools -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
# A cross build's library, consumer and examples are built for its target, by its toolchain; the
# package is found in the prefix, which the toolchain's root would otherwise hide.
if(TOOLCHAIN)
  list(APPEND tools -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_FIND_ROOT_PATH=${prefix})
endif()

function(run)
  execute_process(COMMAND ${ARGV} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
endfunction()

# As the README installs it: no build type, and CMake's own switch for the tests.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/library ${tools}
    -DBUILD_TESTING=OFF -DKALVRIN_REAL=${REAL})
if(EXISTS ${WORK_DIR}/library/tests)
  message(SEND_ERROR "-DBUILD_TESTING=OFF configured the tests all the same")
endif()
run(${CMAKE_COMMAND} --build ${WORK_DIR}/library -j)
run(${CMAKE_COMMAND} --install ${WORK_DIR}/library --prefix ${prefix})

# The consumer sets no language standard of its own, nor the REAL variant: the package must bring
# what its headers need, and the variant the library was built with.
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer ${tools}
    -DCMAKE_PREFIX_PATH=${prefix} -DEXPECTED_REAL_SOFT=${REAL_SOFT})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
set(checker ${WORK_DIR}/consumer/integer_checker)

# name | jury's answer | contestant's output | exit status; "-" stands for a missing file.
set(cases
  "accepted|42|42\n|0"
  "negative accepted|-7|  -7 \r\n|0"
  "wrong number|42|41|2"
  "not a number|42|forty-two|3"
  "data after the answer|42|42 43|3"
  "missing output|42|-|3"
  "faulty jury answer|x|42|4")

file(WRITE ${WORK_DIR}/input.txt "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 answer)
  list(GET fields 2 output)
  list(GET fields 3 expected)
  file(WRITE ${WORK_DIR}/answer.txt "${answer}")
  file(REMOVE ${WORK_DIR}/output.txt)
  if(NOT output STREQUAL "-")
    file(WRITE ${WORK_DIR}/output.txt "${output}")
  endif()
  execute_process(COMMAND ${EMULATOR} ${checker}
      ${WORK_DIR}/input.txt ${WORK_DIR}/output.txt ${WORK_DIR}/answer.txt
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status STREQUAL expected)
    message(SEND_ERROR "${name}: exit status ${status}, expected ${expected}")
  endif()
endforeach()

# The examples, each built on its own against the package as a jury would build its checker,
# with no build type, and judged on their cases in every protocol by their own ctest, through
# the installed kit.
foreach(example IN ITEMS products subset_sum)
  set(build ${WORK_DIR}/${example})
  run(${CMAKE_COMMAND} -S ${EXAMPLES_DIR}/${example} -B ${build} ${tools}
      -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
  run(${CMAKE_COMMAND} --build ${build} -j)
  # Optimised although the project sets no build type.
  file(READ ${build}/compile_commands.json commands)
  if(NOT commands MATCHES " -O2 ")
    message(SEND_ERROR "${example}: built without optimisation")
  endif()
  # kalvrin_add_checker links statically: a dynamic executable names its loader.
  foreach(suffix IN ITEMS "" -icpc -cms -ejudge -dmoj)
    file(STRINGS ${build}/${example}${suffix} loader REGEX "^/lib.*/ld-linux")
    if(loader)
      message(SEND_ERROR "${example}${suffix} is not static: it needs ${loader}")
    endif()
  endforeach()
  execute_process(COMMAND ${CTEST_COMMAND} --test-dir ${build} --no-tests=error --output-on-failure
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${example}: its tests failed\n${log}")
  endif()
endforeach()

# The installed source form and its script, for a checker outside the tree that includes
# <kalvrin/kalvrin.h>: joined into one file, and built from the form by the compiler alone, then
# judged on its cases by the installed kit's one command.
set(outside ${WORK_DIR}/outside)
file(COPY ${EXAMPLES_DIR}/products/products.cpp DESTINATION ${outside})
set(share ${prefix}/share/kalvrin)
execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=form -DSINGLE=products.cpp -DPROTOCOLS=icpc
    -P ${share}/cmake/source_form.cmake WORKING_DIRECTORY ${outside} COMMAND_ERROR_IS_FATAL ANY)
set(compile ${CXX_COMPILER} -std=c++20 -O2 -ffp-contract=off -fno-fast-math -static)
run(${compile} ${outside}/form/products-icpc.cpp -o ${outside}/form/products-icpc)
run(${compile} -I ${share} ${outside}/products.cpp ${share}/kalvrin-native.cpp
    -o ${outside}/form/products)
execute_process(COMMAND ${CMAKE_COMMAND} -DCHECKER=${outside}/form/products
    -DCASES=${EXAMPLES_DIR}/products/tests -DWORK_DIR=${WORK_DIR}/judged "-DEMULATOR=${EMULATOR}"
    -P ${share}/cmake/kalvrin_judge.cmake
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0 OR NOT log MATCHES "in native, icpc,")
  message(SEND_ERROR "the checker built from the installed source form: ${log}")
endif()
