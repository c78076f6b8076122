# Makes the Debian package from the build: builds its programs as Debian
# builds its packages, with the flags of dpkg-buildflags, in a build folder
# of their own (deb-build/ inside the build); installs that folder's install
# rules of the component "deb" under /usr into a staging tree, prepares the
# files the way Debian's own tools do (stripped programs without a run path,
# compressed manual pages and changelog, uniform permissions, md5sums),
# takes the dependencies from what the programs really link
# (dpkg-shlibdeps), writes the control file (dpkg-gencontrol, which also
# counts the installed size) and packs the tree (dpkg-deb, files owned by
# root).
#
#   cmake -DDEB_SETTINGS=<build>/packaging/deb_settings.cmake -DOUTPUT_DIR=<folder>
#         -P make_deb.cmake
#
# The package goes into OUTPUT_DIR as <name>_<version>_<architecture>.deb;
# the staging tree in OUTPUT_DIR/_deb is removed when the package is made.
# The build settings (folders, tools, package name) come from DEB_SETTINGS,
# written when the build is configured. Also run by CPack after it packed the
# portable folder (cpack_deb.cmake), so `--target package` makes both.
cmake_minimum_required(VERSION 3.25)

if(NOT DEB_SETTINGS OR NOT OUTPUT_DIR)
  message(FATAL_ERROR "make_deb.cmake needs -DDEB_SETTINGS=<file> and -DOUTPUT_DIR=<folder>")
endif()
include(${DEB_SETTINGS})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${work} RESULT_VARIABLE status
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${status}):\n${output}")
  endif()
endfunction()

foreach(tool dpkg-buildflags dpkg-shlibdeps dpkg-gencontrol dpkg-deb gzip)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "The Debian package needs ${tool} (Debian: dpkg-dev); scripts/setup.sh installs it")
  endif()
endforeach()

# The programs, built with the flags Debian's packages are built with:
# dpkg-buildflags' defaults (-O2, -fstack-protector-strong, -D_FORTIFY_SOURCE=2,
# -Wformat -Werror=format-security, -z relro; PIE is GCC's default) and, with
# hardening=+all, -z now, so that the relocations are read-only from the
# start ("bindnow", which Debian leaves to each package). The build type is
# None, as debhelper configures CMake, so that no other optimisation flags
# come in, and CPPFLAGS go into the compiler flags, as debhelper passes them
# to CMake, which does not read them. dpkg-buildflags runs in the source
# folder, so that its -ffile-prefix-map makes the source paths relative. Only
# what the package holds is built; a build folder that is the package's own
# (DEB_OWN_BUILD_DIR empty) was built by the target that runs this.
if(DEB_OWN_BUILD_DIR)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${found_dpkg-buildflags} --get ${kind}
                    WORKING_DIRECTORY ${DEB_SOURCE_DIR} RESULT_VARIABLE status
                    OUTPUT_VARIABLE ${kind} ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${status}): ${error}")
    endif()
  endforeach()
  message(STATUS "The package's programs: CXXFLAGS ${CPPFLAGS} ${CXXFLAGS}; LDFLAGS ${LDFLAGS}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${DEB_SOURCE_DIR} -B ${DEB_OWN_BUILD_DIR} -G ${DEB_GENERATOR}
            -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=${DEB_CXX_COMPILER}
            "-DCMAKE_CXX_FLAGS=${CPPFLAGS} ${CXXFLAGS}"
            "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}" "-DCMAKE_SHARED_LINKER_FLAGS=${LDFLAGS}"
            "-DCMAKE_MODULE_LINKER_FLAGS=${LDFLAGS}"
            -DZENTAVO_BUILD_GUI=ON -DZENTAVO_BUILD_TESTS=OFF -DZENTAVO_PACKAGING=ON -DZENTAVO_DEB_BUILD=ON
            "-DZENTAVO_HOME_PAGE=${DEB_HOME_PAGE}" "-DZENTAVO_MAINTAINER=${DEB_MAINTAINER}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Configuring the package's build folder ${DEB_OWN_BUILD_DIR} failed")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${DEB_OWN_BUILD_DIR} --parallel 2
            --target Zentavo Brovana package_icons sample_tests
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Building the package's programs in ${DEB_OWN_BUILD_DIR} failed")
  endif()
  # From here on, the package's build folder and its files.
  include(${DEB_OWN_BUILD_DIR}/packaging/deb_settings.cmake)
