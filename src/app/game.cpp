/*
 * Holds one game together: the shared tables, the platform application built on a backend, and
 * lists of screens, dump parts and setters filled by registration during construction. Showing a
 * screen looks up its name in the modal list and then hands it to the application, whose factory
 * closure builds the form on those shared tables. A dump gathers the tables, then the open
 * windows, then the registered parts into one JSON object. A set request goes either to a shared
 * table or, when its name has a dot, to the setter registered for the part before the dot.
 */
#include "app/game.h"

#include <algorithm>

#include "app/tabledump.h"

namespace app {

Game::Game(std::unique_ptr<platform::Backend> backend)
    : tables_(std::make_unique<data::Module1>()), application_(std::move(backend)) {
    // Runs in the body, once every member exists, because it calls back into addscreen, adddump
    // and addsetter on this object.
    registerscreens(*this);
}

Game::~Game() = default;

void Game::addscreen(const std::string& name, Factory factory, bool modal) {
    // The stored closure keeps this raw pointer rather than the owner. It stays valid because
    // tables_ is declared before application_ and so is destroyed after it.
    data::Module1* m = tables_.get();
    application_.registerform(name, [m, factory = std::move(factory)] { return factory(*m); });
    // Registering a name again keeps its first place in the list instead of adding a second entry.
    if (std::find(screens_.begin(), screens_.end(), name) == screens_.end()) screens_.push_back(name);
    if (modal) modal_.push_back(name);
}

bool Game::modal(const std::string& name) const {
    return std::find(modal_.begin(), modal_.end(), name) != modal_.end();
}

void Game::start() { show(startscreen); }

void Game::show(const std::string& name) {
    if (modal(name)) application_.showmodal(name);
    else application_.show(name);
}

void Game::adddump(const std::string& key, const std::string& form, FormDump fn) {
    // dump() tells the two kinds of part apart by whether form is empty, so this overload needs a
    // non-empty form name.
    parts_.push_back(Part{key, form, std::move(fn), {}});
}

void Game::adddump(const std::string& key, Dump fn) { parts_.push_back(Part{key, {}, {}, std::move(fn)}); }

void Game::addsetter(const std::string& key, const std::string& form, FormSet fn) {
    setters_.push_back(Setter{key, form, std::move(fn)});
}

std::string Game::set(std::string_view name, const std::vector<long long>& indexes, std::string_view value) {
    // Only the first dot splits the name: "battle.a.b" gives key "battle" and field "a.b".
    std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return setcell(*tables_, name, indexes, value);
    std::string_view key = name.substr(0, dot), field = name.substr(dot + 1);
    for (const Setter& s : setters_) {
        if (s.key != key) continue;
        platform::Form* f = application_.form(s.form);
        // The first setter with the key settles the request, so a closed window ends the search
        // with this message.
        if (!f) return "no open window " + s.form + " (" + s.key + ".* is its state)";
        return s.fn(*f, field, indexes, value);
    }
    return "no part named " + std::string(key) + " to set";
}

json::Value Game::dump() {
    json::Value v = json::Value::object();
    dumptables(*tables_, v);
    json::Value forms = json::Value::array();
    json::Value windows = json::Value::object();
    for (platform::Form* f : application_.forms()) {
        forms.push(f->Name());
        windows[f->Name()] = windowstate(*f);
    }
    v["forms"] = std::move(forms);
    v["windows"] = std::move(windows);
    for (const Part& p : parts_) {
        if (p.form.empty()) {
            // Indexing creates the member as null and passes a reference to it for the function to
            // fill. A part whose form is closed never gets this far, so its key is not added.
            p.dump(v[p.key]);
        } else if (platform::Form* f = application_.form(p.form)) {
            p.formdump(*f, v[p.key]);
        }
    }
    return v;
}

namespace {

const char* kindname(platform::Kind k) {
    using platform::Kind;
    switch (k) {
        case Kind::Label: return "Label";
        case Kind::Image: return "Image";
        case Kind::PictureBox: return "PictureBox";
        case Kind::CommandButton: return "CommandButton";
        case Kind::OptionButton: return "OptionButton";
        case Kind::TextBox: return "TextBox";
        case Kind::Frame: return "Frame";
        case Kind::Timer: return "Timer";
        case Kind::MediaControl: return "MediaControl";
    }
    return "?";
}

json::Value controlstate(const platform::Control& c) {
    using platform::Kind;
    json::Value v = json::Value::object();
    v["kind"] = kindname(c.kind());
    if (c.Container()) v["container"] = c.Container()->Name();
    if (c.visual()) {
        v["Left"] = c.Left();
        v["Top"] = c.Top();
        v["Width"] = c.Width();
        v["Height"] = c.Height();
        v["Visible"] = c.Visible();
    }
    v["Enabled"] = c.Enabled();
    if (c.visual()) {
        v["BackColor"] = static_cast<long long>(c.BackColor());
        v["ForeColor"] = static_cast<long long>(c.ForeColor());
    }
    // The casts below are unchecked, so each case must name the class that really belongs to that
    // kind.
    switch (c.kind()) {
        case Kind::Label: v["Caption"] = static_cast<const platform::Label&>(c).Caption(); break;
        case Kind::CommandButton: v["Caption"] = static_cast<const platform::CommandButton&>(c).Caption(); break;
        case Kind::Frame: v["Caption"] = static_cast<const platform::Frame&>(c).Caption(); break;
        case Kind::OptionButton: {
            const auto& o = static_cast<const platform::OptionButton&>(c);
            v["Caption"] = o.Caption();
            v["Value"] = o.Value();
            break;
        }
        case Kind::TextBox: v["Text"] = static_cast<const platform::TextBox&>(c).Text(); break;
        case Kind::Timer: v["Interval"] = static_cast<const platform::Timer&>(c).Interval(); break;
        case Kind::MediaControl: {
            const auto& m = static_cast<const platform::MediaControl&>(c);
            v["FileName"] = m.FileName();
            v["Mode"] = m.Mode();
            break;
        }
        case Kind::Image:
        case Kind::PictureBox: break;
    }
    return v;
}

}  // namespace

json::Value windowstate(const platform::Form& form) {
    json::Value v = json::Value::object();
    v["Caption"] = form.Caption();
    v["Visible"] = form.Visible();
    v["BackColor"] = static_cast<long long>(form.BackColor());
    const platform::Control* focus = form.focus();
    json::Value controls = json::Value::object();
    for (const auto& c : form.controls()) {
        // This reference points into the storage of controls, so no other member may be added
        // there while it is in use.
        json::Value& slot = controls[c->Name()];
        if (c->Index() < 0) {
            slot = controlstate(*c);
        } else {
            // A control array: its elements by index (null where none is).
            if (!slot.isarray()) slot = json::Value::array();
            while (slot.size() <= static_cast<std::size_t>(c->Index())) slot.push(json::Value());
            slot[c->Index()] = controlstate(*c);
        }
        // Compared by address, since elements of a control array share one name. Element 2 of an
        // array is written as its name followed by "(2)", and with no focused control the member
        // is absent.
        if (c.get() == focus) {
            std::string key = c->Name();
            if (c->Index() >= 0) key += "(" + std::to_string(c->Index()) + ")";
            v["focus"] = key;
        }
    }
    v["controls"] = std::move(controls);
    return v;
}

}  // namespace app
