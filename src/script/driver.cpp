/*
 * Carries out parsed script commands against one game on the headless backend. run takes them in
 * order and passes each to execute; a refused command prints a line and adds to failures_, but
 * only an Error or Silent ending, read after each command, cuts the run short. The first start or
 * show settles the program folder and starts the backend, and later ones run on it. Forms and
 * controls are looked up by name for each command, so no pointer to them is kept while the program
 * moves on.
 */
#include "script/driver.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "app/tabledump.h"
#include "platform/headless/headless.h"
#include "runtime/random.h"

namespace fs = std::filesystem;

namespace script {

// Resolves the Linux link to the running executable, so the result does not depend on the working
// directory: /opt/b/brimlock-script gives /opt/b/game. If the link cannot be read, the relative
// path "game" is used, which does depend on it.
std::filesystem::path defaultgamefolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::path("game");
    return self.parent_path() / "game";
}

Driver::Driver(std::ostream& out, std::filesystem::path defaultfolder, std::function<void(app::Game&)> setup)
    : out_(out), defaultfolder_(std::move(defaultfolder)) {
    // The raw pointer is taken before the backend moves into the game, which owns it from then on.
    // headless_ must therefore not be used once game_ is reset.
    auto backend = std::make_unique<platform::Headless>();
    headless_ = backend.get();
    game_ = std::make_unique<app::Game>(std::move(backend));
    if (setup) setup(*game_);
}

Driver::~Driver() {
    // The order matters: the backend is stopped while headless_ still points to it, then the game
    // is destroyed, and only then is its folder removed. tempfolder_ is set only by preparefolder,
    // so a folder named by the script is never deleted.
    if (headless_->running()) headless_->stop();
    game_.reset();
    if (!tempfolder_.empty()) {
        std::error_code ec;
        fs::remove_all(tempfolder_, ec);
    }
}

// Records a refused command without ending anything; the caller returns by itself. failures_
// affects the exit status only in strict mode.
void Driver::fail(const Command& c, const std::string& why) {
    out_ << "line " << c.line << ": " << c.source << ": " << why << "\n";
    ++failures_;
}

// Endings of another kind give 0, so after an ordinary end the run goes on and the commands that
// need the program are refused one by one.
int Driver::stopstatus() {
    const platform::Ending& e = game_->application().ending();
    if (e.kind == platform::Ending::Error) {
        out_ << "stopped: " << e.number << " " << e.message << "\n";
        return 3;
    }
    if (e.kind == platform::Ending::Silent) {
        out_ << "stopped: silent\n";
        return 4;
    }
    return 0;
}

int Driver::run(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        // Other commands enter the history before they run, so the line is already there while the
        // command is being carried out.
        if (c.op != Op::RandomClicks) remember(c.source);
        execute(c);
        // A random run is kept, once it is over, as its own line without its
        // log: the same state and seed take the same actions again.
        if (c.op == Op::RandomClicks)
            remember("randomclicks " + std::to_string(c.number) + " " + std::to_string(c.seed));
        out_.flush();
        int status = stopstatus();
        if (status != 0) return status;
    }
    return strict_ && failures_ > 0 ? 5 : 0;
}

void Driver::remember(const std::string& line) {
    // Dropping the oldest line first keeps at most HistoryKept lines, while historycount_ keeps
    // growing. Their difference is the number left out: after 10003 lines, 3.
    if (history_.size() >= HistoryKept) history_.pop_front();
    history_.push_back(line);
    ++historycount_;
}

bool Driver::needprogram(const Command& c) {
    // started_ is never cleared, so a program that has ended cannot be started again by the same
    // driver. The two tests keep "not yet" and "no longer" apart in the message.
    if (!started_) {
        fail(c, "the program has not started (start or show first)");
        return false;
    }
    if (!headless_->running()) {
        fail(c, "the program has ended");
        return false;
    }
    return true;
}

