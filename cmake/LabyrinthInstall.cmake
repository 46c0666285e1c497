# Installs a file gzip-compressed as Debian wants it (best compression, no name or time stamp
# inside), made at build time: man pages and the changelog.
function(labyrinth_install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  set(gzipped ${CMAKE_BINARY_DIR}/gzipped/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gzipped
                     COMMAND sh -c "gzip -9n < '${file}' > '${gzipped}'"
                     DEPENDS ${file} VERBATIM)
  add_custom_target(gzip-${name} ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination})
endfunction()

function(labyrinth_install_man_page file)
  labyrinth_install_gzipped(${file} ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
