# 64-bit Windows: scripts/cross-test windows. Debian's mingw-w64 with the POSIX thread model
# (std::thread and std::mutex, which GoogleTest needs); long double is the x87 format there, so the
# engine takes its native backend. Programs run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CROSS_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CROSS_TRIPLET}-windres)
# Libraries and headers of the target only: mingw-w64's own folder and whatever prefixes the build
# adds to CMAKE_FIND_ROOT_PATH (a cross-built Qt, MPFR), never the build machine's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The C and C++ runtimes linked in, so that a program needs no compiler DLL beside it: into every
# program and every DLL and plugin (Qt's own, built with this file), each its own copy. What they
# hand one another are Qt's types and memory from the one C runtime, msvcrt.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
