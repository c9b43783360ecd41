/*
 * Builds the menu window and steers it between the main menu, the deck list, deck editing, the
 * opponents and the new cards. One set of controls serves every mode: menumode picks the captions
 * that setmenu puts on the six buttons, and command_Click reads the clicked button's caption to
 * choose the handler. A handler that changes the mode therefore sets menumode before it refreshes
 * the controls. Selection, page and card counts live in the shared Menu state, which can outlast
 * the window, while the decks themselves stay in Module1.
 */
#include "menu/deckmain.h"

#include <string_view>

#include "data/music.h"
#include "data/roster.h"
#include "platform/palette.h"
#include "runtime/errors.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace menu {

using namespace platform::palette;

namespace {

constexpr const char* kFace = "ＭＳ Ｐゴシック";

// Also turns bold on, which is why maincard, whose small text is not set bold here, gets its face
// and size directly instead.
void setfont(platform::Appearance& a, double points) {
    a.FontName(kFace);
    a.FontSize(points);
    a.FontBold(true);
}

// The buttons of each mode: captions of buttons 0..5, empty for a hidden one.
struct Buttons {
    // The menumode value this row belongs to; setmenu finds the row by it.
    int mode;
    std::string_view caption[6];
};
// The captions are also the command names: command_Click compares them literally, so a caption
// changed here must be changed there too, or its button does nothing. The same caption in two
// modes, such as the way back to the main commands, runs the same handler.
constexpr Buttons kButtons[] = {
    {ModeMain, {"バトル開始", "デッキ調整", "", "新規入手カード一覧", "コンフィグ", ""}},
    {ModeDeckList, {"デッキ編集", "デッキ複製", "使用デッキに決定", "選択デッキ消去", "", "メインコマンドへ"}},
    {ModeEditDeck,
     {"プレイヤーカード変更", "メインカードの編集", "", "デッキを見る", "デッキ編集キャンセル", "デッキ編集終了"}},
    {ModePlayerList, {"プレイヤーに決定", "", "", "", "", "メインメニューへ"}},
    {ModeMainList, {"↑　増やす", "↓　減らす", "", "", "文字で表示", "メインメニューへ"}},
    {ModeOpponents, {"バトル相手決定！", "", "", "", "", "メインコマンドへ"}},
    {ModeNewCards, {"", "", "", "", "", "メインコマンドへ"}},
};

}  // namespace

