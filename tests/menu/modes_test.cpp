// The menu screen's load, its modes with their buttons, its tunes, and the
// way out to a battle.
#include "fixture.h"

namespace menutest {
namespace {

using Buttons = std::vector<std::string>;

// The tune commands of the music control since the log was last cleared.
std::vector<std::string> tunes(platform::Headless& h) {
    // The log is left as it is, unlike in sounds(), which clears it. A test can therefore read the
    // same entries again, but must call tunes() before sounds() when it wants both.
    std::vector<std::string> v;
    for (const auto& e : h.medialog())
        if (e.control == "MMControl1" && e.command == "Play") v.push_back(fs::path(e.filename).filename().string());
    return v;
}

TEST_F(Menu, LoadShowsTheMainMenuWithItsTuneAndTheDeckInUse) {
    s().menumode = menu::ModeOpponents;  // where a previous visit may have ended
    start();
    EXPECT_EQ(screen().Caption(), "デッキ編集");
    EXPECT_EQ(s().menumode, menu::ModeMain);
    EXPECT_EQ(buttons(), (Buttons{"バトル開始", "デッキ調整", "", "新規入手カード一覧", "コンフィグ", ""}));
    for (platform::PictureBox* p : screen().card) EXPECT_FALSE(p->Visible());
    EXPECT_FALSE(screen().Label1[0]->Visible());
    EXPECT_FALSE(screen().maincard->Visible());
    EXPECT_EQ(screen().message->Height(), 72);  // no message yet
    for (int d = 0; d <= 15; ++d) EXPECT_EQ(m->deckname(d), "デッキＮＯ． " + std::to_string(d + 1));
    // Row 8 is the ninth opponent, and tables() never fills enemydeck, so this number can only
    // come from the menu's load.
    EXPECT_EQ(m->enemydeck(8, 0), 584);  // the roster is rebuilt
    EXPECT_EQ(s().playercard, 1);
    // Counts are held by card number, not by slot: deck 1 is row 0 of the deck table, where card
    // 20 stands three times and player card 1 once.
    EXPECT_EQ(s().deckcounts(20), 3);
    EXPECT_EQ(s().deckcounts(1), 1);
    // Ten characters three times make 30 and ten monsters twice make 20. The total is 50 because
    // the player card is not counted in it.
    EXPECT_TRUE(
        drawnas(*screen().playerdata,
                {next("デッキプレイヤー"), next("プレイヤー1"), next("(Ｃ)  30/ 40"), next("(Ｍ)  20/ 40"),
                 next("(消費) 0/ 4"), next("(魔法) 0/ 4"), next("(装備) 0/ 12"), next("(計)―――――――"), next(" 50/ 100")},
                platform::SysButtonFace, platform::SysButtonText));
    // The menu tune, started through the done event of the first close.
    EXPECT_EQ(tunes(*h), (std::vector<std::string>{"sound02.mid"}));
    EXPECT_EQ(s().menubgm, 0);
}

TEST_F(Menu, LoadAfterAWonBattleOpensTheNewCardsWithTheirTune) {
    // Set before start(), since the load picks the opening mode from the new cards. The value is
    // how often the card was won.
    m->newcard(33) = 2;
    m->newcard(2) = 1;
    start();
    EXPECT_EQ(s().menumode, menu::ModeNewCards);
    EXPECT_EQ(buttons(), (Buttons{"", "", "", "", "", "メインコマンドへ"}));
    EXPECT_EQ(list(), (std::vector<int>{2, 33}));  // player cards first
    EXPECT_EQ(screen().message->Height(), 90);
    EXPECT_TRUE(screen().Label1[1]->Visible());
    // The second close finds the tune already cut short: the one done event
    // then plays the new-card tune.
    EXPECT_EQ(tunes(*h), (std::vector<std::string>{"sound01.mid"}));
    // Read after the tunes, because this call empties the log that both helpers search.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click.wav"}));

    // The new mark, and the count of a card won twice.
    platform::PictureBox& slot = *screen().card[1];
    // Slot 1 shows card 33, won twice, so both the mark and the count are drawn. Slot 0 shows card
    // 2, won once: where a count would be, the slot picture still shows.
    EXPECT_EQ(pixel(slot, 91, 3), 0xFFFFFFu);
    EXPECT_EQ(pixel(slot, 91, 33), 0xFFFFFFu);
    EXPECT_EQ(pixel(*screen().card[0], 91, 33), kSlotColour);

    h->clearmedialog();
    press("メインコマンドへ");
    EXPECT_EQ(s().menumode, menu::ModeMain);
    EXPECT_EQ(tunes(*h), (std::vector<std::string>{"sound02.mid"}));
}

TEST_F(Menu, ModesShowTheirButtonsAndComeBack) {
    start();
    press("デッキ調整");
    EXPECT_EQ(s().menumode, menu::ModeDeckList);
    EXPECT_EQ(buttons(),
              (Buttons{"デッキ編集", "デッキ複製", "使用デッキに決定", "選択デッキ消去", "", "メインコマンドへ"}));
    // In this mode the selected slot counts from 1, so 1 means card[0]. In the main-card list it
    // counts from 0.
    EXPECT_EQ(s().selectedslot, 1);  // the deck in use is selected
    for (platform::PictureBox* p : screen().card) EXPECT_TRUE(p->Visible());
    EXPECT_FALSE(screen().Label1[0]->Visible());

    press("デッキ編集");
    EXPECT_EQ(s().menumode, menu::ModeEditDeck);
    EXPECT_EQ(buttons(), (Buttons{"プレイヤーカード変更", "メインカードの編集", "", "デッキを見る",
                                  "デッキ編集キャンセル", "デッキ編集終了"}));
    for (platform::PictureBox* p : screen().card) EXPECT_FALSE(p->Visible());

    press("プレイヤーカード変更");
    EXPECT_EQ(s().menumode, menu::ModePlayerList);
    EXPECT_EQ(buttons(), (Buttons{"プレイヤーに決定", "", "", "", "", "メインメニューへ"}));
    EXPECT_TRUE(screen().Label1[0]->Visible());
    // This caption leads one level up, to the deck being edited, and not to the main menu.
    press("メインメニューへ");
    EXPECT_EQ(s().menumode, menu::ModeEditDeck);

    press("メインカードの編集");
    EXPECT_EQ(buttons(), (Buttons{"↑　増やす", "↓　減らす", "", "", "文字で表示", "メインメニューへ"}));
    press("文字で表示");
    EXPECT_EQ(s().liststyle, 1);
    EXPECT_EQ(buttons()[4], "画像で表示");
    // Text rows stand 21 pixels apart from y = 30, so row 3 is at 93.
    EXPECT_EQ(screen().card[3]->Top(), 30 + 21 * 3);
    EXPECT_EQ(screen().card[3]->Width(), 400);
    press("画像で表示");
    EXPECT_EQ(s().liststyle, 0);
    // Picture slots stand 99 pixels apart from x = 130, so slot 3 is at 427.
    EXPECT_EQ(screen().card[3]->Left(), 130 + 99 * 3);
    press("メインメニューへ");
    press("デッキ編集キャンセル");
    EXPECT_EQ(s().menumode, menu::ModeDeckList);
    press("メインコマンドへ");
    EXPECT_EQ(s().menumode, menu::ModeMain);
    // One effect for each of the ten presses, in order: cancel.wav for the four that go back,
    // click.wav for the rest. The load itself adds none.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click.wav", "click.wav", "click.wav", "cancel.wav", "click.wav",
                                                  "click.wav", "click.wav", "cancel.wav", "cancel.wav", "cancel.wav"}));
}

