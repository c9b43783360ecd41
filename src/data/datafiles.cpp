#include "data/datafiles.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "data/codes.h"
#include "runtime/errors.h"
#include "runtime/seqfile.h"

namespace data {

namespace fs = std::filesystem;

namespace {

// Runs a reader and gives an error without a detail the file and the value.
template <class F>
void reading(const fs::path& path, F&& body) {
    rt::InputFile f(path);
    try {
        body(f);
    } catch (const rt::RuntimeError& e) {
        if (!e.detail().empty()) throw;
        rt::raise(e.number(), path.string() + ", value " + std::to_string(f.valueindex()));
    }
}

}  // namespace

namespace {

// The abilities of the last card0.dat read whole without an error, with the
// file's bytes: a battle reads the file again at its start, and the same bytes
// give the same records, so they are stored again without reading each value.
struct AbilityRecord {
    int id = 0;
    std::string name, text;
    std::array<int16_t, 12> data{};
};
struct AbilityFile {
    std::mutex lock;
    bool known = false;
    std::string bytes;
    std::vector<AbilityRecord> records;
};

AbilityFile& lastabilityfile() {
    static AbilityFile last;
    return last;
}

}  // namespace

void readcard0(Module1& m, const fs::path& folder) {
    AbilityFile& last = lastabilityfile();
    reading(folder / "card0.dat", [&](rt::InputFile& f) {
        {
            std::lock_guard l(last.lock);
            if (last.known && last.bytes == f.bytes()) {
                for (const AbilityRecord& r : last.records) {
                    m.abilitytext(r.id, 0) = r.name;
                    m.abilitytext(r.id, 1) = r.text;
                    for (int col = 0; col <= 11; ++col) m.abilitydata(r.id, col) = r.data[std::size_t(col)];
                }
                return;
            }
        }
        std::vector<AbilityRecord> records;
        for (;;) {
            int id = f.readint();
            if (id == 0) break;
            AbilityRecord& r = records.emplace_back();
            r.id = id;
            std::string& name = m.abilitytext(id, 0);
            name = f.readtext();
            r.name = name;
            std::string& text = m.abilitytext(id, 1);
            text = f.readtext();
            r.text = text;
            for (int col = 0; col <= 11; ++col) {
                I16& cell = m.abilitydata(id, col);
                cell = f.readint();
                r.data[std::size_t(col)] = int16_t(cell);
            }
        }
        std::lock_guard l(last.lock);
        last.known = true;
        last.bytes = f.bytes();
        last.records = std::move(records);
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
            switch (kind) {
                case KindCharacter:
                case KindMonster:
                case KindPlayer:
                    for (int col : {clv, chp, cat, cequiplv, cability1, cability2}) m.carddata(id, col) = f.readint();
                    for (int col = ctype1; col <= creseffect; ++col) m.carddata(id, col) = f.readint();
                    m.carddata(id, crarity) = f.readint();
                    m.carddata(id, cspecial) = f.readint();
                    break;
                case KindUse:
                case KindEquip:
                case KindSet:
                    for (int col = 1; col <= 17; ++col) m.carddata(id, col) = f.readint();
                    m.carddata(id, cseries) = f.readint();
                    for (int n = 0; n < 12; ++n) f.skip();
                    m.carddata(id, crarity) = f.readint();
                    f.skip();
                    break;
                default:  // no more values: the next one is the next record's id
                    break;
            }
        }
        m.carddata(1, cpicture) = 90;
    });
}

}  // namespace data
