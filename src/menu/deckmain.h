// The menu screen "デッキ編集": the hub between the title and the battles.
// On it the player chooses, copies, erases and edits decks, looks at the
// cards won in the last battle, opens the settings, and chooses an opponent.
//
// The window is made afresh at every show and its load sets up what a visit
// starts from; the screen's fields (struct Menu) outlive the window, as the
// game keeps them for the whole run.  The routines are split over several
// files by what they do: deckmain.cpp (load, modes, command dispatch),
// deckedit.cpp (deck counts and the editing commands), lists.cpp (lists,
// slots, selection, keys), slots.cpp (slot painting, deck summary),
// detail.cpp and detailpages.cpp (the card detail panel), opponents.cpp (the
// choice of opponent), sound.cpp (music, sound effects, message box).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/tables.h"
#include "platform/platform.h"
#include "runtime/cells.h"

namespace menu {

// Menu modes (Menu::menumode).
enum MenuMode {
    ModeEditDeck = 0,    // one deck being edited: no list
    ModePlayerList = 1,  // the owned player cards
    ModeMainList = 2,    // the owned main cards, pictures or text rows
    ModeDeckList = 4,    // the sixteen decks
    ModeDeckFirst = 6,   // transient: the main-card list with the deck's cards first
    ModeMain = 7,        // the main menu
    ModeOpponents = 8,   // the computer opponents
    ModeNewCards = 9,    // the cards won in the last battle
    ModeTextRows = 10,   // transient: the main-card list laid out as text rows
};

// The fields of the menu screen.  Plain and copyable; kept between visits.
struct Menu {
    rt::I16 menumode;
    // The current list and its selection.
    rt::Table<rt::I16, 999> cardlist;  // entries in display order, 0 after the last
    rt::Table<rt::I16, 15> slotcard;   // the card of each slot of the page, 0 none
    rt::I16 listpage;
    rt::I16 lastpage;
    rt::I16 selectedcard;  // the card of the clicked slot, 0 none
    rt::I16 selectedslot;  // slot 0..15 (player and main cards), deck 1..16, slot + 1 (opponents, new cards)
    rt::I16 liststyle;     // main-card list: 0 pictures, 1 text rows
    // The deck being edited or shown.
    rt::Table<rt::I16, 999> deckcounts;  // copies per card number; 0 counts empty slots
    rt::I16 playercard;
    rt::I16 editdeck;  // row 0..15 being edited
    // The detail panel.
    rt::I16 detailpage;
    rt::I16 lastdetail;  // 1: the arrows left the panel on its last page
    std::string seriestext;
    // The music selector: 0 the menu tune, 1 the new-card tune, 10 silence.
    rt::I16 menubgm;
    // The text buffer and the scratch of Num2.
    std::string line;
    rt::I16 numdigit;
    std::string numtext;
    // Answers of the type and resistance lookups.
    rt::I16 hastype;
    std::int32_t resistlevel = 0;
};

// Every field of the menu by its name (for the state dump).
template <class Fn>
void eachfield(const Menu& s, Fn&& fn) {
    fn("menumode", s.menumode);
    fn("cardlist", s.cardlist);
    fn("slotcard", s.slotcard);
    fn("listpage", s.listpage);
    fn("lastpage", s.lastpage);
    fn("selectedcard", s.selectedcard);
    fn("selectedslot", s.selectedslot);
    fn("liststyle", s.liststyle);
    fn("deckcounts", s.deckcounts);
    fn("playercard", s.playercard);
    fn("editdeck", s.editdeck);
    fn("detailpage", s.detailpage);
    fn("lastdetail", s.lastdetail);
    fn("seriestext", s.seriestext);
    fn("menubgm", s.menubgm);
    fn("line", s.line);
}

class deckmain : public platform::Form {
public:
    deckmain(data::Module1& m, std::shared_ptr<Menu> state);

    Menu& fields() { return *s_; }
    const Menu& fields() const { return *s_; }

    // Events.
    void Form_Load() override;
    void command_Click(int index);
    void card_Click(int index);
    void card_KeyDown(int index, int keycode, int shift);
    void Label1_Click(int index);
    void maincard6_Click(int index);
    void maincard4_Click();
    void loopmusic();

