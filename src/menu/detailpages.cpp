// The later pages of the menu's card detail: one page per ability of a unit
// or an equipment card, and the last page with the card's number, rarity,
// series tag and text.  Long ability descriptions show in two parts, one at
// each redraw.
#include <string_view>

#include "data/codes.h"
#include "data/labels.h"
#include "menu/deckmain.h"
#include "platform/palette.h"
#include "runtime/text.h"

namespace menu {

using namespace data::codes;
using namespace platform::palette;

namespace {

constexpr long long kDescriptionPart = 84;  // characters of a description's first part
constexpr const char* kMore = "  ↓";

// The header's tag of a card, empty when its kind or value has none.
std::string_view headertag(int kind, int sub, int slot) {
    switch (kind) {
        case data::KindCharacter:
        case data::KindMonster:
        case data::KindPlayer: return data::kindtag(kind);
        case data::KindUse:
            if (sub == 0 || (sub >= 20 && sub <= 22)) return " (Ｉ)";
            return data::usehandtag(sub);
        case data::KindEquip:
            if (slot == 1) return "(武器) ";
            if (slot == 2) return "(防具) ";
            if (slot == 3) return "(装飾) ";
            if (slot == 4) return "(job) ";
            return {};
        default: return {};
    }
}

std::string_view paddedrarity(int rarity) {
    switch (rarity) {
        case 0: return "Normal    ";
        case 1: return "Strange   ";
        case 2: return "SubRare   ";
        case 3: return "Rare      ";
        case 4: return "SuperRare   ";
        case 5: return "Extra     ";
        default: return {};
    }
}

}  // namespace

void deckmain::picturepart(int maincard5height, int maincard4top, int maincard4height) {
    Menu& s = *s_;
    maincard->Visible(true);
    bigpicture(s.selectedcard);
    maincard4->BackColor(kNavy);
    maincard5->BackColor(kNavy);
    maincard4->Visible(true);
    maincard5->Visible(true);
    maincard5->Height(maincard5height);
    maincard4->Top(maincard4top);
    maincard4->Height(maincard4height);
}

void deckmain::detailtitle(int c) {
    Menu& s = *s_;
    maincard5->Visible(true);
    maincard5->Cls();
    const std::string_view tag = headertag(m_.carddata(c, ckind), m_.carddata(c, csubtype), m_.carddata(c, cslot));
    if (!tag.empty()) s.line = std::string(tag);
    printat(*maincard5, 1, 1, s.line + " " + m_.cardtext(c, 0));
}

void deckmain::detailability(int a) {
    Menu& s = *s_;
    picturepart(50, 255, 112);
    detailtitle(s.selectedcard);
    printline(*maincard5,
              "<" + m_.abilitytext(a, 0) + ">" + std::string(data::timingtag(m_.abilitydata(a, abtiming), true)));
    const int cost = m_.abilitydata(a, abwt);
    if (cost > 0) {
        if (m_.abilitydata(a, abtiming) == timingquick) printline(*maincard5, "消費ＷＴ (" + rt::Str(cost) + ")");
        else printline(*maincard5, "消費ＷＴ" + rt::Str(cost));
    }
    const std::string& d = m_.abilitytext(a, 1);
    if (rt::Len(d) <= kDescriptionPart) {
        maincard4->Caption(d);
    } else {
        const std::string first = rt::Left(d, kDescriptionPart) + kMore;
        if (maincard4->Caption() == first) maincard4->Caption(rt::Mid(d, kDescriptionPart + 1));
        else maincard4->Caption(first);
    }
}

void deckmain::detailrarity(int c) {
    Menu& s = *s_;
    maincard4->Caption("");
    picturepart(32, 237, 130);
    detailtitle(s.selectedcard);
    const std::string rarity(paddedrarity(m_.carddata(c, crarity)));
    const int series = m_.carddata(c, cseries);
    if (series >= 0 && series <= 11) s.seriestext = std::string(data::seriestag(series));
    Num2(c);
    printat(*maincard5, 1, 15, s.line + "-" + rarity + s.seriestext);
    maincard4->Caption(m_.cardtext(c, 1));
}

}  // namespace menu
