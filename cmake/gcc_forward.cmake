# cmake -DDEF=ZoratHost.def -DFROM=ZoratHost -DAS=DataMgr.dll -DOUT_DEF=x.def -DOUT_RSP=x.rsp
#       [-DNM=nm -DLEAVE_OUT=a.a,b.a] -P gcc_forward.cmake
# From the exports of the GCC-built FROM.dll (the .def its link wrote), the names that the
# library AS still serves in GCC's ABI: OUT_DEF lists them as AS's, for the import library
# the plug-in links; OUT_RSP forwards each to FROM.dll, for AS's link (lld-link options).
# A name that one of the archives LEAVE_OUT defines is left out (the window toolkit, which
# the plug-in links itself), as NM lists the archives' symbols.
cmake_minimum_required(VERSION 3.25)
if(LEAVE_OUT)
  string(REPLACE "," ";" archives "${LEAVE_OUT}")
  execute_process(COMMAND ${NM} -g --defined-only -P ${archives} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${archives}")
  endif()
  # "NAME TYPE ..." a line; i686 symbols carry one leading underscore that the .def drops.
  string(REGEX MATCHALL "(^|\n)_[^ \n]+ " names "${symbols}")
  foreach(name IN LISTS names)
    string(REGEX REPLACE "^\n?_([^ ]+) $" "\\1" name "${name}")
    set(defined_${name} 1)
  endforeach()
endif()
file(STRINGS ${DEF} lines)
set(def "LIBRARY ${AS}\nEXPORTS\n")
set(rsp "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]+([^ \t@]+)[ \t]+@[0-9]+([ \t]+DATA)?")
    set(name ${CMAKE_MATCH_1})
    if(defined_${name})
      continue()
    endif()
    if(CMAKE_MATCH_2)
      string(APPEND def "  ${name} DATA\n")
      string(APPEND rsp "/export:${name}=${FROM}.${name},DATA\n")
    else()
      string(APPEND def "  ${name}\n")
      string(APPEND rsp "/export:${name}=${FROM}.${name}\n")
    endif()
  endif()
endforeach()
file(WRITE ${OUT_DEF} "${def}")
file(WRITE ${OUT_RSP} "${rsp}")
