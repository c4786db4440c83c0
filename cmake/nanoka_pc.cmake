# Run at install time (library_install.cmake): installs nanoka.pc for the
# prefix the install is made under (under DESTDIR where one is given), as
# install() installs a file: its directories made with the default
# directory permissions, the file read-only but for its owner, in the
# install manifest. Needs CMAKE_INSTALL_PREFIX, and from the build
# NANOKA_PC_TEMPLATE, NANOKA_PC_WORK (a directory of the build to write it
# in first), NANOKA_PC_DIR, NANOKA_PC_LIBDIR, NANOKA_PC_INCLUDEDIR (each
# relative to the prefix, or absolute) and NANOKA_PC_VERSION.

# Needs a directory. Sets RESULT to it as nanoka.pc writes it: under
# ${prefix} where it is relative.
function(nanoka_pc_path dir result)
  if(IS_ABSOLUTE "${dir}")
    set(${result} "${dir}" PARENT_SCOPE)
  else()
    set(${result} "\${prefix}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

set(NANOKA_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
nanoka_pc_path("${NANOKA_PC_LIBDIR}" NANOKA_PC_LIBDIR_VALUE)
nanoka_pc_path("${NANOKA_PC_INCLUDEDIR}" NANOKA_PC_INCLUDEDIR_VALUE)
if(NOT IS_ABSOLUTE "${NANOKA_PC_DIR}")
  set(NANOKA_PC_DIR "${CMAKE_INSTALL_PREFIX}/${NANOKA_PC_DIR}")
endif()
# A directory of its own for each destination, so that two installs at
# once (the tests') do not write one file.
string(MD5 destination "$ENV{DESTDIR}${NANOKA_PC_DIR}")
set(written "${NANOKA_PC_WORK}/${destination}/nanoka.pc")
configure_file("${NANOKA_PC_TEMPLATE}" "${written}" @ONLY)
file(INSTALL DESTINATION "${NANOKA_PC_DIR}" TYPE FILE
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES "${written}")
