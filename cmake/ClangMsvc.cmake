# The pieces that speak the host vendor's ABI (MSVC decoration, class layout, thiscall),
# compiled by clang in MSVC mode and linked by lld-link inside the MinGW build: the
# plug-in's adapter (objects linked into Tavrel.dll) and the stand-in host libraries.
# They use no C++ standard library, no exceptions and no run-time type information.
find_program(TAVREL_CLANG clang++ REQUIRED)
find_program(TAVREL_LLD_LINK lld-link REQUIRED)
find_program(TAVREL_DLLTOOL llvm-dlltool REQUIRED)
find_program(TAVREL_LLVM_NM llvm-nm REQUIRED)
set(TAVREL_MSVC_DIR ${CMAKE_BINARY_DIR}/msvc)
file(MAKE_DIRECTORY ${TAVREL_MSVC_DIR})
# A stand-in defines a host class's members by forwarding them, so it uses none of the
# class's private fields (the simulation does): that warning says nothing there.
set(TAVREL_MSVC_FLAGS --target=i686-pc-windows-msvc -std=c++20 -nostdinc++ -ffreestanding
    -fno-exceptions -fno-rtti -fno-threadsafe-statics -O2 -msse2 -Wall -Wextra -Werror
    -Wno-unused-private-field -I${CMAKE_SOURCE_DIR})

# tavrel_msvc_object(SOURCE OUT_VAR): compiles SOURCE (relative to the source tree) to an
# object in the vendor's ABI; OUT_VAR names it.
function(tavrel_msvc_object source out_var)
  string(REPLACE "/" "_" stem ${source})
  get_filename_component(stem ${stem} NAME_WE)
  set(obj ${TAVREL_MSVC_DIR}/${stem}.obj)
  set(${out_var} ${obj} PARENT_SCOPE)
  # One rule per object, however many libraries of a folder take it.
  get_property(rules DIRECTORY PROPERTY TAVREL_MSVC_OBJECTS)
  if(obj IN_LIST rules)
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY TAVREL_MSVC_OBJECTS ${obj})
  add_custom_command(OUTPUT ${obj}
    COMMAND ${TAVREL_CLANG} ${TAVREL_MSVC_FLAGS} -MD -MF ${obj}.d -c ${CMAKE_SOURCE_DIR}/${source} -o ${obj}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} DEPFILE ${obj}.d
    COMMENT "clang (MSVC ABI) ${source}" VERBATIM)
endfunction()

# tavrel_msvc_imports(LIB OBJECT...): LIB.def, the names that the OBJECTs (the adapter's
# parts for the host library LIB.dll, compiled from the seam's declarations) need from
# LIB.dll, and from it the import library LIB.imp.a (llvm-dlltool). Sets LIB_DEF and
# LIB_IMPLIB.
function(tavrel_msvc_imports lib)
  set(objects ${ARGN})
  list(JOIN objects "|" object_arg)
  set(def ${TAVREL_MSVC_DIR}/${lib}.def)
  set(implib ${TAVREL_MSVC_DIR}/${lib}.imp.a)
  add_custom_command(OUTPUT ${def} ${implib}
    COMMAND ${CMAKE_COMMAND} -DNM=${TAVREL_LLVM_NM} -DOBJECTS=${object_arg} -DLIB=${lib}.dll
            -DDEF=${def} -P ${CMAKE_SOURCE_DIR}/cmake/msvc_def.cmake
    COMMAND ${TAVREL_DLLTOOL} -m i386 -D ${lib}.dll -d ${def} -l ${implib}
    DEPENDS ${objects} ${CMAKE_SOURCE_DIR}/cmake/msvc_def.cmake
    COMMENT "imports of ${lib}.dll in the vendor's ABI" VERBATIM)
  add_custom_target(${lib}_imports DEPENDS ${def} ${implib})
  set(${lib}_DEF ${def} PARENT_SCOPE)
  set(${lib}_IMPLIB ${implib} PARENT_SCOPE)
endfunction()

# tavrel_msvc_link(TARGET FILE SOURCES sources... FLAGS flags... LINK libs... DEPENDS
# targets...): FILE linked by lld-link from sources compiled in the vendor's ABI, without a
# C runtime, importing LINK (import libraries, as files or generator expressions), after
# the targets DEPENDS; TARGET builds it.
function(tavrel_msvc_link target file)
  cmake_parse_arguments(L "" "" "SOURCES;FLAGS;LINK;DEPENDS;FILE_DEPENDS" ${ARGN})
  set(objs "")
  foreach(source IN LISTS L_SOURCES)
    tavrel_msvc_object(${source} obj)
    list(APPEND objs ${obj})
  endforeach()
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${file}
    COMMAND ${TAVREL_LLD_LINK} /nologo /nodefaultlib /safeseh:no /machine:x86 ${L_FLAGS}
            /out:${file} ${objs} ${L_LINK}
    DEPENDS ${objs} ${L_FILE_DEPENDS}
    COMMENT "lld-link (MSVC ABI) ${name}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${file})
  if(L_DEPENDS)
    add_dependencies(${target} ${L_DEPENDS})
  endif()
endfunction()

# tavrel_msvc_dll(TARGET NAME DEF def SOURCES sources... LINK libs... DEPENDS targets...):
# NAME.dll in bin/, exporting exactly the names of def (its TAVREL_DLL property names it).
function(tavrel_msvc_dll target name)
  cmake_parse_arguments(D "" "DEF" "SOURCES;LINK;DEPENDS" ${ARGN})
  set(dll ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.dll)
  tavrel_msvc_link(${target} ${dll} SOURCES ${D_SOURCES} LINK ${D_LINK} DEPENDS ${D_DEPENDS}
    FLAGS /dll /noentry /def:${D_DEF} /implib:${TAVREL_MSVC_DIR}/${name}.lib
    FILE_DEPENDS ${D_DEF})
  set_target_properties(${target} PROPERTIES TAVREL_DLL ${dll})
endfunction()

# tavrel_msvc_exe(TARGET NAME ENTRY entry SOURCES sources... LINK libs...): NAME.exe in
# bin/, a console program starting at the C function entry, with the system's kernel32.dll
# and LINK (its TAVREL_EXE property names it).
function(tavrel_msvc_exe target name)
  cmake_parse_arguments(E "" "ENTRY" "SOURCES;LINK" ${ARGN})
  set(exe ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.exe)
  tavrel_msvc_link(${target} ${exe} SOURCES ${E_SOURCES} FLAGS /entry:${E_ENTRY} /subsystem:console
    LINK ${CMAKE_FIND_ROOT_PATH}/lib/libkernel32.a ${E_LINK})
  set_target_properties(${target} PROPERTIES TAVREL_EXE ${exe})
endfunction()
