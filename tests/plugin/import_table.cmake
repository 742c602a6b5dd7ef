# cmake -DOBJDUMP=... -DDLL=Tavrel.dll -DSOURCE_DIR=... [-DIMPORTS=plugin/imports.txt] -P
# The plug-in's import table as a real host sees it: it names only the host's libraries
# DataMgr.dll and mathlib.dll, the controller's Qtc1.dll and Windows system DLLs, and the DLL
# exports exactly its entry Zorat2PlugMain and the test hosts' Zorat2PlugTestJoin. With IMPORTS, the list of what it imports by
# seam (plugin/binding_imports.sh) must be the one kept in the repository.
cmake_minimum_required(VERSION 3.25)
set(host_libs datamgr.dll mathlib.dll qtc1.dll)
set(system_libs kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll advapi32.dll
    bcrypt.dll msvcrt.dll shell32.dll ole32.dll)

execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" names "${dump}")
set(seen_host "")
foreach(line IN LISTS names)
  string(REPLACE "DLL Name: " "" lib "${line}")
  string(TOLOWER "${lib}" lower)
  if(lower IN_LIST host_libs)
    list(APPEND seen_host ${lower})
  elseif(NOT lower IN_LIST system_libs)
    message(SEND_ERROR "Tavrel.dll imports ${lib}, which is neither a host library nor a Windows system DLL")
  endif()
endforeach()
foreach(lib IN LISTS host_libs)
  if(NOT lib IN_LIST seen_host)
    message(SEND_ERROR "Tavrel.dll does not import ${lib}")
  endif()
endforeach()

# The export name table: lines "[   0] Name" after "[Ordinal/Name Pointer] Table".
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([ \t]+\\[[ 0-9]+\\] [^\n]+\n)*)" _ "${dump}")
string(REGEX MATCHALL "\\] [^\n]+" exports "${CMAKE_MATCH_1}")
list(TRANSFORM exports REPLACE "\\] " "")
if(NOT exports STREQUAL "Zorat2PlugMain;Zorat2PlugTestJoin")
  message(SEND_ERROR "Tavrel.dll exports [${exports}]; it must export exactly Zorat2PlugMain and Zorat2PlugTestJoin")
endif()

if(IMPORTS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env OBJDUMP=${OBJDUMP}
                  bash ${SOURCE_DIR}/plugin/binding_imports.sh ${DLL} ${SOURCE_DIR}
                  OUTPUT_VARIABLE list RESULT_VARIABLE rc)
  file(READ ${IMPORTS} kept)
  if(NOT rc EQUAL 0 OR NOT list STREQUAL kept)
    message(SEND_ERROR "The plug-in's imports changed; after checking the difference, update the list:\n"
      "  plugin/binding_imports.sh ${DLL} > plugin/imports.txt")
  endif()
endif()
