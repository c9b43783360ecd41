// brimlock-signature [N]: plays N seeded whole battles on the headless
// backend and prints one hash of everything they showed and decided, so that
// a change meant to leave the game's behaviour alone (a faster computer
// player, say) can be checked to do so.
//
// Battle k (from 1; four by default) runs with seed k against one of the
// eight opponents the menu lists at the start of a game, number 3(k-1)
// modulo 8.  It starts from the title and goes through the menu as a player
// would; the human side then plays by a simple fixed policy (Human below)
// while the computer plays its own turns, until the battle ends and the menu
// is back.  Hashed: every text the message box draws, every click the
// computer replays, what the driver reports, the board whenever the turn or
// the phase changes, the state dump back in the menu and the save files.
//
// It prints one line per battle (opponent, turns, steps, its hash) and last
// "signature HASH", the hash of all of them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/json.h"
#include "battle/flow/vexmain.h"
#include "battle/rules/state.h"
#include "battle/rules/trace.h"
#include "platform/controls.h"
#include "script/driver.h"
#include "script/script.h"

namespace fs = std::filesystem;

namespace {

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

Hash* current = nullptr;

void listen(std::string_view what, std::string_view text, int arg) {
    if (!current) return;
    current->add(what);
    current->add(text);
    current->add(arg);
}

std::string hex(std::uint64_t h) {
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h));
    return s;
}

std::string readfile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh program folder: the built one without the game and its saves.
fs::path freshfolder(const fs::path& game) {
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

std::string boardtext(battle::Battle& b) {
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

Result playbattle(const fs::path& game, int seed, int opponent) {
    Result r;
    fs::path dir = freshfolder(game);
    if (dir.empty()) return r;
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
    std::error_code ec;
    fs::remove_all(dir, ec);
    r.hash = hash.h;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int n = argc > 1 ? std::atoi(argv[1]) : 4;
    fs::path game = script::defaultgamefolder();
    if (!fs::exists(game / "unit.dat")) {
        std::cerr << "brimlock-signature: no program folder at " << game << " (build the game first)\n";
        return 2;
    }
    battle::tracelistener = listen;
    Hash all;
    for (int k = 0; k < n; ++k) {
        int opponent = k * 3 % 8;
        Result r = playbattle(game, k + 1, opponent);
        std::cout << "battle " << k + 1 << ": opponent " << opponent << ", " << r.turns << " turns, " << r.steps
                  << " steps, " << (r.ended ? "ended" : "not ended") << ", " << hex(r.hash) << "\n";
        all.add(hex(r.hash));
    }
    std::cout << "signature " << hex(all.h) << std::endl;
    return 0;
}
