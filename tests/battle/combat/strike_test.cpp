#include "battle/combat/strike.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/rules/abilities.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/queries.h"
#include "battle/view/anitext.h"
#include "battle/view/controls.h"
#include "platform/platform.h"
#include "tests/battle/combat/scene.h"

namespace battle::test {
namespace {

constexpr int fire = 10;    // magic: 10 fire damage, scope 1
constexpr int firaga = 12;  // magic: 30 fire damage, scope 3

// Scene's constructor has already placed the fighters and registered attack 1, so only the two
// spells are added here.
struct StrikeScene : Scene {
    StrikeScene() {
        ability(fire, "ファイア", 1, 1);
        ability(firaga, "ファイガ", 3, 1);
    }
};

using Strike = On<StrikeScene>;

TEST_F(Strike, APlainBlowQueuesItsLinesInOrder) {
    // AT 25 equals the defender's HP, so the blow ends at exactly 0. Comparing the whole log also
    // catches a surplus line or a changed order.
    cd(attacker, 4) = 25;
    resolvestrike(b, 0);
    const std::vector<std::string> want = {"カード100",   "flash-white 0",         "sound01", "攻撃＞カード101",
                                           "flash-red 1", " 25ポイントのダメージ", "WT10",    "WT10"};
    EXPECT_EQ(lines(), want);
    EXPECT_EQ(hp(6), 0);
    EXPECT_EQ(b.striker, 0);
    EXPECT_EQ(b.gameflag(12), 0);
}

// The board's first field slot hidden: the fighters' cut-in is showing.
class CutinForm : public platform::Form {
public:
    CutinForm() : Form("vexmain", 800, 600) {
        card0 = &addpicture("card", 0);
        card0->Visible(false);
        ctl.card[0] = card0;
    }
    platform::PictureBox* card0;
    BattleControls ctl;
};

TEST_F(Strike, UnderTheCutinTheBlowIsAnimated) {
    auto form = std::make_unique<CutinForm>();
    // The battle keeps a pointer into the form, so the form has to live through every strike made
    // with it, including those of the second scene below.
    b.screen = &form->ctl;
    cd(attacker, 4) = 25;
    resolvestrike(b, 0);
    // Under the cut-in, the name header, the flashes and the damage text give way to two ani
    // lines, one for the striker and one for the target.
    const std::vector<std::string> want = {"sound01", "攻撃＞カード101", "ani(  1,0,  25)", "ani( 11,1,  25)", "WT10",
                                           "WT10"};
    EXPECT_EQ(lines(), want);

    // The other participant's blow: the striker is 1, healing shows kind 12.
    Scene s;
    s.b.screen = &form->ctl;
    s.ability(26, "ケアル", 1, 1);
    s.b.actability(1) = 26;
    // HP is lowered to 10 so that the healing of 10 shows. The striker's line carries the signed
    // power -10, the target's line the plain amount 10.
    s.b.unit(0, uhp) = 10;
    resolvestrike(s.b, 1);
    EXPECT_EQ(s.lines()[2], "ani(  2,1, -10)");
    EXPECT_EQ(s.lines()[3], "ani( 12,0,  10)");
    EXPECT_EQ(s.hp(0), 20);
}

TEST(AniText, FixedWidthsKeepTheLastCharacters) {
    EXPECT_EQ(anitext(1, 0, 25), "ani(  1,0,  25)");
    // The number field is four characters wide, so 12345 loses its leading digit. The kind is
    // padded to three, which keeps the text at 15 characters.
    EXPECT_EQ(anitext(12, 1, 12345), "ani( 12,1,2345)");
    EXPECT_EQ(anitext(11, 0, 0).size(), 15u);
}

struct DamageCase {
    const char* name;
    int action;
    std::function<void(Scene&)> setup;
    int hp;  // the defender's HP after the strike (25 before)
    // This line has to appear somewhere in the log; its position is not checked.
    const char* outcome;
};

TEST_F(Strike, ResistancesAndDefencesShapeTheDamage) {
    const DamageCase cases[] = {
        {"normal", fire, [](Scene&) {}, 15, " 10ポイントのダメージ"},
        {"weak", fire, [](Scene& s) { s.resists(defender, 1, 1); }, 5, " 20ポイントのダメージ"},
        {"null", fire, [](Scene& s) { s.resists(defender, 1, 2); }, 25, "ノーダメージ"},
        {"absorb", fire, [](Scene& s) { s.resists(defender, 1, 3); }, 35, " 10ポイントＨＰ回復"},
        {"half", fire, [](Scene& s) { s.abilities(defender, 298); }, 20, " 5ポイントのダメージ"},
        {"frozen takes a blow twice", 1, [](Scene& s) { s.b.ailment(6, 13) = 2; }, -15, " 40ポイントのダメージ"},
        {"frozen and protected", 1,
         [](Scene& s) {
             // Frost doubles the blow of 20 to 40 and the protection halves it to 20, leaving 5 of
             // 25 HP. Without the protection HP ends at -15, as it is not held at 0.
             s.b.ailment(6, 13) = 2;
             s.b.effect(6, 2) = 2;
         },
         5, " 20ポイントのダメージ"},
        {"a shell leaves blows alone", 1, [](Scene& s) { s.b.effect(6, 1) = 2; }, 5, " 20ポイントのダメージ"},
        {"a shell halves magic damage", firaga, [](Scene& s) { s.b.effect(6, 1) = 2; }, 10, " 15ポイントのダメージ"},
        {"a dark veil stops magic damage", firaga, [](Scene& s) { s.abilities(defender, 620); }, 25, "ノーダメージ"},
        {"a blow that cannot reach", 3, [](Scene& s) { s.ability(3, "攻撃", 5, 2); }, 25, "ノーダメージ"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A strike changes HP and the log, so no two rows may share a scene.
        StrikeScene s;
        s.b.actability(0) = c.action;
        c.setup(s);
        resolvestrike(s.b, 0);
        EXPECT_EQ(s.hp(6), c.hp);
        EXPECT_TRUE(s.queued(c.outcome));
    }
}

TEST_F(Strike, AMissReplacesTheNoDamageLineAndSkipsTheAdditionalEffects) {
    abilities(attacker, 293);  // blinds with every blow
    b.ailment(0, 2) = 3;       // but is blind itself
    // Settles the 50 % roll for the blind attacker's miss, which chance would otherwise decide.
    certain();
    resolvestrike(b, 0);
    EXPECT_TRUE(queued("暗闇で攻撃をミスした！"));
    EXPECT_FALSE(queued("ノーダメージ"));
    EXPECT_EQ(b.ailment(6, 2), 0);
    EXPECT_EQ(hp(6), 25);

    // A blow blocked by the target's ability is no miss: the blindness lands.
    StrikeScene s;
    // No damage is done here either, but the attacker is not blind, so 293 still takes effect and
    // the defender's ailment 2 becomes 4.
    s.abilities(attacker, 293);
    s.abilities(defender, 243);
    resolvestrike(s.b, 0);
    EXPECT_TRUE(s.queued("ノーダメージ"));
    EXPECT_EQ(s.b.ailment(6, 2), 4);
}

// A blow's additional ailment from each of its sources lands on a target
// that does not resist ailments (with a cache of the abilities in place, as
// in the computer's trials, and without), and not on one that does.
TEST_F(Strike, TheBlowsAdditionalAilmentsLandUnlessResisted) {
    struct Case {
        const char* source;
        std::function<void(Scene&)> setup;
        int ailment;
    };
    const Case cases[] = {
        {"屍の爪", [](Scene& s) { s.abilities(attacker, ab::corpseclaw); }, alzombie},
        {"毒の追加効果", [](Scene& s) { s.b.effect(0, efpoisonblow) = 3; }, alpoison},
        {"沈黙の爪", [](Scene& s) { s.abilities(attacker, ab::silenceclaw); }, alsilence},
        {"目潰しの爪", [](Scene& s) { s.abilities(attacker, ab::blindclaw); }, alblind},
        {"凍てつく爪", [](Scene& s) { s.abilities(attacker, ab::frostclaw); }, alfreeze},
        {"魔法剣",
         [](Scene& s) {
             s.makecard(120, data::KindEquip, 1, 0, 0);
             s.cd(120, data::cswordclass) = 2;
             s.cd(120, data::cswordability) = -alsilence;
             s.b.ailmentname(alsilence, 0) = "沈黙";
             s.b.unit(0, uspecial) = 120;
             s.b.unit(0, umodeof(uspecial)) = emmagicsword;
         },
         alsilence},
    };
    for (const Case& c : cases) {
        for (const bool resisted : {false, true}) {
            for (const bool cached : {false, true}) {
                SCOPED_TRACE(std::string(c.source) + (resisted ? " resisted" : "") + (cached ? " cached" : ""));
                StrikeScene s;
                c.setup(s);
                if (resisted) s.abilities(defender, ab::indomitable);
                std::optional<AbilityScope> scope;
                if (cached) scope.emplace(s.b);
                s.b.ng = 1;
                resolvestrike(s.b, 0);
                EXPECT_EQ(s.b.ailment(6, c.ailment), resisted ? 0 : 4);
            }
        }
    }
}

// The damaged unit's reactions come with damage only, the pyramid's aside.
TEST_F(Strike, TheDamagedUnitsReactionsComeWithDamage) {
    for (const bool missed : {false, true}) {
        SCOPED_TRACE(missed ? "missed" : "hit");
        StrikeScene s;
        s.abilities(defender, ab::beastgodwrath, ab::provoked);
        if (missed) {
            s.b.ailment(0, alblind) = 3;
            s.certain();
        }
        s.b.ailment(6, alpyramid) = 2;
        resolvestrike(s.b, 0);
        EXPECT_EQ(s.hp(0), missed ? 30 : 20);
        EXPECT_EQ(s.b.hpplus(6, pluslasting), missed ? 0 : 5);
        EXPECT_EQ(s.queued("10ポイントのダメージ"), !missed);
        EXPECT_EQ(s.b.ailment(6, alpyramid), 101);
    }
}

TEST_F(Strike, ADecoyTakesThePhysicalBlow) {
    // The decoy replaces the attacker's action with number 2, and this row supplies the name that
    // the strike line then shows.
    ability(2, "身代わり", 5, 2);
    b.effect(6, 6) = 3;
    resolvestrike(b, 0);
    EXPECT_EQ(b.actability(0), 2);
    EXPECT_EQ(b.effect(6, 6), 0);
    EXPECT_TRUE(queued("分身が身代わりになった！"));
    EXPECT_TRUE(queued("身代わり＞カード101"));
    EXPECT_EQ(hp(6), 25);
}

TEST_F(Strike, ReflectedMagicStrikesItsCaster) {
    b.actability(0) = firaga;
    b.effect(6, 4) = 3;
    resolvestrike(b, 0);
    // The target slot is rewritten to the caster's own slot 0, so the 30 damage takes all of the
    // attacker's 30 HP.
    EXPECT_EQ(b.actslot(1), 0);
    EXPECT_TRUE(queued("魔法はリフレクで反射された！"));
    EXPECT_TRUE(queued("ファイガ＞カード100"));
    EXPECT_EQ(hp(0), 0);
    EXPECT_EQ(hp(6), 25);
}

TEST_F(Strike, SealedMagicIsCalledOutOnce) {
    b.actability(0) = firaga;
    ability(4, "無効", 0, 0);
    // The seal is set in two places so that the count below can prove it is announced once, not
    // once per holder.
    b.actstatus(3, 10) = 2;
    b.actstatus(8, 10) = 2;
    resolvestrike(b, 0);
    EXPECT_EQ(b.actability(0), 4);
    const std::vector<std::string> l = lines();
    // ASSERT ends the test here if lines are missing, before l[0] and l[1] are read.
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], "カード100＞ファイガ");
    EXPECT_EQ(l[1], "魔封剣が魔法を無効化！");
    EXPECT_EQ(std::count(l.begin(), l.end(), "魔封剣が魔法を無効化！"), 1);
    EXPECT_EQ(hp(6), 25);
}

TEST_F(Strike, ARandomTargetWithNoCardSkipsTheStrike) {
    ability(555, "乱れ撃ち", 1, 2);
    b.actability(0) = 555;
    // Emptying both the unit slot and the player slot leaves the random choice no card on side 1.
    // The strike must then queue nothing at all.
    put(6, 0);
    put(11, 0);
    resolvestrike(b, 0);
    EXPECT_EQ(b.msgpos, 0);
    EXPECT_EQ(hp(0), 30);
}

TEST_F(Strike, TheShockWaveCarriesTheExcessToThePlayerCard) {
    b.effect(0, 62) = 3;
    // The blow of 10 against 3 HP leaves -7, and those 7 points pass to the player card: 100
    // becomes 93.
    b.unit(6, uhp) = 3;
    cd(attacker, 4) = 10;
    resolvestrike(b, 0);
    EXPECT_EQ(hp(6), -7);
    EXPECT_EQ(hp(11), 93);
    EXPECT_TRUE(queued("更にゼノンに 7ポイント追加ダメージ"));
    EXPECT_EQ(b.i, 11);
}

TEST_F(Strike, TheDrainReadsTheValueTheEffectLeft) {
    ability(126, "吸収斬り", 5, 2);
    b.actability(0) = 126;
    abilities(attacker, 295);
    bodies().keys = {126};
    // The fake effect receives the blow's 20 and overwrites it with 40 through the reference, so
    // what follows works with the changed value.
    bodies().body = [](Battle&, int, int, IntRef& dmg) { dmg = 40; };
    resolvestrike(b, 0);
    EXPECT_EQ(calls().back(), "effect:126,0,20");
    EXPECT_TRUE(queued("更にＭＡＸＨＰが 20アップ！"));
    EXPECT_EQ(b.hpplus(0, 2), 20);
    EXPECT_EQ(b.i, 3);
}

// The ability's effect may move the blow to another unit or change the
// action: the steps after it (the blow's additional effects, the end of the
// strike) go by what it left, with a cache of the abilities in place and
// without.
TEST_F(Strike, TheStepsAfterTheEffectGoByTheParticipantsAndActionItLeft) {
    struct Case {
        const char* what;
        std::function<void(Battle&)> effect;
        int at6, at7;  // the AT to the next turn of the units in slots 6 and 7
        int lv0;       // the striker's lasting LV modifier
    } cases[] = {
        // The fang lowers the new target's AT; the feast counts its HP.
        {"the target moved", [](Battle& x) { x.actslot(1) = 7; }, 0, -10, 10},
        // A magic is no blow: no fang; the training counts it.
        {"the action changed to magic", [](Battle& x) { x.actability(0) = fire; }, 0, 0, 10},
        {"nothing changed", [](Battle&) {}, -10, 0, 0},
    };
    for (const Case& c : cases) {
        for (const bool cached : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (cached ? " cached" : ""));
            StrikeScene s;
            s.ability(126, "吸収斬り", 5, 2);
            s.b.actability(0) = 126;
            s.cd(attacker, 4) = 5;  // the blow leaves the defender standing
            s.abilities(attacker, ab::weakeningfang, ab::victoryfeast);
            s.cd(30, data::ckind) = data::KindEquip;  // a weapon that gives the training
            s.cd(30, data::cslot) = 1;
            s.cd(30, data::cgrant1) = ab::magictraining;
            s.b.unit(0, uweapon) = 30;
            s.put(7, s.unitcard(102).lv(3).hp(30).at(10));
            s.b.unit(7, uhp) = 0;
            bodies().keys = {126};
            bodies().body = [&](Battle& x, int, int, IntRef&) { c.effect(x); };
            std::optional<AbilityScope> scope;
            if (cached) scope.emplace(s.b);
            resolvestrike(s.b, 0);
            EXPECT_EQ(s.b.atplus(6, plusnext), c.at6);
            EXPECT_EQ(s.b.atplus(7, plusnext), c.at7);
            EXPECT_EQ(s.b.lvplus(0, pluslasting), c.lv0);
        }
    }
}

