# The release packages, made with CPack from a build:
#
#   cpack --config build/CPackConfig.cmake -G DEB            (Linux)
#   cpack --config build-windows/CPackConfig.cmake -G ZIP    (MinGW build)
#
# Each is named after the build (NANOKA_PACKAGE_NAME, from
# build_identity.cmake), and two builds of one commit give the same bytes:
# see cpack_generator.cmake.
#
# The install rules put each file into a component: "program" (nanoka),
# "manual" (the manual pages as groff source), "license" (LICENSE) and, on
# Windows, "readme" (README.txt); a plain install and the zip take all of
# these. The Debian package wants its documents in its own forms instead, so
# it takes "program" and "debian", which only the package installs: the
# manual pages, the documents they name ("documents" in a plain install)
# and the Debian changelog (release.cmake writes it from CHANGELOG.md)
# gzipped, and LICENSE inside a machine-readable copyright file.

# Needs TEXT as paragraphs separated by an empty line. Sets RESULT to them
# as the lines of a Debian description: each line filled with as many words
# as keep it, with its leading space, within WIDTH bytes, and " ." between
# paragraphs. A kanji takes three bytes of UTF-8 and two columns, so a line
# is within WIDTH columns too.
function(nanoka_debian_paragraphs text width result)
  # A ";" in the text would split the lists below: it stands aside meanwhile.
  string(ASCII 1 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  set(out "")
  string(REPLACE "\n\n" ";" paragraphs "${text}")
  foreach(paragraph IN LISTS paragraphs)
    if(NOT out STREQUAL "")
      string(APPEND out "\n.\n")
    endif()
    string(REGEX REPLACE "[ \n]+" ";" words "${paragraph}")
    set(line "")
    foreach(word IN LISTS words)
      string(LENGTH " ${line} ${word}" length)
      if(line STREQUAL "")
        set(line "${word}")
      elseif(length GREATER width)
        string(APPEND out "${line}\n")
        set(line "${word}")
      else()
        string(APPEND line " ${word}")
      endif()
    endforeach()
    string(APPEND out "${line}")
  endforeach()
  string(REPLACE "${semicolon}" ";" out "${out}")
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

if(WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(NANOKA_WINDOWS_BITS 64)
  else()
    set(NANOKA_WINDOWS_BITS 32)
  endif()
  # Windows text files end their lines in CR LF.
  configure_file(LICENSE LICENSE @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/LICENSE DESTINATION . COMPONENT license)
  nanoka_configure_text(${PROJECT_SOURCE_DIR}/cmake/README.txt.in ${PROJECT_BINARY_DIR}/README.txt CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION . COMPONENT readme)
else()
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT license)
endif()
# The documents the manual pages name beside them: the almanac edition's
# pages send their reader to doc/almanac.md for the rules and their sources.
set(NANOKA_PAGE_DOCUMENTS "")
if(NANOKA_ALMANAC)
  set(NANOKA_PAGE_DOCUMENTS doc/almanac.md)
endif()
if(NOT WIN32 AND NANOKA_PAGE_DOCUMENTS)
  install(FILES ${NANOKA_PAGE_DOCUMENTS} DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT documents)
endif()

# Debian wants its programs linked with read-only relocations. (Binding
# every symbol at start-up as well, -z now, would cost 1.5% more
# instructions per run, which the benchmark's 5% budget cannot spare.)
if(UNIX AND NOT APPLE)
  target_link_options(nanoka PRIVATE LINKER:-z,relro)
endif()

# For the checks (tests/build_options.sh): whether cpack makes
# python3-nanoka, which a configure without it says again.
set(NANOKA_PYTHON_PACKAGED OFF CACHE INTERNAL "Whether cpack makes python3-nanoka")
find_program(NANOKA_GZIP gzip)
if(NOT WIN32 AND NANOKA_GZIP)
  set(debian_dir ${PROJECT_BINARY_DIR}/debian)

  # The copyright file carries LICENSE's text, with its copyright line as the
  # Copyright field.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE)
  file(READ LICENSE license_text)
  if(NOT license_text MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE: no \"Copyright (c)\" line followed by the terms")
  endif()
  set(copyright_holders "${CMAKE_MATCH_1}")
  string(REPLACE "\n\n" "\n.\n" license_terms "${CMAKE_MATCH_2}")
  string(REPLACE "\n" "\n " license_terms " ${license_terms}")
  file(WRITE ${debian_dir}/copyright
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: ${PROJECT_NAME}\n"
    "\n"
    "Files: *\n"
    "Copyright: ${copyright_holders}\n"
    "License: Expat\n"
    "${license_terms}\n")

  # gzip -n leaves out the name and time of the file, so that the package
  # is the same from one build to the next.
  set(gzipped "")
  foreach(file changelog man/nanoka.1 man/ja/nanoka.1 ${NANOKA_PAGE_DOCUMENTS})
    if(file STREQUAL "changelog")
      set(source ${NANOKA_DEBIAN_CHANGELOG})
    elseif(file MATCHES "^doc/")
      set(source ${PROJECT_SOURCE_DIR}/${file})
    else()
      set(source ${PROJECT_BINARY_DIR}/${file})
    endif()
    set(copy ${debian_dir}/gz/${file})
    add_custom_command(OUTPUT ${copy}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
      COMMAND ${NANOKA_GZIP} -9nf ${copy}
      DEPENDS ${source}
      COMMENT "Compressing ${file} for the Debian package")
    list(APPEND gzipped ${copy}.gz)
  endforeach()
  add_custom_target(nanoka_debian_files ALL DEPENDS ${gzipped})

  # Debian keeps a package's documents under its own name.
  install(FILES ${debian_dir}/copyright ${debian_dir}/gz/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${NANOKA_PACKAGE_NAME}
    COMPONENT debian EXCLUDE_FROM_ALL)
  foreach(document IN LISTS NANOKA_PAGE_DOCUMENTS)
    install(FILES ${debian_dir}/gz/${document}.gz
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${NANOKA_PACKAGE_NAME}
      COMPONENT debian EXCLUDE_FROM_ALL)
  endforeach()
  install(FILES ${debian_dir}/gz/man/nanoka.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES ${debian_dir}/gz/man/ja/nanoka.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1 COMPONENT debian EXCLUDE_FROM_ALL)

  # The library's packages (library_install.cmake) each have the same
  # copyright file and changelog under their own names; libnanoka1 has
  # its shlibs and symbols, for the dependencies of what is built against
  # it (a program built against libnanoka-dev of one version runs with
  # libnanoka1 of that version or later; libnanoka1.symbols says it by
  # each name, with the version that first had it, checked against the
  # library by deb_check.sh), and asks dpkg to run ldconfig. (CPack's own
  # shlibs, CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS, would look for a SONAME
  # in every package, and warn of python3-nanoka's module, which has none.)
  if(NANOKA_LIBRARY_INSTALLED)
    foreach(package_component libnanoka1:library_debian libnanoka-dev:development_debian)
      string(REPLACE ":" ";" package_component ${package_component})
      list(GET package_component 0 package)
      list(GET package_component 1 component)
      install(FILES ${debian_dir}/copyright ${debian_dir}/gz/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/libnanoka1.symbols)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/libnanoka1.symbols ${debian_dir}/libnanoka1/symbols COPYONLY)
    file(WRITE ${debian_dir}/libnanoka1/triggers "activate-noawait ldconfig\n")
    set(libnanoka1_shlibs "")
    if(TARGET nanoka_shared)
      get_target_property(soversion nanoka_shared SOVERSION)
      set(libnanoka1_shlibs ${debian_dir}/libnanoka1/shlibs)
      file(WRITE ${libnanoka1_shlibs} "libnanoka ${soversion} libnanoka1 (>= ${PROJECT_VERSION})\n")
    endif()
  endif()
  # python3-nanoka, where the module is built for Debian's python3
  # (python/CMakeLists.txt): its documents, and the scripts that compile
  # its Python files when it is installed and remove what they compiled
  # before it is removed, as dh_python3 writes them for every Debian
  # package of Python modules (py3compile and py3clean are python3's).
  if(NANOKA_LIBRARY_INSTALLED AND TARGET nanoka_python AND NANOKA_PYTHON_DEBIAN_MODULE_DIR)
    set(NANOKA_PYTHON_PACKAGED ON CACHE INTERNAL "Whether cpack makes python3-nanoka")
    install(FILES ${debian_dir}/copyright ${debian_dir}/gz/changelog.gz
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/python3-nanoka COMPONENT python_debian EXCLUDE_FROM_ALL)
    file(WRITE ${debian_dir}/python3-nanoka/postinst "#!/bin/sh
set -e
if command -v py3compile >/dev/null 2>&1; then
	py3compile -p python3-nanoka
fi
")
    file(WRITE ${debian_dir}/python3-nanoka/prerm "#!/bin/sh
set -e
if command -v py3clean >/dev/null 2>&1; then
	py3clean -p python3-nanoka
else
	dpkg -L python3-nanoka | sed -En -e '/^(.*)\\/(.+)\\.py$/s,,rm \"\\1/__pycache__/\\2\".*,e'
	find /usr/lib/python3/dist-packages/ -type d -name __pycache__ -empty -print0 | xargs --null --no-run-if-empty rmdir
fi
")
  elseif(NANOKA_LIBRARY_INSTALLED)
    message(STATUS "No python3-nanoka package: the Python module is not built for Debian's python3 "
      "(python3-dev, python/CMakeLists.txt)")
  endif()
elseif(NOT WIN32)
  message(WARNING "gzip not found: no Debian package can be made")
endif()

set(CPACK_PACKAGE_NAME ${NANOKA_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "the nanoka authors")
set(CPACK_PACKAGE_CONTACT "${NANOKA_MAINTAINER}")
# The description names the build: its years, its table, its edition and
# its encoding, and says what the edition prints.
if(NANOKA_ALMANAC)
  set(command_summary "Japanese almanac: old calendar, moon, holidays")
else()
  set(command_summary "seven-day calendar with the Japanese old calendar")
endif()
string(APPEND command_summary
  " (${NANOKA_TABLE_FIRST_YEAR}-${NANOKA_TABLE_LAST_YEAR}, ${NANOKA_ENCODING})")
if(NANOKA_EXTENDED_TABLE)
  set(table_source "a table computed in advance from the motions of the Sun and the Moon")
else()
  set(table_source "a built-in table of the lunar months, not from astronomy")
endif()
if(NANOKA_ALMANAC)
  set(description_text "\
nanoka, the almanac edition, prints the Japanese almanac. Each day's line gives
the Gregorian date and weekday and, for ${NANOKA_TABLE_YEARS}, the same day in the
Japanese old lunisolar calendar (kyureki): the lunar month and day with a
mark for a leap month, and the rokuyo of the day. Then come the day's marks:
the true phases of the moon (新月 上弦 満月 下弦: new moon, first quarter, full
moon, last quarter), the 24 solar terms (sekki), the 雑節 (zassetsu, such as
節分, 彼岸 and 土用) and the holidays of Japan by the law of their day, from
1873 to 2100: the 祭日 and 祝日 of the decrees before 1948-07-20, the national
holidays and days off since. The old calendar comes from ${table_source}.

On request it adds the 暦注 of each day: its kanshi (干支), its 十二直, its
二十八宿 and its 選日 (天赦日, 一粒万倍日, 不成就日, 三隣亡 ...).

It prints seven days from today or from a date given on the command line
(Gregorian, or 和暦 such as 令和8年12月20日 or R8.12.20, or of the old calendar,
旧2027-08-15), N days, or a month, three months or a year as calendar grids
with the era year (明治 to 令和) in each month's title, in colour on a
terminal. --find keeps the days chosen by their names: 大安 on a Saturday or
a Sunday, the 天赦日 of a year, a holiday, an old-calendar day. --format
writes the same days as CSV, JSON or iCalendar (all-day events for phone and
desktop calendars), or as JSON Lines; the CSV in Shift_JIS too, for a
Japanese Excel.

--sun adds the day's sunrise, the Sun's transit and sunset, and --moon the
moonrise, the Moon's transit, moonset and the Moon's age at noon, in Japan
Standard Time to the national observatory's minute, for 1873 to 2100: for
Tokyo, or for the place --place names, one of the 47 prefectures' seats by
its name in kanji or romaji, or a latitude and longitude.")
else()
  set(description_text "\
nanoka prints today and the six following days, one line each, with the
Gregorian date and weekday and, for ${NANOKA_TABLE_YEARS}, the same day in the
Japanese old lunisolar calendar (kyureki): the lunar month and day with a
mark for a leap month, the rokuyo of the day, and marks for the new and
the full moon on lunar days 1 and 15. The old calendar comes from
${table_source}.")
endif()
if(NANOKA_ALMANAC)
  string(APPEND description_text "\n\nThe output is UTF-8 or Shift_JIS (code page 932), as \
the locale says (LC_ALL, LC_CTYPE, then LANG): a codeset of SJIS, Shift_JIS, CP932 or \
WINDOWS-31J gives Shift_JIS, any other UTF-8; --encoding chooses one. The messages are \
in Japanese where the locale of messages is Japanese.")
elseif(NANOKA_UTF8)
  string(APPEND description_text "\n\nThe output is UTF-8.")
else()
  string(APPEND description_text "\n\nThe output is Shift_JIS (code page 932), whatever \
the terminal's encoding; on a UTF-8 terminal, pipe it through iconv.")
endif()
string(APPEND description_text "\n\nThe builds of nanoka replace one another: nanoka and \
nanoka-utf8 (1990 to 2020), nanoka-extended and nanoka-extended-utf8 (1873 to 2100), those \
with utf8 in their names in UTF-8, the others in Shift_JIS; and nanoka-almanac (the almanac \
edition, 1873 to 2100), which also replaces nanoka-almanac-utf8. This one is \
${NANOKA_BUILD_NAME}, for ${NANOKA_TABLE_YEARS} in ${NANOKA_ENCODING}.\n\nManual pages in \
English and Japanese.")
if(NANOKA_PAGE_DOCUMENTS)
  string(APPEND description_text " The rules of the almanac and their sources, which the pages \
point to, are in /usr/share/doc/${NANOKA_PACKAGE_NAME}/almanac.md.gz.")
endif()
# Lines within 79 bytes, so within 79 columns, the most that Debian's tools
# (wrap-and-sort) leave in a control file; lintian warns past 80.
set(NANOKA_DEBIAN_DESCRIPTION_WIDTH 79)
nanoka_debian_paragraphs("${description_text}" ${NANOKA_DEBIAN_DESCRIPTION_WIDTH}
  CPACK_PACKAGE_DESCRIPTION)
# The synopsis is the description's first line. (CPack would put
# CPACK_PACKAGE_DESCRIPTION_SUMMARY before the description of every
# package of a build, the library's too.)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${command_summary}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The packages go into the build directory, not wherever cpack runs.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # CPack would call any MinGW build win32.
  set(CPACK_SYSTEM_NAME win${NANOKA_WINDOWS_BITS})
else()
  set(CPACK_GENERATOR DEB)
endif()

# Every build but the default one stands in for nanoka, and at most one of
# them is installed at a time. The almanac edition also stands in for its
# UTF-8 package of before, which it replaces on upgrade.
if(NOT NANOKA_PACKAGE_NAME STREQUAL PROJECT_NAME)
  set(stands_in ${PROJECT_NAME})
  if(NANOKA_ALMANAC)
    string(APPEND stands_in ", ${PROJECT_NAME}-almanac-utf8")
  endif()
  foreach(relation PROVIDES CONFLICTS REPLACES)
    if(NANOKA_LIBRARY_INSTALLED)
      set(CPACK_DEBIAN_COMMAND_PACKAGE_${relation} "${stands_in}")
    else()
      set(CPACK_DEBIAN_PACKAGE_${relation} "${stands_in}")
    endif()
  endforeach()
endif()
# The staging copy's directories do not take the umask of whoever packs.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# For cpack_generator.cmake: the packages' file times.
set(CPACK_NANOKA_RELEASE_EPOCH ${NANOKA_RELEASE_EPOCH})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(NOT NANOKA_LIBRARY_INSTALLED)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
else()
  # The almanac edition's build makes a package of each group: the command
  # (its program and documents), libnanoka1 (the shared library),
  # libnanoka-dev (what a program is built against it with).
  set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
  list(APPEND CPACK_COMPONENTS_ALL library library_debian development development_debian)
  foreach(group_components "command:program;debian" "libnanoka:library;library_debian"
      "libnanoka_dev:development;development_debian")
    string(REPLACE ":" ";" group_components "${group_components}")
    list(POP_FRONT group_components group)
    foreach(component IN LISTS group_components)
      string(TOUPPER ${component} component)
      set(CPACK_COMPONENT_${component}_GROUP ${group})
    endforeach()
  endforeach()
  set(CPACK_DEBIAN_COMMAND_PACKAGE_NAME ${NANOKA_PACKAGE_NAME})
  set(CPACK_DEBIAN_LIBNANOKA_PACKAGE_NAME libnanoka1)
  set(CPACK_DEBIAN_LIBNANOKA_DEV_PACKAGE_NAME libnanoka-dev)
  set(CPACK_DEBIAN_LIBNANOKA_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_LIBNANOKA_DEV_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_LIBNANOKA_PACKAGE_CONTROL_EXTRA ${debian_dir}/libnanoka1/symbols ${debian_dir}/libnanoka1/triggers)
  list(APPEND CPACK_DEBIAN_LIBNANOKA_PACKAGE_CONTROL_EXTRA ${libnanoka1_shlibs})
  set(CPACK_DEBIAN_LIBNANOKA_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(CPACK_DEBIAN_LIBNANOKA_DEV_PACKAGE_DEPENDS "libnanoka1 (= ${PROJECT_VERSION})")
  # What CPack cannot say, package_metadata.pl writes after packing: both
  # library packages may be installed for several architectures at once
  # (their files are in lib/<triplet>, or the same bytes for each), and
  # dpkg's ldconfig trigger (above) stands for CPack's maintainer scripts,
  # which call ldconfig.
  set(CPACK_NANOKA_MULTI_ARCH_SAME libnanoka1 libnanoka-dev)
  set(CPACK_NANOKA_LDCONFIG_TRIGGERED libnanoka1)

  set(library_text "\
libnanoka is the library of nanoka, the Japanese almanac: for a Gregorian date,
its weekday, its date in the Japanese old lunisolar calendar (kyureki, 1873 to
2100) with its rokuyo, its kanshi (干支), 十二直, 二十八宿 and 選日, the true
phases of the moon, the 24 solar terms, the 雑節 and the holidays of Japan by
the law of their day, each mark with its name in UTF-8; for a date and a place,
the times of sunrise, sunset, moonrise and moonset and the Moon's age. It reads
dates (Gregorian, 和暦, old calendar) and places as the command nanoka does, and
searches a span of days by the words of its --find, with its messages in
English and Japanese.

A C99 interface (nanoka.h, with nanoka.hpp for C++17): no global state, no
allocation, safe from many threads at once.")
  nanoka_debian_paragraphs("${library_text}\n\nThis package holds the shared library, libnanoka.so.1."
    ${NANOKA_DEBIAN_DESCRIPTION_WIDTH} text)
  set(CPACK_DEBIAN_LIBNANOKA_DESCRIPTION "Japanese calendar library: old calendar, moon, holidays\n${text}")
  nanoka_debian_paragraphs("${library_text}\n\nThis package holds what a program is built against \
the library with: the headers nanoka.h and nanoka.hpp, the static library libnanoka.a, nanoka.pc for \
pkg-config and the CMake package (find_package(nanoka) gives the target nanoka::nanoka)."
    ${NANOKA_DEBIAN_DESCRIPTION_WIDTH} text)
  set(CPACK_DEBIAN_LIBNANOKA_DEV_DESCRIPTION "Japanese calendar library: development files\n${text}")

  # python3-nanoka: import nanoka for Debian's python3, the library linked
  # in (libnanoka.a): it needs no libnanoka1, and dpkg-shlibdeps finds the
  # C library alone. Its extension is built for one Python, X.Y, whose
  # name is in its file name (_nanoka.cpython-XY-<triplet>.so), and no
  # other python3 loads it: it depends on python3 of that version, as
  # Debian's Python policy has it (what dh_python3 writes as
  # ${python3:Depends}).
  if(NANOKA_PYTHON_PACKAGED)
    list(APPEND CPACK_COMPONENTS_ALL python_debian_module python_debian)
    set(CPACK_COMPONENT_PYTHON_DEBIAN_MODULE_GROUP python3_nanoka)
    set(CPACK_COMPONENT_PYTHON_DEBIAN_GROUP python3_nanoka)
    set(CPACK_DEBIAN_PYTHON3_NANOKA_PACKAGE_NAME python3-nanoka)
    set(CPACK_DEBIAN_PYTHON3_NANOKA_PACKAGE_SECTION python)
    string(REPLACE "." ";" python_version "${NANOKA_PYTHON_VERSION}")
    list(GET python_version 0 python_major)
    list(GET python_version 1 python_minor)
    math(EXPR python_next_minor "${python_minor} + 1")
    set(CPACK_DEBIAN_PYTHON3_NANOKA_PACKAGE_DEPENDS
      "python3 (<< ${python_major}.${python_next_minor}), python3 (>= ${NANOKA_PYTHON_VERSION}~)")
    set(CPACK_DEBIAN_PYTHON3_NANOKA_PACKAGE_CONTROL_EXTRA
      ${debian_dir}/python3-nanoka/postinst ${debian_dir}/python3-nanoka/prerm)
    set(CPACK_DEBIAN_PYTHON3_NANOKA_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    nanoka_debian_paragraphs("${library_text}\n\nThis package holds the module for Python \
${NANOKA_PYTHON_VERSION}, import nanoka: nanoka.day(datetime.date) gives a day's record, its \
attributes named as the columns of the command's CSV, in Python's types; nanoka.days() and \
nanoka.find() the days of a span, in order, which go straight into a pandas DataFrame; \
nanoka.parse_date(), nanoka.place() and nanoka.sky() read dates and places and give the times \
of the Sun and the Moon as aware datetimes in Japan Standard Time. Type hints (PEP 561) and \
docstrings for help(). The library is linked into the module, which needs no libnanoka1."
      ${NANOKA_DEBIAN_DESCRIPTION_WIDTH} text)
    set(CPACK_DEBIAN_PYTHON3_NANOKA_DESCRIPTION "Japanese calendar library: Python 3 module\n${text}")
  endif()
endif()
# cpack builds what the package holds, and only that: the program and,
# for the Debian package, its gzipped documents (cpack_generator.cmake runs
# the build). Installing builds nothing of itself, so that packing does not
# first build every target of the tree, the tests among them, one at a
# time; a plain install installs what the build made.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_NANOKA_CMAKE ${CMAKE_COMMAND})
set(CPACK_NANOKA_BINARY_DIR ${PROJECT_BINARY_DIR})
set(CPACK_NANOKA_PACKAGED_TARGETS nanoka)
if(NANOKA_LIBRARY_INSTALLED)
  set(CPACK_NANOKA_PACKAGED_TARGETS nanoka_installed)
endif()
if(TARGET nanoka_debian_files)
  list(APPEND CPACK_NANOKA_PACKAGED_TARGETS nanoka_debian_files)
endif()
# Settings for one generator alone: the package's prefix, stripping, and
# the build before the install.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_generator.cmake)

include(CPack)
