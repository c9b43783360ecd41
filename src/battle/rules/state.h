// The battle state: every field of the battle screen that the battle's
// routines share, under its own name and with its bounds.
//
// One plain, copyable value.  The battle screen owns one and keeps it from one
// battle to the next; the screen's load resets only what a battle starts from
// (resetbattle).  A fresh value is all zeros and empty texts, as on the first
// battle of a run.
//
// Slots: slot = side * 6 + place; places 0..4 hold units, place 5 the side's
// player card (slots 5 and 11).  Slot 12 is spare, slot 13 is the preview of a
// hand card.  Tables whose rows are slots 0..11 have no row for 12 and 13.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/cells.h"

namespace battle {

using rt::I16;
using rt::Table;

// Values of `mode`: the input mode and phase of the battle.
enum Mode : int {
    modemain = 0,           // main phase
    modesummon = 1,         // choosing the place of a summon
    modecrystal = 2,        // crystal phase
    modeability = 3,        // choosing an ability
    modeequip = 4,          // choosing the unit that receives an equipment card
    modeattack = 5,         // marking attackers
    modeblock = 6,          // the defender assigns blockers
    modesacrifice = 8,      // choosing a hand card to sacrifice
    modepick = 9,           // choosing a card from a picker list
    modetarget = 10,        // choosing an ability's target
    modeitem = 11,          // choosing the user of an item
    modeset = 12,           // choosing the set slot of a set card, face up
    modereverse = 13,       // choosing the set slot of a set card, face down
    modespecial = 14,       // special summon
    modeturnstart = 19,     // turn start
    modedraw = 20,          // WT income and draw
    modepassive = 21,       // passive effects of the turn start
    modeupkeep = 22,        // start-of-turn effects, one unit per tick
    modecrystalstart = 23,  // start of the crystal phase
    moderesolve = 100,      // resolving an action
    modeplay = 101,         // playing the message queue
    modefight = 121,        // fights of the blocked attackers
    modedirect = 122,       // unblocked attackers strike the player card
    modeend = 500,          // battle over
};

// Values of `timermode`: the clock's outer state.
enum TimerMode : int {
    timerrun = 0,     // a tick runs one step of the mode machine
    timerbanner = 1,  // a tick starts the phase banner
    timerslide = 2,   // a tick slides the banner
    timerwait = 3,    // a tick counts down the pause after a computer move
};

// Columns of `unit`.
enum UnitColumn : int {
    ucard = 0,     // card number, 0 = empty slot
    uwait = 1,     // 1 = has acted or was just placed
    ulv = 2,       // copy of the card's LV
    uhp = 3,       // current HP, may be 0 or below until removal
    uturns = 4,    // turns on the field
    uhidden = 5,   // 1 = hidden from the opponent
    uunpaid = 6,   // 1 = hidden with its summon cost unpaid
    uequiplv = 8,  // copy of the card's equip level (nothing reads it)
    uweapon = 9,   // held cards: 9 weapon, 10 armour, 11 accessory, 12 job, 13 special
    uarmour = 10,
    uaccessory = 11,
    ujob = 12,
    uspecial = 13,
    umode = 14,   // equip mode of held card c is column c + 5 (14..18)
    upile = 19,   // pile code of held card c is column c + 10 (19..23)
    uowner = 24,  // side that placed it; its pile code once it leaves the field
};

// The columns of held card column c (uweapon..uspecial): its equip mode
// (EquipMode) and its pile code.
constexpr int umodeof(int held) { return held + (umode - uweapon); }
constexpr int upileof(int held) { return held + (upile - uweapon); }

// The held card column of an equipment card's slot code (cslot: 1 weapon,
// 2 armour, 3 accessory, 4 job).
constexpr int heldcolumn(int slotcode) { return uweapon + (slotcode - 1); }

struct BattleState {
    // --- The board -----------------------------------------------------------
    Table<I16, 13, 25> unit;         // slot 0..13, columns above
    Table<I16, 12, 5> slotstate;     // 0 crystals, 1 off the field, 2 crystal placed this phase
    Table<I16, 11, 19> ailment;      // status ailment counters
    Table<I16, 11, 199> actstatus;   // action status counters
    Table<I16, 11, 199> effect;      // status effect counters
    Table<I16, 1, 100> fieldeffect;  // field effect counters per side
    Table<I16, 1, 100> aura;         // continuous effects of the units in play (1 = present)
    Table<I16, 11, 2> atplus;        // AT modifiers: row 0 to the next turn start, 1 one more, 2 battle
    Table<I16, 11, 2> hpplus;        // MAX HP modifiers, rows as atplus
    Table<I16, 11, 2> lvplus;        // LV modifiers, rows as atplus

