#include "platform/sdl/sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/font.h"
#include "platform/form.h"

namespace platform {

namespace {

const char* const SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Plays in progress, read by the mixer's callbacks on the audio thread.
std::atomic<std::uint64_t> musicplay{0};
// Indexed by mixer channel. initaudio allocates exactly as many channels as there are slots here,
// and 0 marks a slot with nothing to report.
std::array<std::atomic<std::uint64_t>, 32> channelplay{};
// The SDL event type that carries ended plays. It stays 0 until the Sdl constructor registers it,
// and SDL_RegisterEvents gives Uint32(-1) when no type is left.
Uint32 audioevent = 0;

// Runs on the audio thread as well as the game's, so it does no more than queue an event; app_ is
// called later, from handle(). Id 0 means the play was silenced or already reported.
void pushended(std::uint64_t id) {
    if (!id || audioevent == 0 || audioevent == Uint32(-1)) return;
    SDL_Event e{};
    e.type = audioevent;
    // The id travels inside the pointer value itself and handle() casts it back, so there is
    // nothing to allocate or free.
    e.user.data1 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    SDL_PushEvent(&e);
}
// The exchange takes the id out in one step, so a play is reported once even if another thread
// clears it at the same moment.
void musicfinished() { pushended(musicplay.exchange(0)); }

// The MIDI tunes: one synthesiser with the sound font loaded once for the
// program's life, fed into the mixer's music stream.  Each play has a player
// of its own on a freshly reset synthesiser, as a tune loaded anew would, at
// the full gain the mixer gives a tune.
class Midi {
public:
    // After Mix_OpenAudio; false when the sound font cannot be loaded.
    bool open() {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        // mix() writes native 16-bit samples straight into the stream, so any other device format
        // is refused before anything is created.
        if (!Mix_QuerySpec(&freq, &format, &channels) || format != AUDIO_S16SYS) return false;
        channels_ = channels;
        settings_ = new_fluid_settings();
        if (!settings_) return false;
        // The synthesiser must render at the rate the device really runs at, or tunes would come
        // out at the wrong pitch and speed.
        fluid_settings_setnum(settings_, "synth.sample-rate", double(freq));
        synth_ = new_fluid_synth(settings_);
        if (!synth_ || fluid_synth_sfload(synth_, SoundFont, 1) == FLUID_FAILED) {
            // close() copes with a half-built state, so it also serves when the synthesiser was
            // made but the font failed to load. ready() then stays false.
            close();
            return false;
        }
        fluid_synth_set_gain(synth_, 1.2f);  // what the mixer gives a tune at full volume
        return true;
    }

    void close() {
        // The player goes first because it is attached to the synthesiser, and the synthesiser
        // goes before the settings it was built from. Clearing the pointers afterwards makes a
        // second close() harmless.
        stop();
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
        synth_ = nullptr;
        settings_ = nullptr;
    }

    bool ready() const { return synth_ != nullptr; }

    // Starts a tune from its start in place of any other (which ends without
    // a report: the caller reports it).
    bool play(const std::shared_ptr<const std::vector<char>>& tune) {
        // The mixer holds the audio lock around mix(): never ask for it under m_.
        Mix_HookMusic(&Midi::mix, this);
        // Held for the whole change of tune: mix() either ran before it or waits until the new
        // player is complete. The hook is already in place by now, and mix() writes nothing while
        // playing_ is false.
        std::lock_guard lock(m_);
        dropplayer();
        // Silences notes still sounding and resets the controllers, so nothing of the previous
        // tune leaks into this one. The sound font stays loaded.
        fluid_synth_system_reset(synth_);
        player_ = new_fluid_player(synth_);
        if (!player_ || fluid_player_add_mem(player_, tune->data(), tune->size()) != FLUID_OK) {
            dropplayer();
            return false;
        }
        // One pass through the tune. With endless looping the status would never leave
        // FLUID_PLAYER_PLAYING and mix() could not report an end.
        fluid_player_set_loop(player_, 1);
        if (fluid_player_play(player_) != FLUID_OK) {
            dropplayer();
            return false;
        }
        playing_ = true;
        return true;
    }

