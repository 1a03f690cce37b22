# 32-bit Arm with hardware floating point (Debian armhf): scripts/cross-test armhf.
set(CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CROSS_QEMU qemu-arm-static)
# GCC notes, on every std::vector<double> it passes, that GCC 7.1 changed how such arguments are
# passed; everything here is built by one compiler, so the note says nothing about this build.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