    // --- Status name tables: column 0 name, 1 description ---------------------
    Table<std::string, 19, 1> ailmentname;
    Table<std::string, 199, 1> actstatusname;
    Table<std::string, 199, 1> effectname;
    Table<std::string, 100, 1> fieldeffectname;
    Table<std::string, 100, 1> auraname;

    // --- Piles and points ------------------------------------------------------
    Table<I16, 1, 99> battledeck;  // draw piles, cell 0 the top, packed
    Table<I16, 2, 99> hand;        // rows 0, 1 the hands; row 2 the card picker's copy
    Table<I16, 1, 99> grave;       // graveyards, packed
    Table<I16, 1> wt;              // WT points
    Table<I16, 1> sacrifice;       // sacrifice points
    Table<I16, 1> sacrificed;      // card last sacrificed by each side
    I16 abilityswap;               // ability standing in for another in the ability menu
    Table<I16, 6, 5> setzone;      // set slots 0..2 human, 3 land, 4..6 computer:
                                   // 0 card, 1 face down, 2 owner side, 3 click handler's
    Table<I16, 100> gameflag;      // flags, counters and action context by index
    Table<I16, 100> gameflag2;     // the computer's own flags
    Table<I16, 5> attacker;        // per place: 1 = attacks this turn
    Table<I16, 5> declared;        // per place: 1 normal attack, otherwise an ability
    Table<I16, 5> blocker;         // per defending place: 1 + blocked attacker's place

    // --- The computer's look-ahead copies (bounds of the field copied) ----------
    Table<I16, 13, 25> unitsave;
    Table<I16, 12, 5> slotstatesave;
    Table<I16, 11, 19> ailmentsave;
    Table<I16, 11, 199> actstatussave;
    Table<I16, 11, 199> effectsave;
    Table<I16, 11, 2> atplussave;
    Table<I16, 11, 2> hpplussave;
    Table<I16, 11, 2> lvplussave;
    Table<I16, 1, 99> battledecksave;
    Table<I16, 2, 99> handsave;
    Table<I16, 1, 99> gravesave;
    Table<I16, 1> wtsave;
    Table<I16, 1> sacrificesave;
    Table<I16, 1> sacrificedsave;
    I16 abilityswapsave;
    Table<I16, 6, 5> setzonesave;
    Table<I16, 1, 100> fieldeffectsave;
    Table<I16, 1, 100> aurasave;
    Table<I16, 100> gameflagsave;
    Table<I16, 100> gameflag2save;
    Table<I16, 5> attackersave;
    Table<I16, 5> declaredsave;
    Table<I16, 5> blockersave;

    // --- The computer's work space ------------------------------------------------
    Table<I16, 999> cpuarg;              // value of each virtual click
    Table<std::string, 999> cpucmd;      // control of each virtual click, "" = end
    Table<std::string, 999> cpucmdcopy;  // the planner's copy of cpucmd
    I16 cputurn;                         // 1 = the computer gives input now
    int32_t cpuvar1 = 0;                 // the computer's scratch values (32-bit)
    int32_t cpuvar2 = 0;
    int32_t cpuvar3 = 0;
    int32_t cpuvar4 = 0;
    int32_t cpuvar5 = 0;
    I16 reserve;                    // ready units kept back from attacking (0..2)
    I16 nodraw;                     // 1 while the computer plans: nothing is drawn
    Table<I16, 6> cpuready;         // the computer's ready slots (entries from 1)
    Table<I16, 6> cpuenemy;         // the opponent's ready slots
    Table<I16, 5, 99, 2> cpumoves;  // candidates per slot: 0 abilities, 1 magic, 2 equipment

