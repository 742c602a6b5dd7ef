# cmake -DEMULATOR=wine -DEXE=zorat.exe -DSCRIPT=file -DFIRST=dir -DAGAIN=dir -DCOMPARE=script
#       [-DLANGUAGE=name] -P same_twice.cmake
# Plays SCRIPT once more with EXE in a fresh work folder AGAIN and fails unless every picture
# it takes is the same, pixel for pixel, as the one in FIRST, the folder of an earlier run:
# a session gives the same pictures on every run, wherever the display left its pointer.
file(REMOVE_RECURSE ${AGAIN})
file(MAKE_DIRECTORY ${AGAIN}/home)
if(LANGUAGE)
  file(WRITE ${AGAIN}/home/zorat.ini "[CONFIG]\nLANGUAGE=${LANGUAGE}\n")
endif()
execute_process(COMMAND ${EMULATOR} ${EXE} --home ${AGAIN}/home --script ${SCRIPT}
                WORKING_DIRECTORY ${AGAIN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the session failed again (${rc}):\n${out}${err}")
endif()
execute_process(COMMAND python3 ${COMPARE} ${FIRST} ${AGAIN} --same OUTPUT_VARIABLE same RESULT_VARIABLE rc_same)
if(NOT rc_same EQUAL 0)
  message(FATAL_ERROR "a second run gave other pictures:\n${same}")
endif()
message(STATUS "the second run gave the same pictures:\n${same}")
