// The driver's random player (`randomclicks`, see driver.h): every action is
// written as a script line and carried out through that very line, so its log
// replays the run exactly.
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/json.h"
#include "platform/headless/headless.h"
#include "script/driver.h"

namespace script {

namespace {

constexpr std::uint64_t kIdleLimit = 2 * 60 * 1000;       // ms of the clock: a hang
constexpr std::uint64_t kProgressLimit = 30 * 60 * 1000;  // ms of the clock: no progress
constexpr std::uint64_t kProgressCheck = 10 * 1000;       // ms of the clock between looks
constexpr auto kRealLimit = std::chrono::seconds(60);     // real time of one action

std::string controlname(const platform::Control& k) {
    std::string s = k.form().Name() + "." + k.Name();
    if (k.Index() >= 0) s += "(" + std::to_string(k.Index()) + ")";
    return s;
}

// A click on a caption that takes it: a command, as a player reads them.
bool captioned(const platform::Control& k) {
    if (!k.Click) return false;
    if (k.kind() == platform::Kind::Label) return !static_cast<const platform::Label&>(k).Caption().empty();
    if (k.kind() == platform::Kind::CommandButton)
        return !static_cast<const platform::CommandButton&>(k).Caption().empty();
    return false;
}

// The actions the shown windows take now, as script lines, in groups: one
// group per window background and per kind of action on a control or a
// control array (so a row of twelve card pictures weighs as much as the one
// row of command buttons).  `commands` gets the clicks on captions.
std::vector<std::vector<std::string>> liveactions(platform::Application& app, std::vector<std::string>& commands) {
    std::vector<std::vector<std::string>> out;
    std::vector<std::string> keys;
    commands.clear();
    auto add = [&](const std::string& verb, const platform::Control& k) {
        std::string key = verb + " " + k.form().Name() + "." + k.Name();
        std::size_t g = 0;
        while (g < keys.size() && keys[g] != key) ++g;
        if (g == keys.size()) {
            keys.push_back(key);
            out.emplace_back();
        }
        out[g].push_back(verb + " " + controlname(k));
    };
    for (platform::Form* f : app.forms()) {
        if (!app.acceptsinput(*f)) continue;
        out.push_back({"click " + f->Name()});
        keys.push_back("click " + f->Name());
        for (const auto& k : f->controls()) {
            if (!app.acceptsinput(*k)) continue;
            if (k->Click) add("click", *k);
            if (captioned(*k)) commands.push_back("click " + controlname(*k));
            if (k->DblClick) add("dblclick", *k);
            if (k->KeyDown) add("key", *k);  // the code is chosen later
            if (k->kind() == platform::Kind::TextBox && k->KeyPress) add("type", *k);
        }
    }
    return out;
}

// What the game has moved on to: the open windows, the menu's mode and the
// battle's turn, mode, clock state and end.
std::string progress(const json::Value& dump) {
    std::string s;
    auto add = [&](const json::Value* v) { s += v ? json::write(*v) : std::string("-\n"); };
    add(dump.find("forms"));
    const json::Value* menu = dump.find("menu");
    add(menu ? menu->find("menumode") : nullptr);
    if (const json::Value* b = dump.find("battle"))
        for (const char* name : {"turncount", "turn", "mode", "timermode", "endflag"}) add(b->find(name));
    return s;
}

// Ends the driver when the program has not given the turn back within the
// real-time limit: the program thread cannot be got back from a loop.
class Watchdog {
public:
    explicit Watchdog(std::ostream& out) : out_(out), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard l(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    void arm(std::string line, std::ofstream* log) {
        std::lock_guard l(m_);
        line_ = std::move(line);
        log_ = log;
        deadline_ = std::chrono::steady_clock::now() + kRealLimit;
        armed_ = true;
        cv_.notify_all();
    }
    void disarm() {
        std::lock_guard l(m_);
        armed_ = false;
    }

private:
    void watch() {
        std::unique_lock l(m_);
        while (!done_) {
            if (!armed_) {
                cv_.wait(l);
                continue;
            }
            if (cv_.wait_until(l, deadline_) == std::cv_status::timeout && armed_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                out_ << line_ << std::endl;
                if (log_) *log_ << "# " << line_ << std::endl;
                _exit(6);
            }
        }
    }

    std::ostream& out_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    bool armed_ = false;
    std::string line_;
    std::ofstream* log_ = nullptr;
    std::chrono::steady_clock::time_point deadline_;
    std::thread thread_;
};

}  // namespace

bool Driver::randomclicks(const Command& c) {
    if (!needprogram(c)) return false;
    platform::Application& app = game_->application();
    platform::Headless& h = *headless_;

    std::ofstream log;
    if (!c.text.empty()) {
        log.open(c.text, std::ios::binary | std::ios::trunc);
        if (!log) {
            fail(c, "cannot write " + c.text);
            return false;
        }
        log << "# " << c.source << ": the run so far, then its actions\n";
        if (historycount_ > history_.size())
            log << "# the first " << historycount_ - history_.size() << " commands of the run are left out\n";
        for (const std::string& l : history_) log << l << "\n";
        log.flush();
    }

    std::mt19937_64 rng(c.seed);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    static constexpr std::uint32_t waits[] = {50, 200, 1000, 3000};
    static constexpr int keys[] = {13, 27, 33, 34, 37, 38, 39, 40};
    static constexpr char typed[] = "0123456789\b";

    std::vector<std::string> commands;
    Watchdog watchdog(out_);
    std::string idlestate;  // the dump while nothing takes input
    std::uint64_t idlesince = 0;
    bool idle = false;
    std::string moved = progress(game_->dump());
    std::uint64_t movedat = h.now(), lookat = h.now() + kProgressCheck;

    for (unsigned long long n = 1; n <= c.number; ++n) {
        std::vector<std::vector<std::string>> live = liveactions(app, commands);
        std::string action;
        if (live.empty()) {
            std::string state = json::write(game_->dump());
            if (!idle || state != idlestate) {
                idle = true;
                idlestate = std::move(state);
                idlesince = h.now();
            } else if (h.now() - idlesince >= kIdleLimit) {
                fail(c, "hang at action " + std::to_string(n) + ": for " + std::to_string(kIdleLimit / 1000) +
                            " s of the clock nothing takes input and nothing changed");
                if (log) log << "# hang: nothing takes input and nothing changes\n";
                return false;
            }
            action = "wait 1000";
        } else {
            idle = false;
            // A fifth waits, two fifths click a caption (so phases and prompts
            // move on), the rest pick a group, then an action in it.
            std::size_t r = pick(5);
            if (r == 0) {
                action = "wait " + std::to_string(waits[pick(std::size(waits))]);
            } else if (r <= 2 && !commands.empty()) {
                action = commands[pick(commands.size())];
            } else {
                const std::vector<std::string>& group = live[pick(live.size())];
                action = group[pick(group.size())];
                if (action.rfind("key ", 0) == 0) {
                    action += " " + std::to_string(keys[pick(std::size(keys))]);
                } else if (action.rfind("type ", 0) == 0) {
                    action += " ";
                    for (std::size_t t = 1 + pick(3); t > 0; --t) {
                        char ch = typed[pick(std::size(typed) - 1)];
                        action += ch == '\b' ? std::string("\\b") : std::string(1, ch);
                    }
                }
            }
        }

        if (log) log << action << std::endl;
        std::optional<Command> a = parseline(action, c.line);
        a->source = action;
        watchdog.arm("line " + std::to_string(c.line) + ": " + c.source + ": hang at action " + std::to_string(n) +
                         ": " + action + " has not returned in " +
                         std::to_string(std::chrono::seconds(kRealLimit).count()) + " s",
                     log ? &log : nullptr);
        execute(*a);
        watchdog.disarm();

        if (app.ended() || !h.running()) {
            const platform::Ending& e = app.ending();
            std::string what = e.kind == platform::Ending::Error    ? "the program stopped"
                               : e.kind == platform::Ending::Silent ? "the program stopped silently"
                                                                    : "the program ended";
            if (e.kind == platform::Ending::Error)
                what += " (" + std::to_string(e.number) + (e.detail.empty() ? "" : " " + e.detail) + ")";
            fail(c, what + " at action " + std::to_string(n) + ": " + action);
            if (log) log << "# " << what << "\n";
            return false;
        }
        if (h.now() >= lookat) {
            lookat = h.now() + kProgressCheck;
            std::string now = progress(game_->dump());
            if (now != moved) {
                moved = std::move(now);
                movedat = h.now();
            } else if (h.now() - movedat >= kProgressLimit) {
                fail(c, "no progress at action " + std::to_string(n) + ": for " +
                            std::to_string(kProgressLimit / 60000) +
                            " minutes of the clock the windows, the menu's mode and the battle's turn and "
                            "mode stayed the same");
                if (log) log << "# no progress\n";
                return false;
            }
        }
    }
    return true;
}

}  // namespace script