// Creates the controls and connects their events; most positions wait for Form_Load. The state is
// passed in rather than created here, so that several windows in turn can work on the same Menu.
deckmain::deckmain(data::Module1& m, std::shared_ptr<Menu> state)
    : Form("deckmain", 800, 600),
      Image1(addimage("Image1")),
      m_(m),
      s_(std::move(state)),
      folder_(platform::programfolder()) {
    Caption("デッキ編集");
    BackColor(kDarkGrey);

    // Windowless controls, beneath the picture boxes.
    for (int k = 0; k <= 5; ++k) {
        platform::Label& b = addlabel("command", k);
        b.Alignment(platform::Center);
        setfont(b, 12);
        b.ForeColor(kBlack);
        b.PressLook(true);
        b.Visible(false);
        b.Click = [this](int i) { command_Click(i); };
        command[k] = &b;
    }
    const char* arrowtext[2] = {"↑", "↓"};
    for (int k = 0; k <= 1; ++k) {
        platform::Label& l = addlabel("Label1", k);
        l.Caption(arrowtext[k]);
        l.Alignment(platform::Center);
        setfont(l, 18);
        l.PressLook(true);
        l.Visible(false);
        l.Click = [this](int i) { Label1_Click(i); };
        Label1[k] = &l;
    }
    maincard4 = &addlabel("maincard4");
    setfont(*maincard4, 12);
    maincard4->ForeColor(kWhite);
    maincard4->BackColor(kNavy);
    maincard4->Visible(false);
    maincard4->Click = [this](int) { maincard4_Click(); };
    const char* pagetext[2] = {"←", "→"};
    for (int k = 0; k <= 1; ++k) {
        platform::Label& l = addlabel("maincard6", k);
        l.Caption(pagetext[k]);
        l.Alignment(platform::Center);
        setfont(l, 16);
        l.ForeColor(kWhite);
        l.BackColor(kNavy);
        l.PressLook(true);
        l.Visible(false);
        l.Click = [this](int i) { maincard6_Click(i); };
        maincard6[k] = &l;
    }
    debag = &addlabel("debag");
    debag->Visible(false);
    ability = &addlabel("ability");
    ability->Visible(false);

    // Picture boxes.
    for (int k = 0; k <= 15; ++k) {
        // Sixteen slots, one for each deck row. In the deck list slot k shows row k, while usedeck
        // and selectedslot hold the row plus 1, keeping 0 for none.
        platform::PictureBox& p = addpicture("card", k);
        setfont(p, 12);
        p.BackColor(kDarkGrey);
        p.Click = [this](int i) { card_Click(i); };
        p.KeyDown = [this](int i, int code, int shift) { card_KeyDown(i, code, shift); };
        card[k] = &p;
    }
    playerdata = &addpicture("playerdata", 0);
    playerdata->Move(8, 96, 113, 217);
    setfont(*playerdata, 11.25);
    message = &addpicture("message");
    setfont(*message, 12);
    maincard = &addpicture("maincard");
    maincard->FontName(kFace);
    maincard->FontSize(9);
    maincard->BackColor(kLightGrey);
    maincard->Visible(false);
    maincard5 = &addpicture("maincard5");
    setfont(*maincard5, 12);
    maincard5->ForeColor(kWhite);
    maincard5->Visible(false);

    MMControl1 = &addmedia("MMControl1");
    MMControl2 = &addmedia("MMControl2");
    MMControl1->Done = [this](int, int) { loopmusic(); };
}

// Places the controls, refreshes the names and opponents, and opens on the main menu, or on the
// list of new cards when there are some.
void deckmain::Form_Load() {
    Menu& s = *s_;
    rt::Randomize();

    // The screen at 800 x 600 pixels with its background picture.
    Scale(800, 600);
    debag->Visible(false);
    Image1.Move(0, 0, 800, 600);
    // Without its picture (missing or damaged) the background stays plain.
    try {
        Image1.LoadPicture(folder_ / "image" / "gameback.bmp");
    } catch (const rt::RuntimeError& e) {
        // Only a missing or invalid picture is tolerated; another run-time error goes on to the
        // caller.
        if (e.number() != rt::ErrFileNotFound && e.number() != rt::ErrInvalidPicture) throw;
        Image1.Picture(nullptr);
    }

    for (platform::PictureBox* p : card) p->Enabled(true);
    hidedetail();
    s.editdeck = 0;

    // The slots as the grid of pictures.
    for (int k = 0; k <= 15; ++k) {
        // Four columns by four rows, filled row by row: slot 6 has column 2 and row 1, so it lies
        // at 130 + 198 = 328, 30 + 83 = 113.
        card[k]->Move(130 + 99 * (k % 4), 30 + 83 * (k / 4), 95, 78);
        card[k]->BackColor(kDarkGrey);
        card[k]->FontSize(12);
    }
    for (int k = 0; k <= 5; ++k) {
        // Two columns of three, filled downwards: button 4 has column 1 and row 1, so it lies at
        // 620, 425.
        command[k]->Move(450 + 170 * (k / 3), 400 + 25 * (k % 3), 160, 20);
        command[k]->Visible(false);
        command[k]->BackColor(kDarkGrey);
    }
    Label1[0]->Move(464, 5, 25, 25);
    Label1[1]->Move(472, 358, 25, 25);

    // The detail panel and the message box.
    maincard->Move(550, 5, 200, 200);
    maincard5->Move(550, 205, 200, 22);
    maincard5->ForeColor(kWhite);
    maincard5->FontSize(12);
    maincard4->Move(550, 225, 200, 142);
    maincard4->ForeColor(kWhite);
    maincard4->FontSize(12);
    for (int k = 0; k <= 1; ++k) {
        // The page arrows flank the panel, which spans 550 to 750: the left one starts at 530 and
        // ends at its edge, the right one starts at 750.
        maincard6[k]->Move(530 + 220 * k, 345, 20, 22);
        maincard6[k]->ForeColor(kWhite);
        // 14.25 points: at 16 the bold arrows are wider than their box.
        maincard6[k]->FontSize(14.25);
    }
    message->Move(24, 408, 401, 72);
    message->Visible(true);
    ability->Visible(false);

    // The decks' names, the opponents, and the deck in use.
    for (int i = 0; i <= 15; ++i) m_.deckname(i) = "デッキＮＯ．" + rt::Str(i + 1);
    data::setenemy(m_);
    loadusedeck();

    mainmenu();
    // The main menu shows no slots; decklist brings them back with showslots.
    hideslots();

    s.menubgm = 0;
    data::changemusic(*MMControl1);

    bool won = false;
    for (int c = 1; c <= 584; ++c)
        if (m_.newcard(c) > 0) won = true;
    if (won) {
        // Acts as a click on button 3. This depends on mainmenu having run setmenu in ModeMain,
        // which gave that button the new-card caption; with another caption a different command
        // would run.
        command_Click(3);
        s.menubgm = 1;
        data::changemusic(*MMControl1);
    }
    m_.autobattle = 0;
}

