# The library's source form (cmake/source_form.cmake says what it is): made in the build tree by
# the target source_form, in build/source_form/, with the polygon checker joined with the library
# into one file per protocol beside it (2-icpc.cpp, ...); and kept in the polygon task's ICPC
# package, whose copy the target update_example_package makes anew from the tree.
file(GLOB_RECURSE KALVRIN_LIBRARY_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/kalvrin/*)
set(KALVRIN_SOURCE_FORM ${PROJECT_BINARY_DIR}/source_form)
set(KALVRIN_SOURCE_FORM_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/source_form.cmake)

add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/source_form.made
  COMMAND ${CMAKE_COMMAND} -DOUT=${KALVRIN_SOURCE_FORM} -DSINGLE=${PROJECT_SOURCE_DIR}/checker/2.cpp
          -P ${KALVRIN_SOURCE_FORM_SCRIPT}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/source_form.made
  DEPENDS ${KALVRIN_LIBRARY_FILES} ${PROJECT_SOURCE_DIR}/checker/2.cpp ${KALVRIN_SOURCE_FORM_SCRIPT}
  COMMENT "Making the library's source form in ${KALVRIN_SOURCE_FORM}")
add_custom_target(source_form ALL DEPENDS ${PROJECT_BINARY_DIR}/source_form.made)

# The package's validator is the polygon checker with the icpc protocol; a judge builds it from
# this copy alone.
set(KALVRIN_EXAMPLE_PACKAGE ${PROJECT_SOURCE_DIR}/examples/polygon)
set(KALVRIN_EXAMPLE_PACKAGE_FORM ${KALVRIN_EXAMPLE_PACKAGE}/output_validator/src)
set(KALVRIN_EXAMPLE_PACKAGE_FORM_ARGUMENTS -DPROTOCOLS=icpc -DEXTRA=checker/2.cpp)
add_custom_target(update_example_package
  COMMAND ${CMAKE_COMMAND} -DOUT=${KALVRIN_EXAMPLE_PACKAGE_FORM}
          ${KALVRIN_EXAMPLE_PACKAGE_FORM_ARGUMENTS} -P ${KALVRIN_SOURCE_FORM_SCRIPT}
  COMMENT "Copying the source form into ${KALVRIN_EXAMPLE_PACKAGE_FORM}")
