// Whole battles played headless from the title, for the behaviour signature
// (signature.cpp) and the benchmarks: see signature.cpp for what is played
// and hashed.
#pragma once

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/json.h"
#include "battle/flow/vexmain.h"
#include "battle/rules/state.h"
#include "battle/rules/trace.h"
#include "platform/controls.h"
#include "script/driver.h"
#include "script/script.h"

namespace signature {

namespace fs = std::filesystem;

// FNV-1a, 64 bits.
// With BRIMLOCK_SIGNATURE_ECHO set, every record hashed is also written to
// the standard error, so that the runs of two builds can be compared line by
// line to find where they part.
struct Hash {
    std::uint64_t h = 1469598103934665603ull;
    bool echo = std::getenv("BRIMLOCK_SIGNATURE_ECHO") != nullptr;
    void add(std::string_view s) {
        if (echo) std::cerr << s << "\n";
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        h ^= 0xff;  // the end of a record
        h *= 1099511628211ull;
    }
    void add(long long n) { add(std::to_string(n)); }
};

inline Hash* current = nullptr;

inline void listen(std::string_view what, std::string_view text, int arg) {
    if (!current) return;
    current->add(what);
    current->add(text);
    current->add(arg);
}

inline std::string hex(std::uint64_t h) {
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h));
    return s;
}

inline std::string readfile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh program folder: the built one without the game and its saves.
inline fs::path freshfolder(const fs::path& game) {
    std::string pattern = (fs::temp_directory_path() / "brimlock-signature-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    fs::path dir = pattern;
    for (const fs::directory_entry& e : fs::directory_iterator(game)) {
        fs::path name = e.path().filename();
        if (!e.is_directory() && (name == "brimlock" || name == "usecard.dat" || name == "deck.dat")) continue;
        fs::copy(e.path(), dir / name, fs::copy_options::recursive);
    }
    return dir;
}

inline std::string boardtext(battle::Battle& b) {
    json::Value v = json::Value::object();
    battle::eachfield(b, [&](const char* name, const auto& field) { v[name] = json::from(field); });
    return json::write(v);
}

// The human's policy, one step: in the main phase a full hand sacrifices its
// first card and the first unit card of the hand is summoned (one try a
// turn) to the first empty place; in the attack phase every ready unit
// attacks; otherwise the prompt's "ＯＫ", else the phase button.
struct Human {
    int summoned = -1;  // the turn of the last summon tried
    int attacked = -1;  // the turn of the last attack declared

    template <class Run>
    void operator()(battle::Battle& b, battle::vexmain& form, Run& run) {
        using namespace battle;
        platform::Label* ok = form.command[0];
        platform::Label* next = form.command[3];
        auto click = [&](const std::string& what) { run("click vexmain." + what); };
        if (ok && ok->shown() && ok->active() && ok->Caption() == "ＯＫ") {
            click("command(0)");
            return;
        }
        if (b.mode == modemain && b.hand(0, 7) != 0) {
            click("mycard(0)");
            click("command(4)");
            click("command(0)");
            return;
        }
        if (b.mode == modemain && summoned != b.turncount) {
            summoned = b.turncount;
            int place = -1;
            for (int p = 4; p >= 0; --p)
                if (b.unit(p, ucard) == 0) place = p;
            for (int n = 0; n <= 7 && place >= 0; ++n) {
                int c = b.hand(0, n);
                if (c == 0) break;
                int kind = b.carddata(c, 0);
                if (kind != data::KindCharacter && kind != data::KindMonster) continue;
                click("mycard(" + std::to_string(n) + ")");
                click("command(0)");
                click("card(" + std::to_string(place) + ")");
                return;
            }
        }
        if (b.mode == modeattack && attacked != b.turncount) {
            attacked = b.turncount;
            for (int p = 0; p <= 4; ++p)
                if (b.unit(p, ucard) != 0 && b.unit(p, uwait) == 0) click("card(" + std::to_string(p) + ")");
        }
        if (next && next->shown() && next->active()) click("command(3)");
    }
};

struct Result {
    std::uint64_t hash = 0;
    int turns = 0;
    int steps = 0;
    bool ended = false;
};

// Plays battle `seed` against `opponent` in the program folder dir, which
// holds no saves (freshfolder; clearsaves between battles), and leaves its
// saves there.
inline Result playbattle(const fs::path& game, const fs::path& dir, int seed, int opponent) {
    Result r;
    Hash hash;
    current = &hash;
    std::ostringstream out;
    {
        script::Driver driver(out, game);
        auto run = [&](const std::string& line) {
            std::optional<script::Command> c = script::parseline(line, 1);
            return c ? driver.run({*c}) : 2;
        };
        run("folder " + dir.string());
        run("seed " + std::to_string(seed));
        run("start");
        run("click titlemain");
        run("click titlemain.titlepic");
        run("click deckmain.command(0)");
        run("click deckmain.card(" + std::to_string(opponent) + ")");
        run("click deckmain.command(0)");
        platform::Application& app = driver.game().application();
        int lastturn = -1, lastmode = -1, lastside = -1;
        bool seen = false;
        Human human;
        // A battle lasts some minutes of the virtual clock; the limit only
        // keeps a battle that never ends from running for ever.
        for (int step = 0; step < 20000; ++step) {
            auto* form = dynamic_cast<battle::vexmain*>(app.form("vexmain"));
            if (!form) {
                if (seen) r.ended = true;
                break;
            }
            seen = true;
            battle::Battle& b = form->battle();
            if (b.turncount != lastturn || b.mode != lastmode || b.turn != lastside) {
                lastturn = b.turncount;
                lastmode = b.mode;
                lastside = b.turn;
                hash.add(boardtext(b));
            }
            r.turns = b.turncount;
            r.steps = step;
            if (b.cputurn == 0) human(b, *form, run);
            if (run("wait 100") != 0) break;
        }
        // The dump names files by their path in the program folder, which
        // differs from run to run.
        std::string state = json::write(driver.game().dump());
        for (std::size_t at; (at = state.find(dir.string())) != std::string::npos;)
            state.replace(at, dir.string().size(), "FOLDER");
        hash.add(state);
    }
    current = nullptr;
    std::string said = out.str();
    for (std::size_t at; (at = said.find(dir.string())) != std::string::npos;)
        said.replace(at, dir.string().size(), "FOLDER");
    hash.add(said);
    hash.add(readfile(dir / "usecard.dat"));
    hash.add(readfile(dir / "deck.dat"));
    r.hash = hash.h;
    return r;
}

// Removes the saves a battle left in a program folder.
inline void clearsaves(const fs::path& dir) {
    std::error_code ec;
    fs::remove(dir / "usecard.dat", ec);
    fs::remove(dir / "deck.dat", ec);
}

// Plays a battle in a fresh folder of its own, removed at the end.
inline Result playbattle(const fs::path& game, int seed, int opponent) {
    fs::path dir = freshfolder(game);
    if (dir.empty()) return {};
    Result r = playbattle(game, dir, seed, opponent);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}

}  // namespace signature
