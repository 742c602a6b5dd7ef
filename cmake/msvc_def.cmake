# cmake -DNM=llvm-nm -DOBJECTS=a.obj|b.obj -DLIB=NAME.dll -DDEF=out.def -P msvc_def.cmake
# Writes the module-definition file of what the OBJECTS import from LIB: every symbol they
# leave undefined, as the compiler decorated it from the declarations they were built with,
# but the compiler's own floating-point marker, each name once.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" objects "${OBJECTS}")
set(names "")
foreach(object IN LISTS objects)
  execute_process(COMMAND ${NM} --undefined-only --format=just-symbols ${object}
                  OUTPUT_VARIABLE found RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} ${object} failed")
  endif()
  string(REPLACE "\n" ";" found "${found}")
  list(APPEND names ${found})
endforeach()
list(FILTER names EXCLUDE REGEX "^(__fltused)?$")
list(REMOVE_DUPLICATES names)
list(SORT names)
set(text "LIBRARY ${LIB}\nEXPORTS\n")
foreach(name IN LISTS names)
  # A plain-C cdecl name carries the leading underscore of i386 in the object, not in a .def.
  string(REGEX REPLACE "^_([A-Za-z])" "\\1" name "${name}")
  string(APPEND text "  ${name}\n")
endforeach()
file(WRITE ${DEF} "${text}")
