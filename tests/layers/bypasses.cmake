# Runs the include check on fixture/src: every file named in `refused` tries
# one spelling of an upward include (or of the SDL backend outside the entry
# point and the application) and must be reported; the files in `accepted`
# include only what they may and must not be.
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${SRC} -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
string(REGEX REPLACE "[ \t\r\n]+" " " out "${out}")
set(refused battle/rules/relative.cpp battle/rules/indented.cpp battle/rules/spaced.cpp battle/rules/angled.cpp
            battle/rules/macro.cpp data/backend.cpp platform/form.cpp script/driver.cpp)
set(accepted battle/rules/good.cpp main.cpp app/game.cpp)
set(failed 0)
if(rc EQUAL 0)
  message(SEND_ERROR "the check passed a tree with upward includes")
  set(failed 1)
endif()
foreach(f ${refused})
  string(FIND "${out}" " ${f} (" at)
  if(at EQUAL -1)
    message(SEND_ERROR "not reported: ${f}")
    set(failed 1)
  endif()
endforeach()
foreach(f ${accepted})
  string(FIND "${out}" " ${f} (" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "reported although allowed: ${f}")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${out}")
endif()
