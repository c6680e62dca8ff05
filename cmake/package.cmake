# A Debian package of the installed program: `cpack -G DEB` in a build folder.
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VENDOR Quillmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Form windows that write CraftTweaker scripts for Minecraft modpacks")
set(CPACK_PACKAGE_DESCRIPTION "Quillmere writes CraftTweaker scripts (.zs) and a fusion-recipe JSON file from \
Chinese-language form windows, for vanilla Minecraft recipes and for Modular Machinery, GameStages, Ex Nihilo \
Creatio, AE2, In World Crafting, Mekanism and a fusion-crafting mod.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillmere developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt and C++ libraries come from the binary itself; the windows need a font with Chinese characters.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
# Qt's own buttons and file chooser in Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