    // Ends the tune now, without a report.
    void stop() {
        // mix() holds the same lock for its whole run, so once this returns the audio thread is no
        // longer using the player.
        std::lock_guard lock(m_);
        dropplayer();
    }

    // Gives the mixer's music stream back (for a tune of another kind).
    void release() {
        // stop() has let go of m_ before the hook is removed, so the audio lock is not requested
        // while m_ is held.
        stop();
        Mix_HookMusic(nullptr, nullptr);
    }

private:
    // On the audio thread: the tune's samples over the stream (silence when
    // none plays).  The end of the tune is its end of track: it is reported
    // then, once, and the notes still sounding ring on until the next play
    // or stop replaces them.  (The player itself calls a tune done only when
    // the last of those has died away, seconds later.)
    static void mix(void* self, Uint8* stream, int len) {
        auto& m = *static_cast<Midi*>(self);
        std::lock_guard lock(m.m_);
        if (!m.player_) return;
        const int frames = len / int(sizeof(Sint16)) / m.channels_;
        auto* out = reinterpret_cast<Sint16*>(stream);
        // The player steps at the synthesiser's blocks: the end is looked for
        // after each, so that it is reported within a block of its time.
        for (int done = 0; done < frames;) {
            const int n = m.playing_ ? std::min(frames - done, Block) : frames - done;
            m.render(out + std::ptrdiff_t(done) * m.channels_, n);
            done += n;
            if (m.playing_ && m.ended()) {
                m.playing_ = false;
                musicfinished();
            }
        }
    }

    // Whether the tune has reached its end of track (or the player stopped).
    bool ended() const {
        if (fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return true;
        // Until its first step the player has read no track: no length yet.
        const int total = fluid_player_get_total_ticks(player_);
        return total > 0 && fluid_player_get_current_tick(player_) >= total;
    }

    // Synthesises frames into the stream's layout.
    void render(Sint16* out, int frames) {
        if (channels_ == 2) {
            fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2);
            return;
        }
        buffer_.resize(std::size_t(frames) * 2);
        fluid_synth_write_s16(synth_, frames, buffer_.data(), 0, 2, buffer_.data(), 1, 2);
        for (int i = 0; i < frames; ++i) {
            Sint16 l = buffer_[std::size_t(i) * 2], r = buffer_[std::size_t(i) * 2 + 1];
            Sint16* f = out + std::ptrdiff_t(i) * channels_;
            if (channels_ == 1) {
                f[0] = Sint16((int(l) + int(r)) / 2);
            } else {
                f[0] = l;
                f[1] = r;
            }
        }
    }

    // The caller must hold m_. It may be called with no player, which lets play() use it both to
    // clear the way and to clean up after a failure.
    void dropplayer() {
        if (player_) {
            fluid_player_stop(player_);
            delete_fluid_player(player_);
            player_ = nullptr;
        }
        playing_ = false;
    }

    static constexpr int Block = 64;  // the synthesiser's block, in frames

