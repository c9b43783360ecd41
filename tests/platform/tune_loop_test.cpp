// A tune that ends is played again from its start at once.  The real backend
// plays it (FluidSynth into the mixer), SDL's disk audio driver writes what the
// device would sound at the device's own pace, and the game's play step starts
// the tune again from the done event.  The loop point is measured in the
// written samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/music.h"
#include "platform/platform.h"
#include "platform/sdl/sdl.h"

namespace {

constexpr int kRate = 44100;  // what the backend opens the device with: 16-bit stereo
constexpr int kTpq = 480;     // ticks per quarter note, at the standard 120 beats a minute

void vlq(std::vector<std::uint8_t>& o, std::uint32_t v) {
    std::uint8_t b[5];
    int n = 0;
    b[n++] = std::uint8_t(v & 0x7F);
    while (v >>= 7) b[n++] = std::uint8_t(0x80 | (v & 0x7F));
    while (n) o.push_back(b[--n]);
}

// A one-second tune: a loud piano chord struck on the first beat and held to
// the end of the track; its release rings on after the note-offs.
std::vector<std::uint8_t> onesecondtune() {
    struct E {
        std::uint32_t tick;
        std::vector<std::uint8_t> bytes;
    };
    const std::uint32_t end = 2 * kTpq;  // two beats: 1.0 s
    std::vector<E> ev = {{0, {0xC0, 0}}};
    for (int key : {60, 64, 67, 72}) {
        ev.push_back({0, {0x90, std::uint8_t(key), 127}});
        ev.push_back({end, {0x80, std::uint8_t(key), 64}});
    }
    std::stable_sort(ev.begin(), ev.end(), [](const E& a, const E& b) { return a.tick < b.tick; });
    std::vector<std::uint8_t> track;
    std::uint32_t last = 0;
    for (const E& e : ev) {
        vlq(track, e.tick - last);
        last = e.tick;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    vlq(track, end - last);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};  // format 0, one track
    f.insert(f.end(), {std::uint8_t(kTpq >> 8), std::uint8_t(kTpq & 255), 'M', 'T', 'r', 'k'});
    for (int s = 24; s >= 0; s -= 8) f.push_back(std::uint8_t(track.size() >> s));
    f.insert(f.end(), track.begin(), track.end());
    return f;
}

struct Player : platform::Form {
    std::string tune;
    platform::MediaControl* mm = nullptr;
    int ends = 0;
    Player() : Form("testmain", 100, 100) {
        mm = &addmedia("MMControl1");
        // Without a sound device nothing plays and no done event comes.
        platform::Timer& giveup = addtimer("Timer1");
        giveup.Interval(20000);
        giveup.Tick = [this](int) { Unload(); };
        // As the game's screens loop their tunes: the done event runs the play
        // step on the same file.  After the second end the program closes.
        mm->Done = [this](int, int) {
            if (++ends < 2) data::playstep(*mm, tune);
            else Unload();
        };
    }
    void Form_Load() override { data::playstep(*mm, tune); }
};

TEST(TuneLoop, ATuneThatEndsStartsAgainAtOnce) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("tuneloop" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto tune = dir / "loop.mid", raw = dir / "out.raw";
    {
        std::vector<std::uint8_t> bytes = onesecondtune();
        std::ofstream(tune, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::filesystem::remove(raw);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
        platform::Application app(platform::makesdlbackend());
        auto p = std::make_unique<Player>();
        p->tune = tune.string();
        app.dispatch(nullptr, [&] { app.show(std::move(p)); });
        app.run();
    }  // the device closes with the backend: the file is complete
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove_all(dir);
    ASSERT_GT(bytes.size(), std::size_t(kRate) * 4 * 2) << "no sound was written (SDL_AUDIODRIVER=disk)";
    // Each frame as the louder of its two channels.
    std::vector<int> level(bytes.size() / 4);
    for (std::size_t i = 0; i < level.size(); ++i) {
        std::int16_t l = 0, r = 0;
        std::memcpy(&l, bytes.data() + i * 4, 2);
        std::memcpy(&r, bytes.data() + i * 4 + 2, 2);
        level[i] = std::max(std::abs(int(l)), std::abs(int(r)));
    }
    // The stroke that opens each play is the loudest sound of the tune.
    const int peak = *std::max_element(level.begin(), level.end());
    auto onset = [&](std::size_t from) {
        for (std::size_t i = from; i < level.size(); ++i)
            if (level[i] * 2 >= peak) return i;
        return level.size();
    };
    const std::size_t first = onset(0);
    const std::size_t second = onset(first + kRate / 2);
    ASSERT_LT(second, level.size()) << "the tune did not start again";
    const std::size_t end = first + kRate;  // the first play's end of track, at its stroke's point
    // Silence: the longest run of whole milliseconds under -60 dB in the
    // loop's second half, up to the new start.
    constexpr std::size_t ms = kRate / 1000;
    std::size_t silence = 0, run = 0;
    for (std::size_t i = first + kRate / 2; i + ms <= second; i += ms) {
        run = *std::max_element(level.begin() + std::ptrdiff_t(i), level.begin() + std::ptrdiff_t(i + ms)) <= 32
                  ? run + 1
                  : 0;
        silence = std::max(silence, run);
    }
    const double late = (double(second) - double(end)) * 1000.0 / kRate;
    std::printf("the tune starts again %.1f ms after its end, after %zu ms of silence\n", late, silence);
    EXPECT_GE(late, -2.0) << "the tune was cut short";
    EXPECT_LE(late, 50.0);
    EXPECT_LE(silence, 50u);
}

}  // namespace