    // --- Turn, phase and action ---------------------------------------------------
    Table<I16, 11> cutincard;         // unit column 0 of each slot when the action began
    I16 turncount;                    // turns of this battle, both sides counted
    Table<I16, 49> abilitylist;       // usable abilities of the clicked unit, 0-ended
    Table<I16, 2> abilityshown;       // abilities on command buttons 0..2
    I16 turn;                         // side whose input the board takes
    std::string numtext;              // digit scratch of a picture number
    std::string line;                 // shared text buffer
    I16 numdigit;                     // digit scratch of a picture number
    I16 mode;                         // Mode
    Table<I16, 4> pageno;             // page of each tab of the card details panel
    I16 infopage;                     // view of the card details panel
    I16 selslot;                      // clicked field slot (13 = preview)
    I16 selcard;                      // card in the big picture
    I16 selhand;                      // chosen hand position 0..7, 8 = none
    I16 ng;                           // 1 = refused or failed; the type queries clear it
    I16 useability;                   // ability or card being resolved
    I16 timermode;                    // TimerMode
    I16 pausetick;                    // ticks of the pause after a computer move
    I16 actplayer;                    // side performing the current action
    Table<I16, 2> actslot;            // participant slot per side; 2 an extra slot
    Table<I16, 1> actability;         // action per side: 1 attack, 3 no counter, else ability
    Table<I16, 18> target;            // 1 = may be chosen: 0..11 field, 12..18 set slots
    Table<I16, 7> handshown;          // hand positions shown before the cut-in
    I16 cpucount;                     // entries in the computer's action queue
    I16 msgpos;                       // message queue write / read position
    I16 unitcursor;                   // slot cursor of the per-tick loops
    I16 effectstep;                   // start-of-turn scan resume point; end wait ticks
    Table<std::string, 99> msglines;  // the battle message queue
    I16 blockstate;                   // chosen attacker in the block phase
    I16 savedmode;                    // mode to return to after playback
    Table<I16, 2> respslot;           // response stack: slots
    Table<I16, 2> respability;        // response stack: actions
    I16 endflag;                      // 1 over (then result 1..4); 10 skip the phase
    Table<I16, 18> pendingslot;       // queued targets: slot + 1, 0 = free
    Table<I16, 18> pendingability;    // ability of each queued entry
    I16 element;                      // element of the current action's power
    I16 hitflag;                      // hit modifier of the current action's power
    I16 refusecode;                   // summon refusal reason 1..6
    I16 fromhand;                     // 1 = the ability in use comes from a hand card
    I16 bgm;                          // music: 0..99 random, 100 loss, 101 win, 200 none
    I16 striker;                      // 1 = the striking side is not actplayer

    // --- Shared counters and scratch ---------------------------------------------
    // The routines share these loop counters and call each other inside their
    // loops; a routine must not call one that writes the counter it loops on.
    I16 i;  // also the banner position, the pause, strikepower()
    I16 j;  // also the amount of a start-of-turn effect
    I16 k;
    I16 l;
    int32_t playtick = 0;     // loop counter; playback ticks (a variant: no 16-bit stop)
    I16 loopvar;              // layout loop
    I16 m;                    // the clock's counter
    I16 dx0, dy0, dx1, dy1;   // fighter picture offsets in an animation
    I16 itemcard;             // item card in use
    Table<I16, 10> randslot;  // candidate slots for a random target
    Table<I16, 1> fighterx;   // fighter picture bases: (120, 40), (420, 40)
    Table<I16, 1> fightery;

