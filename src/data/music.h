// The play step of the multimedia control, shared by every screen's music and
// sound effects.
//
// A screen keeps a music selector.  To change the tune it sets the selector
// and sends "close" to its music control: the play that is cut short raises
// the control's done event, and the screen's done handler (its loopmusic)
// picks the file by the selector and runs the play step.  A tune that ends by
// itself raises the done event too, so the selected tune repeats.  An empty
// file name opens nothing, so nothing plays and no further done event comes:
// that is silence.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls.h"

namespace data {

// The full name of a media file of the program folder's midi folder
// ("sound03.mid" -> folder/midi/sound03.mid); an empty name stays empty.
std::string mediafile(const std::filesystem::path& folder, std::string_view name);

// The play step: when a file is selected, FileName := that file (an empty
// text for silence); then the commands "Close", "Open", "Prev" and "Play".
// Without a file (nullopt) the control replays the file it holds.
void playstep(platform::MediaControl& control, const std::optional<std::string>& file);

// The first start of a screen's music: "close", the control hidden,
// FileName := file, "Open" and "play".  The caller then sends "close"
// (changemusic), whose done event starts the selected tune for good.
void openmusic(platform::MediaControl& control, const std::string& file);

// After the selector has changed: "close", so that the done event plays the
// tune it now selects.
void changemusic(platform::MediaControl& control);

}  // namespace data
