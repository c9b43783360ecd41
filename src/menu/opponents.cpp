// The start of a battle: the check of the deck in use, the list of computer
// opponents with the description of the clicked one, and the hand-over to
// the battle screen.
#include "data/codes.h"
#include "data/music.h"
#include "menu/deckmain.h"
#include "runtime/text.h"

namespace menu {

using namespace data::codes;

void deckmain::battlestart() {
    Menu& s = *s_;
    s.selectedslot = 0;
    // Shown before the checks. A failed check replaces it, because showmessage clears the box
    // first.
    showmessage("バトルを始めるキャラを選んでください");
    if (m_.usedeck == 0) {
        showmessage("使用するデッキをまだ選択していません");
        menusound(2);
        return;
    }
    menusound(1);
    // usedeck counts from 1, with 0 for none, while deck rows count from 0: usedeck 3 reads row 2.
    // A 0 in cell 0 marks a deck that is not finished.
    if (m_.deck(m_.usedeck - 1, 0) == 0) {
        showmessage("使用するデッキがまだできあがっていません");
        return;
    }
    s.menumode = ModeOpponents;
    s.listpage = 0;
    s.selectedcard = 0;
    s.selectedslot = 0;
    clearslotcards();
    layoutslots();
    makelist();
    hidedetail();
    fillpage();
    drawslots();
    arrows(true);
    setmenu();
}

void deckmain::opponentdescription(int i) {
    const int r = s_->listpage * 16 + i;
    std::string abilities;
    if (m_.enemydata(r, enkeepwt) == 1) abilities += "ＷＴ蓄積 ";
    if (m_.enemydata(r, enanyelement) == 1) abilities += "属性条件無視 ";
    if (m_.enemydata(r, enautosacrifice) > 0)
        abilities += "自動サクリファイス" + rt::Str(m_.enemydata(r, enautosacrifice)) + " ";
    // Each ability found above has added its own piece with a space behind it, so an empty string
    // means that none applies.
    const std::string abilityline = abilities.empty() ? "特殊能力：なし" : "特殊能力：" + abilities;
    showmessage4(m_.enemytext(r, 0) + "　　　" + m_.enemytext(r, 9), m_.enemytext(r, 1), m_.enemytext(r, 2),
                 abilityline);
}

void deckmain::decideopponent() {
    Menu& s = *s_;
    // card_Click stores slot + 1 in the opponents' list, which leaves 0 free to mean that nothing
    // is chosen.
    if (s.selectedslot == 0) {
        menusound(2);
        showmessage("バトルを始めるキャラが選択されていません");
        return;
    }
    menusound(1);
    m_.enemy = s.selectedslot - 1;
    s.menubgm = 10;
    data::changemusic(*MMControl1);
    // A screen that is not yet open runs its Form_Load within this call, so the opponent is stored
    // before it.
    platform::app().show("vexmain");
    Unload();
}

}  // namespace menu
