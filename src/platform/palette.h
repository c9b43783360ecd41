// The game's colours, each under one name.  A colour is 0xBBGGRR, as
// platform::RGB builds it: 0x0000FF is red.  The screens take them in with
// `using namespace platform::palette` (or write platform::kWhite).
//
// The system colours of the controls (SysButtonFace, ...) are the platform's
// own and stay in bitmap.h.
#pragma once

#include <array>

#include "platform/bitmap.h"

namespace platform {
inline namespace palette {

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kDarkGrey = 0x404040;   // text backs, the panel, the menu's lists
inline constexpr Color kLightGrey = 0xC0C0C0;  // command buttons, the message box
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kGreen = 0x00FF00;
inline constexpr Color kYellow = 0x00FFFF;  // a chosen command, a marked slot
inline constexpr Color kOrange = 0x0080FF;
inline constexpr Color kNavy = 0x800000;        // dark blue backs
inline constexpr Color kBlue = 0xC00000;        // the settings dialog, a deck slot holding a deck
inline constexpr Color kBrightBlue = 0xFF0000;  // the title screen
inline constexpr Color kMaroon = 0x000080;      // a deck slot without a deck
inline constexpr Color kPurple = 0xC000C0;      // the deck in use
inline constexpr Color kPaleYellow = 0x80FFFF;  // the battle screen's back after a yellow flash

// The tabs of the card details panel, by view 0..4.
inline constexpr std::array<Color, 5> kTabColours = {0x800000, 0x800080, 0x000080, 0x008000, 0xC0C000};

// The frames of the block phase, by the attacker's place 0..5.
inline constexpr std::array<Color, 6> kPlaceColours = {0xFF8080, 0xC0FFC0, 0x80FFFF, 0x80C0FF, 0xFF80FF, 0x0080FF};

}  // namespace palette
}  // namespace platform