    // Modes and buttons.
    void setmenu();
    void hidedetail();
    void mainmenu();

    // Lists and slots.
    void makelist();
    void layoutslots();
    void fillpage();
    void refresh();
    void drawslots();
    void drawslot(int k);
    void decksummary();

    // Deck counts.
    void loadcounts(int d);  // row d of deck into deckcounts and playercard
    void loadusedeck();      // the deck in use into the counts (none: all 0)
    void makedeck(int d);    // the counts (51 cards) back into row d

    // The card detail panel.
    void showdetail(int card);
    int pagecount(int card) const;
    void detailmain(int card);
    void detailtitle(int card);
    void detailability(int ability);
    void detailrarity(int card);
    void cardhastype(int card, int type);
    void cardresist(int card, int element);
    void Num2(int value);
    void digitstr();

    // Music, sounds and messages.
    void menusound(int n);
    void showmessage(const std::string& text);
    void showmessage4(const std::string& line1, const std::string& line2, const std::string& line3,
                      const std::string& line4);

    // The controls.
    platform::Image& Image1;
    std::array<platform::Label*, 6> command{};
    std::array<platform::Label*, 2> Label1{};
    platform::Label* maincard4 = nullptr;
    std::array<platform::Label*, 2> maincard6{};
    platform::Label* debag = nullptr;
    platform::Label* ability = nullptr;
    std::array<platform::PictureBox*, 16> card{};
    platform::PictureBox* playerdata = nullptr;  // playerdata(0)
    platform::PictureBox* message = nullptr;
    platform::PictureBox* maincard = nullptr;
    platform::PictureBox* maincard5 = nullptr;
    platform::MediaControl* MMControl1 = nullptr;
    platform::MediaControl* MMControl2 = nullptr;

private:
    // Commands, by caption.
    void battlestart();
    void decideopponent();
    void opponentdescription(int i);
    void newcardlist();
    void decklist();  // into the deck list, selecting the deck in use
    void editselected();
    void copydeck();
    void choosedeck();
    void erasedeck();
    void tomaincommand();
    void playerlist();
    void mainlist();
    void deckfirstlist();
    void textrows();
    void pictures();
    void tomainmenu();
    void chooseplayer();
    void raisecount();
    void lowercount();
    void finishdeck();
    void keeppage();
    void reselect();
    void hideslots();
    void showslots();
    void arrows(bool visible);
    void clearslotcards();

    // Drawing helpers.
    void frame(platform::PictureBox& p, int w, int h, platform::Color colour);
    // A line printed at (x, y) or at the text position, kept within the box
    // (left of column `right` + 1 where another text follows on its line):
    // smaller when it would not fit.
    void printat(platform::PictureBox& p, int x, int y, const std::string& text, int right = -1);
    void printline(platform::PictureBox& p, const std::string& text);
    std::filesystem::path picture(const char* prefix, int card);
    // Loads a picture of the card ("c" big, "d" slot) into the box; false,
    // with the box's picture cleared, when the file is missing or damaged.
    bool loadcard(platform::PictureBox& p, const char* prefix, int card);
    // The slot picture, or the card's name in a box when it cannot be loaded.
    void slotpicture(platform::PictureBox& p, int card);
    // The big picture in maincard with its white frame (a dark grey box when
    // it cannot be loaded).
    void bigpicture(int card);
    void unitpage(int card);
    void usepage(int card);
    void equippage(int card);
    void abilityline(int a);
    void picturepart(int maincard5height, int maincard4top, int maincard4height);

    data::Module1& m_;
    std::shared_ptr<Menu> s_;
    std::filesystem::path folder_;
};

// The screen over fields of its own (a first visit).
std::unique_ptr<platform::Form> makedeckmain(data::Module1& m);
// The screen over the given fields, which it keeps from visit to visit.
std::unique_ptr<platform::Form> makedeckmain(data::Module1& m, std::shared_ptr<Menu> state);
// A maker of the screen for the application's registry: every screen it makes
// shares one set of fields, as the game keeps them for the whole run.
std::function<std::unique_ptr<platform::Form>(data::Module1&)> deckmainfactory();

}  // namespace menu