TEST_F(Menu, SettingsOpenModallyOverTheMenu) {
    start();
    press("コンフィグ");
    ASSERT_NE(app->form("configmain"), nullptr);
    // Clicked directly, since press() would fail the test on a refused click.
    EXPECT_FALSE(h->click(*screen().command[0]));  // the menu takes no input meanwhile
    EXPECT_EQ(sounds(), std::vector<std::string>{});
}

TEST_F(Menu, BattleStartChecksTheDeckInUse) {
    struct Case {
        int usedeck;
        bool complete;
        const char* sound;
        int mode;
        const char* message;
    } cases[] = {
        {0, true, "cancel.wav", menu::ModeMain, "使用するデッキをまだ選択していません"},
        {2, false, "click.wav", menu::ModeMain, "使用するデッキがまだできあがっていません"},
        {1, true, "click.wav", menu::ModeOpponents, "バトルを始めるキャラを選んでください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usedeck);
        // Deck numbers count from 1 and 0 means none chosen. Deck 2 is row 1, which tables()
        // leaves unfilled.
        m->usedeck = c.usedeck;
        start();
        sounds();
        press("バトル開始");
        EXPECT_EQ(sounds(), std::vector<std::string>{c.sound});
        EXPECT_EQ(s().menumode, c.mode);
        EXPECT_TRUE(shows({c.message}));
        // h points into the backend that app owns, so it is stopped first and cleared before app
        // goes. TearDown would otherwise call stop() on a destroyed object.
        h->stop();
        h = nullptr;
        app.reset();
    }
}

TEST_F(Menu, OpponentListOpensTheLastOpponentOnlyWithTheFlag) {
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        m->clearflag(0) = flag;
        start();
        press("バトル開始");
        EXPECT_EQ(buttons(), (Buttons{"バトル相手決定！", "", "", "", "", "メインコマンドへ"}));
        // The flag adds row 8 to the end of the list; rows 0 to 7 are listed either way.
        const int count = flag ? 9 : 8;
        ASSERT_EQ(static_cast<int>(list().size()), count);
        for (int r = 0; r < count; ++r) EXPECT_EQ(list()[r], m->enemydeck(r, 0));
        for (int k = 0; k <= 15; ++k) EXPECT_EQ(screen().card[k]->Visible(), k < count) << k;
        ASSERT_TRUE(h->click(*screen().Label1[1]));  // the only page
        EXPECT_EQ(s().listpage, 0);
        h->stop();
        h = nullptr;
        app.reset();
    }
}

