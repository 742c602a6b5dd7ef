# cmake -DNM=llvm-nm -DOBJECT=obj -DLIB=NAME.dll -DDEF=out.def -P msvc_def.cmake
# Writes the module-definition file of what OBJECT imports from LIB: every symbol it leaves
# undefined, as the compiler decorated it from the declarations it was built with, but the
# compiler's own floating-point marker.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} --undefined-only --format=just-symbols ${OBJECT}
                OUTPUT_VARIABLE names RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} ${OBJECT} failed")
endif()
string(REPLACE "\n" ";" names "${names}")
list(FILTER names EXCLUDE REGEX "^(__fltused)?$")
list(SORT names)
set(text "LIBRARY ${LIB}\nEXPORTS\n")
foreach(name IN LISTS names)
  # A plain-C cdecl name carries the leading underscore of i386 in the object, not in a .def.
  string(REGEX REPLACE "^_([A-Za-z])" "\\1" name "${name}")
  string(APPEND text "  ${name}\n")
endforeach()
file(WRITE ${DEF} "${text}")
