# Every include in src/ runs down the layers below, lowest first: a file
# may include its own layer and those beneath it, never one above. The
# folders of one line are one layer. A folder of src/ (or an include of
# one) that is in no layer fails as well, so that a new library is placed
# here, and in docs/layers.md, before it is used.
set(_layers
  "platform"
  "drill results users report tunes help answers school"
  "forms"
  "reportwindow"
  "shell"
  "main.cpp")

set(_rank 0)
foreach(_layer IN LISTS _layers)
  string(REPLACE " " ";" _names "${_layer}")
  foreach(_name IN LISTS _names)
    set(_rank_of_${_name} ${_rank})
  endforeach()
  math(EXPR _rank "${_rank} + 1")
endforeach()

file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(_found "")
foreach(_file IN LISTS _files)
  string(REGEX REPLACE "/.*" "" _room "${_file}")
  if(NOT DEFINED _rank_of_${_room})
    string(APPEND _found "\n  src/${_file}: src/${_room} is in no layer")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*/")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^/>\"]*)/.*" "\\1;\\2" _include "${_line}")
    list(GET _include 0 _quote)
    list(GET _include 1 _to)
    if(NOT DEFINED _rank_of_${_to})
      # <QtCore/QString> and the like are not the program's.
      if(_quote STREQUAL "\"")
        string(APPEND _found "\n  src/${_file}: ${_line} (src/${_to} is in no layer)")
      endif()
    elseif(_rank_of_${_to} GREATER _rank_of_${_room})
      string(APPEND _found "\n  src/${_file}: ${_line} (${_to} lies above ${_room})")
    endif()
  endforeach()
endforeach()
if(_found)
  message(FATAL_ERROR "includes that run up the layers:${_found}")
endif()
list(LENGTH _files _count)
message(STATUS "${_count} files of src/, every include runs down")