TEST_F(Menu, ChoosingAnOpponentSilencesTheMenuAndHandsOverToTheBattle) {
    start();
    press("バトル開始");
    sounds();
    press("バトル相手決定！");  // nobody clicked yet
    EXPECT_EQ(sounds(), std::vector<std::string>{"cancel.wav"});
    EXPECT_TRUE(shows({"バトルを始めるキャラが選択されていません"}));
    EXPECT_TRUE(battlelog.empty());

    // The description of the clicked opponent.
    m->enemydata(3, 1) = 1;
    m->enemydata(3, 2) = 1;
    m->enemydata(3, 4) = 2;
    // Row 3 is selected slot 4, as this list also counts from 1. The three values set above each
    // add one ability to the last line, the third followed by its number, 2.
    clickslot(3);
    EXPECT_EQ(s().selectedslot, 4);
    EXPECT_EQ(s().selectedcard, m->enemydeck(3, 0));
    EXPECT_TRUE(screen().maincard->Visible());
    EXPECT_TRUE(shows({m->enemytext(3, 0) + "　　　" + m->enemytext(3, 9), m->enemytext(3, 1), m->enemytext(3, 2),
                       "特殊能力：ＷＴ蓄積 属性条件無視 自動サクリファイス 2 "}));
    m->enemydata(2, 1) = 0;
    m->enemydata(2, 2) = 0;
    m->enemydata(2, 4) = 0;
    clickslot(2);
    EXPECT_TRUE(shows({m->enemytext(2, 0) + "　　　" + m->enemytext(2, 9), m->enemytext(2, 1), m->enemytext(2, 2),
                       "特殊能力：なし"}));
    // Back to row 3, so that the opponent handed over is the last one clicked, not the first or
    // the highest.
    clickslot(3);

    h->clearmedialog();
    press("バトル相手決定！");
    EXPECT_EQ(m->enemy, 3);
    EXPECT_EQ(s().menubgm, 10);
    // The battle's load runs while the menu is still open, and the menu closes after it. From here
    // on screen() would throw, while s() still works because the fixture holds the fields.
    EXPECT_EQ(battlelog, std::vector<std::string>{"enemy 3 menu open"});
    EXPECT_EQ(app->form("deckmain"), nullptr);
    ASSERT_NE(app->form("vexmain"), nullptr);
    bool closed = false;
    for (const auto& e : h->medialog())
        if (e.control == "MMControl1" && e.command == "close") closed = true;
    EXPECT_TRUE(closed);
    // At load, the done event of a close started a tune; the close found above must not lead to
    // one.
    EXPECT_TRUE(tunes(*h).empty());  // nothing more plays
}

TEST_F(Menu, TheFieldsOutliveTheWindow) {
    start();
    run([&] { s().lastdetail = 1; });
    h->stop();
    h = nullptr;
    app.reset();
    // The load puts the mode back to the main menu but leaves lastdetail alone. The fields survive
    // because the fixture shares their ownership with the window.
    start();  // a second visit over the same fields
    EXPECT_EQ(s().lastdetail, 1);
    EXPECT_EQ(s().menumode, menu::ModeMain);
}

}  // namespace
}  // namespace menutest
