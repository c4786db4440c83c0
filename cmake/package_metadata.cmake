# Run by cpack after it made a package (CPACK_POST_BUILD_SCRIPTS): needs
# perl, CPACK_GENERATOR (DEB or ZIP) and CPACK_PACKAGE_FILES. Gives the
# package's ar member modes or zip owners fixed values (package_metadata.pl),
# so that it does not depend on the umask or the user of whoever made it.
find_program(NANOKA_PERL perl)
if(NOT NANOKA_PERL)
  message(FATAL_ERROR "perl not found: the package would keep its maker's umask or user")
endif()
# For a .deb, also what CPack cannot write in its control archive
# (packaging.cmake): Multi-Arch: same for the packages in
# CPACK_NANOKA_MULTI_ARCH_SAME, and for those in
# CPACK_NANOKA_LDCONFIG_TRIGGERED, whose ldconfig trigger is in the archive,
# CPack's maintainer scripts that call ldconfig left out.
string(TOLOWER ${CPACK_GENERATOR} kind)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(control_changes "")
  get_filename_component(file_name ${package} NAME)
  string(REGEX REPLACE "_.*" "" package_name "${file_name}")
  if(kind STREQUAL "deb" AND package_name IN_LIST CPACK_NANOKA_MULTI_ARCH_SAME)
    list(APPEND control_changes "--field=Multi-Arch: same")
  endif()
  if(kind STREQUAL "deb" AND package_name IN_LIST CPACK_NANOKA_LDCONFIG_TRIGGERED)
    list(APPEND control_changes --ldconfig-trigger)
  endif()
  execute_process(COMMAND ${NANOKA_PERL} ${CMAKE_CURRENT_LIST_DIR}/package_metadata.pl ${kind} ${package}
    ${control_changes} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not fix the metadata of ${package}")
  endif()
endforeach()
