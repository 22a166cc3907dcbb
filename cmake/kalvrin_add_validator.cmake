# kalvrin_add_validator(NAME SOURCES source... [MODES mode...])
#
# Builds the input validator made of SOURCES (which define Validate, kalvrin/validator.h) once for
# each mode, as a static executable: NAME-icpc, the ICPC format's validator (the test on standard
# input, exit 42 or 43), and NAME, the plain run on files (`NAME [arguments] [--] FILE...`). MODES
# defaults to both (KALVRIN_VALIDATOR_MODES). The source is the same for every mode.
function(kalvrin_add_validator name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;MODES")
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "kalvrin_add_validator(${name}): no SOURCES")
  endif()
  if(NOT arg_MODES)
    set(arg_MODES ${KALVRIN_VALIDATOR_MODES})
  endif()
  foreach(mode IN LISTS arg_MODES)
    if(NOT TARGET kalvrin::validator_${mode})
      message(FATAL_ERROR "kalvrin_add_validator(${name}): no mode \"${mode}\"")
    endif()
    set(target ${name})
    if(NOT mode STREQUAL "plain")
      set(target ${name}-${mode})
    endif()
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE kalvrin::validator_${mode})
    # Optimised where the project sets no build type, as a checker is.
    target_compile_options(${target} PRIVATE $<$<STREQUAL:$<CONFIG>,>:-O2>)
    if(NOT KALVRIN_SANITIZE)
      target_link_options(${target} PRIVATE -static)
    endif()
  endforeach()
endfunction()
