# cmake -DEMULATOR=wine -DFIRST=exe -DSECOND=exe -DSCRIPT=file -DOUT=dir [-DARGS=...]
#       [-DPREPARE="exe args..."] [-DLANGUAGE=name] [-DHOME_FILES=dir] -P compare_backends.cmake
# Runs one script on two builds of a program (headless toolkit first, win32 second), each in
# a work folder of its own under OUT ("@WORK@" in ARGS names it) where its output and its
# screenshots stay, and fails unless the outputs are the same, byte for byte (the folder's
# name read as "<script>.@SIDE@" in both), and the script passed on both. PREPARE, when
# given, runs first in each work folder; LANGUAGE, when given, is the host's language in the
# home folder "home" of each work folder; HOME_FILES, when given, is a folder whose files are
# copied into that home first.
get_filename_component(name ${SCRIPT} NAME_WE)
file(MAKE_DIRECTORY ${OUT})
set(label_FIRST headless)
set(label_SECOND win32)
foreach(side FIRST SECOND)
  set(work ${OUT}/${name}.${label_${side}})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  if(LANGUAGE)
    file(WRITE ${work}/home/zorat.ini "[CONFIG]\nLANGUAGE=${LANGUAGE}\n")
  endif()
  if(HOME_FILES)
    file(COPY ${HOME_FILES}/ DESTINATION ${work}/home)
  endif()
  if(PREPARE)
    separate_arguments(prep UNIX_COMMAND "${PREPARE}")
    string(REPLACE "@WORK@" "${work}" prep "${prep}")
    execute_process(COMMAND ${EMULATOR} ${prep} WORKING_DIRECTORY ${work} RESULT_VARIABLE rc_prep TIMEOUT 120)
    if(NOT rc_prep EQUAL 0)
      message(FATAL_ERROR "cannot prepare ${work}: ${PREPARE}")
    endif()
  endif()
  separate_arguments(extra UNIX_COMMAND "${ARGS}")
  string(REPLACE "@WORK@" "${work}" extra "${extra}")
  execute_process(COMMAND ${EMULATOR} ${${side}} ${extra} ${SCRIPT}
                  WORKING_DIRECTORY ${work} OUTPUT_VARIABLE out_${side} ERROR_VARIABLE err_${side}
                  RESULT_VARIABLE rc_${side} TIMEOUT 300)
  string(REPLACE "\r\n" "\n" out_${side} "${out_${side}}")
  # The work folder's own name differs between the sides; full paths in the output name it.
  string(REPLACE "${name}.${label_${side}}" "${name}.@SIDE@" out_${side} "${out_${side}}")
  file(WRITE ${work}.txt "${out_${side}}")
endforeach()
if(NOT out_FIRST STREQUAL out_SECOND)
  message(FATAL_ERROR "the backends differ on ${SCRIPT}:\n--- ${FIRST}\n${out_FIRST}${err_FIRST}\n"
                      "--- ${SECOND}\n${out_SECOND}${err_SECOND}")
endif()
if(NOT rc_FIRST EQUAL 0 OR NOT rc_SECOND EQUAL 0)
  message(FATAL_ERROR "the script failed on ${SCRIPT} (${rc_FIRST}, ${rc_SECOND}):\n${out_FIRST}${err_FIRST}${err_SECOND}")
endif()
message(STATUS "${name}: the backends agree")
