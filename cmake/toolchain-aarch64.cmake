# Cross build for AArch64 Linux on an x86-64 Debian machine (packages g++-aarch64-linux-gnu,
# libc6-dev-arm64-cross, qemu-user-static):
#   cmake -B build-aarch64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64.cmake
# ctest then runs every test program under the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries, headers and packages come from the target's root alone, so that none of the host's
# x86-64 ones is taken by mistake; programs are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the test programs through the emulator, and the end-to-end tests start the checkers
# through it: by its whole path, since they start programs without a search. The checkers are
# static, the test programs are not: -L gives the emulator the target's C library.
find_program(KALVRIN_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KALVRIN_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