    // --- Roles of the shared counters (the storage stays the counter's) --------
    // The power of the strike being resolved: abilitypower writes it, the
    // strike lowers it for its blocks and misses, caps it at the card's AT
    // and deals it.  The counter i.
    I16& strikepower() { return i; }
    const I16& strikepower() const { return i; }
};

// Calls f(name, field) for every field of the battle state, in the order they
// are declared: the one list of the battle state's names (the script driver's
// dump and `set`).  Fields are I16, int32_t, std::string or rt::Table.
template <class B, class F>
void eachfield(B& b, F&& f) {
    f("unit", b.unit);
    f("slotstate", b.slotstate);
    f("ailment", b.ailment);
    f("actstatus", b.actstatus);
    f("effect", b.effect);
    f("fieldeffect", b.fieldeffect);
    f("aura", b.aura);
    f("atplus", b.atplus);
    f("hpplus", b.hpplus);
    f("lvplus", b.lvplus);
    f("ailmentname", b.ailmentname);
    f("actstatusname", b.actstatusname);
    f("effectname", b.effectname);
    f("fieldeffectname", b.fieldeffectname);
    f("auraname", b.auraname);
    f("battledeck", b.battledeck);
    f("hand", b.hand);
    f("grave", b.grave);
    f("wt", b.wt);
    f("sacrifice", b.sacrifice);
    f("sacrificed", b.sacrificed);
    f("abilityswap", b.abilityswap);
    f("setzone", b.setzone);
    f("gameflag", b.gameflag);
    f("gameflag2", b.gameflag2);
    f("attacker", b.attacker);
    f("declared", b.declared);
    f("blocker", b.blocker);
    f("unitsave", b.unitsave);
    f("slotstatesave", b.slotstatesave);
    f("ailmentsave", b.ailmentsave);
    f("actstatussave", b.actstatussave);
    f("effectsave", b.effectsave);
    f("atplussave", b.atplussave);
    f("hpplussave", b.hpplussave);
    f("lvplussave", b.lvplussave);
    f("battledecksave", b.battledecksave);
    f("handsave", b.handsave);
    f("gravesave", b.gravesave);
    f("wtsave", b.wtsave);
    f("sacrificesave", b.sacrificesave);
    f("sacrificedsave", b.sacrificedsave);
    f("abilityswapsave", b.abilityswapsave);
    f("setzonesave", b.setzonesave);
    f("fieldeffectsave", b.fieldeffectsave);
    f("aurasave", b.aurasave);
    f("gameflagsave", b.gameflagsave);
    f("gameflag2save", b.gameflag2save);
    f("attackersave", b.attackersave);
    f("declaredsave", b.declaredsave);
    f("blockersave", b.blockersave);
    f("cpuarg", b.cpuarg);
    f("cpucmd", b.cpucmd);
    f("cpucmdcopy", b.cpucmdcopy);
    f("cputurn", b.cputurn);
    f("cpuvar1", b.cpuvar1);
    f("cpuvar2", b.cpuvar2);
    f("cpuvar3", b.cpuvar3);
    f("cpuvar4", b.cpuvar4);
    f("cpuvar5", b.cpuvar5);
    f("reserve", b.reserve);
    f("nodraw", b.nodraw);
    f("cpuready", b.cpuready);
    f("cpuenemy", b.cpuenemy);
    f("cpumoves", b.cpumoves);
    f("cutincard", b.cutincard);
    f("turncount", b.turncount);
    f("abilitylist", b.abilitylist);
    f("abilityshown", b.abilityshown);
    f("turn", b.turn);
    f("numtext", b.numtext);
    f("line", b.line);
    f("numdigit", b.numdigit);
    f("mode", b.mode);
    f("pageno", b.pageno);
    f("infopage", b.infopage);
    f("selslot", b.selslot);
    f("selcard", b.selcard);
    f("selhand", b.selhand);
    f("ng", b.ng);
    f("useability", b.useability);
    f("timermode", b.timermode);
    f("pausetick", b.pausetick);
    f("actplayer", b.actplayer);
    f("actslot", b.actslot);
    f("actability", b.actability);
    f("target", b.target);
    f("handshown", b.handshown);
    f("cpucount", b.cpucount);
    f("msgpos", b.msgpos);
    f("unitcursor", b.unitcursor);
    f("effectstep", b.effectstep);
    f("msglines", b.msglines);
    f("blockstate", b.blockstate);
    f("savedmode", b.savedmode);
    f("respslot", b.respslot);
    f("respability", b.respability);
    f("endflag", b.endflag);
    f("pendingslot", b.pendingslot);
    f("pendingability", b.pendingability);
    f("element", b.element);
    f("hitflag", b.hitflag);
    f("refusecode", b.refusecode);
    f("fromhand", b.fromhand);
    f("bgm", b.bgm);
    f("striker", b.striker);
    f("i", b.i);
    f("j", b.j);
    f("k", b.k);
    f("l", b.l);
    f("playtick", b.playtick);
    f("loopvar", b.loopvar);
    f("m", b.m);
    f("dx0", b.dx0);
    f("dy0", b.dy0);
    f("dx1", b.dx1);
    f("dy1", b.dy1);
    f("itemcard", b.itemcard);
    f("randslot", b.randslot);
    f("fighterx", b.fighterx);
    f("fightery", b.fightery);
}

// What the battle screen's load resets before a new battle is dealt: slots
// 0..11 of the unit table, the crystals and status counters of slots 0..11, the
// modifiers, both sides' draw piles, hands (rows 0 and 1), graveyards, field
// effects and sacrifice points, the attack marks, the flags, the set zone, the
// turn count and cputurn.  The queued triggered abilities are cleared as well,
// so that no entry of the last battle is taken up before the first crystal
// phase.  Everything else is kept.
void resetbattle(BattleState& b);

// Clears the status counters of a field slot 0..11: its ailments, action
// statuses and status effects (in place: a run of stores).
[[gnu::always_inline]] inline void clearstatuses(BattleState& b, int slot) {
    // The slot's rows, each looked up (and its bounds checked) once.
    rt::zerocells<decltype(b.ailment)::upper1 + 1>(&b.ailment(slot, 0));
    rt::zerocells<decltype(b.actstatus)::upper1 + 1>(&b.actstatus(slot, 0));
    rt::zerocells<decltype(b.effect)::upper1 + 1>(&b.effect(slot, 0));
}

// Clears the AT, MAX HP and LV modifiers of a field slot 0..11, every row.
inline void clearmodifiers(BattleState& b, int slot) {
    for (int r = 0; r <= 2; ++r) {
        b.atplus(slot, r) = 0;
        b.hpplus(slot, r) = 0;
        b.lvplus(slot, r) = 0;
    }
}

// Slot helpers.
inline int sideof(int slot) { return slot / 6; }
inline int playerslot(int side) { return side * 6 + 5; }
// A player's slot is 5 or 11 (every sixth from 5): a bit test for the slots
// the game has, the remainder for any other number.
inline bool isplayerslot(int slot) {
    constexpr std::uint64_t players = [] {
        std::uint64_t m = 0;
        for (int s = 5; s < 64; s += 6) m |= std::uint64_t(1) << s;
        return m;
    }();
    if (static_cast<unsigned>(slot) < 64) [[likely]]
        return (players >> slot) & 1;
    return slot % 6 == 5;
}

}  // namespace battle
