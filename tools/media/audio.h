// The tunes (Standard MIDI files) and sound effects (WAVE) of the program folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace media {

extern const char* const kTuneFiles[14];
extern const char* const kSoundFiles[12];

bool writeAudio(const std::string& midiDir, std::string& error);

}  // namespace media
