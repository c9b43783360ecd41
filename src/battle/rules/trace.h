// A listener for what a battle shows and what the computer does: the text of
// the message box each time it is drawn and each click the computer replays.
// The game installs none; the behaviour check of the test suite listens to
// tell whether a build plays exactly as the one before it.
#pragma once

#include <string_view>

namespace battle {

using TraceListener = void (*)(std::string_view what, std::string_view text, int arg);
inline TraceListener tracelistener = nullptr;

inline void trace(std::string_view what, std::string_view text, int arg = 0) {
    if (tracelistener) tracelistener(what, text, arg);
}

}  // namespace battle
