# Run by CPack after it packed the portable folder: the Debian package is
# made beside the archive (make_deb.cmake), so that
# `cmake --build build --target package` gives both. A run that wants the
# archive alone sets the environment variable ZENTAVO_PORTABLE_ONLY.
if(DEFINED ENV{ZENTAVO_PORTABLE_ONLY})
  return()
endif()
# Where CPack puts the packages: the build folder, or the folder of
# `cpack -B` (CPACK_PACKAGE_FILES still name the archive in CPack's own
# working folder at this point).
set(output_dir ${CPACK_PACKAGE_DIRECTORY})
execute_process(COMMAND ${CPACK_ZENTAVO_CMAKE} -DDEB_SETTINGS=${CPACK_ZENTAVO_DEB_SETTINGS}
                        -DOUTPUT_DIR=${output_dir} -P ${CPACK_ZENTAVO_MAKE_DEB}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The Debian package was not made")
endif()
