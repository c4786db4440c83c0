# Reads CHANGELOG.md, the one record of the releases (package_metadata.pl
# does the reading). Sets NANOKA_RELEASE_DATE (YYYY-MM-DD, for the manual
# pages) and NANOKA_RELEASE_EPOCH (00:00 UTC of that date in seconds since
# 1970, the packages' file times), writes the Debian changelog to
# NANOKA_DEBIAN_CHANGELOG, and stops the configuration when the newest
# release in CHANGELOG.md is not PROJECT_VERSION.

set(NANOKA_MAINTAINER "the nanoka authors <nanoka@example.org>" CACHE STRING
  "Maintainer of the Debian package, as \"Name <address>\"")

find_program(NANOKA_PERL perl)
if(NOT NANOKA_PERL)
  message(FATAL_ERROR "perl not found: it reads CHANGELOG.md and sets the packages' metadata")
endif()

set(NANOKA_DEBIAN_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
execute_process(
  COMMAND ${NANOKA_PERL} ${PROJECT_SOURCE_DIR}/cmake/package_metadata.pl changelog
          ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_NAME} "${NANOKA_MAINTAINER}" ${NANOKA_DEBIAN_CHANGELOG}
  OUTPUT_VARIABLE newest_release OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "CHANGELOG.md could not be read")
endif()
separate_arguments(newest_release UNIX_COMMAND "${newest_release}")
list(GET newest_release 0 newest_version)
list(GET newest_release 1 NANOKA_RELEASE_DATE)
list(GET newest_release 2 NANOKA_RELEASE_EPOCH)
if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md begins at ${newest_version}, "
    "but the project's version is ${PROJECT_VERSION}")
endif()
