# Installing the game (cmake --install build --prefix P) and its Debian package
# (cpack in the build folder): the program, its assets, the desktop entry and
# the icons, in the usual places under the prefix.
include(GNUInstallDirs)

# The installed program finds its assets by this path from its own folder, so a
# moved or relocated prefix keeps working.
file(RELATIVE_PATH BRUSHWORK_ASSETS_FROM_BINARY "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${CMAKE_INSTALL_DATADIR}/brushwork")
target_compile_definitions(brushwork PRIVATE BRUSHWORK_ASSETS_FROM_BINARY="${BRUSHWORK_ASSETS_FROM_BINARY}")

install(TARGETS brushwork RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY assets/ DESTINATION "${CMAKE_INSTALL_DATADIR}/brushwork" PATTERN README.md EXCLUDE)
install(FILES packaging/brushwork.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES packaging/icons/brushwork.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size IN ITEMS 16 24 32 48 64 128 256 512)
  install(FILES "packaging/icons/brushwork-${size}.png" RENAME brushwork.png
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brushwork)
set(CPACK_PACKAGE_VENDOR "Brushwork")
set(CPACK_PACKAGE_CONTACT "Brushwork <games@brushwork.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle painting game: paint famous pictures part by part")
set(CPACK_PACKAGE_DESCRIPTION "Paint famous pictures part by part: every upgrade spends money, raises the \
income and reveals more of the picture. Finished pictures hang in a 3-D gallery.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links are found by dpkg-shlibdeps; the rest is what it
# loads at run time: the GL drivers behind libepoxy and the fonts it draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1-mesa-dri, libegl-mesa0, libglx-mesa0, fontconfig, fonts-dejavu-core, fonts-wqy-microhei, fonts-font-awesome")
include(CPack)
