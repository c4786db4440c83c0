# The library's install, with the almanac edition, its one client in the
# tree: libnanoka.so.1 (component "library"), and for programs built
# against it (component "development") nanoka.h and nanoka.hpp, the .so
# link, libnanoka.a, nanoka.pc for pkg-config and the CMake package
# (nanokaConfig.cmake, nanokaConfigVersion.cmake and its targets), so that
# find_package(nanoka) gives nanoka::nanoka. A plain install takes both;
# the Debian packages libnanoka1 and libnanoka-dev take one each
# (packaging.cmake). Not for Windows, whose zip ships the program alone.
#
# Needs GNUInstallDirs, and the targets nanoka_static and, where it is
# built, nanoka_shared (library/CMakeLists.txt). Sets NANOKA_LIBRARY_VERSION
# (nanoka.h's NANOKA_VERSION) and NANOKA_LIBRARY_INSTALLED (ON where the
# rules are made).

set(NANOKA_LIBRARY_INSTALLED OFF)
if(NOT NANOKA_ALMANAC OR WIN32)
  return()
endif()
set(NANOKA_LIBRARY_INSTALLED ON)

# The face's version is the one nanoka.h gives; the shared library's file
# is named after it, and pkg-config and the CMake package say it.
set(face ${PROJECT_SOURCE_DIR}/include/nanoka.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${face})
file(STRINGS ${face} version_line REGEX "^#define NANOKA_VERSION \"[0-9]+\\.[0-9]+\\.[0-9]+\"$")
if(NOT version_line MATCHES "\"([0-9.]+)\"")
  message(FATAL_ERROR "include/nanoka.h: no #define NANOKA_VERSION \"X.Y.Z\"")
endif()
set(NANOKA_LIBRARY_VERSION ${CMAKE_MATCH_1})
if(TARGET nanoka_shared)
  get_target_property(shared_version nanoka_shared VERSION)
  if(NOT shared_version STREQUAL NANOKA_LIBRARY_VERSION)
    message(FATAL_ERROR "libnanoka.so's VERSION is ${shared_version}, nanoka.h's ${NANOKA_LIBRARY_VERSION}")
  endif()
endif()

set(cmake_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/nanoka)
set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Installed, the targets' include directory is the prefix's; the program
# that links them finds the header there.
foreach(target nanoka_static nanoka_shared)
  if(TARGET ${target})
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  endif()
endforeach()
# nanoka::nanoka is the shared library where it is built, else the archive;
# nanoka::nanoka_static the archive.
set(exported nanoka_static)
if(TARGET nanoka_shared)
  list(PREPEND exported nanoka_shared)
  set_target_properties(nanoka_shared PROPERTIES EXPORT_NAME nanoka)
  set_target_properties(nanoka_static PROPERTIES EXPORT_NAME nanoka_static)
  # Debian wants a library's relocations read-only, and the library pays
  # for binding them at load once: a program that loads it has no start-up
  # to spare as the command has (which links the archive).
  if(UNIX AND NOT APPLE)
    target_link_options(nanoka_shared PRIVATE LINKER:-z,relro LINKER:-z,now)
  endif()
  # A shared library is read, not run: 0644, as Debian has it.
  install(TARGETS nanoka_shared EXPORT nanoka_targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
      PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
      COMPONENT library NAMELINK_COMPONENT development)
else()
  set_target_properties(nanoka_static PROPERTIES EXPORT_NAME nanoka)
endif()
install(TARGETS nanoka_static EXPORT nanoka_targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
# A stripped install (cpack's for Debian, cmake --install --strip) strips the
# libraries as Debian's packaging tools do: the archive of its debugging
# sections alone, keeping the names a program links by, and both of the
# compiler's identification (.comment), which install(TARGETS) leaves.
if(CMAKE_STRIP)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(installed_libdir "\$ENV{DESTDIR}${CMAKE_INSTALL_LIBDIR}")
  else()
    set(installed_libdir "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}")
  endif()
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment
      --enable-deterministic-archives \"${installed_libdir}/$<TARGET_FILE_NAME:nanoka_static>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT development)
  if(TARGET nanoka_shared)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
        \"${installed_libdir}/$<TARGET_FILE_NAME:nanoka_shared>\" COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT library)
  endif()
endif()
install(FILES ${face} ${PROJECT_SOURCE_DIR}/include/nanoka.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

# The CMake package: relocatable, its paths found from where it lies.
include(CMakePackageConfigHelpers)
set(package_build_dir ${PROJECT_BINARY_DIR}/cmake_package)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/nanokaConfig.cmake.in
  ${package_build_dir}/nanokaConfig.cmake INSTALL_DESTINATION ${cmake_package_dir}
  NO_SET_AND_CHECK_MACRO)
# A program built against 1.x runs with any later 1.y: the SONAME's rule.
write_basic_package_version_file(${package_build_dir}/nanokaConfigVersion.cmake
  VERSION ${NANOKA_LIBRARY_VERSION} COMPATIBILITY SameMajorVersion)
install(EXPORT nanoka_targets NAMESPACE nanoka:: FILE nanokaTargets.cmake
  DESTINATION ${cmake_package_dir} COMPONENT development)
install(FILES ${package_build_dir}/nanokaConfig.cmake ${package_build_dir}/nanokaConfigVersion.cmake
  DESTINATION ${cmake_package_dir} COMPONENT development)

# nanoka.pc names the prefix the files are installed under, which is known
# only at install time: cmake --install --prefix, or /usr for the Debian
# package (cpack installs there, under DESTDIR). nanoka_pc.cmake writes it.
install(CODE "
  set(NANOKA_PC_TEMPLATE \"${PROJECT_SOURCE_DIR}/cmake/nanoka.pc.in\")
  set(NANOKA_PC_WORK \"${PROJECT_BINARY_DIR}/cmake_package/installing\")
  set(NANOKA_PC_DIR \"${pkgconfig_dir}\")
  set(NANOKA_PC_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(NANOKA_PC_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(NANOKA_PC_VERSION \"${NANOKA_LIBRARY_VERSION}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/nanoka_pc.cmake\")
" COMPONENT development)

# What an install takes of the build: make builds it all; the almanac
# preset builds this target (the program, the libraries and, where it is
# made, the Python module) and no tests.
add_custom_target(nanoka_installed)
add_dependencies(nanoka_installed nanoka ${exported})
if(TARGET nanoka_python)
  add_dependencies(nanoka_installed nanoka_python)
endif()
