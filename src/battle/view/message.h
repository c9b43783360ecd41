// The battle screen's message box: one-line and four-line messages.
#pragma once

#include <string>

#include "battle/rules/battle.h"

namespace battle {

void showmessage(Battle& b, const std::string& text);
void showmessage4(Battle& b, const std::string& line1, const std::string& line2, const std::string& line3,
                  const std::string& line4);

}  // namespace battle
