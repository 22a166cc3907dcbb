# The library's source form (cmake/source_form.cmake says what it is): made in the build tree by
# the target source_form, in build/source_form/, with the polygon checker joined with the library
# into one file per protocol beside it (2-icpc.cpp, ...), and its input validator joined into one
# file per mode (layout-icpc.cpp, layout-plain.cpp). The examples' judge folders keep copies
# of those files, which cmake/example_copies.cmake makes and checks.
file(GLOB_RECURSE KALVRIN_LIBRARY_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/kalvrin/*)
set(KALVRIN_SOURCE_FORM ${PROJECT_BINARY_DIR}/source_form)
set(KALVRIN_SOURCE_FORM_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/source_form.cmake)

add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/source_form.made
  COMMAND ${CMAKE_COMMAND} -DOUT=${KALVRIN_SOURCE_FORM} -DSINGLE=${PROJECT_SOURCE_DIR}/checker/2.cpp
          -DSINGLE_VALIDATOR=${PROJECT_SOURCE_DIR}/checker/layout.cpp -P ${KALVRIN_SOURCE_FORM_SCRIPT}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/source_form.made
  DEPENDS ${KALVRIN_LIBRARY_FILES} ${PROJECT_SOURCE_DIR}/checker/2.cpp
          ${PROJECT_SOURCE_DIR}/checker/layout.cpp ${KALVRIN_SOURCE_FORM_SCRIPT}
  COMMENT "Making the library's source form in ${KALVRIN_SOURCE_FORM}")
add_custom_target(source_form ALL DEPENDS ${PROJECT_BINARY_DIR}/source_form.made)
