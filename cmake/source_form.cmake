# The library's source form: what a judge needs to build a checker with the compiler alone.
#
#   cmake -DOUT=DIR [-DPROTOCOLS=icpc;cms] [-DVALIDATOR_MODES=icpc;plain] [-DEXTRA=checker/2.cpp]
#         [-DSINGLE=checker/2.cpp] [-DSINGLE_VALIDATOR=checker/layout.cpp] -P cmake/source_form.cmake
#
# DIR receives the library's files under kalvrin/, byte for byte as in the tree, and for each
# protocol (by default every one) kalvrin-PROTOCOL.cpp: the whole library with that protocol, as
# one translation unit. A checker is then built by one command:
#
#   c++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math -I DIR checker.cpp DIR/kalvrin-icpc.cpp
#
# The library is every .cpp under kalvrin/ but the protocols' own (kalvrin/protocol/NAME.cpp), and
# every header, with whatever they include: no file is named here, so a new source is taken as
# it comes. Each source compiles on every processor and chooses by the preprocessor what it needs
# (the REAL variant, in kalvrin/real/real.h), so that the same form serves every judge. EXTRA
# names files to copy beside the library, such as a checker's sources (relative to the working
# directory): a file of the tree keeps its path in the tree, any other goes to DIR by its name.
#
# SINGLE names a checker's source (relative to the working directory, anywhere) to join with the
# library into one file per protocol, DIR/NAME-PROTOCOL.cpp, for a judge that takes a checker as a
# single source file; it needs no include path at all. The checker names the library's headers
# either way, "kalvrin/kalvrin.h" or <kalvrin/kalvrin.h>:
#
#   c++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math DIR/2-dmoj.cpp
#
# For input validators (kalvrin/validator.h) the same holds per mode (by default every one):
# DIR/kalvrin-validator-MODE.cpp is the library with that mode's main(), so that a validator is
# built by one command:
#
#   c++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math -I DIR layout.cpp DIR/kalvrin-validator-icpc.cpp
#
# and SINGLE_VALIDATOR names a validator's source to join into DIR/NAME-MODE.cpp, for the ICPC
# format's input_validators/, which takes a validator as one file. The files of kalvrin/validator/
# are the validators' alone: they are no part of a checker's translation unit.
#
# DIR is emptied first, so it must be new, empty, or a source form made before.
cmake_minimum_required(VERSION 3.20)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${root}/kalvrin/protocol/protocols.cmake)

if(NOT OUT)
  message(FATAL_ERROR "source_form.cmake: give the directory to write as -DOUT=DIR")
endif()
get_filename_component(out "${OUT}" ABSOLUTE)
if(NOT DEFINED PROTOCOLS)
  set(PROTOCOLS ${KALVRIN_PROTOCOLS})
endif()
if(NOT DEFINED VALIDATOR_MODES)
  set(VALIDATOR_MODES ${KALVRIN_VALIDATOR_MODES})
endif()
foreach(mode IN LISTS VALIDATOR_MODES)
  if(NOT mode IN_LIST KALVRIN_VALIDATOR_MODES)
    message(FATAL_ERROR "source_form.cmake: no validator mode \"${mode}\" (${KALVRIN_VALIDATOR_MODES})")
  endif()
endforeach()
foreach(protocol IN LISTS PROTOCOLS)
  if(NOT protocol IN_LIST KALVRIN_PROTOCOLS)
    message(FATAL_ERROR "source_form.cmake: no protocol \"${protocol}\" (${KALVRIN_PROTOCOLS})")
  endif()
endforeach()

# A directory of other files is never emptied: it was named by mistake.
file(GLOB earlier_entries "${out}/*-*.cpp")
file(GLOB earlier_files "${out}/*")
if(earlier_files AND NOT earlier_entries)
  message(FATAL_ERROR "source_form.cmake: ${out} holds files but no source form")
endif()
file(REMOVE_RECURSE "${out}")

