# Checks that every source under src/ includes only headers of its own layer
# or of the layers below it (docs/ARCHITECTURE.md, "Layers").  The linker
# guard (the layercheck_* programs) catches calls; this catches what a header
# alone can carry upward (inline code, constants, types).
#   cmake -DSRC=<repository>/src -P scripts/layerincludes.cmake
#
# Each include is resolved as the compiler resolves it, whatever its spelling
# ("#  include", indented, quoted or in angle brackets, with "../" in it): a
# quoted name is looked up beside the including file first, then under src/
# (the one include folder of the game); a name in angle brackets only under
# src/.  A name found in neither place is a system or library header.  An
# include the check cannot read (a macro) is refused, so nothing slips past.
# The SDL backend (platform/sdl) is for the program's entry point (main.cpp)
# and the application (app) only.

cmake_minimum_required(VERSION 3.20)

# A layer's folder under src/ and the layers it may include besides itself.
set(order runtime platform data battle/rules battle/view battle/combat battle/commands battle/cpu battle/flow)
set(below_menu runtime platform data)
set(below_app runtime platform platform/sdl data menu battle/rules battle/view battle/combat battle/commands battle/cpu
              battle/flow)

function(layerof path out)
  foreach(l platform/sdl battle/rules battle/view battle/combat battle/commands battle/cpu battle/flow runtime platform
            data menu app)
    if(path MATCHES "^${l}/")
      set(${out} ${l} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The path under src/ of the header that `name` names from file `f` (a path
# under src/), or "" for a header outside src/.
function(resolve f name quoted out)
  set(candidates)
  if(quoted)
    get_filename_component(dir "${SRC}/${f}" DIRECTORY)
    list(APPEND candidates "${dir}/${name}")
  endif()
  list(APPEND candidates "${SRC}/${name}")
  foreach(c ${candidates})
    if(EXISTS "${c}" AND NOT IS_DIRECTORY "${c}")
      file(REAL_PATH "${c}" real)
      file(REAL_PATH "${SRC}" root)
      file(RELATIVE_PATH rel "${root}" "${real}")
      if(rel MATCHES "^\\.\\./")
        set(${out} "" PARENT_SCOPE)
      else()
        set(${out} "${rel}" PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(bad 0)
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.hpp ${SRC}/*.cpp ${SRC}/*.cc ${SRC}/*.inc)
foreach(f ${files})
  layerof(${f} from)
  if(from STREQUAL "")
    # The entry points (main.cpp, the script driver) may include any layer;
    # only main.cpp may include the SDL backend.
    if(f STREQUAL "main.cpp")
      set(allowed ALL)
    else()
      set(allowed ALL_BUT_SDL)
    endif()
  elseif(from STREQUAL "menu")
    set(allowed ${below_menu})
  elseif(from STREQUAL "app")
    set(allowed ${below_app})
  elseif(from STREQUAL "platform/sdl")
    set(allowed runtime platform)
  else()
    list(FIND order ${from} rank)
    list(SUBLIST order 0 ${rank} allowed)
  endif()
  list(APPEND allowed ${from})
  file(STRINGS ${SRC}/${f} incs REGEX "^[ \t]*#[ \t]*include")
  foreach(inc ${incs})
    if(inc MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
      set(quoted TRUE)
    elseif(inc MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>")
      set(quoted FALSE)
    else()
      message(SEND_ERROR "${f} (${from}) has an include this check cannot read: ${inc}")
      set(bad 1)
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    resolve(${f} "${header}" ${quoted} path)
    if(path STREQUAL "")
      continue()
    endif()
    layerof(${path} to)
    if(to STREQUAL "" OR to IN_LIST allowed OR "ALL" IN_LIST allowed)
      continue()
    endif()
    if("ALL_BUT_SDL" IN_LIST allowed AND NOT to STREQUAL "platform/sdl")
      continue()
    endif()
    message(SEND_ERROR "${f} (${from}) includes ${header} (${path}, ${to}), a layer above or beside it")
    set(bad 1)
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "upward includes found")
endif()