// Does nothing when folder_ is already set, whether by a folder command or by an earlier copy.
bool Driver::preparefolder(const Command& c) {
    if (!folder_.empty()) return true;
    std::error_code ec;
    if (!fs::is_directory(defaultfolder_, ec)) {
        fail(c, "no program folder: " + defaultfolder_.string() + " is missing (build the game, or say folder DIR)");
        return false;
    }
    std::string pattern = (fs::temp_directory_path(ec) / "brimlock-script-XXXXXX").string();
    // mkdtemp creates the directory and writes its name over the X's in place, so pattern must be
    // a writable string and holds the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        fail(c, "cannot make a temporary program folder");
        return false;
    }
    // Set before the copying starts, so the destructor also removes a copy that failed halfway.
    tempfolder_ = pattern;
    // The program folder as built: neither the game's executable nor the
    // saves a game played there has left, so every run starts the same.
    for (const fs::directory_entry& e : fs::directory_iterator(defaultfolder_, ec)) {
        fs::path name = e.path().filename();
        // Only plain entries at the top level are left out. Directories are copied whole,
        // including any file in them that has one of these names.
        if (!e.is_directory() && (name == "brimlock" || name == "usecard.dat" || name == "deck.dat")) continue;
        fs::copy(e.path(), tempfolder_ / e.path().filename(), fs::copy_options::recursive, ec);
        if (ec) {
            fail(c, "cannot copy " + e.path().string() + ": " + ec.message());
            return false;
        }
    }
    // Set only after each entry has been copied, so a failed copy leaves folder_ empty and launch
    // does not start the program.
    folder_ = tempfolder_;
    return true;
}

// The first successful call starts the backend with first as its opening work; later calls hand
// first to the program already running. With "show A" and then "show B", A goes through start and
// B through run. started_ stays false when the folder cannot be prepared, so a later start or show
// may try again.
bool Driver::launch(const Command& c, std::function<void()> first) {
    if (!started_) {
        if (!preparefolder(c)) return false;
        platform::setprogramfolder(folder_);
        started_ = true;
        headless_->start(std::move(first));
        return true;
    }
    if (!headless_->running()) {
        fail(c, "the program has ended");
        return false;
    }
    headless_->run(std::move(first));
    return true;
}

// A null result has already been reported through fail, so callers just return and the command
// counts as one failure. The same holds for findcontrol.
platform::Form* Driver::findform(const Command& c) {
    if (!needprogram(c)) return nullptr;
    platform::Form* f = game_->application().form(c.target.form);
    if (!f) fail(c, "no open window " + c.target.form);
    return f;
}

platform::Control* Driver::findcontrol(const Command& c) {
    platform::Form* f = findform(c);
    if (!f) return nullptr;
    const Target& t = c.target;
    if (platform::Control* k = f->find(t.control, t.index)) return k;
    // The lookup has failed, so controls of the same name are searched for a better message. If
    // only Btn(0) to Btn(3) exist, "Btn" is told to give an index, while "Btn(9)" falls through to
    // "no control Btn(9)".
    bool indexed = false, plain = false;
    for (const auto& k : f->controls()) {
        if (k->Name() != t.control) continue;
        (k->Index() >= 0 ? indexed : plain) = true;
    }
    if (t.index < 0 && indexed) fail(c, t.form + "." + t.control + " is a control array: give an index");
    else if (t.index >= 0 && plain) fail(c, t.form + "." + t.control + " is no control array");
    else
        fail(c,
             "no control " + t.control + (t.index >= 0 ? "(" + std::to_string(t.index) + ")" : "") + " on " + t.form);
    return nullptr;
}

// Names the reason by elimination, hidden before disabled, and blocked when neither holds. The
// text means something only if the action is then refused, so callers compute it first and drop it
// on success.
std::string Driver::refusal(const platform::Control& c) {
    if (!c.shown()) return "takes nothing (hidden)";
    if (!c.active()) return "takes nothing (disabled)";
    return "takes nothing (blocked by a modal window)";
}

bool Driver::writefile(const Command& c, const std::string& text) {
    fs::path p(c.text);
    std::error_code ec;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::ofstream o(p, std::ios::binary | std::ios::trunc);
    o << text;
    // Closing before the test flushes the buffer, so a write error that shows up only then is
    // caught too. A failure to create the parent directory is not reported on its own; it surfaces
    // here because the file cannot be opened.
    o.close();
    if (!o) {
        fail(c, "cannot write " + c.text);
        return false;
    }
    return true;
}

