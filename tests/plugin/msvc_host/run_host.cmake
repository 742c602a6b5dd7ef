# cmake -DEMULATOR=wine -DHOST=msvc_host.exe -DBIN=dir -DWORK=dir -P run_host.cmake
# Runs the host in a folder of its own, as a real installation lays it out: the host
# program beside Tavrel.dll, the host's and the controller's libraries, and the fonts and
# texts the host ships. What the session writes stays there, away from bin/.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB dlls ${BIN}/*.dll)
file(COPY ${HOST} ${dlls} ${BIN}/fonts ${BIN}/lang DESTINATION ${WORK})
get_filename_component(name ${HOST} NAME)
execute_process(COMMAND ${EMULATOR} ${WORK}/${name} WORKING_DIRECTORY ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 240)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${name} ended with ${rc}\n${err}")
endif()
# The host's entity heap refuses, and reports, a block it did not give: a session in which
# the plug-in freed into the wrong heap fails even though the heaps stayed whole.
if(err MATCHES "not of the host's entity heap")
  message(FATAL_ERROR "${name}: an entity was freed into a heap that did not give it\n${err}")
endif()
