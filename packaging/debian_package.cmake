# The Debian package: `cpack -G DEB` in a build folder packs what `cmake --install` installs, with the
# dependencies that dpkg-shlibdeps reads from the programs' shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VENDOR "The Quarvel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print the structure of Paradox and dBASE tables")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quarvel developers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUARVEL_HOMEPAGE})
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quarvel prints the structure of Paradox (.db) and dBASE (.dbf) tables: for each
table one report, on a printer or as a PDF file, with the table's information,
its field list (types, sizes, minimum, maximum and default values, index marks)
and its indexes. It only reads tables, also old, odd and damaged ones.

The package holds the desktop program quarvel and the command-line tool
quarvel-print, which prints the same reports in batches and writes a table's
structure as JSON or text.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Printing to a system printer loads libcups at run time, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libcups2)
# The report's default font, Arial, is drawn with its metric twin Liberation Sans; Chinese, Japanese and Korean
# names, which it lacks, are drawn character by character with WenQuanYi Zen Hei. Qt's own texts (standard
# buttons) come translated with qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-wqy-zenhei, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
