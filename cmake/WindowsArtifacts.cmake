# The Windows artifacts, side by side in bin/, under the names of the libraries that a real
# host and controller ship, so that the plug-in's import table is the one a real build has:
#   mathlib.dll  the host's 2-D geometry (Pt2d, CMatrix2d);
#   DataMgr.dll  the simulated host services, with the window toolkit that the host shell,
#                the controller's dialogs and the plug-in share (one clock, one session);
#   Qtc1.dll     the simulated marking controller;
#   Tavrel.dll   the plug-in, exporting only Zorat2PlugMain (see plugin/Tavrel.def).
# The host shell and the plug-in import the same libraries, so both see one device and one
# document.

# tavrel_sim_dll(TARGET NAME WHOLE libs... [LINK libs...] [DIR folder])
# A DLL called NAME.dll that holds the static libraries WHOLE and exports all of their code
# (the statically linked runtime stays private to each module), importing LINK.
function(tavrel_sim_dll target name)
  cmake_parse_arguments(D "" "DIR" "WHOLE;LINK" ${ARGN})
  add_library(${target} SHARED ${CMAKE_SOURCE_DIR}/platform/sim_dll.cpp)
  list(JOIN D_WHOLE "," whole)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${whole}>" ${D_LINK})
  target_link_options(${target} PRIVATE -Wl,--export-all-symbols
    -Wl,--exclude-libs,libgcc.a:libgcc_eh.a:libstdc++.a:libwinpthread.a:libpthread.a:libmingwex.a:libmingw32.a:libmoldname.a:libmsvcrt.a)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
  if(D_DIR)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${D_DIR}
      LIBRARY_OUTPUT_DIRECTORY ${D_DIR} ARCHIVE_OUTPUT_DIRECTORY ${D_DIR}/lib)
  endif()
endfunction()

tavrel_sim_dll(mathlib mathlib WHOLE zorat_math)
tavrel_sim_dll(DataMgr DataMgr WHOLE zorat_host zorat_toolkit_win32 LINK mathlib)
tavrel_sim_dll(Qtc1 Qtc1 WHOLE zorat_device LINK DataMgr mathlib)
# What the host shell links: the three libraries of the platform.
add_library(zorat_sim_dlls INTERFACE)
target_link_libraries(zorat_sim_dlls INTERFACE DataMgr mathlib Qtc1)

add_library(Tavrel SHARED ${CMAKE_SOURCE_DIR}/plugin/Tavrel.def)
target_link_libraries(Tavrel PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tavrel_core>" zorat_sim_dlls)
# The plug-in's own copy of the platform must not be linked in: it imports the host's and
# the controller's libraries.
set_target_properties(Tavrel PROPERTIES PREFIX "" OUTPUT_NAME Tavrel LINKER_LANGUAGE CXX)
