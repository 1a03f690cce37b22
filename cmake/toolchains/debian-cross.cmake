# Shared by the toolchain files beside it, which set CROSS_TRIPLET (the GNU name of the target),
# CMAKE_SYSTEM_PROCESSOR and CROSS_QEMU first, and CROSS_MULTIARCH where Debian names the target's
# library folders otherwise: Debian's cross compilers for that target, its libraries from the
# multiarch folders, and its programs run through qemu user emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)
# find_library and find_path look in /usr/lib/MULTIARCH and /usr/include/MULTIARCH, where dpkg
# puts the target's packages (libmpfr-dev:arm64 ...), and never take the build machine's own.
if(NOT DEFINED CROSS_MULTIARCH)
    set(CROSS_MULTIARCH ${CROSS_TRIPLET})
endif()
set(CMAKE_LIBRARY_ARCHITECTURE ${CROSS_MULTIARCH})
# Runs the test programs (GoogleTest's discovery at build time, ctest) under emulation. -L lets
# the target's dynamic loader and C++ runtime come from the cross compiler's folder; what is not
# there (MPFR, GMP) qemu finds at the host's path, in the multiarch folders.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${CROSS_TRIPLET})
