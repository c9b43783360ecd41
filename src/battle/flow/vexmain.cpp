#include "battle/flow/vexmain.h"

#include <string>

#include "battle/commands/commandbar.h"
#include "battle/commands/fieldclick.h"
#include "battle/commands/handclick.h"
#include "battle/flow/clock.h"
#include "battle/flow/setup.h"

#include "battle/view/cardpanel.h"
#include "battle/view/details.h"
#include "battle/view/sound.h"
#include "battle/view/statusnames.h"
#include "data/datafiles.h"
#include "data/music.h"
#include "platform/palette.h"
#include "runtime/errors.h"
#include "runtime/random.h"

namespace battle {

using namespace platform::palette;

namespace {

using platform::Color;

// A picture of the program folder's image folder; a damaged install (the file
// missing or no picture) shows none instead of stopping the battle.
platform::StdPicture picture(const char* name) {
    try {
        return platform::LoadPicture(platform::programfolder().string() + "\\image\\" + name);
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrFileNotFound && e.number() != rt::ErrInvalidPicture) throw;
        return nullptr;
    }
}

}  // namespace

vexmain::vexmain(data::Module1& g, std::shared_ptr<Battle> state)
    : Form("vexmain", 800, 600), Image1(addimage("Image1")), b_(std::move(state)) {
    Caption("　ブリムロックカードゲーム");
    BackColor(kDarkGrey);

    // Windowless controls, beneath the picture boxes.  The description label
    // lies under the message box, which uncovers it when shortened.
    ability = &addlabel("ability");
    ability->Move(24, 426, 401, 72);
    ability->FontSize(12);
    for (int k = 0; k <= 5; ++k) {
        platform::Label& l = addlabel("command", k);
        l.Move(450 + 170 * (k / 3), 400 + 25 * (k % 3), 160, 20);
        l.FontName("ＭＳ Ｐゴシック");
        l.FontSize(12);
        l.FontBold(true);
        l.Alignment(platform::Center);
        l.PressLook(true);
        l.Visible(false);
        l.Click = [this](int index) { command_Click(*b_, index); };
        command[k] = &l;
    }
    // The phase banner slides along the gap between the two sides' rows and
    // rests as the phase caption between the two player panels, wide enough
    // for the longest caption ("コンピューターのターン").
    command2[0] = &addlabel("command2", 0);
    command2[0]->Move(10, 177, 165, 18);
    command2[0]->BackColor(kNavy);
    command2[0]->ForeColor(kWhite);
    command2[0]->FontSize(12);
    command2[0]->FontBold(true);
    command2[0]->Alignment(platform::Center);
    command2[0]->Visible(false);
    // The turn label, under the human's panel; a click opens the settings.
    Label1 = &addlabel("Label1");
    Label1->Move(8, 296, 121, 20);
    Label1->BackStyle(platform::Transparent);
    Label1->ForeColor(kWhite);
    Label1->FontSize(12);
    Label1->FontBold(true);
    Label1->Alignment(platform::Center);
    Label1->Click = [this](int) { Label1_Click(); };
    maincard4 = &addlabel("maincard4");
    maincard4->FontSize(12);
    maincard4->ForeColor(kWhite);
    maincard4->BackColor(kNavy);
    for (int k = 0; k <= 1; ++k) {
        platform::Label& l = addlabel("maincard6", k);
        l.Caption(k == 0 ? "←" : "→");
        l.FontSize(16);
        l.ForeColor(kWhite);
        l.BackColor(kNavy);
        l.PressLook(true);
        maincard6[k] = &l;
    }
    for (int k = 0; k <= 4; ++k) {
        platform::Label& l = addlabel("maincard3", k);
        l.FontSize(12);
        l.ForeColor(kWhite);
        l.BackColor(kTabColours[k]);
        l.Visible(false);
        maincard3[k] = &l;
    }
    debag = &addlabel("debag");
    debag->Visible(false);

    // The board.
    for (int k = 0; k <= 11; ++k) {
        card[k] = &addpicture("card", k);
        card[k]->FontSize(10);
    }
    for (int k = 0; k <= 6; ++k) SetCard[k] = &addpicture("SetCard", k);
    for (int k = 0; k <= 7; ++k) {
        mycard[k] = &addpicture("mycard", k);
        mycard[k]->Move(6 + 99 * k, 510, 95, 78);
        mycard[k]->FontName("ＭＳ Ｐゴシック");
        mycard[k]->FontSize(9);
    }
    const int paneltop[2] = {208, 88};
    for (int p = 0; p <= 1; ++p) {
        playerdata[p] = &addpicture("playerdata", p);
        playerdata[p]->Move(8, paneltop[p], 121, 78);
        playerdata[p]->FontName("ＭＳ Ｐゴシック");
        playerdata[p]->FontSize(11.25);
        playerdata[p]->FontBold(true);
    }
    message = &addpicture("message");
    message->Move(24, 408, 401, 72);
    message->FontName("ＭＳ Ｐゴシック");
    message->FontSize(12);
    message->FontBold(true);

    // The card details panel.
    maincard = &addpicture("maincard");
    maincard2 = &addpicture("maincard2");
    maincard2->Visible(false);
    maincard5 = &addpicture("maincard5");
    maincard5->BackColor(kNavy);

    // Off-screen pictures, and the fight's work picture above everything.
    Back = &addpicture("Back");
    Back->Visible(false);
    BackMask = &addpicture("BackMask");
    BackMask->Visible(false);
    MainPic = &addpicture("MainPic");
    MainPic->Visible(false);
    // A fight moves the message box onto the battle picture, where its lines
    // are read while the strikes play: it lies above the picture.
    message->ZOrder(0);

    Timer1 = &addtimer("Timer1");
    Timer1->Interval(10);
    Timer1->Enabled(false);
    Timer1->Tick = [this](int) { Timer1_Timer(); };
    MMControl1 = &addmedia("MMControl1");
    MMControl1->Done = [this](int, int) { loopmusic(*b_); };
    MMControl2 = &addmedia("MMControl2");

    // The player's clicks on the board.
    for (int k = 0; k <= 11; ++k) {
        card[k]->Click = [this](int index) { card_Click(*b_, index); };
        card[k]->DblClick = [this](int index) { card_DblClick(*b_, index); };
    }
    for (int k = 0; k <= 7; ++k) {
        mycard[k]->Click = [this](int index) { mycard_Click(*b_, index); };
        mycard[k]->DblClick = [this](int index) { mycard_DblClick(*b_, index); };
    }
    for (int k = 0; k <= 6; ++k) SetCard[k]->Click = [this](int index) { SetCard_Click(*b_, index); };
    maincard->Click = [this](int) { maincard_Click(*b_); };
    maincard4->Click = [this](int) { maincard4_Click(*b_); };
    for (int k = 0; k <= 1; ++k) maincard6[k]->Click = [this](int index) { maincard6_Click(*b_, index); };
    for (int k = 0; k <= 4; ++k) maincard3[k]->Click = [this](int index) { maincard3_Click(*b_, index); };

    // The routines of the battle reach the screen through its controls.
    BattleControls& c = controls_;
    c = BattleControls{};
    b_->screen = &c;
    for (int k = 0; k <= 11; ++k) c.card[k] = card[k];
    for (int k = 0; k <= 7; ++k) c.mycard[k] = mycard[k];
    for (int k = 0; k <= 6; ++k) c.SetCard[k] = SetCard[k];
    for (int k = 0; k <= 5; ++k) c.command[k] = command[k];
    c.command2[0] = command2[0];
    c.maincard = maincard;
    for (int k = 0; k <= 4; ++k) c.maincard3[k] = maincard3[k];
    c.maincard4 = maincard4;
    for (int k = 0; k <= 1; ++k) c.maincard6[k] = maincard6[k];
    c.Label1 = Label1;
    c.form = this;
    c.playerdata = playerdata;
    c.message = message;
    c.ability = ability;
    c.maincard5 = maincard5;
    c.maincard2 = maincard2;
    c.MainPic = MainPic;
    c.Back = Back;
    c.BackMask = BackMask;
    c.Timer1 = Timer1;
    c.MMControl1 = MMControl1;
    c.MMControl2 = MMControl2;
    b_->g = &g;
}

