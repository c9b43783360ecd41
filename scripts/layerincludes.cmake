# Checks that every source under src/ includes only headers of its own layer
# or of the layers below it (docs/ARCHITECTURE.md, "Layers").  The linker
# guard (the layercheck_* programs) catches calls; this catches what a header
# alone can carry upward (inline code, constants, types).
#   cmake -DSRC=<repository>/src -P scripts/layerincludes.cmake

cmake_minimum_required(VERSION 3.20)

# A layer's folder under src/ and the layers it may include besides itself.
set(order runtime platform data battle/rules battle/view battle/combat battle/commands battle/cpu battle/flow)
set(below_menu runtime platform data)
set(below_app runtime platform data menu battle/rules battle/view battle/combat battle/commands battle/cpu battle/flow)

function(layerof path out)
  foreach(l battle/rules battle/view battle/combat battle/commands battle/cpu battle/flow runtime platform data menu app)
    if(path MATCHES "^${l}/")
      set(${out} ${l} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(bad 0)
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(f ${files})
  layerof(${f} from)
  if(from STREQUAL "")
    continue()
  endif()
  if(from STREQUAL "menu")
    set(allowed ${below_menu})
  elseif(from STREQUAL "app")
    set(allowed ${below_app})
  else()
    list(FIND order ${from} rank)
    list(SUBLIST order 0 ${rank} allowed)
  endif()
  list(APPEND allowed ${from})
  file(STRINGS ${SRC}/${f} incs REGEX "^#include \"")
  foreach(inc ${incs})
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${inc}")
    layerof(${header} to)
    if(to STREQUAL "" OR to IN_LIST allowed)
      continue()
    endif()
    message(SEND_ERROR "${f} (${from}) includes ${header} (${to}), a layer above or beside it")
    set(bad 1)
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "upward includes found")
endif()
