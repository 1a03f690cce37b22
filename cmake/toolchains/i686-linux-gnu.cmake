# 32-bit x86 (Debian i386): scripts/cross-test i386. long double is the x87 format here, 12 bytes
# wide, so the engine takes its native backend; long is 32 bits and there is no __int128.
set(CROSS_TRIPLET i686-linux-gnu)
# Debian's multiarch folders for i386 are named for i386, not for the compiler's i686.
set(CROSS_MULTIARCH i386-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CROSS_QEMU qemu-i386-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
