# The content generator still makes content/ as it is: run it into a scratch
# folder and compare both tables byte for byte.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/content-gen/gen.py ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gen.py failed: ${rc}")
endif()
foreach(table cards.tsv abilities.tsv)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${table} ${SOURCE}/content/${table}
                  RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "content/${table} is not what tools/content-gen/gen.py makes: run it and commit both")
  endif()
endforeach()
