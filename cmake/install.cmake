include(GNUInstallDirs)

install(TARGETS sivo LIBRARY)
foreach(header ${sivo_public_headers})
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sivo/${folder})
endforeach()

# Relative paths, so that the file is right in a sysroot and under any prefix.
file(RELATIVE_PATH sivo_headers_from_library ${CMAKE_INSTALL_FULL_LIBDIR}
     ${CMAKE_INSTALL_FULL_INCLUDEDIR}/sivo)
configure_file(cmake/sivo.pc.in sivo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/sivo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
