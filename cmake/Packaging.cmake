# The Debian package, made by CPack from the install rules (`./dev package`, or `cpack -G DEB`
# in a build folder). The libraries the programs link are found by dpkg-shlibdeps; what they
# only load or open at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumeqa)
set(CPACK_PACKAGE_VENDOR "Lumeqa")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for linear programming in two variables")
set(CPACK_PACKAGE_DESCRIPTION
    "Type a system of linear inequalities in x and y, see its boundary lines and the shaded
feasible region, and let the objective line slide to its minimum or maximum, for real or
whole-number solutions, answered exactly. The user interface is in Chinese.
lumeqa-cli answers the same problems from the command line, as text or JSON, also
in batches, and draws their pictures.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lumeqa developers <lumeqa@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's and the pictures' Chinese texts are drawn in AR PL UMing (fonts.cpp).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming")
# Better with: the pictures' Latin font, Qt's own dialogs in Chinese, a viewer for the help
# file and the desktop's "open" that hands it over.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-texgyre, qt6-translations-l10n, xchm, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
