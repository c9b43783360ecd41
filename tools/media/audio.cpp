// Tunes and sound effects of the game, composed and synthesised here.
//
// Tunes: each is a key, a tempo, a style and sixteen bars of chords; the melody
// is grown from a two-bar motif that is repeated and varied over the chords,
// with bass, accompaniment, a pad and drums by style. Written as Standard MIDI
// files of format 1 (a tempo track and one track per part).
//
// Sounds: short synthesised effects, 16-bit mono PCM at 22050 Hz.
#include "audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "raster.h"  // Prng

namespace media {

// The same names, in the same order, as the file fields of kTunes. writeAudio walks kTunes and not
// this list, so a tune that is added or renamed has to change in both places.
const char* const kTuneFiles[14] = {"sound01.mid", "sound02.mid", "sound03.mid", "sound08.mid", "sound09.mid",
                                    "sound11.mid", "sound12.mid", "sound13.mid", "sound14.mid", "sound15.mid",
                                    "sound16.mid", "sound17.mid", "sound18.mid", "sound19.mid"};
// writeAudio renders exactly these names. Each name both selects a branch in synth and seeds its
// noise, so renaming an effect alters its sound as well as its file.
const char* const kSoundFiles[12] = {"battle.wav", "attack.wav",  "death.wav",   "magic.wav",
                                     "tefuda.wav", "crystal.wav", "ability.wav", "click.wav",
                                     "cancel.wav", "beep.wav",    "soubi.wav",   "item.wav"};

namespace {

// ================= Standard MIDI files =================

constexpr int kTpq = 480;  // ticks per quarter note
// 1920 ticks. The bar length is fixed at four quarters, which the melody code relies on when it
// counts eight eighths to a bar.
constexpr int kBar = kTpq * 4;

// One MIDI message at an absolute tick. The bytes hold the message without its delta time, which
// only chunk can work out once the events are sorted.
struct Event {
    uint32_t tick;
    // Offs come first so that a key struck again at the tick where it ends is not silenced at
    // once. In the calm arpeggio a chord note runs from tick 240 to 720 and the same key starts
    // anew at 720.
    int order;  // at one tick: note offs first, then controls, then note ons
    std::vector<uint8_t> bytes;
};

// Collects the events of one part in whatever order they are composed. Nothing is encoded until
// chunk runs, so bass, drums and overlapping notes can be added bar by bar without regard to time
// order.
class TrackBuilder {
public:
    std::string name;
    std::vector<Event> events;
    void meta(uint32_t tick, uint8_t type, std::vector<uint8_t> data) {
        std::vector<uint8_t> b{0xFF, type};
        vlq(b, uint32_t(data.size()));
        b.insert(b.end(), data.begin(), data.end());
        events.push_back({tick, 1, b});
    }
    // The channel is merged into the low four bits of the status byte, so it must be 0 to 15; a
    // larger value would change the kind of message.
    void program(uint32_t tick, int ch, int prog) { events.push_back({tick, 1, {uint8_t(0xC0 | ch), uint8_t(prog)}}); }
    void control(uint32_t tick, int ch, int cc, int v) {
        events.push_back({tick, 1, {uint8_t(0xB0 | ch), uint8_t(cc), uint8_t(std::clamp(v, 0, 127))}});
    }
    // Queues the on and off together, so no note is left hanging. Keys outside MIDI's range are
    // dropped, not clamped to a wrong pitch. A zero length would sort the off before its own on,
    // and velocity is at least 1 because a note on with velocity 0 means note off.
    void note(uint32_t tick, uint32_t len, int ch, int key, int vel) {
        if (key < 0 || key > 127 || len == 0) return;
        events.push_back({tick, 2, {uint8_t(0x90 | ch), uint8_t(key), uint8_t(std::clamp(vel, 1, 127))}});
        events.push_back({tick + len, 0, {uint8_t(0x80 | ch), uint8_t(key), 64}});
    }
    // Variable-length number: seven bits per byte, highest group first, with the top bit set on
    // all but the last byte. The groups are gathered lowest first and then emitted backwards, so
    // 480 becomes 0x83 0x60. Five groups hold 32 bits.
    static void vlq(std::vector<uint8_t>& o, uint32_t v) {
        uint8_t buf[5];
        int n = 0;
        buf[n++] = uint8_t(v & 0x7F);
        while (v >>= 7) buf[n++] = uint8_t(0x80 | (v & 0x7F));
        while (n) o.push_back(buf[--n]);
    }
    // Sorts a copy, so the builder keeps its events as they were added and can be encoded again.
    std::vector<uint8_t> chunk(uint32_t endTick) {
        std::vector<Event> ev = events;
        // The sort must be stable: events equal in tick and order, such as a program change and
        // the controls after it, keep the sequence in which they were added.
        std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<uint8_t> data;
        uint32_t last = 0;
        // The name goes in ahead of the sorted events with a delta of 0, so last rightly stays at
        // 0.
        if (!name.empty()) {
            data.push_back(0);
            data.push_back(0xFF);
            data.push_back(0x03);
            vlq(data, uint32_t(name.size()));
            data.insert(data.end(), name.begin(), name.end());
        }
        for (const Event& e : ev) {
            // Events beyond the end are pulled back to it. Without this the closing delta, endTick
            // - last, would wrap round to a huge unsigned number.
            uint32_t t = std::min(e.tick, endTick);
            vlq(data, t - last);
            last = t;
            data.insert(data.end(), e.bytes.begin(), e.bytes.end());
        }
        // The end marker carries the remaining time, so the tracks all end at the same tick even
        // when a part falls silent earlier.
        vlq(data, endTick - last);
        data.push_back(0xFF);
        data.push_back(0x2F);
        data.push_back(0x00);
        std::vector<uint8_t> out{'M', 'T', 'r', 'k'};
        uint32_t n = uint32_t(data.size());
        // The length is big-endian and counts only the data, not the eight bytes of chunk type and
        // length.
        for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t((n >> s) & 255));
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }
};

// Joins the header and the encoded tracks. In format 1 the tempo map belongs in the first track,
// so the order of the vector matters: composeTune keeps index 0 for it.
std::vector<uint8_t> smf(std::vector<TrackBuilder>& tracks, uint32_t endTick) {
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(uint8_t(tracks.size() >> 8));
    out.push_back(uint8_t(tracks.size() & 255));
    // With the top bit clear, this field means ticks per quarter note; 480 is written as 0x01
    // 0xE0.
    out.push_back(uint8_t(kTpq >> 8));
    out.push_back(uint8_t(kTpq & 255));
    for (TrackBuilder& t : tracks) {
        std::vector<uint8_t> c = t.chunk(endTick);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

// ================= Composition =================

enum class Style { Battle, Calm, March, Ballad, Sparkle };

// The table below fills these fields by position, so a field inserted or moved here means changing
// each entry.
struct Tune {
    const char* file;
    const char* title;
    int bpm;
    int root;  // MIDI key of the tonic (only its pitch class counts)
    bool minor;
    Style style;
    // A negative pad leaves out the pad's notes too. For the lead, accompaniment and bass a
    // negative number only omits the program change, and the notes are still written.
    int lead, accomp, pad, bass;  // General MIDI programs (-1 for none)
    // It sounds only from the second pass on, an octave below the melody and 12 softer in
    // velocity.
    int counter;                  // a second voice doubling the melody in the second pass (-1 none)
    // Indexed by bar. In a minor key degree 4 also switches on the raised leading note in
    // Harmony::pitch, for melody, chords and bass alike.
    std::array<int, 16> chords;   // scale degree 0..6 of each bar's chord
    // The melody is composed once and repeated in each pass. Only the velocities are drawn afresh.
    int passes;                   // how often the sixteen bars are played
    // Fixes the melody and the velocities, so building a tune again gives the same bytes.
    uint32_t seed;
};

// Sixteen bars each; the degree numbers count from the tonic (0 = i or I).
const Tune kTunes[14] = {
    // The new cards won: bright and sparkling.
    {"sound01.mid",
     "Shining Cards",
     124,
     79,
     false,
     Style::Sparkle,
     9,
     46,
     48,
     32,
     72,
     {0, 3, 4, 0, 0, 5, 3, 4, 3, 4, 2, 5, 1, 4, 0, 0},
     1,
     101},
    // The menu: relaxed.
    {"sound02.mid",
     "Deck Workshop",
     100,
     77,
     false,
     Style::Calm,
     73,
     0,
     89,
     32,
     -1,
     {0, 5, 1, 4, 0, 5, 1, 4, 3, 4, 2, 5, 1, 4, 0, 0},
     1,
     202},
    // The title: majestic.
    {"sound03.mid",
     "Crystal Overture",
     76,
     74,
     false,
     Style::March,
     60,
     46,
     48,
     42,
     56,
     {0, 4, 5, 3, 0, 3, 4, 4, 5, 2, 3, 0, 1, 3, 4, 0},
     1,
     303},
    // After a lost battle: melancholy.
    {"sound08.mid",
     "Fallen Cards",
     64,
     69,
     true,
     Style::Ballad,
     68,
     0,
     48,
     42,
     -1,
     {0, 5, 3, 4, 0, 3, 4, 0, 5, 2, 3, 4, 0, 3, 4, 0},
     1,
     808},
    // After a won battle: a victory march.
    {"sound09.mid",
     "Victory",
     132,
     72,
     false,
     Style::March,
     56,
     61,
     48,
     33,
     60,
     {0, 3, 4, 0, 0, 3, 4, 0, 3, 0, 1, 4, 0, 3, 4, 0},
     1,
     909},
    // Nine battle tunes.
    {"sound11.mid",
     "Battle I: Clash",
     150,
     76,
     true,
     Style::Battle,
     56,
     48,
     49,
     33,
     61,
     {0, 5, 6, 0, 0, 5, 6, 4, 5, 6, 0, 0, 5, 3, 4, 0},
     2,
     1111},
    {"sound12.mid",
     "Battle II: Spark",
     160,
     74,
     true,
     Style::Battle,
     81,
     38,
     89,
     38,
     80,
     {0, 6, 5, 4, 0, 6, 5, 4, 3, 4, 0, 5, 3, 6, 4, 0},
     2,
     1212},
    {"sound13.mid",
     "Battle III: Drums of the Crag",
     140,
     69,
     true,
     Style::Battle,
     40,
     45,
     48,
     43,
     71,
     {0, 3, 6, 2, 5, 3, 4, 4, 0, 3, 6, 2, 5, 3, 4, 0},
     2,
     1313},
    {"sound14.mid",
     "Battle IV: Iron Will",
     168,
     67,
     true,
     Style::Battle,
     29,
     30,
     48,
     34,
     62,
     {0, 5, 2, 6, 0, 5, 2, 4, 5, 6, 0, 3, 5, 6, 4, 0},
     2,
     1414},
    {"sound15.mid",
     "Battle V: Summoner's Duel",
     144,
     72,
     true,
     Style::Battle,
     61,
     48,
     49,
     42,
     56,
     {0, 5, 3, 4, 0, 5, 3, 4, 5, 3, 0, 4, 5, 3, 4, 0},
     2,
     1515},
    {"sound16.mid",
     "Battle VI: Whirlwind",
     156,
     78,
     true,
     Style::Battle,
     18,
     16,
     50,
     33,
     81,
     {0, 3, 6, 2, 0, 3, 6, 4, 3, 0, 6, 2, 3, 6, 4, 0},
     2,
     1616},
    {"sound17.mid",
     "Battle VII: Pixel Knights",
     136,
     71,
     true,
     Style::Battle,
     80,
     81,
     50,
     39,
     80,
     {0, 5, 6, 4, 0, 5, 6, 4, 5, 6, 2, 0, 5, 6, 4, 4},
     2,
     1717},
    {"sound18.mid",
     "Battle VIII: Frost and Flame",
     164,
     77,
     true,
     Style::Battle,
     40,
     45,
     48,
     32,
     73,
     {0, 2, 6, 3, 0, 2, 6, 4, 3, 6, 2, 5, 3, 6, 4, 0},
     2,
     1818},
    {"sound19.mid",
     "Battle IX: The Last Crystal",
     148,
     73,
     true,
     Style::Battle,
     62,
     48,
     91,
     87,
     30,
     {5, 6, 0, 0, 5, 6, 4, 4, 5, 6, 0, 3, 5, 6, 4, 0},
     2,
     1919},
};

// Semitones above the tonic for the seven scale steps. The minor table is the natural minor; its
// raised seventh is applied in Harmony::pitch only over the dominant.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Turns scale steps into MIDI keys. The root is the key of step 0; seven steps make an octave.
struct Harmony {
    int root;
    bool minor;
    // Pitch of scale step s (steps count up the scale from the tonic; may be negative).
    int pitch(int s, int chordDegree = -1) const {
        // Rounds down rather than towards zero, so steps below the tonic fall in the octave
        // beneath. Step -1 gives o = -1 and d = 6, which in major is root - 12 + 11, one semitone
        // under the root.
        int o = int(std::floor(s / 7.0));
        int d = s - o * 7;
        int p = (minor ? kMinor : kMajor)[d];
        // In a minor key the dominant chord takes the raised leading note.
        if (minor && d == 6 && chordDegree == 4) p = 11;
        return root + 12 * o + p;
    }
    // A triad is the degree plus the steps two and four above it, in any octave. The double modulo
    // brings negative steps into 0..6: step -3 becomes 4, the fifth of the tonic chord.
    bool chordTone(int s, int degree) const {
        int d = ((s % 7) + 7) % 7;
        return d == degree % 7 || d == (degree + 2) % 7 || d == (degree + 4) % 7;
    }
    // The chord tone step nearest to s.
    int snap(int s, int degree) const {
        // The lower neighbour is tried first, so a tie goes down: step 1 over the tonic chord
        // becomes 0, not 2. Chord tones lie two or three steps apart, so a note moves by one step
        // at most.
        for (int k = 0; k < 4; k++) {
            if (chordTone(s - k, degree)) return s - k;
            if (chordTone(s + k, degree)) return s + k;
        }
        return s;
    }
};

// Pitch is kept as a scale step so that refit can move it to another chord within the key. Starts
// count from the first of the sixteen bars: start / 8 is the bar and start % 8 the place in it.
struct Note {
    int start;  // in eighths from the start of the phrase
    int len;    // in eighths
    int step;   // scale step
};

// The lengths in each cell add up to eight eighths, one bar. melodyBar doesn't check this, so a
// cell with another sum would leave a gap or spill into the next bar. Adding or reordering cells
// changes the melodies drawn from the existing seeds.
const std::vector<std::vector<int>>& rhythms(Style st) {
    static const std::vector<std::vector<int>> battle = {{2, 1, 1, 2, 2}, {1, 1, 1, 1, 2, 2}, {3, 1, 2, 2},
                                                         {2, 2, 1, 1, 2}, {1, 1, 2, 1, 1, 2}, {3, 3, 2}};
    static const std::vector<std::vector<int>> calm = {{4, 4}, {3, 1, 4},    {2, 2, 4},
                                                       {6, 2}, {2, 2, 2, 2}, {3, 1, 2, 2}};
    static const std::vector<std::vector<int>> march = {
        {3, 1, 2, 2}, {2, 1, 1, 4}, {1, 1, 1, 1, 4}, {6, 2}, {2, 2, 2, 2}};
    static const std::vector<std::vector<int>> ballad = {{6, 2}, {4, 2, 2}, {8}, {3, 1, 4}, {4, 4}};
    static const std::vector<std::vector<int>> sparkle = {{1, 1, 2, 2, 2}, {2, 1, 1, 4}, {1, 1, 1, 1, 2, 2}, {3, 1, 4}};
    switch (st) {
        case Style::Battle: return battle;
        case Style::Calm: return calm;
        case Style::March: return march;
        case Style::Ballad: return ballad;
        default: return sparkle;
    }
}

// One bar of melody over the given chord: a rhythm and a walk over the scale,
// strong beats (the start of each half bar) on chord tones.
std::vector<Note> melodyBar(Prng& r, const Harmony& h, Style st, int degree, int& cur, int barStart,
                            const std::vector<int>* rhythm = nullptr) {
    // cur is read and written back, so the next bar carries on from the step where this one ended.
    const auto& cells = rhythms(st);
    // A rhythm passed in uses no random draw, so giving or omitting it shifts the draws that
    // follow.
    std::vector<int> rh = rhythm ? *rhythm : cells[size_t(r.pick(int(cells.size())))];
    std::vector<Note> out;
    int t = 0;
    // Half of the twelve entries are single steps and the widest leap is three, so the line moves
    // mostly by step. The number of entries must match the pick below.
    static const int moves[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3, 1, -1, 2};
    for (int len : rh) {
        int mv = moves[r.pick(12)];
        // Keep the line in its range: near the top it tends down, near the bottom up.
        if ((cur >= 7 && mv > 0 && r.chance(0.7f)) || (cur <= 0 && mv < 0 && r.chance(0.7f))) mv = -mv;
        // Steps -3 to 10 run from the fifth below the tonic to a fourth above the upper tonic. The
        // snap comes after the clamp and can go one step beyond, to -4 or 11.
        int s = std::clamp(cur + mv, -3, 10);
        // Notes of a half bar or more are fitted too, wherever they start, as a long dissonance
        // would stand out. The rhythm 3, 1, 2, 2 starts at 0, 3, 4 and 6, so its first and third
        // notes are fitted.
        if (t % 4 == 0 || len >= 4) s = h.snap(s, degree);
        out.push_back({barStart + t, len, s});
        cur = s;
        t += len;
    }
    return out;
}

// Re-fits a bar of notes to another chord: the same rhythm and contour, shifted
// by the distance between the chord roots, strong notes on chord tones.
std::vector<Note> refit(const std::vector<Note>& bar, const Harmony& h, int fromDeg, int toDeg, int shiftBars) {
    std::vector<Note> out;
    // The shorter way round the octave is taken, never more than three steps. From degree 0 to 5
    // the shift of 5 becomes -2, which keeps the copy near the register of the original.
    int shift = toDeg - fromDeg;
    if (shift > 3) shift -= 7;
    if (shift < -3) shift += 7;
    for (Note n : bar) {
        n.start += shiftBars * 8;
        n.step = std::clamp(n.step + shift, -3, 10);
        // Moving by whole bars leaves the place in the bar unchanged, so the same notes count as
        // strong as in the source bar, apart from the test on length.
        int inBar = n.start % 8;
        if (inBar % 4 == 0 || n.len >= 4) n.step = h.snap(n.step, toDeg);
        out.push_back(n);
    }
    return out;
}

// Later sections quote earlier bars out of mel, so the sections must be composed in this order.
// Bars are appended in ascending order, leaving the notes sorted by start.
std::vector<Note> composeMelody(const Tune& tn, const Harmony& h, Prng& r) {
    std::vector<Note> mel;
    // Returns copies, so callers can append to mel without disturbing the bar they are working
    // from.
    auto barNotes = [&](int bar) {
        std::vector<Note> b;
        for (const Note& n : mel)
            if (n.start / 8 == bar) b.push_back(n);
        return b;
    };
    int cur = 4;
    // Section A: a two-bar motif, answered by a two-bar phrase ending long on a chord tone.
    for (int b = 0; b < 2; b++) {
        auto notes = melodyBar(r, h, tn.style, tn.chords[b], cur, b * 8);
        mel.insert(mel.end(), notes.begin(), notes.end());
    }
    {
        auto seq = refit(barNotes(0), h, tn.chords[0], tn.chords[2], 2);
        mel.insert(mel.end(), seq.begin(), seq.end());
        // refit does not touch cur, so it is set by hand here; otherwise bar 3 would continue from
        // the end of bar 1. The sequence is never empty, because each rhythm cell has at least one
        // note.
        cur = seq.back().step;
        // Both endings close on a note of at least four eighths, which melodyBar therefore puts on
        // a chord tone: the last half bar in battle tunes, six eighths in the others.
        std::vector<int> ending = tn.style == Style::Battle ? std::vector<int>{2, 2, 4} : std::vector<int>{2, 6};
        auto end = melodyBar(r, h, tn.style, tn.chords[3], cur, 3 * 8, &ending);
        mel.insert(mel.end(), end.begin(), end.end());
    }
    // Section A': section A re-fitted to bars 4..7.
    for (int b = 0; b < 4; b++) {
        // The shift is four bars for each copy, while the chord pair changes with the bar, so a
        // bar whose chord is the same in both places keeps its shift at zero.
        auto notes = refit(barNotes(b), h, tn.chords[b], tn.chords[4 + b], 4);
        mel.insert(mel.end(), notes.begin(), notes.end());
    }
    // Section B: a new motif, higher.
    cur = 7;
    for (int b = 8; b < 10; b++) {
        auto notes = melodyBar(r, h, tn.style, tn.chords[b], cur, b * 8);
        mel.insert(mel.end(), notes.begin(), notes.end());
    }
    for (int b = 10; b < 12; b++) {
        // Bars 10 and 11 answer bars 8 and 9, hence the source index b - 2 and the shift of two
        // bars.
        auto notes = refit(barNotes(b - 2), h, tn.chords[b - 2], tn.chords[b], 2);
        mel.insert(mel.end(), notes.begin(), notes.end());
    }
    // Section A'': bars 0..2 again over bars 12..14, then the close on the tonic.
    for (int b = 0; b < 3; b++) {
        // The source is the first statement in bars 0 to 2, not the varied copy in bars 4 to 6.
        auto notes = refit(barNotes(b), h, tn.chords[b], tn.chords[12 + b], 12);
        mel.insert(mel.end(), notes.begin(), notes.end());
    }
    // Fitted to the tonic chord first, so the comparison below works on steps such as 0, 2, 4 or
    // 7.
    int last = h.snap(barNotes(14).empty() ? 7 : barNotes(14).back().step, 0);
    // Ends on the tonic closer to the last note: from step 4 the line rises to 7, from step 2 it
    // falls to 0.
    int tonic = (last >= 4) ? 7 : 0;
    if (tn.style == Style::Battle) {
        // Battle tunes delay the tonic by a quarter: a note of the last chord fills two eighths
        // and the tonic the other six.
        mel.push_back({15 * 8, 2, h.snap(last, tn.chords[15])});
        mel.push_back({15 * 8 + 2, 6, tonic});
    } else {
        mel.push_back({15 * 8, 8, tonic});
    }
    return mel;
}

// Chord tones (MIDI keys) of a degree, close position from the given base step.
std::vector<int> chordKeys(const Harmony& h, int degree, int baseStep) {
    // Passing the degree on matters in minor, where it raises the third of the dominant. With root
    // 60, degree 4 and base step -7 the steps are -3, -1 and 1, giving the keys 55, 59 and 62
    // instead of 55, 58 and 62.
    return {h.pitch(baseStep + degree, degree), h.pitch(baseStep + degree + 2, degree),
            h.pitch(baseStep + degree + 4, degree)};
}

std::vector<uint8_t> composeTune(const Tune& tn) {
    // One generator serves the melody first and then the velocities. Any draw added or removed
    // changes what is drawn after it.
    Prng r(tn.seed);
    // The melody's tonic lies between middle C and the B above it.
    Harmony h{60 + tn.root % 12, tn.minor};
    std::vector<Note> mel = composeMelody(tn, h, r);
    const uint32_t e8 = kTpq / 2;  // an eighth
    // The common end of the tracks; two passes make 61440 ticks.
    const uint32_t total = uint32_t(16 * kBar * tn.passes);

    std::vector<TrackBuilder> tr(7);
    // Tempo track.
    tr[0].name = tn.title;
    // The tempo is stored as microseconds per quarter in three bytes: 150 bpm gives 400000, or 06
    // 1A 80. Below 4 bpm the value would no longer fit.
    uint32_t usq = uint32_t(60000000 / tn.bpm);
    tr[0].meta(0, 0x51, {uint8_t(usq >> 16), uint8_t(usq >> 8), uint8_t(usq)});
    // Four-four time: the denominator is a power of two, so 2 means 4. Then come 24 MIDI clocks
    // per metronome click and eight thirty-seconds per quarter.
    tr[0].meta(0, 0x58, {4, 2, 24, 8});
    int sf = 0;  // key signature: sharps of the tonic
    {
        // Indexed by pitch class from C; negative numbers count flats.
        static const int majorSharps[12] = {0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
        int pc = ((tn.root % 12) + 12) % 12;
        // A minor key has the signature of its relative major, three semitones higher. For root 69
        // the class is 9, (9 + 3) % 12 is 0, and there are no sharps.
        sf = tn.minor ? majorSharps[(pc + 3) % 12] : majorSharps[pc];
    }
    tr[0].meta(0, 0x59, {uint8_t(int8_t(sf)), uint8_t(tn.minor ? 1 : 0)});

    // This table and the four after it are indexed by track number, so their entries must stay
    // aligned. Entry 0 stands for the tempo track, which the loop skips.
    const char* names[] = {"", "Melody", "Accompaniment", "Pad", "Bass", "Counter", "Drums"};
    // Channel 9, counted from 0, is the percussion channel of General MIDI, where the key chooses
    // the instrument. The drums therefore need no program.
    const int chans[] = {0, 0, 1, 2, 3, 4, 9};
    const int progs[] = {-1, tn.lead, tn.accomp, tn.pad, tn.bass, tn.counter, -1};
    const int vols[] = {0, 104, 80, 70, 96, 78, 92};
    const int pans[] = {64, 64, 44, 84, 64, 76, 64};
    for (int k = 1; k < 7; k++) {
        tr[size_t(k)].name = names[k];
        int ch = chans[k];
        if (progs[k] >= 0) tr[size_t(k)].program(0, ch, progs[k]);
        // Controllers 7, 10 and 91 are volume, pan and reverb depth. They are set at tick 0 and
        // sort ahead of the first notes there.
        tr[size_t(k)].control(0, ch, 7, vols[k]);
        tr[size_t(k)].control(0, ch, 10, pans[k]);
        tr[size_t(k)].control(0, ch, 91, tn.style == Style::Battle ? 40 : 70);
    }

    for (int pass = 0; pass < tn.passes; pass++) {
        uint32_t p0 = uint32_t(pass * 16 * kBar);
        // Only the last pass gets the thinned-out closing bar; an earlier bar 15 keeps its full
        // pattern to lead back to the start.
        bool lastPass = pass == tn.passes - 1;
        // Melody; legato in calm styles, detached in fast ones.
        for (const Note& n : mel) {
            uint32_t t = p0 + uint32_t(n.start) * e8;
            uint32_t len = uint32_t(n.len) * e8;
            // An eighth of 240 ticks sounds for 210 in battle tunes and marches and for 230
            // elsewhere. The gap, however small, lets a repeated key be heard as two notes.
            uint32_t play = tn.style == Style::Battle || tn.style == Style::March ? len * 7 / 8 : len - 10;
            int bar = n.start / 8;
            // The base velocity is 98 on the first beat, 92 on the half bar and 84 elsewhere,
            // before the small random variation is added.
            int vel = 84 + ((n.start % 8 == 0) ? 14 : (n.start % 4 == 0) ? 8 : 0) + r.pick(6);
            // The chord of the note's own bar is passed, so the melody takes the raised leading
            // note wherever the accompaniment does.
            int key = h.pitch(n.step, tn.chords[size_t(bar)]);
            tr[1].note(t, play, 0, key, vel);
            if (pass > 0 && tn.counter >= 0) tr[5].note(t, play, 4, key - 12, vel - 12);
        }
        for (int bar = 0; bar < 16; bar++) {
            int deg = tn.chords[size_t(bar)];
            uint32_t b0 = p0 + uint32_t(bar * kBar);
            bool finalBar = lastPass && bar == 15;
            std::vector<int> ch = chordKeys(h, deg, -7);  // an octave below the melody
            // Two octaves under the melody's octave: for a root of 60 the tonic bass is 36. The
            // next line adds four scale steps for the fifth.
            int bassKey = h.pitch(deg - 14, deg);
            int fifthKey = h.pitch(deg - 14 + 4, deg);
            // Pad: the chord held through the bar.
            if (tn.pad >= 0)
                for (int k : ch) tr[3].note(b0, kBar - 20, 2, k, 62);
            switch (tn.style) {
                case Style::Battle: {
                    for (int i = 0; i < 8; i++) {
                        // The fourth and the last eighth jump up an octave, which gives the
                        // driving bass its pulse.
                        int k = (i == 3 || i == 7) ? bassKey + 12 : bassKey;
                        tr[4].note(b0 + uint32_t(i) * e8, e8 - 30, 3, k, i % 2 ? 84 : 100);
                    }
                    // Stabs on the off-beats of two and four.
                    for (uint32_t at : {uint32_t(kTpq * 1.5), uint32_t(kTpq * 3.5)})
                        for (int k : ch) tr[2].note(b0 + at, e8 - 40, 1, k, 88);
                    // In the closing bar the beat stops and leaves the last chord to bass, stabs
                    // and pad. Elsewhere keys 42, 36 and 38 are the closed hi-hat, bass drum and
                    // snare of General MIDI.
                    if (!finalBar) {
                        for (int i = 0; i < 8; i++) tr[6].note(b0 + uint32_t(i) * e8, 60, 9, 42, i % 2 ? 64 : 86);
                        for (uint32_t at : {0u, uint32_t(kTpq * 2), uint32_t(kTpq * 2.5)})
                            tr[6].note(b0 + at, 60, 9, 36, 110);
                        for (uint32_t at : {uint32_t(kTpq), uint32_t(kTpq * 3)}) tr[6].note(b0 + at, 60, 9, 38, 104);
                        // Bars 3, 7, 11 and 15 end a group of four. Their last beat is filled with
                        // sixteenths that grow from velocity 80 to 110.
                        if (bar % 4 == 3) {
                            // A fill into the next section.
                            for (int i = 0; i < 4; i++)
                                tr[6].note(b0 + uint32_t(kTpq * 3 + i * kTpq / 4), 40, 9, 38 + (i % 2) * 2,
                                           80 + i * 10);
                        }
                    }
                    if (bar % 4 == 0) tr[6].note(b0, 240, 9, 49, 100);
                    break;
                }
                case Style::Calm:
                case Style::Sparkle: {
                    tr[4].note(b0, kTpq * 2 - 20, 3, bassKey, 88);
                    // The second half takes the fifth for movement, but the closing bar stays on
                    // the root so that the tune comes to rest.
                    tr[4].note(b0 + kTpq * 2, kTpq * 2 - 20, 3, finalBar ? bassKey : fifthKey, 80);
                    // Arpeggio in eighths over the chord.
                    std::vector<int> arp = chordKeys(h, deg, 0);
                    // Positions in the triad, not keys. The same position never returns sooner
                    // than two places later, so notes two eighths long can overlap their
                    // neighbours without striking a key that still sounds within the bar.
                    static const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
                    int n = finalBar ? 1 : 8;
                    for (int i = 0; i < n; i++) {
                        // The chord is built at the melody's tonic and lowered an octave; in the
                        // sparkling style the second half returns to the upper one. For root 67
                        // and degree 0 the bar reads 55, 59, 62, 59, 67, 74, 71, 74.
                        int k = arp[size_t(order[i])] + (i >= 4 && tn.style == Style::Sparkle ? 12 : 0) - 12;
                        tr[2].note(b0 + uint32_t(i) * e8, finalBar ? kBar - 20 : e8 * 2, 1, k, i % 4 == 0 ? 78 : 64);
                    }
                    if (!finalBar) {
                        for (int i = 0; i < 4; i++) tr[6].note(b0 + uint32_t(i) * kTpq, 40, 9, 42, i % 2 ? 50 : 62);
                        tr[6].note(b0 + kTpq, 40, 9, 37, 60);
                        tr[6].note(b0 + kTpq * 3, 40, 9, 37, 60);
                        tr[6].note(b0, 60, 9, 36, 70);
                    }
                    // Bar 15 is odd, so this bell-like stroke also sounds in the closing bar,
                    // after the other drums have stopped.
                    if (tn.style == Style::Sparkle && bar % 2 == 1) tr[6].note(b0 + kTpq * 3, 200, 9, 81, 70);
                    break;
                }
                case Style::March: {
                    // Root and fifth alternate on the quarters, with the first beat strongest.
                    for (int i = 0; i < 4; i++)
                        tr[4].note(b0 + uint32_t(i) * kTpq, kTpq - 40, 3, (i % 2) ? fifthKey : bassKey,
                                   i == 0 ? 100 : 86);
                    for (int i = 0; i < 4; i++)
                        for (int k : ch) tr[2].note(b0 + uint32_t(i) * kTpq, kTpq / 2, 1, k, i == 0 ? 92 : 74);
                    if (!finalBar) {
                        tr[6].note(b0, 80, 9, 36, 100);
                        tr[6].note(b0 + kTpq * 2, 80, 9, 36, 90);
                        tr[6].note(b0 + kTpq, 80, 9, 38, 90);
                        tr[6].note(b0 + kTpq * 3, 80, 9, 38, 90);
                        // A snare roll of eight sixteenths over the last two beats, swelling from
                        // velocity 60 to 102, announces the next group of four bars.
                        if (bar % 4 == 3)
                            for (int i = 0; i < 8; i++)
                                tr[6].note(b0 + uint32_t(kTpq * 2 + i * kTpq / 4), 40, 9, 38, 60 + i * 6);
                    }
                    if (bar % 4 == 0) tr[6].note(b0, 400, 9, 57, 96);
                    break;
                }
                case Style::Ballad: {
                    tr[4].note(b0, kBar - 20, 3, bassKey, 80);
                    std::vector<int> arp = chordKeys(h, deg, -7);
                    static const int order[4] = {0, 1, 2, 1};
                    // In the closing bar the notes enter one by one but end together at tick 1900:
                    // they last 1900, 1420, 940 and 460 ticks. In other bars each rings for two
                    // quarters. This style has no drums.
                    for (int i = 0; i < 4; i++)
                        tr[2].note(b0 + uint32_t(i) * kTpq, finalBar ? kBar - uint32_t(i) * kTpq - 20 : kTpq * 2, 1,
                                   arp[size_t(order[i])], i == 0 ? 70 : 58);
                    break;
                }
            }
        }
    }
    return smf(tr, total);
}

// ================= WAVE =================

constexpr int kRate = 22050;

// The WAVE file of the samples, normalised; empty when a sample is not a number.
std::vector<uint8_t> wav(const std::vector<float>& s) {
    // Starting just above zero keeps the gain finite for a silent buffer.
    float peak = 1e-6f;
    for (float v : s) {
        // An empty result is the failure signal that writeAudio tests. It cannot be confused with
        // an effect of no samples, which would still have its 44-byte header.
        if (!std::isfinite(v)) return {};
        peak = std::max(peak, std::fabs(v));
    }
    // The loudest sample lands at 0.85 of full scale, about 27852. The amplitudes in synth
    // therefore only balance the layers within one effect and do not set its loudness against the
    // others.
    float gain = 0.85f / peak;
    std::vector<uint8_t> o;
    // WAVE numbers are little-endian; writing them byte by byte makes the result independent of
    // the machine's own order.
    auto u32 = [&](uint32_t v) {
        for (int k = 0; k < 4; k++) o.push_back(uint8_t(v >> (8 * k)));
    };
    auto u16 = [&](uint16_t v) {
        o.push_back(uint8_t(v));
        o.push_back(uint8_t(v >> 8));
    };
    uint32_t dataBytes = uint32_t(s.size() * 2);
    o.insert(o.end(), {'R', 'I', 'F', 'F'});
    // The size leaves out the first eight bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header make the 36.
    u32(36 + dataBytes);
    o.insert(o.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second, then bytes per sample frame and bits per sample. The three follow from
    // mono 16-bit samples and must change together with them.
    u32(kRate * 2);
    u16(2);
    u16(16);
    o.insert(o.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
    for (float v : s) {
        // The clamp comes before the conversion so that rounding in the gain cannot push a sample
        // past 16 bits.
        int x = int(std::lround(std::clamp(v * gain, -1.f, 1.f) * 32767));
        u16(uint16_t(int16_t(x)));
    }
    return o;
}

constexpr float kTwoPi = 6.2831853f;

// The length is cut to whole samples: 0.07 s gives 1543. tone and noise stop at this end, so a
// layer that is longer than its buffer is simply cut off.
std::vector<float> buffer(float seconds) { return std::vector<float>(size_t(seconds * kRate), 0.f); }

// A state-variable filter, band-pass or low-pass output. Its cutoff stays below
// a fifth of the sample rate, where this form of the filter is stable.
struct Svf {
    // State carried from sample to sample. Each signal needs its own filter, fed in time order, or
    // the tail of one would leak into another.
    float low = 0, band = 0;
    // The cutoff may change with each sample, which is how noise sweeps. q scales the damping, so
    // a smaller value rings more and gives a narrower band.
    float run(float in, float cutoff, float q, bool bandpass) {
        // The cap is 4410 Hz at this rate, so sweeps aimed higher, such as the one to 7000 Hz in
        // magic.wav, level off there.
        float f = 2 * std::sin(3.14159265f * std::min(cutoff, kRate * 0.2f) / kRate);
        // The order matters: low uses the band value of the previous sample, high uses the new
        // low, and band is updated last.
        low += f * band;
        float high = in - low - q * band;
        band += f * high;
        return bandpass ? band : low;
    }
};

// A straight rise to 1 followed by an exponential fall. The decay is a time constant and not a
// length: after that many seconds the level is down to about 0.37. An attack of 0 skips the
// division and starts at full level.
float envAD(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Phase-accumulating oscillators: sine, soft square, saw, triangle.
float osc(float phase, int shape) {
    // Phase is counted in turns, so only the fraction matters and callers can let it grow.
    float p = phase - std::floor(phase);
    switch (shape) {
        // Driving a sine hard into tanh flattens its tops into a square with rounded edges, which
        // sounds less harsh than a true one.
        case 1: return std::tanh(std::sin(kTwoPi * p) * 4) * 0.8f;
        case 2: return 2 * p - 1;
        case 3: return 4 * std::fabs(p - 0.5f) - 1;
        default: return std::sin(kTwoPi * p);
    }
}

// Adds to what the buffer already holds, which is how effects are layered. Both frequencies must
// be above zero, since the glide works with their ratio.
void tone(std::vector<float>& b, float start, float dur, float f0, float f1, int shape, float amp, float attack,
          float decay) {
    float ph = 0;
    size_t s0 = size_t(start * kRate), n = size_t(dur * kRate);
    for (size_t i = 0; i < n && s0 + i < b.size(); i++) {
        float t = float(i) / kRate;
        // The glide covers equal intervals in equal times: from 70 to 38 Hz it passes about 51.6
        // Hz halfway. With equal frequencies the pitch is steady.
        float f = f0 * std::pow(f1 / f0, t / dur);
        // The phase is summed up step by step, since multiplying a changing frequency by the time
        // would give the wrong pitch during a glide.
        ph += f / kRate;
        // The last 10 ms fade to nothing, because the envelope may still be well above zero there
        // and a sudden stop would click.
        float tail = std::min(1.f, (dur - t) / 0.01f);
        b[s0 + i] += amp * osc(ph, shape) * envAD(t, attack, decay) * tail;
    }
}

// Takes one random draw per sample, so changing a duration also changes the noise of later layers
// in the same effect. The filter starts silent for each call.
void noise(std::vector<float>& b, Prng& r, float start, float dur, float f0, float f1, float q, float amp, float attack,
           float decay, bool bandpass = true) {
    Svf flt;
    size_t s0 = size_t(start * kRate), n = size_t(dur * kRate);
    for (size_t i = 0; i < n && s0 + i < b.size(); i++) {
        float t = float(i) / kRate;
        float f = f0 * std::pow(f1 / f0, t / dur);
        float x = r.uniform() * 2 - 1;
        float tail = std::min(1.f, (dur - t) / 0.01f);
        b[s0 + i] += amp * flt.run(x, f, q, bandpass) * envAD(t, attack, decay) * tail;
    }
}

// Partials at ratios that are not whole numbers give the metallic colour. Higher ones are weaker
// and die sooner: a decay of 0.3 becomes 0.3, 0.167, 0.115 and 0.088 s. Five decays are enough for
// the lowest to fall below one percent.
void bell(std::vector<float>& b, float start, float f, float amp, float decay) {
    const float ratios[] = {1, 2.76f, 5.40f, 8.93f};
    const float amps[] = {1, 0.5f, 0.28f, 0.14f};
    for (int k = 0; k < 4; k++)
        tone(b, start, decay * 5, f * ratios[k], f * ratios[k], 0, amp * amps[k], 0.002f, decay / (1 + k * 0.8f));
}

// Equal temperament: 12 semitones double the frequency, and 7 above 220 Hz is about 329.6 Hz.
float semis(float base, int n) { return base * std::pow(2.f, n / 12.f); }

// Returns raw samples of any level, as wav scales them afterwards. The last block has no test of
// its own, so a name that matches no branch gets the sound of item.wav.
std::vector<float> synth(const std::string& name) {
    uint32_t seed = 2166136261u;  // FNV-1a of the name
    // Seeding from the name makes an effect repeatable and independent of the order in which the
    // effects are rendered.
    for (char ch : name) seed = (seed ^ uint8_t(ch)) * 16777619u;
    Prng r(seed);
    if (name == "battle.wav") {  // a boom and a rising brass call
        auto b = buffer(1.4f);
        tone(b, 0, 1.2f, 70, 38, 0, 1.0f, 0.005f, 0.35f);
        noise(b, r, 0, 0.6f, 1200, 200, 0.8f, 0.9f, 0.002f, 0.12f);
        for (int k : {0, 7, 12}) tone(b, 0.18f, 1.1f, semis(220, k), semis(220, k), 2, 0.22f, 0.06f, 0.5f);
        // The thirds join 0.32 s after the root, fifth and octave, so the open call fills out into
        // a major chord.
        for (int k : {4, 16}) tone(b, 0.5f, 0.85f, semis(220, k), semis(220, k), 2, 0.16f, 0.04f, 0.45f);
        // Filtering the finished mix rounds off the bright edges of the saw waves together with
        // the noise.
        Svf lp;
        for (float& v : b) v = lp.run(v, 2600, 0.7f, false);
        return b;
    }
    if (name == "attack.wav") {  // a slash and a hit
        auto b = buffer(0.32f);
        noise(b, r, 0, 0.22f, 4200, 700, 0.35f, 1.2f, 0.004f, 0.06f);
        tone(b, 0.05f, 0.25f, 140, 55, 0, 0.9f, 0.002f, 0.07f);
        // The low-pass output keeps the deep part of the noise and gives the hit its body, timed
        // with the tone above.
        noise(b, r, 0.05f, 0.2f, 600, 300, 0.9f, 0.6f, 0.001f, 0.05f, false);
        return b;
    }
    if (name == "death.wav") {  // a falling cry that crumbles away
        auto b = buffer(1.0f);
        float ph = 0;
        for (size_t i = 0; i < b.size(); i++) {
            float t = float(i) / kRate;
            // tone cannot waver, so the voice has its own loop: the pitch falls from 520 to 70 Hz
            // in 0.9 s and goes on falling to the end, with a wobble of three percent seven times
            // a second.
            float f = 520 * std::pow(70.f / 520, t / 0.9f) * (1 + 0.03f * std::sin(kTwoPi * 7 * t));
            ph += f / kRate;
            b[i] += 0.55f * osc(ph, 1) * envAD(t, 0.01f, 0.35f) * std::min(1.f, (1.0f - t) / 0.05f);
        }
        noise(b, r, 0.1f, 0.9f, 900, 120, 0.7f, 0.7f, 0.05f, 0.3f);
        Svf lp;
        for (float& v : b) v = lp.run(v, 1800, 0.8f, false);
        return b;
    }
    if (name == "magic.wav") {  // shimmering, rising sparkles
        auto b = buffer(0.9f);
        for (int k : {0, 4, 7, 11}) tone(b, 0, 0.85f, semis(660, k), semis(1320, k), 0, 0.22f, 0.15f, 0.4f);
        for (int i = 0; i < 14; i++) {
            // The last sparkle starts at 0.755 s and ends at 0.875 s, just inside the buffer; more
            // of them need a longer one.
            float t = 0.04f + i * 0.055f;
            tone(b, t, 0.12f, semis(1760, r.pick(12)), semis(1760, r.pick(12)) * 1.5f, 0, 0.14f, 0.002f, 0.04f);
        }
        noise(b, r, 0, 0.8f, 2500, 7000, 0.5f, 0.25f, 0.2f, 0.3f);
        return b;
    }
    if (name == "tefuda.wav") {  // a card slid off the pile
        auto b = buffer(0.2f);
        // The sweep reaches the filter's cap after about 0.11 s, and the rest of the slide keeps
        // that colour.
        noise(b, r, 0, 0.18f, 2500, 6500, 0.6f, 1.0f, 0.03f, 0.05f);
        tone(b, 0.1f, 0.06f, 1800, 2400, 0, 0.12f, 0.002f, 0.02f);
        return b;
    }
    if (name == "crystal.wav") {  // two bell strokes
        auto b = buffer(1.0f);
        bell(b, 0, 1318.5f, 0.6f, 0.3f);
        // A fifth above the first stroke, struck while that one is still ringing.
        bell(b, 0.09f, 1975.5f, 0.45f, 0.28f);
        return b;
    }
    if (name == "ability.wav") {  // a power-up arpeggio on a whoosh
        auto b = buffer(0.7f);
        const int steps[] = {0, 4, 7, 12, 16};
        // Notes start every 0.07 s but last 0.3 s, so the arpeggio piles up into a chord.
        for (int i = 0; i < 5; i++)
            tone(b, i * 0.07f, 0.3f, semis(523.25f, steps[i]), semis(523.25f, steps[i]), 1, 0.22f, 0.003f, 0.12f);
        noise(b, r, 0, 0.6f, 400, 3000, 0.6f, 0.5f, 0.15f, 0.2f);
        return b;
    }
    if (name == "click.wav") {
        auto b = buffer(0.07f);
        tone(b, 0, 0.06f, 1500, 1100, 0, 0.8f, 0.0005f, 0.015f);
        noise(b, r, 0, 0.01f, 5000, 5000, 0.7f, 0.4f, 0.0005f, 0.003f);
        return b;
    }
    if (name == "cancel.wav") {
        auto b = buffer(0.22f);
        tone(b, 0, 0.09f, 660, 640, 3, 0.6f, 0.002f, 0.05f);
        tone(b, 0.1f, 0.11f, 440, 420, 3, 0.6f, 0.002f, 0.06f);
        return b;
    }
    if (name == "beep.wav") {
        auto b = buffer(0.16f);
        // The decay is longer than the tone itself, so the beep stays fairly level until its
        // closing fade.
        tone(b, 0, 0.15f, 880, 880, 1, 0.5f, 0.003f, 0.2f);
        return b;
    }
    if (name == "soubi.wav") {  // equipment put on: a clang and a chime
        auto b = buffer(0.6f);
        // The four frequencies share no simple ratio, so they are heard as struck metal and not as
        // a chord. Each sinks by one percent.
        for (float f : {523.f, 1231.f, 1889.f, 2607.f}) tone(b, 0, 0.4f, f, f * 0.99f, 0, 0.22f, 0.001f, 0.09f);
        noise(b, r, 0, 0.08f, 3000, 1500, 0.5f, 0.4f, 0.001f, 0.02f);
        bell(b, 0.12f, 1568, 0.35f, 0.16f);
        return b;
    }
    // item.wav: a bright arpeggio
    auto b = buffer(0.45f);
    const int steps[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; i++)
        tone(b, i * 0.06f, 0.22f, semis(784, steps[i]), semis(784, steps[i]), 3, 0.4f, 0.002f, 0.08f);
    return b;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Binary mode matters: text mode would alter line-feed bytes on Windows and damage the data.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing can fail when the last buffered bytes are flushed, so its result counts too. It
    // stands first in the condition so that the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

// Stops at the first failure and sets error only then; files written before it stay in place. The
// directory must already exist, as nothing here creates it.
bool writeAudio(const std::string& dir, std::string& error) {
    for (const Tune& t : kTunes)
        if (!writeFile(dir + "/" + t.file, composeTune(t))) {
            error = "cannot write " + dir + "/" + t.file;
            return false;
        }
    for (const char* s : kSoundFiles) {
        std::vector<uint8_t> bytes = wav(synth(s));
        if (bytes.empty()) {
            error = std::string("the synthesis of ") + s + " went out of range";
            return false;
        }
        if (!writeFile(dir + "/" + s, bytes)) {
            error = std::string("cannot write ") + dir + "/" + s;
            return false;
        }
    }
    return true;
}

}  // namespace media