    std::mutex m_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    bool playing_ = false;  // the tune has not reached its end yet
    int channels_ = 2;
    std::vector<Sint16> buffer_;
};
void channelfinished(int ch) {
    // Also runs when a channel is halted by the game. Code that wants no report zeroes the slot
    // first, and the exchange then yields 0, which pushended drops.
    if (ch >= 0 && ch < int(channelplay.size())) pushended(channelplay[std::size_t(ch)].exchange(0));
}

// SDL keys to the desktop's virtual key codes.
int keycode(SDL_Keycode k) {
    // Letters give the upper-case code whatever the shift state: SDLK_c gives 'A' + 2 = 67. The
    // typed character arrives separately as text input.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    // Keypad 5 gives 97 + 4 = 101. SDL places keypad 0 after keypad 9, not before 1, so it needs a
    // case of its own below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
    switch (k) {
        case SDLK_KP_0: return 96;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return 17;
        case SDLK_LALT:
        case SDLK_RALT: return 18;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_COMMA: return 188;
        // 0 means no code, and handle() then sends no keydown for the key.
        default: return 0;
    }
}

// ALSA writes its own lines to standard error while it looks for a sound
// device; without one the game says so itself ("brimlock: no sound").  The
// library SDL loads is the one opened here, so its error handler is the one
// set here.  Without the library there is nothing to quiet.
void quietalsa(const char*, int, const char*, int, const char*, ...) {}

// Must run before SDL opens its audio subsystem, since that is when devices are probed and the
// messages would appear.
void quietsoundlibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return;
    auto set = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
    if (set) set(quietalsa);
    // The library stays loaded for the run: SDL uses it.
}

// The video drivers that show nothing on a screen.
bool offscreen(const char* driver) {
    // A null name, which SDL gives when no driver is running, counts as not off-screen.
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether the user chose the video driver (SDL_VIDEODRIVER).
bool driverchosen() {
    const char* v = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as no choice.
    return v && *v;
}

// The video drivers worth trying when the user chose none: every one SDL has
// but the off-screen ones, and Wayland only where a compositor can be (its
// probe without one prints a warning of its own).
std::string screendrivers() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool maywayland = (runtime && *runtime) || (wayland && *wayland);
    std::string list;
    // Keeps SDL's own order of preference, since SDL tries a comma-separated list from left to
    // right. With x11, wayland, offscreen and dummy built in and neither variable set, the result
    // is "x11".
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* d = SDL_GetVideoDriver(i);
        if (!d || offscreen(d) || (!maywayland && std::strcmp(d, "wayland") == 0)) continue;
        if (!list.empty()) list += ',';
        list += d;
    }
    return list;
}

// Why no screen could be opened, by the displays the environment names.
std::string displaynames() {
    std::string named;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        // The separator goes in before every name but the first, giving for example "DISPLAY=:0,
        // WAYLAND_DISPLAY=wayland-0".
        named += named.empty() ? "" : ", ";
        named += std::string(name) + "=" + v;
    }
    if (named.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set (the game needs an X11 or Wayland desktop)";
    return "cannot open " + named;
}

// The game needs a screen: without one it would run with no window at all.
[[noreturn]] void nodisplay(const std::string& why) {
    std::fprintf(stderr, "brimlock: no display: %s\n", why.c_str());
    std::fflush(stderr);
    // std::exit unwinds no stack, so SDL is shut down by hand. SDL_Quit may be called even when
    // SDL_Init failed.
    SDL_Quit();
    std::exit(1);
}