// Resets the selection, page and edited row, then opens the menu tune. Form_Load calls changemusic
// only after this.
void deckmain::mainmenu() {
    Menu& s = *s_;
    s.detailpage = 0;
    s.menumode = ModeMain;
    s.editdeck = 0;
    s.selectedslot = 0;
    layoutslots();
    makelist();
    s.listpage = 0;
    drawslots();
    hidedetail();
    arrows(false);
    setmenu();
    data::openmusic(*MMControl1, data::mediafile(folder_, "sound02.mid"));
}

// Hides all six buttons, then shows those with a caption in the current mode. A hidden button
// keeps its former caption, and a mode without a row in kButtons leaves every button hidden.
void deckmain::setmenu() {
    for (platform::Label* b : command) {
        b->Visible(false);
        b->BackColor(kLightGrey);
        b->ForeColor(kBlack);
    }
    for (const Buttons& set : kButtons) {
        if (set.mode != s_->menumode) continue;
        for (int k = 0; k <= 5; ++k) {
            std::string_view caption = set.caption[k];
            // The caption names the style to switch to, not the one in use: with liststyle 1, the
            // text rows, the button offers pictures.
            if (set.mode == ModeMainList && k == 4) caption = s_->liststyle == 1 ? "画像で表示" : "文字で表示";
            if (caption.empty()) continue;
            command[k]->Caption(std::string(caption));
            command[k]->Visible(true);
        }
    }
}

// Ends with setmenu, so callers such as tomaincommand get the buttons of the new mode from here
// and must set menumode first.
void deckmain::hidedetail() {
    maincard->Visible(false);
    maincard4->Visible(false);
    maincard5->Visible(false);
    maincard6[0]->Visible(false);
    maincard6[1]->Visible(false);
    setmenu();
}

