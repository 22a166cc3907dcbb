# Run by ctest in script mode: makes the package's copy of the source form afresh from the tree
# and fails when the committed copy differs from it by a file or a byte.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${WORK_DIR} ${GENERATOR_ARGUMENTS} -P ${SCRIPT}
                COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE fresh RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
file(GLOB_RECURSE committed RELATIVE ${COPY} ${COPY}/*)
set(differing ${fresh} ${committed})
list(REMOVE_DUPLICATES differing)
foreach(file IN LISTS fresh)
  if(file IN_LIST committed)
    file(SHA256 ${WORK_DIR}/${file} fresh_hash)
    file(SHA256 ${COPY}/${file} committed_hash)
    if(fresh_hash STREQUAL committed_hash)
      list(REMOVE_ITEM differing ${file})
    endif()
  endif()
endforeach()
if(differing)
  list(JOIN differing "\n  " listed)
  message(FATAL_ERROR "${COPY} is out of date with the tree; these files differ:\n  ${listed}\n"
                      "Make it anew with: cmake --build build --target update_example_package")
endif()