file(GLOB_RECURSE library_sources RELATIVE "${root}" "${root}/kalvrin/*.cpp")
file(GLOB_RECURSE library_headers RELATIVE "${root}" "${root}/kalvrin/*.h")
list(SORT library_sources)
set(shared_sources ${library_sources})
foreach(protocol IN LISTS KALVRIN_PROTOCOLS)
  list(REMOVE_ITEM shared_sources kalvrin/protocol/${protocol}.cpp)
endforeach()
list(FILTER shared_sources EXCLUDE REGEX "^kalvrin/validator/")
set(validator_sources ${library_sources})
list(FILTER validator_sources INCLUDE REGEX "^kalvrin/validator/")
foreach(mode IN LISTS KALVRIN_VALIDATOR_MODES)
  list(REMOVE_ITEM validator_sources kalvrin/validator/${mode}.cpp)
endforeach()

# Appends to the list `wanted` the library files that the file at `path` includes, in either
# spelling: "kalvrin/..." or <kalvrin/...>.
function(add_library_includes path)
  file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]kalvrin/[^\">]+[\">]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" included "${line}")
    list(APPEND wanted ${included})
  endforeach()
  set(wanted ${wanted} PARENT_SCOPE)
endfunction()

# The extra files: those of the tree join the library's below; any other is copied by its name.
set(extra_in_tree "")
foreach(file IN LISTS EXTRA)
  get_filename_component(path "${file}" ABSOLUTE)
  if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
    message(FATAL_ERROR "source_form.cmake: no file ${file}")
  endif()
  file(RELATIVE_PATH in_tree "${root}" "${path}")
  if(NOT in_tree MATCHES "^\\.\\./")
    list(APPEND extra_in_tree "${in_tree}")
    continue()
  endif()
  get_filename_component(name "${path}" NAME)
  configure_file("${path}" "${out}/${name}" COPYONLY)
  list(APPEND extra_outside "${path}")
endforeach()

# The sources and headers with every library file that they include. An included name that
# is not in the tree is left to the compiler: it lies in a branch of the preprocessor that this
# tree never takes, or the compiler will say what is missing.
set(wanted ${shared_sources} ${library_headers} ${extra_in_tree})
foreach(path IN LISTS extra_outside)
  add_library_includes("${path}")
endforeach()
foreach(protocol IN LISTS PROTOCOLS)
  list(APPEND wanted kalvrin/protocol/${protocol}.cpp)
endforeach()
if(VALIDATOR_MODES)
  list(APPEND wanted ${validator_sources})
endif()
foreach(mode IN LISTS VALIDATOR_MODES)
  list(APPEND wanted kalvrin/validator/${mode}.cpp)
endforeach()
set(copied "")
while(wanted)
  list(POP_FRONT wanted file)
  if(file IN_LIST copied OR NOT EXISTS "${root}/${file}")
    continue()
  endif()
  list(APPEND copied ${file})
  configure_file("${root}/${file}" "${out}/${file}" COPYONLY)
  add_library_includes("${root}/${file}")
endwhile()

