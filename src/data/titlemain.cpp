#include "data/titlemain.h"

#include "data/codes.h"
#include "data/datafiles.h"
#include "data/music.h"
#include "data/saves.h"
#include "platform/palette.h"
#include "runtime/errors.h"
#include "runtime/seqfile.h"

namespace data {

const int starterdeck[51] = {1,   11,  11, 22,  22,  183, 187, 187, 183, 91, 189, 189, 8,  8,   17,  16,  31,
                             31,  85,  6,  196, 196, 36,  36,  115, 115, 37, 37,  39,  39, 121, 206, 126, 126,
                             174, 174, 12, 12,  95,  47,  51,  51,  53,  77, 55,  55,  61, 63,  71,  77,  152};

namespace {

const char* const kPrologue[9] = {
    "クリスタルの新たな創造",
    "それは万物の創造の片鱗",
    "クリスタルの力を借りて生み出されたカードには",
    "新たな生命と魔力が宿った",
    "カードを操る者は自らもカードを通じて",
    "新たなる戦いの場へと足を繰り出した",
    "だが　このとき誰として",
    "カードに秘められた真の力に",
    "気づくものは誰もいなかった――",
};

constexpr const char* kTitleTune = "sound03.mid";

std::filesystem::path titlepicture(const std::filesystem::path& folder) { return folder / "image" / "title07.bmp"; }

}  // namespace

void newgame(Module1& m, const std::filesystem::path& folder) {
    for (int k = 0; k <= 50; ++k) {
        m.deck(0, k) = starterdeck[k];
        // Adds instead of assigning, so a card listed twice, such as 11, ends two higher; counts
        // already in the table would be carried into the new save.
        m.usecard(starterdeck[k]) += 1;
    }
    m.config(cfgmessagespeed) = 200;
    m.config(cfgbattlespeed) = 10;
    m.config(cfgnocutin) = 0;
    m.usecard(2) = 1;
    m.usedeck = 1;
    // The save that is still there (the other one is missing or unreadable
    // as a file) is the player's progress: it stays beside the new one.
    rt::keepbackup(folder / "usecard.dat");
    rt::keepbackup(folder / "deck.dat");
    // Both backups have to be made before this point, since each save replaces the file of its
    // name.
    saveusecard(m, folder);
    savedeck(m, folder);
}

void startupdata(Module1& m, const std::filesystem::path& folder) {
    // What a save cut short by the end of the program left behind.
    rt::removestaletemporaries(folder, {"usecard.dat", "deck.dat"});
    readcard0(m, folder);
    readunit(m, folder);
    // A save's name held by anything but a regular file (a folder, a pipe, a
    // link to a device or to nothing) is a damaged save: the start stops
    // there, having read, written and copied nothing of it.
    for (const char* name : {"usecard.dat", "deck.dat"}) {
        const std::filesystem::path p = folder / name;
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(p, ec)) && !rt::fileexists(p))
            rt::raise(rt::ErrPathFileAccess, p.string());
    }
    if (!rt::fileexists(folder / "usecard.dat") || !rt::fileexists(folder / "deck.dat")) newgame(m, folder);
    loadusecard(m, folder);
    loaddeck(m, folder);
    if (m.config(cfgmessagespeed) == 0) m.config(cfgmessagespeed) = 200;
    if (m.config(cfgbattlespeed) == 0) m.config(cfgbattlespeed) = 10;
}

titlemain::titlemain(Module1& m)
    : Form("titlemain", 399, 319),
      Timer1(addtimer("Timer1")),
      MMControl1(addmedia("MMControl1")),
      titlepic(addpicture("titlepic")),
      m_(m),
      folder_(platform::programfolder()) {
    Caption("プレリュード");
    BackColor(platform::kBrightBlue);
    ForeColor(platform::kWhite);
    for (int k = 0; k <= 8; ++k) {
        platform::Label& l = addlabel("Label1", k);
        l.Alignment(platform::Center);
        l.BackStyle(platform::Transparent);
        l.ForeColor(platform::kWhite);
        l.Visible(false);
        l.Click = [this](int) { Form_Click(); };
        Label1[k] = &l;
    }
    titlepic.Visible(false);
    Timer1.Tick = [this](int) { Timer1_Timer(); };
    MMControl1.Done = [this](int, int) { loopmusic(); };
    titlepic.Click = [this](int) { titlepic_Click(); };
}

void titlemain::Form_Load() {
    Scale(320, 300);
    startupdata(m_, folder_);
    Timer1.Interval(m_.config(cfgmessagespeed));

    titlebgm = 0;
    openmusic(MMControl1, mediafile(folder_, kTitleTune));
    changemusic(MMControl1);

    titlepic.Move(0, 0, 320, 300);
    titlepic.Visible(false);
    titlepic.LoadPicture(titlepicture(folder_));

    for (int k = 0; k <= 8; ++k) {
        platform::Label& l = *Label1[k];
        l.Visible(false);
        l.Move(0, 40 + 20 * k, 320, 20);
        l.FontSize(12);
    }
    for (int k = 0; k <= 8; ++k) Label1[k]->Caption(kPrologue[k]);
    titletick = 0;
}

void titlemain::Timer1_Timer() {
    if (titlestate == 0) {
        showprologue(titletick);
        titletick += 20;
        // Counting from 0 in steps of 20 meets 1200 exactly, on the 60th tick; a start or step
        // that skipped it would not end the prologue here.
        if (titletick == 1200) {
            Form_Click();
            titletick = 0;
        }
    } else if (titlestate == 1) {
        // The count only tells the first title tick from the later ones, so
        // it stops growing before it could overflow.
        if (titletick <= 32767 - 10) titletick += 10;
        // When the timer ended the prologue the count goes 10, 20, so reloading begins on the
        // second title tick; after a click it starts at 9 and the first tick already gives 19.
        if (titletick > 10) titlepic.LoadPicture(titlepicture(folder_));
    }
}

void titlemain::showprologue(int t) {
    int a = t - 100;
    if (a < 0) return;
    int line = a / 100;
    int phase = a % 100;
    if (line > 8 || phase < 20) return;
    // The line fades in through three greys to white.
    int grey = phase >= 80 ? 255 : phase >= 60 ? 224 : phase >= 40 ? 192 : 160;
    Label1[line]->ForeColor(platform::RGB(grey, grey, grey));
    Label1[line]->Visible(true);
}

void titlemain::Form_Click() {
    if (titlestate != 0) return;
    titlestate = 1;
    // The loop counter is the window's tick count, left at 9.
    for (titletick = 0; titletick <= 8; ++titletick) Label1[titletick]->Visible(false);
    titlepic.Visible(true);
}

void titlemain::titlepic_Click() {
    titlebgm = 100;
    changemusic(MMControl1);
    platform::app().show("deckmain");
    Unload();
}

void titlemain::loopmusic() {
    // Stays without a value for a selector other than 0 or 100, and playstep then replays the file
    // the control holds.
    std::optional<std::string> file;
    if (titlebgm == 0) file = mediafile(folder_, kTitleTune);
    if (titlebgm == 100) file = std::string();
    playstep(MMControl1, file);
}

std::unique_ptr<platform::Form> maketitlemain(Module1& m) { return std::make_unique<titlemain>(m); }

}  // namespace data
