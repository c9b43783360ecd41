// The codes of the shared tables, each under one name: the columns of the card
// table (carddata) and the ability table (abilitydata), the elements, the type
// codes, the ability timings, the words of the settings (config) and the
// columns of the opponent roster (enemydata, enemydeck).  The game
// and the data tool (tools/data/mkdata) both take the column numbers from
// here; data/labels.h holds the words shown for the codes.
//
// Plain int constants, so that a name stands where the number stood
// (b.carddata(card, clv)) and sums such as cresist + elfire stay ints; a battle
// file takes them in with `using namespace data::codes`.  The card kinds of
// column 0 are data::CardKind (data/tables.h).
#pragma once

namespace data {
inline namespace codes {

// Columns of carddata (0..35).  The meaning of most columns depends on the
// kind; where two kinds share a column number each has its own name.
inline constexpr int ckind = 0;  // every kind: data::CardKind

// Units (kinds 0, 1, 9).
inline constexpr int clv = 1;        // LV; also the WT cost of its summon
inline constexpr int chp = 2;        // HP, the base of the maximum HP
inline constexpr int cspecial = 3;   // ability granted to a holder of the card as special equipment (mode 1)
inline constexpr int cat = 4;        // AT, the base of the attack
inline constexpr int cequiplv = 5;   // equip level 0..3
inline constexpr int cability1 = 6;  // first ability
inline constexpr int cability2 = 7;  // second ability
inline constexpr int ctype1 = 8;     // four type codes 8..11 (0 none): type codes below
inline constexpr int ctype2 = 9;
inline constexpr int ctype3 = 10;
inline constexpr int ctype4 = 11;
inline constexpr int cneed = 12;  // own face-up units needed of type t (1..6): column cneed + t - 1
inline constexpr int cneedfire = 12;
inline constexpr int cneedwater = 13;
inline constexpr int cneedwind = 14;
inline constexpr int cneedearth = 15;
inline constexpr int cneedlight = 16;
inline constexpr int cneeddark = 17;
inline constexpr int csacrifice = 18;  // sacrifice points paid for its summon
inline constexpr int cresist = 19;     // resistance to element e (1..12) is column cresist + e:
                                       // 0 normal, 1 weak, 2 null, 3 absorb
inline constexpr int cresfire = 20;
inline constexpr int cresice = 21;
inline constexpr int cresthunder = 22;
inline constexpr int creswind = 23;
inline constexpr int creswater = 24;
inline constexpr int cresearth = 25;
inline constexpr int cresholy = 26;
inline constexpr int crespoison = 27;
inline constexpr int cresdark = 28;
inline constexpr int cresdeath = 29;
inline constexpr int cresailment = 30;
inline constexpr int creseffect = 31;

// Every kind.
inline constexpr int cseries = 19;   // series tag 0..11
inline constexpr int cpicture = 32;  // picture number NNN of image/cNNN.dat and image/dNNN.dat
inline constexpr int crarity = 33;   // rarity 0..5

// Use cards (kind 2).
inline constexpr int ceffect = 3;        // the ability of its effect (WT cost and description from it)
inline constexpr int csubtype = 4;       // subtype 0..22 (data::usesubtypelabel)
inline constexpr int cnoplayer = 6;      // 1 = may not be played through a player card
inline constexpr int cswordclass = 7;    // magic-sword class: 1 class A, 2 or 3 class B
inline constexpr int cswordat = 8;       // AT bonus as a magic sword
inline constexpr int cswordability = 9;  // ability granted as a magic sword; a class-2 sword's blow
                                         // effect (-n the ailment n, +n the status effect n)

// Equipment (kind 3).
inline constexpr int cslot = 1;       // equipment slot: 1 weapon, 2 armour, 3 accessory, 4 job
inline constexpr int ccost = 3;       // WT cost (also set cards)
inline constexpr int cequipreq = 4;   // equip level required 0..3
inline constexpr int catbonus = 5;    // AT bonus (may be negative)
inline constexpr int chpbonus = 6;    // HP bonus (may be negative)
inline constexpr int crestrict1 = 7;  // restriction codes 7..10 (data::restrictionlabel)
inline constexpr int crestrict2 = 8;
inline constexpr int crestrict3 = 9;
inline constexpr int crestrict4 = 10;
inline constexpr int cgrant1 = 11;  // granted abilities (also set cards)
inline constexpr int cgrant2 = 12;

// Set cards (kind 4).
inline constexpr int csetkind = 1;  // 1 land, 2 placement, 3 counter

// Written by the data tool for use cards and equipment; the game reads them
// under the names above or not at all.
inline constexpr int cthrowable = 2;
inline constexpr int ctreasure = 17;

// Number of carddata columns.
inline constexpr int cardcolumns = 36;

// Columns of abilitydata (0..11).
inline constexpr int abtiming = 0;        // timing codes below
inline constexpr int abwt = 1;            // WT cost
inline constexpr int abcostdisplay = 2;   // 0: the info line shows the WT cost in parentheses
inline constexpr int abresponsewt = 3;    // WT cost when used as a response in a fight
inline constexpr int abcutin = 4;         // 1: a cut-in and ability flash
inline constexpr int abtarget = 5;        // target code (30: no target)
inline constexpr int absacrifice = 6;     // sacrifice-point cost
inline constexpr int abcounter = 7;       // 1: the target strikes back with a normal attack
inline constexpr int abscope = 8;         // 0, 2 no damage; 1, 3, 4, 5 damage; 3 magic; 5 a single physical blow
inline constexpr int abkind = 9;          // abmagic, abphysical
inline constexpr int abcpurestrict = 10;  // target restriction of the computer player
inline constexpr int abunused = 11;

// Number of abilitydata columns.
inline constexpr int abilitycolumns = 12;

// Timing of an ability (abilitydata column abtiming), with its tag.
inline constexpr int timingaction = 0;   // "AC"
inline constexpr int timingquick = 1;    // "QU"
inline constexpr int timingre = 2;       // "RE"
inline constexpr int timingsupport = 3;  // "SP"
inline constexpr int timingattack = 4;   // "AT"
inline constexpr int timingfield = 5;    // "FI"
inline constexpr int timingetc = 6;      // "ET"
inline constexpr int timingspecial = 7;  // "SP": permits a special summon
inline constexpr int timingcrystal = 8;  // "QU": not usable by a unit given a crystal in this crystal phase

// Kind of an ability's action (abilitydata column abkind); other values neither.
inline constexpr int abmagic = 1;
inline constexpr int abphysical = 2;

// Elements: 1..12 have a resistance column (cresist + element); 13, recovery,
// exists only in battle.
inline constexpr int elfire = 1;      // 炎
inline constexpr int elice = 2;       // 氷
inline constexpr int elthunder = 3;   // 雷
inline constexpr int elwind = 4;      // 風
inline constexpr int elwater = 5;     // 水
inline constexpr int elearth = 6;     // 地
inline constexpr int elholy = 7;      // 聖
inline constexpr int elpoison = 8;    // 毒
inline constexpr int eldark = 9;      // 闇
inline constexpr int eldeath = 10;    // 死
inline constexpr int elailment = 11;  // ST異常
inline constexpr int eleffect = 12;   // ST効果
inline constexpr int elrecovery = 13;

// Type codes of the unit columns ctype1..ctype4 (0 none); 1..6 are also the
// summon-need elements of columns cneedfire..cneeddark, in that order.
inline constexpr int typefire = 1;          // 火
inline constexpr int typewater = 2;         // 水
inline constexpr int typewind = 3;          // 風
inline constexpr int typeearth = 4;         // 土
inline constexpr int typelight = 5;         // 光
inline constexpr int typedark = 6;          // 闇
inline constexpr int typeflying = 7;        // 飛
inline constexpr int typemale = 8;          // 男
inline constexpr int typefemale = 9;        // 女
inline constexpr int typesummoned = 10;     // 召
inline constexpr int typebeast = 11;        // 獣
inline constexpr int typeundead = 12;       // 死
inline constexpr int typedragon = 13;       // 竜
inline constexpr int typedemon = 14;        // 悪魔
inline constexpr int typeaquatic = 15;      // 水棲
inline constexpr int typebird = 16;         // 鳥
inline constexpr int typeinsect = 17;       // 虫
inline constexpr int typeplant = 18;        // 植
inline constexpr int typemachine = 19;      // 機
inline constexpr int typefairy = 20;        // 妖精
inline constexpr int typemagical = 21;      // 魔法
inline constexpr int typechoco = 22;        // チョコ
inline constexpr int typegoblin = 23;       // ゴブ
inline constexpr int typeeightdragon = 24;  // 八竜
inline constexpr int typemog = 25;          // モグ
inline constexpr int typestone = 26;        // 石
inline constexpr int typefrog = 27;         // 蛙
inline constexpr int typereptile = 28;      // 爬

// The settings words (config 0..4; element 5 is not used).
inline constexpr int cfgmessagespeed = 0;  // the title screen's prologue step in milliseconds
inline constexpr int cfgbattlespeed = 1;   // pace of battle messages and animations
inline constexpr int cfgnocutin = 2;       // 1 = no pictures in the fight cut-in
inline constexpr int cfgfieldnames = 3;    // 1 = names instead of card pictures on the field
inline constexpr int cfghandnames = 4;     // 1 = names instead of card pictures in the hand

// Columns of enemydata: an opponent's behaviour switches (0..5) and class.
inline constexpr int enmainmoves = 0;   // 1: the computer weighs abilities, magic and equipment in its main phase
inline constexpr int enkeepwt = 1;      // "ＷＴ蓄積": non-zero keeps the computer's WT from one turn to the next
inline constexpr int enanyelement = 2;  // "属性条件無視": non-zero summons without the element summon conditions
inline constexpr int endiscardbelow = 3;  // discards a hand card for sacrifice points while they are below this
inline constexpr int enautosacrifice = 4;  // "自動サクリファイス": above 0, its sacrifice points at each WT step
inline constexpr int enmagicbonus = 5;     // 1: a bonus to the computer's score of magic moves
inline constexpr int enclass = 10;         // its class: the battlerecord row, and the special rules keyed on it

// Columns of enemydeck: the player card, the fifty cards, the reward parameters.
inline constexpr int dkplayer = 0;     // the opponent's player card
inline constexpr int dkfirstcard = 1;  // the fifty cards of its deck, dkfirstcard..dklastcard
inline constexpr int dklastcard = 50;
inline constexpr int dkwinreward = 51;   // reward cards drawn after the player wins
inline constexpr int dklossone = 52;     // a loss after at least this many turns gives one reward card,
inline constexpr int dklosstwo = 53;     // after at least this many two,
inline constexpr int dklossthree = 54;   // and after at least this many three (0: no three-card band)
inline constexpr int dkdrawreward = 55;  // reward cards drawn after a draw

}  // namespace codes
}  // namespace data
