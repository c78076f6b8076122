# CMake toolchain for building Windows x64 programs on Debian with MinGW-w64
# (the -posix compilers: std::thread and friends need winpthreads).
#
# Used twice: to cross-build Qt itself (scripts/setup-windows.sh) and to
# cross-build Zentavo and Brovana against that Qt (scripts/build-windows.sh).
# The Qt for Windows is found through ZENTAVO_QT_WIN (environment or cache),
# which is added to the find roots so that no Linux library or Linux Qt is
# ever picked up by mistake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_zentavo_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_zentavo_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_zentavo_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_zentavo_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_zentavo_triplet})
if(DEFINED ENV{ZENTAVO_QT_WIN} AND NOT "$ENV{ZENTAVO_QT_WIN}" STREQUAL "")
  list(APPEND CMAKE_FIND_ROOT_PATH "$ENV{ZENTAVO_QT_WIN}")
endif()

# Programs (moc, rcc, rsvg-convert, wine) run on the build machine; libraries,
# headers and CMake packages come from the Windows side only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
