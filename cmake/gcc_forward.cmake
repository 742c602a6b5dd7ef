# cmake -DDEF=ZoratHost.def -DFROM=ZoratHost -DAS=DataMgr.dll -DOUT_DEF=x.def -DOUT_RSP=x.rsp
#       -P gcc_forward.cmake
# From the exports of the GCC-built FROM.dll (the .def its link wrote), the names that the
# library AS still serves in GCC's ABI: OUT_DEF lists them as AS's, for the import library
# the plug-in links; OUT_RSP forwards each to FROM.dll, for AS's link (lld-link options).
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${DEF} lines)
set(def "LIBRARY ${AS}\nEXPORTS\n")
set(rsp "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]+([^ \t@]+)[ \t]+@[0-9]+([ \t]+DATA)?")
    set(name ${CMAKE_MATCH_1})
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
