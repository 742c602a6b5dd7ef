# The plug-in's own code (tavrel_core: plugin/, model/, engine/, ui/) sees only the seam
# headers and the toolkit's interface (the headers at the top of platform/toolkit/), not the
# simulated host, device or toolkit backends: its include path is one folder of links in the
# build tree, so that a stray include of a simulation header does not compile.
set(TAVREL_SEAM_INCLUDE ${CMAKE_BINARY_DIR}/seam-include)
file(MAKE_DIRECTORY ${TAVREL_SEAM_INCLUDE}/toolkit)
foreach(dir seam plugin model engine ui)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${TAVREL_SEAM_INCLUDE}/${dir} SYMBOLIC)
endforeach()
file(GLOB _old_links LIST_DIRECTORIES false ${TAVREL_SEAM_INCLUDE}/toolkit/*)
if(_old_links)
  file(REMOVE ${_old_links})
endif()
file(GLOB _toolkit_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/toolkit/*.h)
foreach(header IN LISTS _toolkit_headers)
  get_filename_component(name ${header} NAME)
  file(CREATE_LINK ${header} ${TAVREL_SEAM_INCLUDE}/toolkit/${name} SYMBOLIC)
endforeach()
set_property(TARGET tavrel_core PROPERTY INCLUDE_DIRECTORIES ${TAVREL_SEAM_INCLUDE})
