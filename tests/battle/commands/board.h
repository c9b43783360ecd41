// A battle for the command tests: a form with the battle screen's board
// controls (field, hand and set pictures, the six command labels, the message
// box and the description label), shared tables made up by each test, and the
// fake view of fakes.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "runtime/random.h"
#include "tests/battle/board.h"
#include "tests/battle/commands/fakes.h"

namespace battle::test {

class BoardForm : public platform::Form {
public:
    BoardForm() : Form("vexmain", 800, 600) {
        for (int k = 0; k <= 11; ++k) {
            ctl.card[k] = &addpicture("card", k);
            ctl.card[k]->Move(0, 0, 95, 78);
        }
        for (int k = 0; k <= 7; ++k) {
            ctl.mycard[k] = &addpicture("mycard", k);
            ctl.mycard[k]->Move(0, 0, 95, 78);
        }
        for (int k = 0; k <= 6; ++k) {
            ctl.SetCard[k] = &addpicture("SetCard", k);
            ctl.SetCard[k]->Move(0, 0, 95, 46);
        }
        for (int k = 0; k <= 5; ++k) ctl.command[k] = &addlabel("command", k);
        ctl.command2[0] = &addlabel("command2", 0);
        ctl.maincard = &addpicture("maincard");
        for (int k = 0; k <= 4; ++k) ctl.maincard3[k] = &addlabel("maincard3", k);
        ctl.maincard4 = &addlabel("maincard4");
        for (int k = 0; k <= 1; ++k) ctl.maincard6[k] = &addlabel("maincard6", k);
        ctl.maincard5 = &addpicture("maincard5");
        ctl.message = &addpicture("message");
        ctl.message->Move(24, 408, 401, 72);
        ctl.ability = &addlabel("ability");
        ctl.ability->Move(24, 426, 401, 72);
    }
    BattleControls ctl;
};

struct Scene : BattleBoard {
    std::unique_ptr<BoardForm> form = std::make_unique<BoardForm>();

    Scene() {
        b.screen = &form->ctl;
        b.selhand = 8;
        b.wt(0) = 30;
        b.wt(1) = 30;
        resetfakes();
        // The player cards.
        cd(1, 0) = data::KindPlayer;
        cd(1, 2) = 30;
        tables->cardtext(1, 0) = "プレイヤー";
        place(5, 1);
        place(11, 1);
    }
    ~Scene() { rt::unfixseed(); }

    // A use card of a subtype playing an effect ability.
    int usecard(int card, int subtype, int effect, std::string name = {}) {
        cd(card, 0) = data::KindUse;
        cd(card, 3) = effect;
        cd(card, 4) = subtype;
        setname(card, std::move(name));
        return card;
    }
    // An ability: timing, WT cost, target code, sacrifice cost, magic flag.
    int ability(int a, int timing, int wt = 0, int code = 30, int sac = 0, int magic = 0, std::string name = {}) {
        ad(a, 0) = timing;
        ad(a, 1) = wt;
        ad(a, 5) = code;
        ad(a, 6) = sac;
        ad(a, 9) = magic;
        tables->abilitytext(a, 0) = name.empty() ? "技" + std::to_string(a) : name;
        tables->abilitytext(a, 1) = "説明" + std::to_string(a);
        return a;
    }
    // The card on the field at its card HP, ready.
    void place(int slot, int card, bool ready = true) {
        b.unit(slot, ucard) = card;
        b.unit(slot, uhp) = cd(card, 2);
        b.unit(slot, ulv) = cd(card, 1);
        b.unit(slot, uwait) = ready ? 0 : 1;
    }
    void hand(std::vector<int> cards, int side = 0) {
        for (int p = 0; p <= 99; ++p) b.hand(side, p) = p < static_cast<int>(cards.size()) ? cards[p] : 0;
    }

    platform::Label& button(int k) { return *dynamic_cast<platform::Label*>(ctl(b).command[k]); }
    std::string caption(int k) { return button(k).Caption(); }
    bool shown(int k) { return button(k).Visible(); }
    std::string label() { return ctl(b).ability->Caption(); }
    // The captions of the visible buttons, "" for a hidden one.
    std::vector<std::string> bar() {
        std::vector<std::string> v;
        for (int k = 0; k <= 5; ++k) v.push_back(shown(k) ? caption(k) : "");
        return v;
    }
    std::vector<int> marked(int last = 11) {
        std::vector<int> v;
        for (int s = 0; s <= last; ++s)
            if (b.target(s) == 1) v.push_back(s);
        return v;
    }
    std::vector<int> pending() {
        std::vector<int> v;
        for (int e = 0; e <= 18; ++e) v.push_back(b.pendingslot(e));
        while (!v.empty() && v.back() == 0) v.pop_back();
        return v;
    }
};

// The same as a test fixture.
struct Board : ::testing::Test, Scene {};

}  // namespace battle::test
