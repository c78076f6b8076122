# Runs at install time (cmake --install, cpack) after the programs are in
# place: copies the Qt libraries and plugins the programs load, and the
# libraries those pull in that a desktop without Qt may lack, into the
# installed folder, and points their run paths at each other, so that the
# folder runs where Qt is not installed.
#
#   <folder>/Zentavo, Brovana   run path $ORIGIN/lib
#   <folder>/qt.conf            plugins in ./plugins
#   <folder>/lib/               run path $ORIGIN
#   <folder>/plugins/<kind>/    run path $ORIGIN/../../lib
#
# Set by the install step (packaging/CMakeLists.txt):
#   BUNDLE_PROGRAMS     the programs' file names, relative to the folder
#   BUNDLE_PLUGINS      plugin files, relative to BUNDLE_QT_PLUGINS_DIR
#   BUNDLE_QT_PLUGINS_DIR, BUNDLE_PATCHELF

# What stays the system's: the libraries below are part of every desktop
# system the folder is meant for, and some must match the machine (the C and
# C++ runtime, the graphics drivers' interface, the X and Wayland client
# libraries). They are matched by the name a program asks for.
set(system_libraries
  # The C and C++ runtime
  "^ld-linux" "^libc\\.so" "^libm\\.so" "^libmvec\\.so" "^libdl\\.so" "^libpthread\\.so"
  "^librt\\.so" "^libresolv\\.so" "^libutil\\.so" "^libanl\\.so"
  "^libstdc\\+\\+\\.so" "^libgcc_s\\.so"
  # The graphics drivers' interface
  "^libGL" "^libEGL\\.so" "^libOpenGL\\.so" "^libdrm\\.so" "^libgbm\\.so" "^libvulkan\\.so"
  # X and Wayland client libraries (libX11, libxcb and its protocol
  # extensions, xkbcommon, Wayland)
  "^libX11" "^libXau\\.so" "^libXdmcp\\.so" "^libXext\\.so" "^libXrender\\.so" "^libXi\\.so"
  "^libICE\\.so" "^libSM\\.so" "^libxcb" "^libxkbcommon" "^libwayland-"
  # Fonts, text shaping and images of every desktop
  "^libfontconfig\\.so" "^libfreetype\\.so" "^libharfbuzz\\.so" "^libgraphite2\\.so"
  "^libpng16\\.so" "^libexpat\\.so"
  # GLib, D-Bus, systemd and what they rest on
  "^libglib-2\\.0\\.so" "^libgobject-2\\.0\\.so" "^libgio-2\\.0\\.so" "^libgthread-2\\.0\\.so"
  "^libgmodule-2\\.0\\.so" "^libffi\\.so" "^libpcre2-8\\.so" "^libdbus-1\\.so" "^libsystemd\\.so"
  "^libudev\\.so" "^libcap\\.so" "^libgcrypt\\.so" "^libgpg-error\\.so" "^libuuid\\.so"
  "^libbsd\\.so" "^libmd\\.so" "^libselinux\\.so" "^libmount\\.so" "^libblkid\\.so"
  # Printing: CUPS must be the system's own, to reach its print server, and
  # so must what it rests on (Kerberos, Avahi, GnuTLS and theirs). Where it
  # is missing, the print support plugin is not loaded and printing offers a
  # PDF file alone.
  "^libcups\\.so" "^libgssapi_krb5\\.so" "^libkrb5\\.so" "^libkrb5support\\.so" "^libk5crypto\\.so"
  "^libcom_err\\.so" "^libkeyutils\\.so" "^libavahi-common\\.so" "^libavahi-client\\.so"
  "^libgnutls\\.so" "^libnettle\\.so" "^libhogweed\\.so" "^libgmp\\.so" "^libp11-kit\\.so"
  "^libidn2\\.so" "^libunistring\\.so" "^libtasn1\\.so"
  # Compression
  "^libz\\.so" "^libzstd\\.so" "^liblz4\\.so" "^liblzma\\.so" "^libbrotli"
)
# Except these helpers of libxcb: only Qt's X11 plugin needs them, and a
# system without Qt often lacks them. They rest on libxcb alone.
set(shipped_xcb_helpers "^libxcb-(icccm|image|keysyms|render-util|util|cursor)\\.so")

set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(patchelf "${BUNDLE_PATCHELF}")

function(set_run_path file run_path)
  execute_process(COMMAND "${patchelf}" --set-rpath "${run_path}" "${file}"
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "patchelf could not set the run path of ${file}: ${error}")
  endif()
endfunction()

set(programs "")
foreach(program IN LISTS BUNDLE_PROGRAMS)
  list(APPEND programs "${folder}/${program}")
endforeach()
set(plugin_sources "")
foreach(plugin IN LISTS BUNDLE_PLUGINS)
  list(APPEND plugin_sources "${BUNDLE_QT_PLUGINS_DIR}/${plugin}")
endforeach()

# A fresh lib/ and plugins/ each time, so that nothing stays from an older
# install (and the libraries are looked up on the system, not in an older
# copy beside the programs).
file(REMOVE_RECURSE "${folder}/lib" "${folder}/plugins")
file(MAKE_DIRECTORY "${folder}/lib")

file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${programs}
  MODULES ${plugin_sources}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved
  CONFLICTING_DEPENDENCIES_PREFIX conflicting
  PRE_INCLUDE_REGEXES ${shipped_xcb_helpers}
  PRE_EXCLUDE_REGEXES ${system_libraries})
if(unresolved)
  message(FATAL_ERROR "Libraries of the programs or their Qt plugins not found: ${unresolved}")
endif()
# One library can be found under two paths of the same file (/lib and
# /usr/lib on a merged /usr); the first is taken.
foreach(name IN LISTS conflicting_FILENAMES)
  list(GET conflicting_${name} 0 first)
  list(APPEND resolved "${first}")
endforeach()

set(installed "")
foreach(library IN LISTS resolved)
  # Copied under the name the programs ask for (the symbolic link's name),
  # with the content of the file it points to.
  get_filename_component(name "${library}" NAME)
  file(COPY_FILE "${library}" "${folder}/lib/${name}")
  set_run_path("${folder}/lib/${name}" "$ORIGIN")
  list(APPEND installed "${folder}/lib/${name}")
endforeach()

foreach(plugin IN LISTS BUNDLE_PLUGINS)
  get_filename_component(kind "${plugin}" DIRECTORY)
  get_filename_component(name "${plugin}" NAME)
  file(MAKE_DIRECTORY "${folder}/plugins/${kind}")
  file(COPY_FILE "${BUNDLE_QT_PLUGINS_DIR}/${plugin}" "${folder}/plugins/${plugin}")
  set_run_path("${folder}/plugins/${plugin}" "$ORIGIN/../../lib")
  list(APPEND installed "${folder}/plugins/${plugin}")
endforeach()

list(LENGTH resolved library_count)
list(LENGTH BUNDLE_PLUGINS plugin_count)
message(STATUS "Bundled ${library_count} libraries and ${plugin_count} Qt plugins into ${folder}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${installed})