TEST_F(Strike, MagicPreparesTheCounterOfTheTarget) {
    b.actability(0) = fire;
    // The target starts without an action, so the 1 found after the strike must come from its
    // counter ability 366.
    b.actability(1) = 0;
    abilities(defender, 366);
    resolvestrike(b, 0);
    EXPECT_EQ(b.actability(1), 1);
    EXPECT_EQ(b.gameflag(13), 1);
    // Marks the end of the first strike's lines, so that the counter's announcement can be found
    // as the first line of the second strike.
    const int before = b.msgpos;
    resolvestrike(b, 1);
    EXPECT_EQ(b.msglines(before), "魔法攻撃に対して通常攻撃でカウンター！");
    EXPECT_EQ(b.gameflag(13), 0);
}

// A look-ahead strike (a cache of the units' abilities in place, the strike's
// memo of them, its lines kept quiet) goes as the battle's own: the same lines, HP, participants,
// power and random numbers drawn, also where the target changes in the
// middle of the strike and the questions after it are about the new one.
struct StrikeOutcome {
    std::vector<std::string> lines;
    std::vector<int> hp;  // slots 0..11
    int target = 0, action = 0, power = 0, ng = 0;
    int weapon0 = 0, lv0 = 0;  // the striker's weapon and lasting LV modifier
    unsigned long long draws = 0;
};

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(Strike, WithACacheInPlaceAStrikeGoesAsWithout) {
    struct Case {
        const char* what;
        std::function<void(StrikeScene&)> setup;
        std::function<void(const StrikeOutcome&)> check;  // of the battle's own strike
    };
    std::vector<Case> cases = {
        {"a blow on a unit with defences",
         [](StrikeScene& s) {
             s.abilities(defender, ab::heroshield, ab::nimble);
             s.abilities(attacker, ab::fury, ab::critical);
         },
         [](const StrikeOutcome& o) { EXPECT_EQ(o.target, 6); }},
        {"reflected magic on a caster in a robe",
         [](StrikeScene& s) {
             s.abilities(attacker, ab::magicrobe);
             s.b.actability(0) = firaga;
             s.b.effect(6, 4) = 3;
         },
         [](const StrikeOutcome& o) {
             EXPECT_EQ(o.target, 0);
             EXPECT_EQ(o.hp[0], 15);  // the robe halves the 30
         }},
        {"reflected magic, the target in a robe",
         [](StrikeScene& s) {
             s.abilities(defender, ab::magicrobe);
             s.b.actability(0) = firaga;
             s.b.effect(6, 4) = 3;
         },
         [](const StrikeOutcome& o) {
             EXPECT_EQ(o.hp[0], 0);
             EXPECT_EQ(o.hp[6], 25);
         }},
        {"a blow moved to a player card with the hero's shield",
         [](StrikeScene& s) {
             s.abilities(attacker, ab::hateshumans);
             s.cd(defender, data::ckind) = data::KindCharacter;
             s.abilities(2, ab::heroshield, ab::shockabsorb);
         },
         [](const StrikeOutcome& o) {
             EXPECT_EQ(o.target, 11);
             // No damage: the shield stops the blow, or the absorber takes
             // it and lowers MAX HP by 10.
             EXPECT_TRUE(o.hp[11] == 100 || o.hp[11] == 90) << o.hp[11];
         }},
        {"a broken weapon takes the ability it gave with it",
         [](StrikeScene& s) {
             s.abilities(attacker, ab::weaponbreaker);
             s.cd(30, data::ckind) = data::KindEquip;
             s.cd(30, data::cslot) = 1;
             s.cd(30, data::cgrant1) = ab::victoryfeast;
             s.b.unit(0, uweapon) = 30;
             s.b.unit(6, uhp) = 5;
         },
         [](const StrikeOutcome& o) {
             // Broken (a roll of 25): no level for the kill.
             EXPECT_EQ(o.lv0, o.weapon0 == 0 ? 0 : 10);
         }},
        {"confusion turns the blow on a player card with the hero's shield",
         [](StrikeScene& s) {
             s.abilities(attacker, ab::confusion);
             s.abilities(defender, ab::hardshell);
             s.abilities(1, ab::heroshield);
         },
         [](const StrikeOutcome& o) {
             // The player card's shield halves what it does not stop; the
             // shell of the unit is not asked.
             if (o.target == 5) EXPECT_TRUE(o.hp[5] == 100 || o.hp[5] == 90) << o.hp[5];
             else EXPECT_EQ(o.hp[6], 15);
         }},
        // What a blow adds: each source lands (a blow without any adds
        // nothing but leaves ng at 0).
        {"a growl", [](StrikeScene& s) { s.b.effect(0, efgrowl) = 3; },
         [](const StrikeOutcome& o) { EXPECT_TRUE(has(o.lines, "追加効果でＡＴダウン！！")); }},
        {"a poison blow", [](StrikeScene& s) { s.b.effect(0, efpoisonblow) = 3; },
         [](const StrikeOutcome& o) { EXPECT_TRUE(has(o.lines, "追加効果でＳＴ異常「毒」！")); }},
        {"a robbery of the player card",
         [](StrikeScene& s) {
             s.ability(ab::rob, "強奪", 5, 2);
             s.b.actability(0) = ab::rob;
             s.b.actslot(1) = 11;
         },
         [](const StrikeOutcome& o) { EXPECT_EQ(o.action, ab::steal); }},
        {"a plunder of the player card",
         [](StrikeScene& s) {
             s.abilities(attacker, ab::plunder);
             s.b.actslot(1) = 11;
         },
         [](const StrikeOutcome& o) { EXPECT_TRUE(has(o.lines, "カードを１枚引いた！")); }},
        {"the weak hunter",
         [](StrikeScene& s) {
             s.abilities(attacker, ab::weakhunter);
             s.cd(attacker, 4) = 5;  // the blow leaves the defender standing
             s.cd(defender, 4) = 5;
         },
         [](const StrikeOutcome& o) { EXPECT_TRUE(has(o.lines, "ＡＴ１０以下のユニットに追加効果・戦闘不能！")); }},
        {"a magic sword that adds an effect",
         [](StrikeScene& s) {
             s.makecard(121, data::KindEquip, 1, 0, 0);
             s.setname(121, "雷鳴剣");
             s.cd(121, data::cswordclass) = 3;
             s.cd(121, data::ceffect) = fire;
             s.b.unit(0, uspecial) = 121;
             s.b.unit(0, umodeof(uspecial)) = emmagicsword;
         },
         [](const StrikeOutcome& o) {
             EXPECT_TRUE(has(o.lines, "魔法剣雷鳴剣の追加効果！"));
             EXPECT_EQ(o.action, fire);
         }},
    };
    // The striker's abilities that add to a blow, each alone.
    const struct {
        int ability;
        const char* line;
    } adders[] = {
        {ab::corpseclaw, "追加効果でＳＴ異常「ゾンビ」！"},  {ab::silenceclaw, "追加効果でＳＴ異常「沈黙」！"},
        {ab::blindclaw, "追加効果でＳＴ異常「暗闇」！"},     {ab::frostclaw, "追加効果でＳＴ異常「フリーズ」！"},
        {ab::lifesteal, "更にＭＡＸＨＰが 10アップ！"},      {ab::maneater, "追加効果で即死！"},
        {ab::weakeningfang, "更に追加効果でＡＴ－１０！！"},
    };
    for (const auto& adder : adders)
        cases.push_back(
            {adder.line,
             [ability = adder.ability](StrikeScene& s) {
                 s.abilities(attacker, ability);
                 s.settypes(defender, {typemale});
             },
             [line = std::string(adder.line)](const StrikeOutcome& o) { EXPECT_TRUE(has(o.lines, line)); }});
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 12; ++seed) {
            auto run = [&](bool cached) {
                StrikeScene s;
                c.setup(s);
                std::optional<AbilityScope> scope;
                std::optional<QuietLinesScope> quiet;
                if (cached) {
                    scope.emplace(s.b);
                    quiet.emplace(s.b);
                }
                rt::fixseed(seed);
                const unsigned long long before = rt::draws();
                resolvestrike(s.b, 0);
                quiet.reset();  // the lines written out
                StrikeOutcome o;
                o.draws = rt::draws() - before;
                o.lines = s.lines();
                for (int slot = 0; slot <= 11; ++slot) o.hp.push_back(s.hp(slot));
                o.target = s.b.actslot(1);
                o.action = s.b.actability(0);
                o.power = s.b.strikepower();
                o.ng = s.b.ng;
                o.weapon0 = s.b.unit(0, uweapon);
                o.lv0 = s.b.lvplus(0, pluslasting);
                return o;
            };
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            const StrikeOutcome want = run(false);
            c.check(want);
            const StrikeOutcome got = run(true);
            EXPECT_EQ(got.lines, want.lines);
            EXPECT_EQ(got.hp, want.hp);
            EXPECT_EQ(got.target, want.target);
            EXPECT_EQ(got.action, want.action);
            EXPECT_EQ(got.power, want.power);
            EXPECT_EQ(got.ng, want.ng);
            EXPECT_EQ(got.weapon0, want.weapon0);
            EXPECT_EQ(got.lv0, want.lv0);
            EXPECT_EQ(got.draws, want.draws);
        }
    }
}

}  // namespace
}  // namespace battle::test
