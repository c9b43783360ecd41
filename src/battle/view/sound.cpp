/*
 * Turns a sound or tune number into a media file path and hands it to the matching control.
 * loopmusic first settles bgm and then picks the file from it. A missing control skips just the
 * last step, so bgm is still drawn and stored without a screen.
 */
#include "battle/view/sound.h"

#include <optional>
#include <string>

#include "battle/view/controls.h"
#include "data/music.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "runtime/errors.h"
#include "runtime/random.h"

namespace battle {

namespace {

// The battle tunes by the random tune index 0..8.
const char* const kTunes[9] = {"sound11.mid", "sound12.mid", "sound13.mid", "sound14.mid", "sound15.mid",
                               "sound16.mid", "sound17.mid", "sound18.mid", "sound19.mid"};
constexpr const char* kLossTune = "sound08.mid";
constexpr const char* kWinTune = "sound09.mid";

// The sound effects by number.
const char* const kSounds[7] = {"battle.wav", "attack.wav",  "death.wav",  "magic.wav",
                                "tefuda.wav", "crystal.wav", "ability.wav"};

std::string midi(const char* name) { return data::mediafile(platform::programfolder(), name); }

}  // namespace

void playsound(Battle& b, int n) {
    // Stays without a value for a number outside 0..6, which differs from the empty name that
    // loopmusic passes for silence.
    std::optional<std::string> file;
    if (n >= 0 && n <= 6) file = midi(kSounds[n]);
    if (ctl(b).MMControl2) data::playstep(*ctl(b).MMControl2, file);
}

void loopmusic(Battle& b) {
    // The drawn index is itself below 100, so each further call draws a new tune until bgm is set
    // to one of the fixed codes.
    if (b.bgm < 100) {
        b.bgm = rt::RndInt(9);
    } else if (b.bgm != 100 && b.bgm != 101 && b.bgm != 200) {
        rt::silentstop();
    }
    std::string file;
    if (b.bgm < 100) {
        file = midi(kTunes[b.bgm]);
    } else if (b.bgm == 100) {
        file = midi(kLossTune);
    } else if (b.bgm == 101) {
        file = midi(kWinTune);
    }
    // 200: an empty file name, which opens nothing: silence.
    if (ctl(b).MMControl1) data::playstep(*ctl(b).MMControl1, file);
}

}  // namespace battle