class Sdl : public Backend {
public:
    Sdl() {
        // SDL would otherwise turn an interrupt into an SDL_QUIT event, which handle() does not
        // act on, and Ctrl+C in a terminal would do nothing.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The windows show software-drawn canvases: their surfaces need no
        // OpenGL context (which alone would take tens of megabytes).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const bool chosen = driverchosen();
        // Hints about the driver have to be set before SDL_Init, which picks it.
        if (!chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, screendrivers().c_str());
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
            // If the user named a driver, SDL's own message says best why it failed; otherwise the
            // display variables are the more useful clue.
            if (chosen) nodisplay(SDL_GetError());
            nodisplay(displaynames());
        }
        // SDL can start successfully on a driver that shows nothing. That is accepted when the
        // user asked for it, and refused here when it was merely what was left.
        if (!chosen && offscreen(SDL_GetCurrentVideoDriver()))
            nodisplay(std::string("only the off-screen video driver ") + SDL_GetCurrentVideoDriver() + " is there");
        audioevent = SDL_RegisterEvents(1);
        // Without this SDL need not send SDL_TEXTINPUT, the source of app_->textinput.
        SDL_StartTextInput();
    }

    ~Sdl() override {
        // Devices go while the mixer is still open, because freeing them halts and releases mixer
        // objects.
        for (auto& [h, d] : devices_) freedevice(d);
        devices_.clear();
        if (audio_) {
            // The hook is removed before the synthesiser is deleted, so no callback can reach a
            // dead one.
            Mix_HookMusic(nullptr, nullptr);
            midi_.close();
            Mix_HookMusicFinished(nullptr);
            Mix_ChannelFinished(nullptr);
            Mix_CloseAudio();
            Mix_Quit();
        }
        for (auto& [f, w] : windows_) SDL_DestroyWindow(w);
        SDL_Quit();
    }

    std::uint64_t now() override { return SDL_GetTicks64(); }

    void updatewindow(Form& f, Form* modalfor) override {
        SDL_Window* w = windowof(f);
        // A hidden form keeps its window for the next time it is shown, and a form that was never
        // visible gets none.
        if (!f.Visible()) {
            if (w) SDL_HideWindow(w);
            return;
        }
        if (!w) {
            // Created hidden so that the modal parent below is set before the window first
            // appears.
            w = SDL_CreateWindow(f.Caption().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, f.ClientWidth(),
                                 f.ClientHeight(), SDL_WINDOW_HIDDEN);
            if (!w) {
                std::fprintf(stderr, "brimlock: window: %s\n", SDL_GetError());
                return;
            }
            windows_[&f] = w;
            // windows_ and f.window are set together here and cleared together in closewindow;
            // keep the two in step.
            f.window = w;
        } else {
            SDL_SetWindowTitle(w, f.Caption().c_str());
            int cw = 0, ch = 0;
            SDL_GetWindowSize(w, &cw, &ch);
            // A resize is requested just when the size differs, so updating a caption alone leaves
            // the window surface valid.
            if (cw != f.ClientWidth() || ch != f.ClientHeight())
                SDL_SetWindowSize(w, f.ClientWidth(), f.ClientHeight());
        }
        if (modalfor)
            if (SDL_Window* p = windowof(*modalfor)) SDL_SetWindowModalFor(w, p);
        SDL_ShowWindow(w);
        SDL_RaiseWindow(w);
        f.touch();
    }

    void closewindow(Form& f) override {
        auto it = windows_.find(&f);
        if (it == windows_.end()) return;
        SDL_DestroyWindow(it->second);
        windows_.erase(it);
        f.window = nullptr;
    }

    bool presents() const override { return true; }
    bool realclock() const override { return true; }

    void present(Form& f, const Bitmap& image) override {
        SDL_Window* w = windowof(f);
        if (!w || image.empty()) return;
        // Fetched again for each frame, because SDL invalidates the window surface when the window
        // is resized.
        SDL_Surface* dst = SDL_GetWindowSurface(w);
        if (!dst) return;
        // Wraps the image's own pixels without copying them, so the image must outlive src. The
        // const_cast is there for SDL's signature; the pixels are merely read. A row is width * 4
        // bytes with no padding.
        SDL_Surface* src =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels().data()), image.width(), image.height(),
                                               32, image.width() * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!src) return;
        // A surface with an alpha channel blends by default; with blending off the pixels are
        // copied as they are.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        SDL_FreeSurface(src);
        SDL_UpdateWindowSurface(w);
    }

    void waitevents(std::optional<std::uint64_t> until) override {
        // The wait is never longer than 100 ms. A deadline 40 ms away gives 40, one 5000 ms away
        // gives 100, and one already past gives 0, which just looks at the queue.
        int timeout = 100;
        if (until) {
            std::uint64_t t = now();
            timeout = *until <= t ? 0 : int(std::min<std::uint64_t>(*until - t, 100));
        }
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, timeout)) {
            handle(e);
            // The first event ended the wait; whatever else is queued is handled in the same
            // round.
            pollevents();
        }
    }

    // Checks ended() before each event, so once a handler ends the application the remaining
    // events stay unread.
    void pollevents() override {
        SDL_Event e;
        while (!app_->ended() && SDL_PollEvent(&e)) handle(e);
    }

    // Returns a new handle, or 0 when there is no audio or the file cannot be loaded. On success
    // exactly one of tune, music and chunk is set, and the other audio methods choose their path
    // by that.
    int audioopen(const std::filesystem::path& file) override {
        if (!initaudio()) return 0;
        std::string ext = file.extension().string();
        for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
        Device d;
        bool midi = ext == ".mid" || ext == ".midi" || ext == ".rmi";
        // With the synthesiser ready a MIDI file is kept as bytes for midi_; without it the
        // mixer's own MIDI support takes over.
        if (midi && midi_.ready()) d.tune = loadtune(file);
        else if (midi) d.music = Mix_LoadMUS(file.string().c_str());
        // Also reached by a file with a MIDI extension that turned out not to be one.
        if (!d.tune && !d.music) d.chunk = Mix_LoadWAV(file.string().c_str());
        // Last resort for other files: a format that does not load as a sound may still stream as
        // music.
        if (!d.tune && !d.chunk && !d.music && !midi) d.music = Mix_LoadMUS(file.string().c_str());
        if (!d.tune && !d.chunk && !d.music) return 0;
        int h = nexthandle_++;
        devices_[h] = d;
        return h;
    }

    void audioplay(int handle, std::uint64_t playid) override {
        auto it = devices_.find(handle);
        if (it == devices_.end()) return;
        Device& d = it->second;
        // The exchange below empties musicplay before anything is halted. Mix_HaltMusic runs
        // musicfinished, which then finds 0, so the old play is reported once, directly by this
        // method.
        if (d.music || d.tune) {
            // One tune at a time: a tune still playing for another device ends.
            std::uint64_t old = musicplay.exchange(0);
            if (Mix_PlayingMusic()) Mix_HaltMusic();
            midi_.stop();
            if (old) app_->audioended(old);
            musicowner_ = handle;
            // Stored before the tune starts, because a very short one could end on the audio
            // thread before play() has returned.
            musicplay = playid;
            bool started = false;
            if (d.tune) {
                started = midi_.play(d.tune);
            } else {
                // While the hook is installed the mixer calls mix() instead of playing its own
                // music, so it has to go first.
                midi_.release();
                started = Mix_PlayMusic(d.music, 0) == 0;
            }
            if (!started) {
                // A failed start still counts as an ended play. The id is cleared and then queued,
                // so the caller hears of it once, after this method has returned.
                musicplay = 0;
                pushended(playid);
            }
        } else {
            // -1 asks for any free channel. When all are busy the result is -1 and the play is
            // reported as ended at once.
            int ch = Mix_PlayChannel(-1, d.chunk, 0);
            if (ch < 0 || ch >= int(channelplay.size())) {
                pushended(playid);
                return;
            }
            d.channel = ch;
            channelplay[std::size_t(ch)] = playid;
        }
    }

    void audiostop(int handle) override {
        auto it = devices_.find(handle);
        if (it == devices_.end()) return;
        Device& d = it->second;
        // Another device may have taken over the music since, and its tune must not be cut off by
        // this one.
        if ((d.music || d.tune) && musicowner_ == handle) {
            // Cleared before halting: Mix_HaltMusic calls musicfinished, which would otherwise
            // report this stop.
            musicplay = 0;
            if (d.tune) midi_.stop();
            else Mix_HaltMusic();
            musicowner_ = 0;
        }
        if (d.chunk && d.channel >= 0) {
            channelplay[std::size_t(d.channel)] = 0;
            if (Mix_GetChunk(d.channel) == d.chunk) Mix_HaltChannel(d.channel);
            d.channel = -1;
        }
    }

    void audioclose(int handle) override {
        auto it = devices_.find(handle);
        if (it == devices_.end()) return;
        // Ends a play that is still running without a report, before its data is freed.
        audiostop(handle);
        freedevice(it->second);
        devices_.erase(it);
    }

    // The message window, drawn with the game's own fonts (the stock box of
    // some desktops cannot show Japanese): the text, an OK button; Enter,
    // Escape, Space, the button or the close box dismiss it.
    void showerror(const std::string& title, const std::string& text) override {
        Font f{"ＭＳ Ｐゴシック", 9, false};
        std::vector<std::string> lines = wraptext(f, text, 560);
        int lh = textheight(f), tw = 0;
        for (const auto& l : lines) tw = std::max(tw, textwidth(f, l));
        int w = std::max(200, tw + 48), h = 24 + lh * int(lines.size()) + 24 + 24 + 16;
        Bitmap img(w, h, topixel(0xC0C0C0));
        int y = 24;
        for (const auto& l : lines) {
            drawtext(img, 24, y, l, f, 0, 0, 0, w - 1, h - 1);
            y += lh;
        }
        // In that example the button's top is 124 - 24 - 14 = 86, which is 26 below the end of the
        // text at 60.
        int bw = 76, bh = 24, bx = (w - bw) / 2, by = h - bh - 14;
        // White along the top and left, black and grey along the bottom and right, make the button
        // look raised. fillrect includes both corners, hence the - 1 in each far edge.
        img.fillrect(bx, by, bx + bw - 1, by, topixel(0xFFFFFF));
        img.fillrect(bx, by, bx, by + bh - 1, topixel(0xFFFFFF));
        img.fillrect(bx, by + bh - 1, bx + bw - 1, by + bh - 1, topixel(0));
        img.fillrect(bx + bw - 1, by, bx + bw - 1, by + bh - 1, topixel(0));
        img.fillrect(bx + 1, by + bh - 2, bx + bw - 2, by + bh - 2, topixel(0x808080));
        img.fillrect(bx + bw - 2, by + 1, bx + bw - 2, by + bh - 2, topixel(0x808080));
        drawtext(img, bx + (bw - textwidth(f, "OK")) / 2, by + (bh - lh) / 2, "OK", f, 0, 0, 0, w - 1, h - 1);
        SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
        if (!win) {
            // Without a window of its own the text still reaches the user through SDL's stock box.
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
            return;
        }
        Uint32 id = SDL_GetWindowID(win);
        // The picture is composed once above; each repaint just copies img to the window.
        auto draw = [&] {
            if (SDL_Surface* dst = SDL_GetWindowSurface(win)) {
                SDL_Surface* src =
                    SDL_CreateRGBSurfaceWithFormatFrom(img.pixels().data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
                if (src) {
                    SDL_BlitSurface(src, nullptr, dst, nullptr);
                    SDL_FreeSurface(src);
                }
                SDL_UpdateWindowSurface(win);
            }
        };
        draw();
        SDL_RaiseWindow(win);
        // Takes events from the queue itself rather than through handle(), so forms receive no
        // input until the box is dismissed.
        for (bool open = true; open;) {
            SDL_Event e;
            if (!SDL_WaitEventTimeout(&e, 200)) {
                // Repaints after 200 ms without events, so the box recovers even if no expose
                // event came.
                draw();
                continue;
            }
            switch (e.type) {
                case SDL_QUIT: open = false; break;
                case SDL_WINDOWEVENT:
                    if (e.window.windowID == id && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                    if (e.window.windowID == id && e.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.windowID == id && e.button.x >= bx && e.button.x < bx + bw && e.button.y >= by &&
                        e.button.y < by + bh)
                        open = false;
                    break;
                case SDL_KEYDOWN:
                    if (e.key.windowID == id && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_ESCAPE ||
                                                 e.key.keysym.sym == SDLK_SPACE || e.key.keysym.sym == SDLK_KP_ENTER))
                        open = false;
                    break;
                default: break;
            }
        }
        SDL_DestroyWindow(win);
    }

private:
    // Holds raw mixer pointers and frees nothing itself; freedevice does that. channel is the
    // mixer channel last used by chunk, or -1.
    struct Device {
        std::shared_ptr<const std::vector<char>> tune;  // a MIDI file, played by midi_
        Mix_Music* music = nullptr;
        Mix_Chunk* chunk = nullptr;
        int channel = -1;
    };

    SDL_Window* windowof(const Form& f) const {
        auto it = windows_.find(const_cast<Form*>(&f));
        return it == windows_.end() ? nullptr : it->second;
    }

    // Null for a window that belongs to no form, such as the message box, or that no longer
    // exists. handle() then ignores the event.
    Form* formof(Uint32 windowid) const {
        SDL_Window* w = SDL_GetWindowFromID(windowid);
        for (const auto& [f, win] : windows_)
            if (win == w) return f;
        return nullptr;
    }

    bool initaudio() {
        // Setup is tried once. A failure is remembered, so later calls return false without
        // probing the devices or printing the message again.
        if (audiotried_) return audio_;
        audiotried_ = true;
        quietsoundlibrary();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_MID);
        Mix_SetSoundFonts(SoundFont);
        // 1024 frames at 44100 Hz are about 23 ms of sound in each callback.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            std::fprintf(stderr, "brimlock: no sound: %s\n", Mix_GetError());
            return false;
        }
        Mix_AllocateChannels(int(channelplay.size()));
        // Not fatal: audio stays on and audioopen hands MIDI files to the mixer.
        if (!midi_.open()) std::fprintf(stderr, "brimlock: tunes through the mixer: no sound font %s\n", SoundFont);
        // Called by the mixer for music it plays itself. For tunes from midi_, mix() calls the
        // same function.
        Mix_HookMusicFinished(musicfinished);
        Mix_ChannelFinished(channelfinished);
        audio_ = true;
        return true;
    }

    // Stops the sound if this device is the one playing, then frees the data, since the mixer must
    // not be left reading freed memory. d has to be an element of devices_, as ownership is
    // settled by comparing addresses.
    void freedevice(Device& d) {
        if (d.tune) {
            // count() comes first because operator[] would insert an empty device for a missing
            // handle, and the destructor runs this while looping over the map.
            if (musicowner_ && devices_.count(musicowner_) && &devices_[musicowner_] == &d) {
                musicplay = 0;
                midi_.stop();
                musicowner_ = 0;
            }
            d.tune.reset();
        }
        if (d.music) {
            if (musicowner_ && devices_.count(musicowner_) && &devices_[musicowner_] == &d) {
                musicplay = 0;
                Mix_HaltMusic();
                musicowner_ = 0;
            }
            Mix_FreeMusic(d.music);
            d.music = nullptr;
        }
        if (d.chunk) {
            // The channel may have passed to another device's sound since, so it is halted just
            // when it still holds this chunk.
            if (d.channel >= 0 && Mix_GetChunk(d.channel) == d.chunk) {
                channelplay[std::size_t(d.channel)] = 0;
                Mix_HaltChannel(d.channel);
            }
            Mix_FreeChunk(d.chunk);
            d.chunk = nullptr;
        }
    }

    void handle(const SDL_Event& e) {
        if (e.type == audioevent) {
            app_->audioended(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(e.user.data1)));
            return;
        }
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    if (Form* f = formof(e.button.windowID))
                        app_->mousedown(*f, e.button.x, e.button.y, (e.button.clicks % 2 == 0) ? 2 : 1);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    if (Form* f = formof(e.button.windowID)) app_->mouseup(*f, e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.state & SDL_BUTTON_LMASK)
                    if (Form* f = formof(e.motion.windowID)) app_->mousemove(*f, e.motion.x, e.motion.y);
                break;
            case SDL_KEYDOWN:
                if (Form* f = formof(e.key.windowID)) {
                    int code = keycode(e.key.keysym.sym);
                    int shift = ((e.key.keysym.mod & KMOD_SHIFT) ? 1 : 0) | ((e.key.keysym.mod & KMOD_CTRL) ? 2 : 0) |
                                ((e.key.keysym.mod & KMOD_ALT) ? 4 : 0);
                    if (code) app_->keydown(*f, code, shift);
                    // Keys that type a control character.
                    if (code == 8 || code == 13 || code == 27) app_->keypress(*f, code);
                }
                break;
            case SDL_TEXTINPUT:
                if (Form* f = formof(e.text.windowID)) app_->textinput(*f, e.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (Form* f = formof(e.window.windowID)) {
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) app_->closebox(*f);
                    else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                        app_->present(*f);
                }
                break;
            default: break;
        }
    }

    // A MIDI file's bytes (a tune is opened again for each play: the file is
    // read each time, the sound font never again); null when it is no MIDI file.
    static std::shared_ptr<const std::vector<char>> loadtune(const std::filesystem::path& file) {
        if (!fluid_is_midifile(file.string().c_str())) return nullptr;
        std::ifstream in(file, std::ios::binary);
        auto bytes =
            std::make_shared<std::vector<char>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The iterators read the stream's buffer directly and leave its state alone, so what this
        // catches is a file that could not be opened.
        if (!in.good() && !in.eof()) return nullptr;
        return bytes;
    }

    Midi midi_;
    std::map<Form*, SDL_Window*> windows_;
    // A std::map keeps its elements in place, which the address comparison in freedevice depends
    // on.
    std::map<int, Device> devices_;
    int nexthandle_ = 1;
    // Handle of the device that last started music or a tune, 0 when there is none.
    int musicowner_ = 0;
    bool audio_ = false;
    bool audiotried_ = false;
};

}  // namespace

std::unique_ptr<Backend> makesdlbackend() { return std::make_unique<Sdl>(); }

}  // namespace platform
