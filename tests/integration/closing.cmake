# Closing the battle window mid-battle: three runs of the script driver in one
# program folder of the test's own, with the save files compared between the
# second and the first.
#
#   cmake -DDRIVER=... -DCHECK=... -DGAME=<build>/game -DSCRIPTS=<dir> -DWORK=<dir> -P closing.cmake
file(REMOVE_RECURSE ${WORK}/game ${WORK}/saved)
file(MAKE_DIRECTORY ${WORK})
file(COPY ${GAME}/ DESTINATION ${WORK}/game
     PATTERN brimlock EXCLUDE PATTERN usecard.dat EXCLUDE PATTERN deck.dat EXCLUDE)

function(play script)
  execute_process(COMMAND ${CHECK} --strict ${DRIVER} ${SCRIPTS}/${script}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "${script} failed")
  endif()
endfunction()

play(closing_first.txt)
foreach(f usecard.dat deck.dat)
  if(NOT EXISTS ${WORK}/game/${f})
    message(FATAL_ERROR "the first start wrote no ${f}")
  endif()
  file(COPY ${WORK}/game/${f} DESTINATION ${WORK}/saved)
endforeach()

play(closing_battle.txt)
foreach(f usecard.dat deck.dat)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/saved/${f} ${WORK}/game/${f}
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "${f} changed although the battle was closed")
  endif()
endforeach()

play(closing_after.txt)
