/*
 * Loads the ability and card tables record by record until an id of 0 closes the file, with errors
 * located by reading(). readcard0 also keeps a copy of its records in m.abilityfile, keyed by path
 * and stamp, and replays it when both are unchanged. Values go straight into the tables, so a read
 * that fails midway leaves the earlier records written.
 */
#include "data/datafiles.h"

#include <sys/stat.h>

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
    // f is opened outside the try, so an error in opening passes unchanged, and f is still alive
    // in the handler to give its value index. An error that already has a detail is rethrown as it
    // is.
    rt::InputFile f(path);
    try {
        body(f);
    } catch (const rt::RuntimeError& e) {
        if (!e.detail().empty()) throw;
        rt::raise(e.number(), path.string() + ", value " + std::to_string(f.valueindex()));
    }
}

}  // namespace

bool filestamp(const char* path, FileStamp& stamp) {
    struct stat st {};
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The change time is kept beside the modification time because a program can set the latter
    // back after editing a file.
    stamp = {std::uint64_t(st.st_size),       std::uint64_t(st.st_ino),         std::uint64_t(st.st_dev),
             std::int64_t(st.st_mtim.tv_sec), std::int64_t(st.st_mtim.tv_nsec), std::int64_t(st.st_ctim.tv_sec),
             std::int64_t(st.st_ctim.tv_nsec)};
    return true;
}

void readcard0(Module1& m, const fs::path& folder) {
    const fs::path path = folder / "card0.dat";
    AbilityFileCopy& copy = m.abilityfile;
    AbilityFileCopy::Stamp stamp;
    const bool stamped = filestamp(path.c_str(), stamp);
    if (stamped && copy.whole && copy.stamp == stamp && copy.file == path.native()) {
        // The file read last time, unchanged: its records, in its order.
        for (const AbilityFileCopy::Record& r : copy.records) {
            const char* texts = copy.texts.data();
            m.abilitytext(r.id, 0).assign(texts + r.name, r.description - r.name);
            m.abilitytext(r.id, 1).assign(texts + r.description, r.end - r.description);
            for (int col = 0; col <= 11; ++col) m.abilitydata(r.id, col) = r.data[col];
        }
        return;
    }
    // Cleared before the read: if that raises midway, the partly filled copy stays marked unusable
    // and the next call reads the file again.
    copy.whole = false;
    copy.records.clear();
    copy.texts.clear();
    // The texts grow by half as they go from two bytes a letter to three.
    if (stamped) copy.texts.reserve(stamp.size + stamp.size / 2);
    copy.records.reserve(std::size_t(decltype(m.abilitydata)::upper0));  // one record an id, as a rule
    reading(path, [&](rt::InputFile& f) {
        for (;;) {
            int id = f.readint();
            if (id == 0) break;
            AbilityFileCopy::Record r;
            r.id = id;
            std::string& name = m.abilitytext(id, 0);
            name = f.readtext();
            std::string& description = m.abilitytext(id, 1);
            description = f.readtext();
            for (int col = 0; col <= 11; ++col) r.data[col] = m.abilitydata(id, col) = f.readint();
            // The texts lie end to end. With 100 bytes already stored, a 6-byte name and a 9-byte
            // description give name 100, description 106 and end 115; the replay gets the lengths
            // 6 and 9 by subtraction.
            r.name = std::uint32_t(copy.texts.size());
            copy.texts += name;
            r.description = std::uint32_t(copy.texts.size());
            copy.texts += description;
            r.end = std::uint32_t(copy.texts.size());
            copy.records.push_back(r);
        }
    });
    // Stamped before the read: a file changed since has another stamp.
    if (stamped) {
        copy.file = path.native();
        copy.stamp = stamp;
        copy.whole = true;
    }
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
                    // These twelve values are not stored but must be consumed, or crarity would
                    // take the first of them and the next id would be read from the wrong place.
                    for (int n = 0; n < 12; ++n) f.skip();
                    m.carddata(id, crarity) = f.readint();
                    f.skip();
                    break;
                default:  // no more values: the next one is the next record's id
                    break;
            }
        }
        // Set after the loop so that it overrides the picture the file gives for card 1.
        m.carddata(1, cpicture) = 90;
    });
}

}  // namespace data