// Dispatches by caption, not by index, because the same button has a different meaning in each
// mode. A caption that matches nothing only recolours the buttons.
void deckmain::command_Click(int index) {
    for (platform::Label* b : command) b->BackColor(platform::SysButtonFace);
    const std::string caption = command.at(static_cast<std::size_t>(index))->Caption();

    // The main menu.
    if (caption == "バトル開始") {
        battlestart();
    } else if (caption == "デッキ調整") {
        menusound(1);
        decklist();
    } else if (caption == "新規入手カード一覧") {
        newcardlist();
    } else if (caption == "コンフィグ") {
        platform::app().showmodal("configmain");
        // The deck list.
    } else if (caption == "デッキ編集") {
        editselected();
    } else if (caption == "デッキ複製") {
        copydeck();
    } else if (caption == "使用デッキに決定") {
        choosedeck();
    } else if (caption == "選択デッキ消去") {
        erasedeck();
    } else if (caption == "メインコマンドへ") {
        tomaincommand();
        // One deck and its lists.
    } else if (caption == "プレイヤーカード変更") {
        playerlist();
    } else if (caption == "メインカードの編集") {
        mainlist();
    } else if (caption == "デッキを見る") {
        deckfirstlist();
    } else if (caption == "文字で表示") {
        textrows();
    } else if (caption == "画像で表示") {
        pictures();
    } else if (caption == "メインメニューへ") {
        tomainmenu();
    } else if (caption == "デッキ編集キャンセル") {
        // The changes of chooseplayer, raisecount and lowercount stay in the counts until
        // finishdeck writes them back, so leaving this way keeps the stored deck as it was.
        menusound(2);
        decklist();
    } else if (caption == "プレイヤーに決定") {
        chooseplayer();
    } else if (caption == "↑　増やす") {
        raisecount();
    } else if (caption == "↓　減らす") {
        lowercount();
    } else if (caption == "デッキ編集終了") {
        finishdeck();
        // The opponents.
    } else if (caption == "バトル相手決定！") {
        decideopponent();
    }
}

// Clears the page, the selection and the slots' cards before fillpage, so nothing of the previous
// list is carried into this one.
void deckmain::newcardlist() {
    Menu& s = *s_;
    menusound(1);
    s.menumode = ModeNewCards;
    s.listpage = 0;
    s.selectedcard = 0;
    s.selectedslot = 0;
    clearslotcards();
    layoutslots();
    makelist();
    hidedetail();
    fillpage();
    drawslots();
    showmessage("新しく手に入れたカード一覧です");
    arrows(true);
    setmenu();
}

// Return from the deck list, the opponents or the new cards. Both tests of menumode need the mode
// being left, so they come before it is overwritten. The counts are reloaded since editing may
// have left another deck's counts in them.
void deckmain::tomaincommand() {
    Menu& s = *s_;
    menusound(2);
    if (s.menumode == ModeNewCards) {
        s.menubgm = 0;
        data::changemusic(*MMControl1);
    }
    // The opponents' and the new cards' selection is a slot of their list,
    // no deck row: the deck list finds none selected.
    if (s.menumode != ModeDeckList) s.selectedslot = 0;
    s.menumode = ModeMain;
    loadusedeck();
    hideslots();
    makelist();
    decksummary();
    hidedetail();
    arrows(false);
}

void deckmain::hideslots() {
    for (platform::PictureBox* p : card) p->Visible(false);
}

void deckmain::showslots() {
    for (platform::PictureBox* p : card) p->Visible(true);
}

void deckmain::arrows(bool visible) {
    Label1[0]->Visible(visible);
    Label1[1]->Visible(visible);
}

void deckmain::clearslotcards() { s_->slotcard.fill(0); }

// Gives the window a fresh state of its own, so nothing carries over from an earlier one.
std::unique_ptr<platform::Form> makedeckmain(data::Module1& m) { return makedeckmain(m, std::make_shared<Menu>()); }

std::unique_ptr<platform::Form> makedeckmain(data::Module1& m, std::shared_ptr<Menu> state) {
    return std::make_unique<deckmain>(m, std::move(state));
}

// The returned function holds one Menu and hands it to each window it makes. What Form_Load does
// not reset thus survives closing and reopening the menu.
std::function<std::unique_ptr<platform::Form>(data::Module1&)> deckmainfactory() {
    auto state = std::make_shared<Menu>();
    return [state](data::Module1& m) { return makedeckmain(m, state); };
}

}  // namespace menu
