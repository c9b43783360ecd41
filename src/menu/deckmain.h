// The menu screen "デッキ編集": the hub between the title and the battles.
// Every show runs its load afresh: the random generator seeded, the
// background, the deck names, the opponent roster rebuilt.
#pragma once

#include <filesystem>
#include <memory>

#include "data/tables.h"
#include "platform/platform.h"

namespace menu {

class deckmain : public platform::Form {
public:
    explicit deckmain(data::Module1& m);

    void Form_Load() override;

    platform::Image& Image1;

private:
    data::Module1& m_;
    std::filesystem::path folder_;
};

// The screen "deckmain", for the application's registry.
std::unique_ptr<platform::Form> makedeckmain(data::Module1& m);

}  // namespace menu
