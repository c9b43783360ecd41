/*
 * Drives a media control through command words, with playstep as the restart that follows a close
 * and openmusic as the first start.
 */
#include "data/music.h"

namespace data {

std::string mediafile(const std::filesystem::path& folder, std::string_view name) {
    // Without this check an empty name would give the path of the midi folder itself instead of
    // silence.
    if (name.empty()) return {};
    return (folder / "midi" / std::string(name)).string();
}

void playstep(platform::MediaControl& control, const std::optional<std::string>& file) {
    if (file) control.FileName(*file);
    control.Command("Close");
    control.Command("Open");
    control.Command("Prev");
    control.Command("Play");
}

void openmusic(platform::MediaControl& control, const std::string& file) {
    control.Command("close");
    control.Visible(false);
    control.FileName(file);
    control.Command("Open");
    control.Command("play");
}

void changemusic(platform::MediaControl& control) { control.Command("close"); }

}  // namespace data
