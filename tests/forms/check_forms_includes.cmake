# The forms see the program through forms/FormHost.h alone: no file of
# src/forms includes the shell.
file(GLOB _files ${SOURCE_DIR}/src/forms/*.h ${SOURCE_DIR}/src/forms/*.cpp)
set(_found "")
foreach(_file ${_files})
  file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]shell/")
  foreach(_line ${_lines})
    string(APPEND _found "\n  ${_file}: ${_line}")
  endforeach()
endforeach()
if(_found)
  message(FATAL_ERROR "the forms include the shell:${_found}")
endif()