vexmain::~vexmain() {
    // The battle state stays for the next battle; the controls go with the window.
    if (b_->screen == &controls_) b_->screen = nullptr;
}

void vexmain::layout() {
    // Field slots by row, left to right: the computer's back row (place 3,
    // player card, place 4) and front row, then the human's front and back rows.
    static const int rows[4][3] = {{9, 11, 10}, {6, 7, 8}, {0, 1, 2}, {3, 5, 4}};
    static const int tops[4] = {15, 98, 196, 279};
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 3; ++col) card[rows[r][col]]->Move(130 + 99 * col, tops[r], 95, 78);
    for (int k = 0; k <= 11; ++k) card[k]->FontSize(10);
    for (int k = 0; k <= 6; ++k) {
        SetCard[k]->Move(430, 313 - 50 * k, 95, 46);
        SetCard[k]->Visible(true);
    }
    for (int k = 0; k <= 5; ++k) {
        command[k]->Move(450 + 170 * (k / 3), 400 + 25 * (k % 3), 160, 20);
        command[k]->Visible(false);
    }
    for (int k = 0; k <= 7; ++k) mycard[k]->Move(6 + 99 * k, 510, 95, 78);
    maincard->Move(550, 5, 200, 200);
    maincard2->Move(550, 205, 200, 160);
    maincard2->ForeColor(kWhite);
    maincard2->FontSize(12);
    maincard2->Visible(false);
    maincard5->Move(550, 205, 200, 20);
    maincard5->ForeColor(kWhite);
    maincard5->FontSize(12);
    maincard4->Move(550, 225, 200, 142);
    maincard4->ForeColor(kWhite);
    maincard4->FontSize(12);
    for (int k = 0; k <= 1; ++k) {
        maincard6[k]->Move(530 + 220 * k, 345, 20, 22);
        maincard6[k]->ForeColor(kWhite);
        maincard6[k]->FontSize(16);
    }
    // The tabs as the description view places them.
    static const int tableft[5] = {550, 630, 665, 697, 730};
    static const int tabwidth[5] = {100, 35, 35, 33, 20};
    for (int k = 0; k <= 4; ++k) {
        maincard3[k]->Move(tableft[k], 367, tabwidth[k], 20);
        maincard3[k]->ForeColor(kWhite);
        maincard3[k]->FontSize(12);
        maincard3[k]->BackColor(kTabColours[k]);
    }
    message->Move(24, 408, message->Width(), 72);
    ability->Move(24, 426, ability->Width(), ability->Height());
}

