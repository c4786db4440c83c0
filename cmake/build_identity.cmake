# Names this build, for its packages, its manual pages and its Windows
# README: NANOKA_PACKAGE_NAME, NANOKA_BUILD_NAME (the package name, and the
# edition where there is one), NANOKA_ENCODING, NANOKA_TABLE_FIRST_YEAR and
# NANOKA_TABLE_LAST_YEAR (the old calendar's years) and NANOKA_TABLE_YEARS,
# and NANOKA_LISTING_UTF8 and NANOKA_LISTING_SJIS for the texts that tell a
# listing build's one encoding (the almanac edition has both).
# Needs NANOKA_UTF8, NANOKA_EXTENDED_TABLE and NANOKA_ALMANAC as the
# configuration settled them. What the texts say is in their templates
# (man/, cmake/README.txt.in), which nanoka_configure_text fills in, and,
# for the Debian package's description, in packaging.cmake.
#
# Each build is a package of its own name: nanoka (the default build) or
# nanoka-extended, followed by -utf8 for the UTF-8 build, or nanoka-almanac.
# A version number could not tell the builds apart, and apt would take any
# of them for an upgrade of another. The almanac edition writes UTF-8 or
# Shift_JIS as the locale says, whatever NANOKA_UTF8: one package, which
# takes the place of the UTF-8 one it once had (nanoka-almanac-utf8).

# Sets the names above for the options as they stand; a macro, so that
# nanoka_configure_pages can name another edition in its own scope.
macro(nanoka_build_identity)
  if(NANOKA_ALMANAC)
    set(NANOKA_PACKAGE_NAME nanoka-almanac)
  elseif(NANOKA_EXTENDED_TABLE)
    set(NANOKA_PACKAGE_NAME nanoka-extended)
  else()
    set(NANOKA_PACKAGE_NAME nanoka)
  endif()
  set(NANOKA_LISTING_UTF8 OFF)
  set(NANOKA_LISTING_SJIS OFF)
  if(NANOKA_ALMANAC)
    set(NANOKA_ENCODING "UTF-8 or Shift_JIS")
  elseif(NANOKA_UTF8)
    string(APPEND NANOKA_PACKAGE_NAME -utf8)
    set(NANOKA_ENCODING UTF-8)
    set(NANOKA_LISTING_UTF8 ON)
  else()
    set(NANOKA_ENCODING Shift_JIS)
    set(NANOKA_LISTING_SJIS ON)
  endif()
  if(NANOKA_ALMANAC)
    set(NANOKA_BUILD_NAME "${NANOKA_PACKAGE_NAME}, the almanac edition")
  else()
    set(NANOKA_BUILD_NAME ${NANOKA_PACKAGE_NAME})
  endif()

  if(NANOKA_EXTENDED_TABLE)
    set(NANOKA_TABLE_FIRST_YEAR 1873)
    set(NANOKA_TABLE_LAST_YEAR 2100)
  else()
    set(NANOKA_TABLE_FIRST_YEAR 1990)
    set(NANOKA_TABLE_LAST_YEAR 2020)
  endif()
  set(NANOKA_TABLE_YEARS "${NANOKA_TABLE_FIRST_YEAR} to ${NANOKA_TABLE_LAST_YEAR}")
  # The last year whose equinoxes the gazette announced, as the program has
  # it (calendar/workdays.h, the one place it is written), for the pages.
  file(STRINGS ${PROJECT_SOURCE_DIR}/calendar/workdays.h gazetted_line REGEX "LAST_GAZETTED_YEAR = [0-9]+;")
  string(REGEX MATCH "= [0-9]+" gazetted_year "${gazetted_line}")
  string(SUBSTRING "${gazetted_year}" 2 -1 NANOKA_GAZETTED_YEAR)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/calendar/workdays.h)
endmacro()
nanoka_build_identity()

# Needs a template and an OUTPUT path inside the build directory. Writes
# OUTPUT, only when its text changes, with the template's blocks settled
# and the variables' values in place of its @NAME@ references; given CRLF,
# with CR LF line ends. A block is a line "@if NAME@" (or "@if NOT NAME@"),
# the lines it holds, and a line "@endif@"; its lines are kept when the
# variable NAME is true (false). Blocks do not nest. A reference to a
# variable that is not set stops the configuration.
function(nanoka_configure_text template output)
  cmake_parse_arguments(PARSE_ARGV 2 arg "CRLF" "" "")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
  file(READ ${template} head)
  # The blocks from the last one back: the text after each is settled.
  set(text "")
  set(block_start "^(.*\n)@if (NOT )?([A-Za-z0-9_]+)@\n(.*)$")
  while(head MATCHES "${block_start}")
    set(before "${CMAKE_MATCH_1}")
    set(negated "${CMAKE_MATCH_2}")
    set(name "${CMAKE_MATCH_3}")
    set(after "\n${CMAKE_MATCH_4}")
    string(FIND "${after}" "\n@endif@\n" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "${template}: \"@if ${negated}${name}@\" has no \"@endif@\" line")
    endif()
    math(EXPR tail_start "${end} + 9")
    string(SUBSTRING "${after}" ${tail_start} -1 tail)
    set(lines "")
    if((${name} AND negated STREQUAL "") OR (NOT ${name} AND NOT negated STREQUAL ""))
      string(SUBSTRING "${after}" 1 ${end} lines)
    endif()
    set(text "${lines}${tail}${text}")
    set(head "${before}")
  endwhile()
  set(text "${head}${text}")
  string(REGEX MATCHALL "@[A-Za-z0-9_]+@" references "${text}")
  foreach(reference IN LISTS references)
    string(REPLACE "@" "" name "${reference}")
    if(NOT DEFINED ${name})
      message(FATAL_ERROR "${template}: ${reference} names no variable")
    endif()
  endforeach()
  string(CONFIGURE "${text}" text @ONLY)
  if(arg_CRLF)
    string(REPLACE "\n" "\r\n" text "${text}")
  endif()
  file(RELATIVE_PATH name ${PROJECT_BINARY_DIR} ${output})
  set(scratch ${PROJECT_BINARY_DIR}/configured/${name})
  file(WRITE ${scratch} "${text}")
  configure_file(${scratch} ${output} COPYONLY)
endfunction()

# Needs ALMANAC (true for the almanac edition) and a directory OUTPUT_DIR in
# the build directory. Writes OUTPUT_DIR/man/nanoka.1 and
# OUTPUT_DIR/man/ja/nanoka.1, that edition's pages filled in: this build's
# own, or, in a build of the listing, those of the almanac edition beside
# it, as the almanac edition's build would fill them in.
function(nanoka_configure_pages almanac output_dir)
  set(NANOKA_ALMANAC ${almanac})
  if(NANOKA_ALMANAC)
    # The almanac edition is built on the computed table (CMakeLists.txt).
    set(NANOKA_EXTENDED_TABLE ON)
    set(source nanoka-almanac.1.in)
  else()
    set(source nanoka.1.in)
  endif()
  nanoka_build_identity()
  nanoka_configure_text(${PROJECT_SOURCE_DIR}/man/${source} ${output_dir}/man/nanoka.1)
  nanoka_configure_text(${PROJECT_SOURCE_DIR}/man/ja/${source} ${output_dir}/man/ja/nanoka.1)
endfunction()
