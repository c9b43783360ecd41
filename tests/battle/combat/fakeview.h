// The battle screen's drawing, message box and sounds as seen by the combat
// tests: every call is written into one log instead of onto a screen.
#pragma once

#include <string>
#include <vector>

namespace battle::test {

// "message:<text>", "message4:<l1>|<l2>|<l3>|<l4>", "sound:<n>", "drawfield",
// "drawhand", "drawsetcards", "drawplayerdata", "loopmusic".
std::vector<std::string>& viewlog();

// The entries of the log that begin with prefix.
std::vector<std::string> logged(const std::string& prefix);

}  // namespace battle::test
