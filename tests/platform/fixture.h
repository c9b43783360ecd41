// A headless application and a form whose handlers the tests set.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace testing_platform {

using namespace platform;

struct TestForm : Form {
    explicit TestForm(std::string name = "testmain", int w = 200, int h = 150) : Form(std::move(name), w, h) {}
    std::function<void()> load, click, unload;
    std::function<void(int&, int)> queryunload;
    void Form_Load() override {
        if (load) load();
    }
    void Form_Click() override {
        if (click) click();
    }
    void Form_QueryUnload(int& cancel, int mode) override {
        if (queryunload) queryunload(cancel, mode);
    }
    void Form_Unload(int&) override {
        if (unload) unload();
    }
};

struct Headed : ::testing::Test {
    Headless* h = nullptr;
    std::unique_ptr<Application> app;
    Headed() {
        auto b = std::make_unique<Headless>();
        h = b.get();
        app = std::make_unique<Application>(std::move(b));
    }
    // Shows the form on the program's thread (starting it) and returns it.
    template <class F>
    F& show(std::unique_ptr<F> f) {
        F* r = f.get();
        auto box = std::make_shared<std::unique_ptr<Form>>(std::move(f));
        auto task = [this, box] { app->show(std::move(*box)); };
        if (!h->running()) h->start(task);
        else h->run(task);
        return *r;
    }
    ~Headed() override { h->stop(); }
};

// The program's `wait`: lets ms pass while pumping events.
inline void waitms(std::uint32_t ms) {
    std::uint32_t t0 = tickcount();
    while (tickcount() - t0 < ms) doevents();
}

}  // namespace testing_platform
