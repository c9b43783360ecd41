// The battle screen's drawing, message box and sounds, doing nothing: the
// effect tests look only at the battle state.
#include <string>

#include "battle/view/board.h"
#include "battle/view/message.h"
#include "battle/view/sound.h"

namespace battle {

void drawfield(Battle&) {}
void drawhand(Battle&) {}
void drawsetcards(Battle&) {}
void drawplayerdata(Battle&) {}
void showmessage(Battle&, const std::string&) {}
void showmessage4(Battle&, const std::string&, const std::string&, const std::string&, const std::string&) {}
void playsound(Battle&, int) {}
void loopmusic(Battle&) {}

}  // namespace battle
