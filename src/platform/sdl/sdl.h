// The real backend: SDL2 windows, mouse and keyboard, SDL_mixer audio.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace platform {

// One real window per visible form; WAVE sounds and MIDI tunes (FluidSynth
// with the General MIDI sound font).  Without an audio device nothing plays.
std::unique_ptr<Backend> makesdlbackend();

}  // namespace platform
