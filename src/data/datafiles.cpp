/*
 * Fills the shared ability and card tables from two sequential files. Each reader hands its loop
 * to one wrapper, which opens the file and adds the position to bare run-time errors, and reads
 * records until an id of 0. The values are taken purely by position, so one read too many or too
 * few would shift everything after it.
 */
#include "data/datafiles.h"

#include <string>

#include "data/codes.h"
#include "runtime/errors.h"
#include "runtime/seqfile.h"

namespace data {

namespace fs = std::filesystem;

namespace {

// Runs a reader and gives an error without a detail the file and the value.
template <class F>
void reading(const fs::path& path, F&& body) {
    // Opened outside the try, so a failure to open passes on as it was raised; the handler needs f
    // for its value position.
    rt::InputFile f(path);
    try {
        body(f);
    } catch (const rt::RuntimeError& e) {
        if (!e.detail().empty()) throw;
        rt::raise(e.number(), path.string() + ", value " + std::to_string(f.valueindex()));
    }
}

}  // namespace

void readcard0(Module1& m, const fs::path& folder) {
    reading(folder / "card0.dat", [&](rt::InputFile& f) {
        for (;;) {
            int id = f.readint();
            if (id == 0) break;
            // The reference is taken before the name is read because an assignment evaluates its
            // right side first; a bad id therefore fails while the id is still the last value
            // read.
            std::string& name = m.abilitytext(id, 0);
            name = f.readtext();
            m.abilitytext(id, 1) = f.readtext();
            for (int col = 0; col <= 11; ++col) m.abilitydata(id, col) = f.readint();
        }
    });
}

void readunit(Module1& m, const fs::path& folder) {
    reading(folder / "unit.dat", [&](rt::InputFile& f) {
        for (;;) {
            int id = f.readint();
            if (id == 0) break;
            I16& kind = m.carddata(id, ckind);
            kind = f.readint();
            m.carddata(id, cpicture) = f.readint();
            m.cardtext(id, 0) = f.readtext();
            m.cardtext(id, 1) = f.readtext();
            // The kind just stored decides how many values follow: 32 in either long layout, none
            // for an unlisted kind.
            switch (kind) {
                case KindCharacter:
                case KindMonster:
                case KindPlayer:
                    for (int col : {clv, chp, cat, cequiplv, cability1, cability2}) m.carddata(id, col) = f.readint();
                    for (int col = ctype1; col <= creseffect; ++col) m.carddata(id, col) = f.readint();
                    // Rarity and the special ability come last in the record, although their
                    // columns are 33 and 3.
                    m.carddata(id, crarity) = f.readint();
                    m.carddata(id, cspecial) = f.readint();
                    break;
                case KindUse:
                case KindEquip:
                case KindSet:
                    for (int col = 1; col <= 17; ++col) m.carddata(id, col) = f.readint();
                    m.carddata(id, cseries) = f.readint();
                    // These twelve values are not stored, but must be consumed to reach the
                    // rarity.
                    for (int n = 0; n < 12; ++n) f.skip();
                    m.carddata(id, crarity) = f.readint();
                    f.skip();
                    break;
                default:  // no more values: the next one is the next record's id
                    break;
            }
        }
        // Set after the loop, so that a record for card 1 cannot overwrite it.
        m.carddata(1, cpicture) = 90;
    });
}

}  // namespace data
