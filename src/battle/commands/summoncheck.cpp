/*
 * Turns the answer of the summon check on the card at selhand into marks on the field or a
 * message. The answer comes through shared state: ng 0 means allowed, otherwise refusecode picks
 * the text. Marks are first collected in target, and only the closing loop touches the controls,
 * so a refusal, which leaves target all 0, enables no place.
 */
#include "battle/commands/summoncheck.h"

#include <string>

#include "battle/commands/looks.h"
#include "battle/rules/codes.h"
#include "battle/view/controls.h"
#include "battle/view/message.h"
#include "platform/controls.h"
#include "runtime/text.h"

namespace battle {

void marksummon(Battle& b) {
    const int card = b.hand(b.turn, b.selhand);
    summoncheck(b, card, b.turn);
    // Cleared after the check, so marks of an earlier command cannot survive into the closing
    // loop.
    for (int s = 0; s <= 11; ++s) b.target(s) = 0;
    if (b.ng == 0) {
        for (b.i = 0; b.i <= 5; b.i += 1) {
            if (b.mode == modesummon || b.mode == modespecial) {
                showmessage(b, "召喚する場所の選択");
                // Only empty own places qualify; in a mode other than the two summon modes none is
                // marked.
                if (b.unit(slotof(b.turn, b.i), ucard) == 0) b.target(slotof(b.turn, b.i)) = 1;
            }
        }
    } else {
        const std::string& name = b.g->cardtext(card, 0);
        switch (static_cast<int>(b.refusecode)) {
            case srwt: showmessage(b, "召喚ＷＴが足りません → " + name); break;
            case srsacrifice: showmessage(b, "サクリファイスが足りません"); break;
            case srelements: showmessage(b, "召喚条件属性が足りません"); break;
            case srnomore: showmessage(b, "これ以上召喚はできません"); break;
            case srspecialcondition: showmessage(b, "特殊召喚の条件が揃っていません"); break;
            case srspecialwt: showmessage(b, "特殊召喚ＷＴが足りません → " + name); break;
            default: break;
        }
    }
    for (b.i = 0; b.i <= 11; b.i += 1) {
        if (b.target(b.i) != 1) continue;
        platform::Control* c = ctl(b).card[b.i];
        if (!c) continue;
        c->Enabled(true);
        c->BackColor(kFrameYellow);
        // Drawn after the yellow is set, and only where the control is a picture box; other
        // controls just get the colour.
        if (b.slotstate(b.i, sscrystals) > 0) {
            if (auto* p = dynamic_cast<platform::PictureBox*>(c)) {
                p->Line(2, 2, 15, 15, platform::kWhite, platform::BF);
                p->ForeColor(platform::kBlack);
                p->CurrentX(2);
                p->CurrentY(2);
                p->Print(rt::Str(b.slotstate(b.i, sscrystals)) + " ");
            }
        }
    }
    lockforcpu(b);
}

}  // namespace battle
