# cmake -DEMULATOR=wine -DFIRST=exe -DSECOND=exe -DSCRIPT=file -DOUT=dir [-DARGS=...] -P compare_backends.cmake
# Runs one script on two builds of a program (one per toolkit backend), keeps both outputs
# in OUT, and fails unless they are the same, byte for byte, and the script passed.
get_filename_component(name ${SCRIPT} NAME_WE)
file(MAKE_DIRECTORY ${OUT})
foreach(side FIRST SECOND)
  set(work ${OUT}/${name}.${side})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  separate_arguments(extra UNIX_COMMAND "${ARGS}")
  string(REPLACE "@WORK@" "${work}" extra "${extra}")
  execute_process(COMMAND ${EMULATOR} ${${side}} ${extra} ${SCRIPT}
                  WORKING_DIRECTORY ${work} OUTPUT_VARIABLE out_${side} ERROR_VARIABLE err_${side}
                  RESULT_VARIABLE rc_${side} TIMEOUT 300)
  string(REPLACE "\r\n" "\n" out_${side} "${out_${side}}")
  file(WRITE ${OUT}/${name}.${side}.txt "${out_${side}}")
endforeach()
if(NOT out_FIRST STREQUAL out_SECOND)
  message(FATAL_ERROR "the backends differ on ${SCRIPT}:\n--- ${FIRST}\n${out_FIRST}${err_FIRST}\n"
                      "--- ${SECOND}\n${out_SECOND}${err_SECOND}")
endif()
if(NOT rc_FIRST EQUAL 0 OR NOT rc_SECOND EQUAL 0)
  message(FATAL_ERROR "the script failed on ${SCRIPT} (${rc_FIRST}, ${rc_SECOND}):\n${out_FIRST}${err_FIRST}${err_SECOND}")
endif()
message(STATUS "${name}: the backends agree")
