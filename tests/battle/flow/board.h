// A battle for the flow tests: shared tables with cards made up in the test,
// and a window with the battle screen's controls that the driver touches
// (no application: nothing is shown, the controls keep their state).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scratch.h"
#include "platform/platform.h"
#include "runtime/random.h"
#include "tests/battle/board.h"
#include "tests/battle/flow/fakes.h"

namespace battle::test {

class BattleForm : public platform::Form {
public:
    BattleForm() : Form("vexmain", 800, 600) {
        for (int k = 0; k <= 11; ++k) {
            auto& p = addpicture("card", k);
            p.Move(0, 0, 95, 78);
            ctl.card[k] = &p;
        }
        for (int k = 0; k <= 7; ++k) ctl.mycard[k] = &addpicture("mycard", k);
        for (int k = 0; k <= 6; ++k) ctl.SetCard[k] = &addpicture("SetCard", k);
        for (int k = 0; k <= 5; ++k) ctl.command[k] = &addlabel("command", k);
        ctl.command2[0] = &addlabel("command2", 0);
        ctl.Label1 = &addlabel("Label1");
        ctl.maincard = &addpicture("maincard");
        ctl.maincard4 = &addlabel("maincard4");
        ctl.maincard5 = &addpicture("maincard5");
        ctl.ability = &addlabel("ability");
        for (int k = 0; k <= 1; ++k) ctl.playerdata[k] = &addpicture("playerdata", k);
        ctl.message = &addpicture("message");
        ctl.MainPic = &addpicture("MainPic");
        ctl.MainPic->Move(0, 0, 800, 600);
        ctl.Back = &addpicture("Back");
        ctl.Back->Move(0, 0, 1005, 1005);
        ctl.Timer1 = &addtimer("Timer1");
        ctl.MMControl1 = &addmedia("MMControl1");
        ctl.form = this;
        BackColor(0x404040);
    }
    BattleControls ctl;
};

struct Scene : BattleBoard {
    std::unique_ptr<BattleForm> form = std::make_unique<BattleForm>();
    data::Module1& g = *tables;

    Scene() {
        b.screen = &form->ctl;
        calls().clear();
        fakes() = Fakes{};
        g.config(1) = 10;
        rt::fixseed(11);
    }
    ~Scene() { rt::unfixseed(); }

    // A player card named by its number, with one ability.
    int playercard(int card, int hp, int ab1 = 0) {
        BattleBoard::playercard(card, hp, "リーダー" + std::to_string(card));
        cd(card, 6) = ab1;
        return card;
    }
    // The player cards 1 and 2, HP 100, in their places 5 and 11.
    void players() {
        playercard(1, 100);
        playercard(2, 100);
        put(5, 1);
        put(11, 2);
    }
    // Puts the card into the slot at its card HP, owned by the slot's side.
    void put(int slot, int card) {
        b.unit(slot, ucard) = card;
        b.unit(slot, uhp) = cd(card, 2);
        b.unit(slot, uowner) = sideof(slot);
    }
    const std::string& name(int card) { return g.cardtext(card, 0); }

    // The script in the queue from line 0 to its end line.
    std::vector<std::string> script() const {
        std::vector<std::string> v;
        for (int n = 0; n <= 99 && !b.msglines(n).empty(); ++n) v.push_back(b.msglines(n));
        return v;
    }
    void queue(const std::vector<std::string>& lines) {
        for (int n = 0; n <= 99; ++n) b.msglines(n).clear();
        for (std::size_t n = 0; n < lines.size(); ++n) b.msglines(static_cast<int>(n)) = lines[n];
    }
};

}  // namespace battle::test