bool Driver::execute(const Command& c) {
    platform::Headless& h = *headless_;
    platform::Application& application = game_->application();
    switch (c.op) {
        case Op::Folder: {
            // launch has already passed the folder on by then, so a change would come too late.
            if (started_) {
                fail(c, "the program folder is set before the first screen");
                return false;
            }
            std::error_code ec;
            // Made absolute so that it keeps its meaning if the working directory changes. This
            // folder is used in place, not copied.
            fs::path p = fs::absolute(c.text, ec);
            if (ec || !fs::is_directory(p, ec)) {
                fail(c, "no folder " + c.text);
                return false;
            }
            folder_ = p;
            return true;
        }
        case Op::Seed: rt::fixseed(c.number); return true;
        case Op::Start:
            if (started_) {
                fail(c, "the program has already started");
                return false;
            }
            return launch(c, [this] { game_->start(); });
        case Op::Show: {
            // Checked before launch, so an unknown name neither prepares a folder nor starts the
            // program.
            if (!application.registered(c.target.form)) {
                fail(c, "no screen named " + c.target.form);
                return false;
            }
            // The lambda gets its own copy of the name and so does not depend on how long c lives.
            std::string name = c.target.form;
            return launch(c, [this, name] { game_->show(name); });
        }
        case Op::Set: {
            // An empty answer means the value was stored; anything else is the reason for the
            // failure line. There is no needprogram check, so set may come before start.
            std::string why = game_->set(c.name, c.indexes, c.text);
            if (!why.empty()) fail(c, why);
            return why.empty();
        }
        case Op::Click:
        case Op::DblClick: {
            bool dbl = c.op == Op::DblClick;
            // Without a control the click goes to the form itself, and the refusal text is chosen
            // from the form's visibility.
            if (c.target.control.empty()) {
                platform::Form* f = findform(c);
                if (!f) return false;
                if (!(dbl ? h.dblclick(*f) : h.click(*f))) {
                    fail(c, f->Visible() ? "takes nothing (blocked by a modal window)" : "takes nothing (hidden)");
                    return false;
                }
                return true;
            }
            platform::Control* k = findcontrol(c);
            if (!k) return false;
            std::string why = refusal(*k);  // read before the program moves on
            if (!(dbl ? h.dblclick(*k) : h.click(*k))) {
                fail(c, why);
                return false;
            }
            return true;
        }
        case Op::Press: {
            platform::Control* k = findcontrol(c);
            if (!k) return false;
            std::string why = refusal(*k);
            // If the control accepts input and press still refuses, none of refusal's three
            // reasons fits, so the message names a covering control instead. This too is asked
            // before the press, which may change the screen.
            if (application.acceptsinput(*k)) why = "takes nothing (another control lies over its centre)";
            if (!h.press(*k)) {
                fail(c, why);
                return false;
            }
            return true;
        }
        case Op::Release:
            if (!needprogram(c)) return false;
            if (!h.release()) {
                fail(c, "no mouse button is held (press first)");
                return false;
            }
            return true;
        case Op::Key: {
            if (c.target.control.empty()) {
                platform::Form* f = findform(c);
                if (!f) return false;
                if (!h.keydown(*f, static_cast<int>(c.number), c.shift)) {
                    fail(c, "takes nothing (blocked by a modal window)");
                    return false;
                }
                return true;
            }
            platform::Control* k = findcontrol(c);
            if (!k) return false;
            std::string why = refusal(*k);
            if (!h.keydown(*k, static_cast<int>(c.number), c.shift)) {
                fail(c, why);
                return false;
            }
            return true;
        }
        case Op::Type: {
            platform::Control* k = findcontrol(c);
            if (!k) return false;
            std::string why = refusal(*k);
            if (!h.type(*k, c.text)) {
                fail(c, why);
                return false;
            }
            return true;
        }
        case Op::CloseBox: {
            platform::Form* f = findform(c);
            if (!f) return false;
            if (!h.closebox(*f)) {
                fail(c, "takes nothing (blocked by a modal window)");
                return false;
            }
            return true;
        }
        case Op::Wait:
            if (!needprogram(c)) return false;
            // The parser limits the time to 86400000, well below the 32-bit maximum of 4294967295,
            // so the cast loses nothing for a parsed script.
            h.advance(static_cast<std::uint32_t>(c.number));
            return true;
        case Op::Shot: {
            platform::Form* f = findform(c);
            if (!f) return false;
            fs::path p(c.text);
            std::error_code ec;
            if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
            if (!platform::savepng(f->snapshot(), p)) {
                fail(c, "cannot write " + c.text);
                return false;
            }
            return true;
        }
        case Op::Dump: {
            // There is no needprogram check here, so a dump can be taken before the first screen
            // or after an ordinary end. The backend's media log and clock are added to what the
            // game reports.
            json::Value v = game_->dump();
            json::Value media = json::Value::array();
            for (const platform::Headless::MediaEntry& e : h.medialog()) {
                json::Value m = json::Value::object();
                m["form"] = e.form;
                m["control"] = e.control;
                m["index"] = e.index;
                m["command"] = e.command;
                m["file"] = e.filename;
                m["time"] = static_cast<unsigned long long>(e.time);
                media.push(std::move(m));
            }
            v["media"] = std::move(media);
            v["mediacount"] = static_cast<unsigned long long>(h.mediacount());
            v["clock"] = static_cast<unsigned long long>(h.now());
            return writefile(c, json::write(v));
        }
        case Op::RandomClicks: return randomclicks(c);
    }
    return false;
}

}  // namespace script
