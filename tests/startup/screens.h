// A headless run of the game's start-up screens over a scratch program folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/configmain.h"
#include "data/tables.h"
#include "data/titlemain.h"
#include "fixture.h"
#include "menu/deckmain.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "runtime/random.h"

namespace startuptest {

// Runs the program inside the test process. A test lays out its files in dir, puts a fresh Module1
// in m if it needs one, then calls start or starttitle. To start a second time it first stops h,
// nulls it and resets app.
class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        programfolder(dir.path());
        platform::setprogramfolder(dir.path());
    }
    void TearDown() override {
        // h points at the backend handed to app, so it must be stopped before the reset.
        if (h) h->stop();
        app.reset();
        rt::unfixseed();
    }

    // Starts the program with `startup` run as its first event.
    void start(std::function<void()> startup) {
        auto backend = std::make_unique<platform::Headless>();
        // Taken before the move empties backend; from then on h is good only as long as app lives.
        h = backend.get();
        app = std::make_unique<platform::Application>(std::move(backend));
        // m is dereferenced when the form is made, so replacing m before a start is enough.
        app->registerform("titlemain", [this] { return data::maketitlemain(*m); });
        app->registerform("deckmain", [this] { return menu::makedeckmain(*m); });
        app->registerform("configmain", [this] { return data::makeconfigmain(*m); });
        h->start(std::move(startup));
    }
    void starttitle() {
        start([this] { app->show("titlemain"); });
    }

    data::titlemain* title() const { return dynamic_cast<data::titlemain*>(app->form("titlemain")); }
    platform::Control& control(const char* form, const char* name, int index = -1) const {
        platform::Form* f = app->form(form);
        if (!f) throw std::runtime_error(std::string("no form ") + form);
        platform::Control* c = f->find(name, index);
        if (!c) throw std::runtime_error(std::string("no control ") + name);
        return *c;
    }
    template <class T>
    T& as(const char* form, const char* name, int index = -1) const {
        // A control of another type throws std::bad_cast, whereas title() gives null for a wrong
        // form.
        return dynamic_cast<T&>(control(form, name, index));
    }

    ScratchFolder dir;
    std::unique_ptr<data::Module1> m = std::make_unique<data::Module1>();
    platform::Headless* h = nullptr;
    std::unique_ptr<platform::Application> app;
};

}  // namespace startuptest
