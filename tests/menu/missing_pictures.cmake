# The program folder of the missing-pictures test: a copy of the game's
# without its saves, the background and both pictures of card 6.
#
#   cmake -DGAME=<build>/game -DWORK=<dir> -P missing_pictures.cmake
file(REMOVE_RECURSE ${WORK}/game)
file(MAKE_DIRECTORY ${WORK})
file(COPY ${GAME}/ DESTINATION ${WORK}/game
     PATTERN brimlock EXCLUDE PATTERN usecard.dat EXCLUDE PATTERN deck.dat EXCLUDE)
file(REMOVE ${WORK}/game/image/gameback.bmp ${WORK}/game/image/d006.dat ${WORK}/game/image/c006.dat)
