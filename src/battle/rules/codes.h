// The numbers of the battle, each under one name: the indexes of gameflag and
// gameflag2, the status counters (ailment, actstatus, effect, fieldeffect,
// aura), and the slot of a side's place.  The codes of the shared tables (card
// and ability columns, elements, types, timings, settings) come from
// data/codes.h and are taken into this namespace, so a battle file writes
// b.carddata(card, clv) and b.effect(slot, efberserk); the card kinds are
// data::CardKind (data::KindUse, ...).
//
// Plain unscoped enums over int, so that a name stands exactly where the number
// stood; the storage of the battle state is unchanged.  The status names that
// the status page shows are in view/statusnames; a test holds the two together.
#pragma once

#include "data/codes.h"

namespace battle {

using namespace data::codes;

// --- Slots -----------------------------------------------------------------------

// Places of a side: 0..4 hold units, 5 the player card.
inline constexpr int playerplace = 5;

// Slot 12 is spare; slot 13 holds the preview of a hand card, so that the rule
// queries answer for a card that is not on the field.
inline constexpr int previewslot = 13;

// The spare slot, where a body may park a value while it swaps two slots.
inline constexpr int spareslot = 12;

// Pile codes of uowner (and of a held card's pile column, upileof): where a
// unit or card goes once it leaves the field (putcard).  The first three carry
// the side: pilegrave + side is that side's graveyard.
inline constexpr int pilegrave = 0;       // + side: the side's graveyard (0, 1)
inline constexpr int pilehand = 2;        // + side: back to the side's hand (2, 3)
inline constexpr int pilehandheld = 4;    // + side: back to the hand with its held cards (4, 5)
inline constexpr int pileremoved = 6;     // removed from the game
inline constexpr int pilegravequiet = 7;  // + side: the side's graveyard, without the effects of a death (7, 8)
inline constexpr int pilenowhere = 9;     // nowhere (eaten by a unit)

// Whether a pile code is one of the two of a kind that carry the side
// (pilegrave, pilehand, pilehandheld).
constexpr bool ispile(int code, int kind) { return code == kind || code == kind + 1; }

// The slot of a side's place: side * 6 + place (0..11).
constexpr int slotof(int side, int place) { return side * 6 + place; }

// Columns of slotstate(slot, n).
enum SlotStateColumn : int {
    sscrystals = 0,      // crystals on the place
    ssaway = 1,          // 1 = off the field for now (a jump, hidden by an effect): no WT income
    sscrystalgiven = 2,  // 1 = given a crystal in this crystal phase
};

// Rows of the modifiers atplus, hpplus and lvplus(slot, row).  At a turn start
// row plusnext moves into row plusturn.
enum PlusRow : int {
    plusturn = 0,     // until the next turn start
    plusnext = 1,     // until the turn start after the next (moves into plusturn)
    pluslasting = 2,  // for the rest of the battle
};

// Columns of setzone(k, n) for the set slots k (0..2 human, 3 land, 4..6 computer).
enum SetZoneColumn : int {
    szcard = 0,      // the set card, 0 none
    szfacedown = 1,  // 1 = face down
    szowner = 2,     // the side that set it
    szhandler = 3,   // the click handler's mark
};

// Equip modes of a held card (unit column umodeof(c)): how it is held.
enum EquipMode : int {
    emnormal = 0,       // 通常装備
    emstock = 1,        // ストック装備: its special ability (cspecial)
    emlearning = 2,     // ラーニング装備: the held unit's ACTION abilities
    emunitcopy = 3,     // ユニットコピー
    emlearnedunit = 4,  // 習得ユニット
    emcostume = 5,      // きぐるみ装備: comes off at the next turn start
    emjunction = 6,     // ジャンクション: goes back under its pile at the next turn start
    emmagicsword = 7,   // 魔法剣: its sword ability (cswordability)
    emstored = 8,       // 保管アイテム
    emmagicite = 10,    // 魔石装備
};

// Modes of scanfield(b, mode, slot, value, result) and ask::scan: what it
// looks for on the slot's own side (or the other side, or the field), by type
// (value a type code) or by card name (value a scanname).
enum ScanMode : int {
    scanothertype = 0,        // 1 if another own unit is of the type
    scanfoetype = 1,          // 1 if a unit of the other side is of the type
    scanfieldtype = 2,        // 1 if another unit on the field is of the type
    scannothing = 3,          // always 0
    scancountothertype = 4,   // how many other own units are of the type
    scancounttype = 5,        // how many own units are of the type, the slot's own included
    scancountothername = 6,   // how many other own units bear the name
    scancountname = 7,        // how many own units bear the name, the slot's own included
    scanotherdarkfemale = 8,  // 1 if another own unit is 闇 and 女
};

// The card names scanfield counts (value of the name modes).
enum ScanName : int {
    scanwanderer = 1,  // 風の旅人
    scanreira = 2,     // レイラ
    scansorcerer = 3,  // ソーサラー
};

// Refusal words markrefuse writes on a unit place that may not take what is
// being placed (a crystal, an equipment card).
enum RefuseWord : int {
    refuseequiplv = 0,       // ×装備ＬＶ: the equip level is too low
    refuseequipheld = 2,     // ×装備重複: the slot is taken
    refusecrystalsfull = 3,  // ×土地LVMAX: five crystals
    refusecrystalgiven = 4,  // ×LVUP完了: a crystal given in this phase
    refusewt = 5,            // ×ＷＴ: less than 10 WT
    refusejump = 6,          // ×ジャンプ中
    refuseinvisible = 7,     // ×インビジ
    refuserestricted = 8,    // ×装備制限
};

// The reasons of the summon check's refusal (refusecode).
enum SummonRefusal : int {
    srwt = 1,                // 召喚ＷＴが足りません
    srsacrifice = 2,         // サクリファイスが足りません
    srelements = 3,          // 召喚条件属性が足りません: too few own units of the elements it needs
    srnomore = 4,            // これ以上召喚はできません
    srspecialcondition = 5,  // 特殊召喚の条件が揃っていません
    srspecialwt = 6,         // 特殊召喚ＷＴが足りません
};

// --- gameflag ----------------------------------------------------------------------

// Flags, counters and the context of the action by index.  Every index the
// battle uses is here; the others carry nothing.
enum Gameflag : int {
    gfnoredraw = 2,        // 1 while an ability effect removes units itself: unit death does not redraw
    gfcalloffattack = 3,   // set by an effect: the clock takes the main phase through the attack phase
    gfrevive = 4,          // card that unit death set aside for a revival under リレイズ, 0 none;
                           // placeunit compares it with gfspecialsummon and gfpickside
    gfatasksmaxhp = 5,     // 1 while the AT query computes MAX HP for the AT/HP exchange
    gfmaxhpasksat = 6,     // 1 while the MAX HP query computes AT for the same exchange
    gfsacrificedcard = 7,  // the card last sacrificed to pay an ability; card-choosing bookkeeping
    gffreesummon = 8,      // 1 = a free summon: the summon check does not test WT
    gfchosen1 = 9,         // cards chosen for the current ability (ab::triplemagic: its three cards);
    gfchosen2 = 10,        // cleared when an action and its chain end
    gfchosen3 = 11,
    gfmiss = 12,            // miss code of the strike in progress: 0 none, 1 darkness, 2 evasion,
                            // 3 rage, 4 phantom
    gfcounterline = 13,     // counter code a magic strike hands to the next strike (1..3)
    gfpickerasking = 14,    // 1 = the card picker asks the item targets: no magic marking by LV
    gfspecialsummon = 15,   // 1 while a special summon is performed
    gfpickside = 16,        // side chosen by a card-choosing command; placeunit applies on-summon
                            // abilities only when gfspecialsummon + gfrevive = gfpickside and
                            // takes the hand card only when it is 0
    gfattackers = 17,       // number of attacking places, counted when the fights begin
    gfattackcards = 18,     // cards on the attacking side's places 0..5, minus one
    gfspecialability = 20,  // the special-summon ability, 0 or less a plain summon
    gfextrawt = 21,         // extra WT of a special summon (or an item), written by the summon check
    gfextrasacrifice = 22,  // extra sacrifice points of a special summon
    gfconditionspare = 23,  // cleared with 21..24; nothing else writes it
    gfconditionfails = 24,  // 1 = the special summon's condition fails
    gfsummoned = 30,        // this turn: 1 a unit was summoned, 2 no further summon
    gfequipped = 31,        // this turn: an equipment card was played
    gfcardused = 32,        // this turn: a hand card's ability was used
    gfacted = 33,           // this turn: an ability was used or the attack phase began
};

// Runs of gameflag that are cleared together.
inline constexpr int gfchosenfirst = gfchosen1, gfchosenlast = gfchosen3;
inline constexpr int gfsummonfirst = gfspecialability, gfsummonlast = gfconditionfails;
inline constexpr int gfcostfirst = gfextrawt, gfcostlast = gfconditionfails;
inline constexpr int gfturnfirst = gfsummoned, gfturnlast = gfacted;

// gameflag2: the computer player's own flags.  Only this element is used: the
// look-ahead saves and restores it with the board.
enum Gameflag2 : int {
    gf2kept = 100,
};

// --- Status ailments: ailment(slot, n) --------------------------------------------
enum Ailment : int {
    alpoison = 1,     // 毒
    alblind = 2,      // 暗闇
    alsilence = 3,    // 沈黙
    alsleep = 4,      // 睡眠
    alconfusion = 5,  // 混乱
    alvenom = 6,      // 猛毒
    aldonaku = 7,     // ドンアク
    alzombie = 8,     // ゾンビ
    aldoom = 9,       // 死の宣告
    alfrog = 10,      // 蛙
    alpyramid = 11,   // ピラミッド
    alaging = 12,     // 老化
    alfreeze = 13,    // フリーズ
};

// --- Action statuses: actstatus(slot, n) -------------------------------------------
enum ActStatus : int {
    ascarapace = 1,      // 甲殻
    asalert = 2,         // 警戒
    ascharge = 3,        // ためる
    asjump = 4,          // ジャンプ
    aschaos = 5,         // カオスの加護
    asstguardbreak = 6,  // ＳＴガードブレイク
    asatplus10 = 7,      // AT + 10 (no name on the status page)
    asarmouroff = 8,     // アーマー解除
    asmagicseal = 10,    // 魔封剣
    astrance = 11,       // トランス
    asseal1 = 12,        // 封印解除能力ＬＶ１
    asseal2 = 13,        // 封印解除能力ＬＶ２
    asseal3 = 14,        // 封印解除能力ＬＶ３
    asautodeath = 15,    // 自動戦闘不能
    aswallpress1 = 16,   // ウォールプレスＬＶ１
    aswallpress2 = 17,   // ウォールプレスＬＶ２
    aswallpress3 = 18,   // ウォールプレスＬＶ３
    asplus10 = 19,       // ＡＴ・ＭＨＰ＋１０
    asplus20 = 20,       // ＡＴ・ＭＨＰ＋２０
};

// --- Status effects: effect(slot, n) ------------------------------------------------
enum Effect : int {
    efshell = 1,          // シェル
    efprotect = 2,        // プロテス
    efregen = 3,          // リジェネ
    efreflect = 4,        // リフレク
    efreraise = 5,        // リレイズ
    efblink = 6,          // ブリンク
    efhaste = 7,          // ヘイスト
    eflevitate = 8,       // レビテト
    efsaver = 9,          // セーバー
    efresist = 10,        // レジスト
    efinvisible = 11,     // インビジ
    eflongrange = 50,     // 遠距離攻撃
    efstoneadded = 77,    // 石属性追加: the unit counts as type 石
    efgrowl = 61,         // うなり声
    efshockwave = 62,     // 衝撃波
    efpoisonblow = 63,    // 追加効果・毒
    efamnesia = 64,       // 記憶喪失
    efslow = 101,         // スロウ
    efstop = 102,         // ストップ
    efberserk = 103,      // バーサク
    eflostability = 107,  // ロストアビリティ
    efgravity = 161,      // 重力
    efrunaway = 162,      // 暴走
    eferaseundead = 163,  // 消去：アンデッド
};

// The per-element and per-type rows of effect, for elements 1..9 (炎 .. 闇) and
// types 1..6 (火 .. 闇).
constexpr int efattackelement(int element) { return 40 + element; }  // 攻撃属性・…: 41..49
constexpr int efnullelement(int element) { return 50 + element; }    // 防御属性・…無効: 51..59
constexpr int efweakelement(int element) { return 150 + element; }   // 弱点・…: 151..159
constexpr int eftypeadded(int type) { return 70 + type; }            // …属性追加: 71..76

// --- Field effects: fieldeffect(side, n) --------------------------------------------
enum FieldEffect : int {
    fecertainroll = 3,    // the side's next 50% roll succeeds (no name on the status page)
    festguardbreak = 10,  // ＳＴガードブレイク
    femute = 11,          // ミュート
    fecoin = 12,          // 裏のないコイン
    fenodraw = 13,        // ドロー不可
    fepolluted = 14,      // 汚染状態
    feturtleshell = 15,   // 亀の甲羅
};

// --- Auras: aura(side, n), rebuilt by updateaura from the units in play ------------
enum Aura : int {
    auwaterkindness = 1,   // 水のいたわり (ab::waterkindness, both sides)
    aufirechaos = 2,       // 火のカオス (ab::firechaos, own side)
    auwaterchaos = 3,      // 水のカオス (ab::waterchaos, own side)
    auwindchaos = 4,       // 風のカオス (ab::windchaos, own side)
    auearthchaos = 5,      // 土のカオス (ab::earthchaos, own side)
    auroyal = 6,           // ab::royalmajesty, own side; nothing reads it
    autreeoflife = 7,      // ab::lifetree, both: MAX HP + 10
    auroyalsleep = 8,      // ab::kingsleep, own: the player card does not become active by itself
    auward = 9,            // ab::warding, both: magic damage halved
    aureflectall = 10,     // オールリフレク (ab::allreflect, both)
    audeltaattack = 11,    // デルタアタック (ab::deltaattack, both)
    auwindblessing = 12,   // ab::windblessing, both: units count as flying; no magic through the player card
    auwyvernwort = 51,     // 飛竜草 (card name, own side)
    aucommand = 52,        // ab::leadership, both: no confused attacks
    aucontrolsystem = 53,  // card names 制御システム and アイスコマンドー, own side
};

// --- endflag: what the clock does at its next tick ---------------------------------
// While battleend runs, endflag holds its result instead (flow/battleend.h).
enum EndFlag : int {
    endover = 1,        // the battle is over: battleend runs, then the way out to the menu
    endskipphase = 10,  // the attack or block phase passes by itself: nothing attacks or blocks in it
};

}  // namespace battle
