# Read by cpack for each generator it runs: settings that differ by package.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Whatever CMAKE_INSTALL_PREFIX the build was given, the package installs
  # under /usr, and its program is stripped, as Debian wants.
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
endif()
# The zip takes nanoka.exe as built: a Release build is stripped at link.
