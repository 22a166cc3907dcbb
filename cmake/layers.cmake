# Holds the library to its layers (docs/layers.md), lowest first:
#
#   platform  kalvrin/platform/, and the public headers kalvrin/cp866.h and kalvrin/run_error.h
#   real      kalvrin/real/
#   decimal   kalvrin/decimal/
#   streams   the other files at the top of kalvrin/: kalvrin.h, checked.h, the text, the number
#             syntax, the streams and their readers
#   protocol  kalvrin/protocol/, and kalvrin/validator/ (the validators' modes and exact mode)
#   start-up  kalvrin/boot.cpp
#
#   cmake [-DROOT=DIR] -P cmake/layers.cmake   (fails, naming each file and line at fault)
#
# A file includes files of its own layer and of those below it, never above. Above the platform
# a file includes no system header (a name in <...> that ends in .h): the operating system is
# the platform's. An architecture is named (__x86_64__, asm and the like) in the platform alone,
# and in the two files of the REAL variants that are the x87 unit's by their nature.
cmake_minimum_required(VERSION 3.20)

if(ROOT)
  get_filename_component(root "${ROOT}" ABSOLUTE)
else()
  get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
set(layers platform real decimal streams protocol start-up)

# The layer of `file`, a path relative to the root; a file of a new folder must be given one here.
function(layer_of file result)
  if(file MATCHES "^kalvrin/platform/" OR file MATCHES "^kalvrin/(cp866|run_error)\\.h$")
    set(layer platform)
  elseif(file MATCHES "^kalvrin/real/")
    set(layer real)
  elseif(file MATCHES "^kalvrin/decimal/")
    set(layer decimal)
  elseif(file MATCHES "^kalvrin/(protocol|validator)/")
    set(layer protocol)
  elseif(file STREQUAL "kalvrin/boot.cpp")
    set(layer start-up)
  elseif(file MATCHES "^kalvrin/[^/]+$")
    set(layer streams)
  else()
    message(FATAL_ERROR "layers.cmake: ${file} is in no layer: give its folder one here")
  endif()
  list(FIND layers ${layer} rank)
  set(${result} ${rank} PARENT_SCOPE)
endfunction()

# The REAL seam's default choice, and the hardware REAL, which is the x87 unit's own.
set(naming_the_architecture kalvrin/real/real.h kalvrin/real/hardware.h)

file(GLOB_RECURSE files RELATIVE "${root}" "${root}/kalvrin/*.h" "${root}/kalvrin/*.cpp"
     "${root}/kalvrin/*.inc")
list(SORT files)
set(faults "")
foreach(file IN LISTS files)
  layer_of(${file} rank)
  list(GET layers ${rank} layer)
  file(STRINGS "${root}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "\"(kalvrin/[^\"]+)\"")
      set(included ${CMAKE_MATCH_1})
      layer_of(${included} included_rank)
      if(included_rank GREATER rank)
        list(GET layers ${included_rank} included_layer)
        list(APPEND faults "${file} (${layer}) includes ${included} (${included_layer}), above it")
      endif()
    elseif(line MATCHES "<([^>]+\\.h)>" AND NOT layer STREQUAL "platform")
      list(APPEND faults "${file} (${layer}) includes the system header <${CMAKE_MATCH_1}>")
    endif()
  endforeach()
  if(NOT layer STREQUAL "platform" AND NOT file IN_LIST naming_the_architecture)
    file(READ "${root}/${file}" text)
    string(REGEX MATCHALL "__(x86_64|amd64|i386|aarch64|arm|riscv|powerpc|mips)[a-z0-9_]*__"
           named "${text}")
    string(REGEX MATCHALL "[^a-zA-Z0-9_](asm|__asm__)[ \t]*[(]" assembly "${text}")
    if(assembly)
      list(APPEND named "asm")
    endif()
    list(REMOVE_DUPLICATES named)
    foreach(name IN LISTS named)
      list(APPEND faults "${file} (${layer}) names an architecture: ${name}")
    endforeach()
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " listed)
  list(JOIN layers ", " order)
  message(FATAL_ERROR "The library's layers are not kept:\n  ${listed}\n"
                      "Each file may include its own layer and those below, in the order ${order}.")
endif()
list(LENGTH files count)
message(STATUS "${count} files of kalvrin/ keep to their layers")
