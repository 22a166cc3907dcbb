# kalvrin_add_checker(NAME SOURCES source... [PROTOCOLS protocol...])
#
# Builds the checker made of SOURCES once for each protocol, as a static executable: NAME for the
# native protocol, NAME-icpc, NAME-cms, NAME-ejudge and NAME-dmoj for the others. PROTOCOLS
# defaults to all of them (KALVRIN_PROTOCOLS). The checker's source is the same for every
# protocol: a protocol is chosen by what the checker is linked with.
#
# A checker is built optimised whatever the project says: a project that sets no build type (and
# CMake's default is none) would otherwise get no optimisation at all, and a checker runs once on
# every test of every submission. A build type that the project sets keeps its own flags.
function(kalvrin_add_checker name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PROTOCOLS")
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "kalvrin_add_checker(${name}): no SOURCES")
  endif()
  if(NOT arg_PROTOCOLS)
    set(arg_PROTOCOLS ${KALVRIN_PROTOCOLS})
  endif()
  foreach(protocol IN LISTS arg_PROTOCOLS)
    if(NOT TARGET kalvrin::${protocol})
      message(FATAL_ERROR "kalvrin_add_checker(${name}): no protocol \"${protocol}\"")
    endif()
    set(target ${name})
    if(NOT protocol STREQUAL "native")
      set(target ${name}-${protocol})
    endif()
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE kalvrin::${protocol})
    target_compile_options(${target} PRIVATE $<$<STREQUAL:$<CONFIG>,>:-O2>)
    # A judging system starts the checker once per test: linked statically, it maps no shared
    # library and runs none of their initialisers. The sanitizers need the dynamic loader.
    if(NOT KALVRIN_SANITIZE)
      target_link_options(${target} PRIVATE -static)
    endif()
  endforeach()
endfunction()
