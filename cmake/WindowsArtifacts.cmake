# The Windows artifacts, side by side in bin/:
#   ZoratSim.dll  the simulated host services, marking device and window toolkit, shared by
#                 the host shell and the plug-in so both see one device and one document;
#   Tavrel.dll    the plug-in, exporting only Zorat2PlugMain (see plugin/Tavrel.def).
add_library(ZoratSim SHARED ${CMAKE_SOURCE_DIR}/platform/sim_dll.cpp)
target_link_libraries(ZoratSim PRIVATE
  "$<LINK_LIBRARY:WHOLE_ARCHIVE,zorat_device,zorat_host,zorat_toolkit_win32>")
# Export our own code only: the statically linked runtime stays private to each module.
target_link_options(ZoratSim PRIVATE -Wl,--export-all-symbols
  -Wl,--exclude-libs,libgcc.a:libgcc_eh.a:libstdc++.a:libwinpthread.a:libpthread.a:libmingwex.a:libmingw32.a:libmoldname.a:libmsvcrt.a)
set_target_properties(ZoratSim PROPERTIES PREFIX "" OUTPUT_NAME ZoratSim)

add_library(Tavrel SHARED ${CMAKE_SOURCE_DIR}/plugin/Tavrel.def)
target_link_libraries(Tavrel PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tavrel_core>" ZoratSim)
# The plug-in's own copy of the platform must not be linked in: it imports ZoratSim.dll.
set_target_properties(Tavrel PROPERTIES PREFIX "" OUTPUT_NAME Tavrel LINKER_LANGUAGE CXX)