endif()

get_filename_component(OUTPUT_DIR ${OUTPUT_DIR} ABSOLUTE)
set(work ${OUTPUT_DIR}/_deb)
set(stage ${work}/root)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/debian)

# The files, in their places under /usr.
run(${CMAKE_COMMAND} -E env DESTDIR=${stage}
    ${CMAKE_COMMAND} --install ${DEB_BUILD_DIR} --component deb --prefix /usr)

# The programs: stripped as dh_strip strips them, and without the run path
# the build gives them (the system's linker finds the system's Qt).
foreach(program IN LISTS DEB_PROGRAMS)
  set(file ${stage}/usr/bin/${program})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "The staging tree has no usr/bin/${program}")
  endif()
  run(${DEB_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded ${file})
  run(${DEB_PATCHELF} --remove-rpath ${file})
endforeach()

# Manual pages and the Debian changelog are compressed, reproducibly.
file(GLOB_RECURSE manual_pages ${stage}/usr/share/man/*.1)
run(${found_gzip} -9n ${manual_pages} ${stage}/usr/share/doc/${DEB_PACKAGE}/changelog.Debian)

# Folders 0755, files 0644, programs 0755, whatever the umask was.
run(chmod -R u+rwX,go-w,go+rX ${stage})

# The dpkg tools read the source package's control file and changelog.
file(COPY ${DEB_CONTROL} ${DEB_CHANGELOG} DESTINATION ${work}/debian)
set(shlib_args "")
foreach(program IN LISTS DEB_PROGRAMS)
  list(APPEND shlib_args -e${stage}/usr/bin/${program})
endforeach()
run(${found_dpkg-shlibdeps} -Tdebian/substvars ${shlib_args})
file(MAKE_DIRECTORY ${stage}/DEBIAN)
run(${found_dpkg-gencontrol} -p${DEB_PACKAGE} -cdebian/control -ldebian/changelog -Tdebian/substvars
    -fdebian/files -P${stage})

# md5sums of every file, as dh_md5sums writes them (not of the links).
file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/usr/*)
list(SORT files)
set(sums "")
foreach(file IN LISTS files)
  if(IS_SYMLINK ${stage}/${file})
    continue()
  endif()
  file(MD5 ${stage}/${file} sum)
  string(APPEND sums "${sum}  ${file}\n")
endforeach()
file(WRITE ${stage}/DEBIAN/md5sums "${sums}")
run(chmod 0644 ${stage}/DEBIAN/md5sums ${stage}/DEBIAN/control)
run(chmod 0755 ${stage}/DEBIAN)

# dpkg-deb names the package from its control file.
run(${found_dpkg-deb} --root-owner-group --build ${stage} ${OUTPUT_DIR})
file(STRINGS ${stage}/DEBIAN/control version REGEX "^Version: ")
file(STRINGS ${stage}/DEBIAN/control architecture REGEX "^Architecture: ")
string(REGEX REPLACE "^Version: " "" version "${version}")
string(REGEX REPLACE "^Architecture: " "" architecture "${architecture}")
set(deb ${OUTPUT_DIR}/${DEB_PACKAGE}_${version}_${architecture}.deb)
if(NOT EXISTS ${deb})
  message(FATAL_ERROR "dpkg-deb did not write ${deb}")
endif()
file(REMOVE_RECURSE ${work})
message(STATUS "Debian package: ${deb}")
