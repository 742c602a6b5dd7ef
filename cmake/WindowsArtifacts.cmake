# The Windows artifacts, side by side in bin/, under the names of the libraries that a real
# host and controller ship, so that the plug-in's import table is the one a real build has:
#   mathlib.dll  the host's 2-D geometry (Pt2d, CMatrix2d), in the host vendor's ABI: built
#                by clang in MSVC mode (platform/vendor/), forwarding into ZoratSim.dll;
#   DataMgr.dll  the host's services, in the host vendor's ABI like mathlib.dll,
#                forwarding into ZoratHost.dll;
#   ZoratHost.dll the simulated host services (GCC), with the window toolkit of the host
#                shell and the controller's dialogs;
#   Qtc1.dll     the marking controller's free functions, in the host vendor's ABI like
#                mathlib.dll, forwarding into ZoratSim.dll;
#   ZoratSim.dll the simulated controller (GCC), and the plain-C face of the simulation
#                that the libraries in the vendor's ABI forward to;
#   Tavrel.dll   the plug-in with its own copy of the window toolkit, exporting
#                Zorat2PlugMain and the test hosts' Zorat2PlugTestJoin (plugin/Tavrel.def).
# The host shell and the plug-in reach the same simulation, so both see one device and one
# document; the shell joins the plug-in's toolkit to its own session (one clock, one script).
# headless-bin/ holds the same over the headless toolkit.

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

# The plug-in's adapter to the host's libraries in the vendor's ABI, and the import
# libraries generated from what it calls.
include(cmake/ClangMsvc.cmake)
tavrel_msvc_object(plugin/adapter/mathlib.cpp adapter_mathlib)
tavrel_msvc_object(plugin/adapter/qtc1.cpp adapter_qtc1)
tavrel_msvc_object(plugin/adapter/datamgr.cpp adapter_datamgr)
tavrel_msvc_object(plugin/adapter/entity.cpp adapter_entity)
tavrel_msvc_object(plugin/adapter/command.cpp adapter_command)
tavrel_msvc_object(plugin/adapter/font_file.cpp adapter_font_file)
tavrel_msvc_imports(mathlib ${adapter_mathlib})
tavrel_msvc_imports(Qtc1 ${adapter_qtc1})
tavrel_msvc_imports(DataMgr ${adapter_datamgr} ${adapter_entity} ${adapter_command} ${adapter_font_file})
set(TAVREL_ADAPTER_OBJECTS ${adapter_mathlib} ${adapter_qtc1} ${adapter_datamgr} ${adapter_entity}
    ${adapter_command} ${adapter_font_file})

# The simulated host in GCC's ABI, ZoratHost.dll, with its own copy of the stateless
# geometry; the stand-ins in the vendor's ABI forward into it through plain C.
add_subdirectory(platform/vendor)
tavrel_sim_dll(ZoratHost ZoratHost WHOLE zorat_host zorat_os zorat_toolkit_win32 zorat_sim_host_c
               LINK zorat_math)
# What the host shell links: the simulation itself.
add_library(zorat_sim_dlls INTERFACE)
target_link_libraries(zorat_sim_dlls INTERFACE ZoratHost ZoratSim zorat_math)

# The plug-in: its own code, the GCC side of the bindings in the vendor's ABI, the adapter's
# objects and the window toolkit; it imports the host's libraries. The parameter password is
# checked on its side, and the operating system's services are its own.
# tavrel_plugin_dll(TARGET TOOLKIT [DIR folder]): Tavrel.dll with the toolkit backend TOOLKIT.
set_source_files_properties(${TAVREL_ADAPTER_OBJECTS} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
function(tavrel_plugin_dll target toolkit)
  cmake_parse_arguments(D "" "DIR" "" ${ARGN})
  add_library(${target} SHARED ${CMAKE_SOURCE_DIR}/plugin/Tavrel.def ${CMAKE_SOURCE_DIR}/plugin/test_join.cpp
    ${CMAKE_SOURCE_DIR}/plugin/host_geom_binding.cpp ${CMAKE_SOURCE_DIR}/plugin/device_binding.cpp
    ${CMAKE_SOURCE_DIR}/plugin/host_state_binding.cpp ${CMAKE_SOURCE_DIR}/plugin/host_text_binding.cpp
    ${CMAKE_SOURCE_DIR}/plugin/host_doc_binding.cpp ${CMAKE_SOURCE_DIR}/plugin/host_file_binding.cpp
    ${CMAKE_SOURCE_DIR}/plugin/host_font_binding.cpp ${CMAKE_SOURCE_DIR}/plugin/host_entity_binding.cpp
    ${CMAKE_SOURCE_DIR}/plugin/host_command_binding.cpp ${CMAKE_SOURCE_DIR}/plugin/host_read_binding.cpp
    ${TAVREL_ADAPTER_OBJECTS})
  target_include_directories(${target} PRIVATE ${TAVREL_SEAM_INCLUDE})
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tavrel_core>" ${toolkit} ${mathlib_IMPLIB}
    ${Qtc1_IMPLIB} ${DataMgr_IMPLIB} zorat_password zorat_os)
  add_dependencies(${target} mathlib_imports Qtc1_imports DataMgr_imports mathlib Qtc1 DataMgr ZoratHost)
  # The plug-in's own copy of the simulated host and device must not be linked in: it
  # imports the host's and the controller's libraries.
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME Tavrel LINKER_LANGUAGE CXX)
  if(D_DIR)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${D_DIR}
      LIBRARY_OUTPUT_DIRECTORY ${D_DIR} ARCHIVE_OUTPUT_DIRECTORY ${D_DIR}/lib)
  endif()
endfunction()
set(TAVREL_HEADLESS_BIN ${CMAKE_BINARY_DIR}/headless-bin CACHE INTERNAL "")
tavrel_plugin_dll(Tavrel zorat_toolkit_win32)
tavrel_plugin_dll(TavrelHeadless zorat_toolkit DIR ${TAVREL_HEADLESS_BIN}/plug)
