# The Debian package: `make package` runs `cpack -G DEB` on a release tree. The package holds
# what `cmake --install` installs (CMakeLists.txt: the programs; data/CMakeLists.txt: the manual,
# the desktop entry, the MIME type of project files, the icons) and what this file adds: the demo
# price list and demo projects, the manual pages, and the copyright file and changelog that
# Debian's policy asks of every package. Its dependencies are the libraries the programs link
# (dpkg-shlibdeps reads them from the binaries) and the few that are loaded at run time.

# Only the full program on a Debian-like system is packaged; the engine-only tree is not.
if(BELVO_ENGINE_ONLY OR WIN32)
  return()
endif()

# Every directory of the installation is rwxr-xr-x, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The demo data that the build makes in data/, beside the manual: `belvo-cli proposal
# /usr/share/belvo/demo-dum.kar` prints the bill of materials of the demo house.
install(FILES ${CMAKE_BINARY_DIR}/data/demo.dat ${CMAKE_BINARY_DIR}/data/demo-dum.kar
              ${CMAKE_BINARY_DIR}/data/demo-garaz.kar
        DESTINATION share/belvo)

# Files of the package compressed as Debian's policy asks: gzip -9 without the file's name and
# time, so that two builds give the same bytes. belvo_gzip(SOURCE NAME) makes packaging/NAME.gz.
find_program(BELVO_GZIP gzip REQUIRED)
set(belvo_packaging_dir ${CMAKE_BINARY_DIR}/packaging)
set(belvo_packaging_files "")
function(belvo_gzip source name)
  set(out ${belvo_packaging_dir}/${name})
  add_custom_command(
    OUTPUT ${out}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${out}
    COMMAND ${BELVO_GZIP} -9 -n -f ${out}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  set(belvo_packaging_files ${belvo_packaging_files} ${out}.gz PARENT_SCOPE)
endfunction()

# The manual pages of both programs (data/man).
foreach(page IN ITEMS belvo.1 belvo-cli.1)
  belvo_gzip(${CMAKE_SOURCE_DIR}/data/man/${page} ${page})
  install(FILES ${belvo_packaging_dir}/${page}.gz DESTINATION share/man/man1)
endforeach()

# Package metadata, shared by the control file and the changelog.
set(CPACK_PACKAGE_NAME belvo)
set(CPACK_PACKAGE_VENDOR "Belvo")
set(CPACK_PACKAGE_CONTACT "Belvo developers <belvo@example.org>" CACHE STRING
    "The maintainer named in the Debian package")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(belvo_debian_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})

# The copyright file and the Debian changelog under share/doc/belvo. The changelog entry is
# dated by the configuration (by SOURCE_DATE_EPOCH when it is set, for reproducible packages).
string(TIMESTAMP belvo_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${belvo_packaging_dir}/source/changelog.Debian @ONLY)
belvo_gzip(${belvo_packaging_dir}/source/changelog.Debian changelog.Debian)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${belvo_packaging_dir}/changelog.Debian.gz
        DESTINATION share/doc/belvo)
# What lintian says of this package and is so on purpose (the reasons are in the file).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides DESTINATION share/lintian/overrides
        RENAME belvo)
add_custom_target(packaging_files ALL DEPENDS ${belvo_packaging_files})

# CPack: one Debian package for /usr, with the version of the project.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The programs are stripped as Debian's own packages are (dh_strip): the symbols go, and so do
# the compiler's .comment and .note sections.
set(CPACK_BELVO_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/strip_programs.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "estimating program for masonry construction")
# The long description as the control file shows it: lines under 80 characters, paragraphs
# apart by an empty line.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Belvo turns a house, described as a tree of groups, walls (with openings,"
  "slanted ends and plinth courses) and other building elements, into an exact"
  "bill of materials from the maker's price list: bricks and their companion"
  "pieces, lintels, mortar and plaster, rounded to pallets and priced with"
  "discounts, VAT and transport. It prints the offer and writes it as an HTML"
  "page and an XML document."
  ""
  "The package holds the desktop program belvo, the batch tool belvo-cli, the"
  "manual (in Czech, as is the program), a demo price list and two demo"
  "projects in /usr/share/belvo.")
set(CPACK_DEBIAN_PACKAGE_NAME belvo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see, because it is loaded at run time: Qt's SVG image plugin (the
# icons), the fonts that stand in for the report's Arial and Times New Roman, and xdg-open, which
# opens the manual and the written outputs. The ODBC driver manager (libodbc2) is linked; the
# installer library that a driver loads (libodbcinst2) comes with the driver's package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation, xdg-utils")
# Price lists come from the maker's database through an ODBC driver.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libsqliteodbc, odbc-postgresql")
include(CPack)
