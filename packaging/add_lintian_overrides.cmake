# Run by CPack once the tree to pack is installed: puts the lintian overrides into it.
configure_file(${CPACK_SKIPMOOR_LINTIAN_OVERRIDES}
               ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides/skipmoor
               COPYONLY)
