# The cross build's tests run under Wine: a wrapper script made here
# (wine-run.sh in the build folder) is ctest's emulator, with the Qt for
# Windows (ZENTAVO_QT_WIN, from scripts/setup-windows.sh), the MinGW
# runtime DLLs and the stand-ins for poppler's Linux tools
# (packaging/windows/unix_tool.cpp) on WINEPATH, and a Wine prefix of the
# build's own.

set(ZENTAVO_QT_WIN "$ENV{ZENTAVO_QT_WIN}" CACHE PATH "Qt 6 for Windows (scripts/setup-windows.sh)")
set(ZENTAVO_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "The Wine prefix the tests run in")

# Debian's wine64 package puts no wine64 command on the PATH.
find_program(ZENTAVO_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT ZENTAVO_WINE)
  find_program(ZENTAVO_WINE NAMES wine64 wine REQUIRED)
endif()

# Where the MinGW runtime DLLs are (libstdc++, libgcc_s, winpthread).
set(ZENTAVO_MINGW_DLLS)
set(ZENTAVO_MINGW_DLL_DIRS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "${dll} of MinGW-w64 not found (g++-mingw-w64-x86-64-posix)")
  endif()
  get_filename_component(found "${found}" REALPATH)
  get_filename_component(folder "${found}" DIRECTORY)
  list(APPEND ZENTAVO_MINGW_DLLS "${found}")
  list(APPEND ZENTAVO_MINGW_DLL_DIRS "${folder}")
endforeach()
list(REMOVE_DUPLICATES ZENTAVO_MINGW_DLL_DIRS)

# Wine's drive Z: is the Linux root.
set(ZENTAVO_WINEPATH)
foreach(folder IN LISTS ZENTAVO_MINGW_DLL_DIRS ITEMS "${ZENTAVO_QT_WIN}/bin" "${CMAKE_BINARY_DIR}/unix-tools")
  string(REPLACE "/" "\\" windows "Z:${folder}")
  list(APPEND ZENTAVO_WINEPATH "${windows}")
endforeach()
# WINEPATH is ";"-separated, as a CMake list.

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()