foreach(protocol IN LISTS PROTOCOLS)
  set(text "// The checker library with the ${protocol} protocol, as one translation unit.
// Generated from the library's tree by cmake/source_form.cmake: regenerate it, never edit it.
// A checker is built from its own sources and this file, with this directory (DIR) on the
// include path:
//   c++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math -I DIR checker.cpp DIR/kalvrin-${protocol}.cpp
")
  foreach(source IN LISTS shared_sources ITEMS kalvrin/protocol/${protocol}.cpp)
    string(APPEND text "#include \"${source}\"\n")
  endforeach()
  file(WRITE "${out}/kalvrin-${protocol}.cpp" "${text}")
endforeach()
foreach(mode IN LISTS VALIDATOR_MODES)
  set(text "// The input validators' library with the ${mode} mode, as one translation unit.
// Generated from the library's tree by cmake/source_form.cmake: regenerate it, never edit it.
// A validator is built from its own sources and this file, with this directory (DIR) on the
// include path:
//   c++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math -I DIR validator.cpp DIR/kalvrin-validator-${mode}.cpp
")
  foreach(source IN LISTS shared_sources validator_sources ITEMS kalvrin/validator/${mode}.cpp)
    string(APPEND text "#include \"${source}\"\n")
  endforeach()
  file(WRITE "${out}/kalvrin-validator-${mode}.cpp" "${text}")
endforeach()

# `text` with every library file that it includes put in place of its #include, each inside a
# guard of its own. A file included where the preprocessor may skip it (within #if, counting from
# `depth` outside) is written again where it is included next; one included unconditionally is
# never written again, as #pragma once has it.
function(join_includes text depth result)
  set(text "\n${text}")
  set(joined "")
  while(TRUE)
    string(REGEX MATCH "\n#include [\"<]kalvrin/[^\">]+[\">][^\n]*" directive "${text}")
    if(directive STREQUAL "")
      break()
    endif()
    string(FIND "${text}" "${directive}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(LENGTH "${directive}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${text}" ${after} -1 text)
    string(APPEND joined "${before}\n")
    string(REGEX MATCHALL "\n[ \t]*#[ \t]*if" opened "${before}")
    string(REGEX MATCHALL "\n[ \t]*#[ \t]*endif" closed "${before}")
    list(LENGTH opened opened)
    list(LENGTH closed closed)
    math(EXPR depth "${depth} + ${opened} - ${closed}")

    string(REGEX REPLACE "^\n#include [\"<]([^\">]+)[\">].*$" "\\1" included "${directive}")
    get_property(written GLOBAL PROPERTY kalvrin_inlined)
    if(included IN_LIST written)
      continue()
    endif()
    if(NOT EXISTS "${root}/${included}")
      string(APPEND joined "${directive}")
      continue()
    endif()
    if(depth EQUAL 0)
      set_property(GLOBAL APPEND PROPERTY kalvrin_inlined ${included})
    endif()
    file(READ "${root}/${included}" content)
    string(REGEX REPLACE "(^|\n)#pragma once\n" "\\1" content "${content}")
    join_includes("${content}" ${depth} content)
    string(MAKE_C_IDENTIFIER "KALVRIN_INLINED_${included}" guard)
    string(APPEND joined "// --- ${included}\n#ifndef ${guard}\n#define ${guard}\n${content}\n"
                         "#endif  // ${included}")
  endwhile()
  string(APPEND joined "${text}")
  string(SUBSTRING "${joined}" 1 -1 joined)
  set(${result} "${joined}" PARENT_SCOPE)
endfunction()

# Writes DIR/NAME-VARIANT.cpp for each of `variants`: the source `path` (a checker or a
# validator, `what` says which) joined with the library's `sources` and the variant's own file,
# `variant_dir`/VARIANT.cpp, into one file that the compiler builds alone.
function(write_joined path what library_name variant_dir sources variants)
  get_filename_component(source "${path}" ABSOLUTE)
  get_filename_component(source_file "${path}" NAME)
  get_filename_component(source_name "${path}" NAME_WE)
  file(READ "${source}" source_text)
  foreach(variant IN LISTS variants)
    set_property(GLOBAL PROPERTY kalvrin_inlined "")
    set(library "")
    foreach(file IN LISTS sources ITEMS ${variant_dir}/${variant}.cpp)
      string(APPEND library "#include \"${file}\"\n")
    endforeach()
    join_includes("${library}" 0 library)
    join_includes("${source_text}" 0 joined_source)
    file(WRITE "${out}/${source_name}-${variant}.cpp" "\
// The ${what} ${source_file} joined with the checker library and its ${variant} ${library_name} into
// one file. Generated from the library's tree by cmake/source_form.cmake: regenerate it, never
// edit it. Built by the compiler alone:
//   c++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math ${source_name}-${variant}.cpp
${library}
// --- ${source_file}
${joined_source}")
  endforeach()
endfunction()

if(SINGLE)
  write_joined("${SINGLE}" checker protocol kalvrin/protocol "${shared_sources}" "${PROTOCOLS}")
endif()
if(SINGLE_VALIDATOR)
  write_joined("${SINGLE_VALIDATOR}" "input validator" mode kalvrin/validator
               "${shared_sources};${validator_sources}" "${VALIDATOR_MODES}")
endif()
