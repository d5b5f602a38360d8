# Cross-compiles for 64-bit Windows with Debian's MinGW.
#
# scripts/windows-sdk keeps a copy of this file in the SDK, where Qt's own toolchain file loads it.
# After changing it, raise the recipe version in that script.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# Only the -posix compilers have std::thread and std::mutex.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Build tools run on the host, but none of the host's headers or libraries may be picked up.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian offers zlib both ways; the static one spares us shipping zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)
