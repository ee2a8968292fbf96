# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers (g++-mingw-w64-x86-64-posix).
# The POSIX thread model is the one whose C++ library has std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BELVO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BELVO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BELVO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${BELVO_MINGW_TRIPLET}-windres)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${BELVO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Large test files have more sections than the default object format allows. GCC 12 warns of
# overlapping copies inside std::string's own inline code where none can happen (GCC bug 105651).
set(CMAKE_CXX_FLAGS_INIT "-Wa,-mbig-obj -Wno-restrict")

# The C and C++ run-time libraries and the thread library go into each program, so that a
# program runs without the compiler's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs of the build run under Wine (try_run, ctest).
find_program(BELVO_WINE NAMES wine)
if(BELVO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BELVO_WINE})
endif()
