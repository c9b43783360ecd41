# The random player over the real game: ACTIONS random actions on live
# controls (brimlock-script's `randomclicks`), strict, for one seed, from the
# title (START title: through the menu, which may lead into battles) or from
# the first opponent's battle, entered from the title through the menu (START
# battle: the battle, then the menu and what follows).  It fails on a stop, a crash, a hang,
# a run that never reached a battle, or any failed command; then it prints the
# driver's lines and the end of the action log, which replays the run:
#   build/brimlock-script <WORK>/actions.txt
#
#   cmake -DDRIVER=... -DSEED=N -DACTIONS=N -DSTART=title|battle -DWORK=<dir> -P randomclicks.cmake
#
# BRIMLOCK_RANDOM_ACTIONS in the environment overrides ACTIONS (a longer run).
if(DEFINED ENV{BRIMLOCK_RANDOM_ACTIONS})
  set(ACTIONS $ENV{BRIMLOCK_RANDOM_ACTIONS})
endif()
file(MAKE_DIRECTORY ${WORK})
set(script ${WORK}/random.txt)
set(log ${WORK}/actions.txt)
file(REMOVE ${log})
set(lead "")
if(START STREQUAL "battle")
  string(CONCAT lead "click titlemain\nclick titlemain.titlepic\n"
                     "click deckmain.command(0)\nclick deckmain.card(0)\nclick deckmain.command(0)\n")
endif()
file(WRITE ${script} "seed ${SEED}\nstart\n${lead}randomclicks ${ACTIONS} ${SEED} ${log}\n")
execute_process(COMMAND ${DRIVER} --strict ${script} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(why "")
if(NOT status EQUAL 0)
  set(why "the driver exited with ${status}")
elseif(NOT out STREQUAL "")
  set(why "the driver printed lines")
elseif(START STREQUAL "title")
  file(STRINGS ${log} battle REGEX "^[a-z]+ vexmain" LIMIT_COUNT 1)
  if(NOT battle)
    set(why "the run never reached a battle")
  endif()
endif()
if(why)
  set(tail "")
  if(EXISTS ${log})
    file(STRINGS ${log} lines)
    list(LENGTH lines n)
    math(EXPR from "${n} - 25")
    if(from LESS 0)
      set(from 0)
    endif()
    list(SUBLIST lines ${from} -1 lines)
    list(JOIN lines "\n" tail)
  endif()
  message(NOTICE "${out}${err}\nThe end of the action log (replay it: ${DRIVER} ${log}):\n${tail}")
  message(FATAL_ERROR "seed ${SEED} from the ${START}, ${ACTIONS} actions: ${why}")
endif()