void vexmain::Form_Load() {
    Battle& b = *b_;
    data::Module1& g = *b.g;

    rt::Randomize();
    Scale(800, 600);
    debag->Visible(false);

    b.fighterx(0) = 120;
    b.fightery(0) = 40;
    b.fighterx(1) = 420;
    b.fightery(1) = 40;

    Image1.Move(0, 0, 800, 600);
    Image1.Picture(picture("gameback.bmp"));

    for (platform::PictureBox* c : card) c->Enabled(false);
    for (platform::PictureBox* c : mycard) c->Visible(false);
    for (platform::PictureBox* c : SetCard) c->Visible(false);

    resetcommands(b);

    for (platform::Label* t : maincard3) t->Visible(false);
    command2[0]->Visible(false);
    ability->Visible(true);
    Timer1->Enabled(true);

    initstatusnames(b);

    layout();

    Back->Move(0, 0, 1005, 1005);
    BackMask->Move(0, 0, 1005, 1005);
    Back->Picture(picture("backpicture.gif"));
    BackMask->Picture(picture("backpicturemask.gif"));
    MainPic->Move(0, 0, 800, 600);

    data::readcard0(g, platform::programfolder());

    resetbattle(b);
    // An action held back by a response is dropped with the queued targets:
    // a battle that ended before the response's playback did must not chain
    // it at this battle's first playback.
    b.respslot.fill(0);
    b.respability.fill(0);

    Timer1->Interval(10);

    startbattle(b);

    b.bgm = 0;
    data::openmusic(*MMControl1, data::mediafile(platform::programfolder(), "sound11.mid"));
    data::changemusic(*MMControl1);

    playsound(b, 0);
}

void vexmain::Form_Unload(int& cancel) { MMControl1->Command("Close"); }

void vexmain::Timer1_Timer() { battle::Timer1_Timer(*b_); }

void vexmain::Label1_Click() {
    if (!card[playerslot(0)]->Enabled()) return;

    platform::Application& app = platform::app();
    if (app.registered("configmain")) app.showmodal("configmain");
}

std::unique_ptr<platform::Form> makevexmain(data::Module1& g) { return makevexmain(g, std::make_shared<Battle>()); }

std::unique_ptr<platform::Form> makevexmain(data::Module1& g, std::shared_ptr<Battle> state) {
    return std::make_unique<vexmain>(g, std::move(state));
}

std::function<std::unique_ptr<platform::Form>(data::Module1&)> vexmainfactory() {
    auto state = std::make_shared<Battle>();
    return [state](data::Module1& g) { return makevexmain(g, state); };
}

}  // namespace battle
