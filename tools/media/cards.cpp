/*
 * Turns a tab-separated card table into rows, picks one card for each picture number and writes
 * two image files per number. readCards fills the row vector, picturesToDraw returns pointers into
 * it, and writeCardPictures lets several threads draw from that map, so the vector must not change
 * until it returns. The threads share an atomic job counter, a failure flag and a message guarded
 * by a mutex. Outdated picture files are removed only after all jobs have succeeded. cardElements
 * works on a single row and needs none of that state.
 */
#include "cards.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include <SDL.h>

namespace media {

namespace {

// Empty fields are kept so that a field's index still matches its column: a, tab, tab, b gives
// three fields, and an empty line gives one empty field.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t t = line.find('\t', start);
        out.push_back(line.substr(start, t == std::string::npos ? std::string::npos : t - start));
        if (t == std::string::npos) break;
        start = t + 1;
    }
    return out;
}

// Blank text counts as 0 and succeeds. Otherwise the whole text must be a number: "12 " gives 12
// because the end is trimmed first, while "12x" fails and leaves v untouched.
bool toInt(const std::string& s, int& v) {
    std::string t = s;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\r')) t.pop_back();
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') i++;
    t = t.substr(i);
    if (t.empty()) {
        v = 0;
        return true;
    }
    char* end = nullptr;
    long x = std::strtol(t.c_str(), &end, 10);
    if (*end != 0) return false;
    v = int(x);
    return true;
}

// The card's elements: the first two type codes among 1..6.
void typeElements(const CardRow& c, int& e1, int& e2) {
    // Codes outside 1..6 are passed over and a repeat of the first is ignored: types 0, 3, 3, 5
    // give 3 and 5.
    e1 = e2 = 0;
    for (int t : c.types)
        if (t >= 1 && t <= 6) {
            if (!e1) e1 = t;
            else if (!e2 && t != e1) e2 = t;
        }
}

// Cards without an element still get a colour: use cards by subtype, equipment by slot.
int fallbackElement(const CardRow& c) {
    // Tested before the words, so the name of a player card has no influence on its colour.
    if (c.kind == 9) return 7;
    // Words of the name that tell an element.
    static const std::pair<const char*, int> words[] = {
        {"炎", 1}, {"火", 1}, {"ファイ", 1}, {"氷", 2},       {"水", 2},     {"泉", 2},  {"海", 2}, {"ブリザ", 2},
        {"風", 3}, {"森", 3}, {"嵐", 3},     {"エアロ", 3},   {"岩", 4},     {"土", 4},  {"砂", 4}, {"大地", 4},
        {"石", 4}, {"聖", 5}, {"光", 5},     {"ホーリー", 5}, {"ケアル", 5}, {"闇", 6},  {"影", 6}, {"死", 6},
        {"呪", 6}, {"雷", 5}, {"サンダ", 5}, {"黒魔", 1},     {"白魔", 5},   {"時魔", 6}};
    // The word that starts earliest in the name wins, not the first in the table: in "炎の森" 炎 is at
    // byte 0 and 森 at byte 6, so the result is 1.
    size_t best = std::string::npos;
    int found = 0;
    for (auto [w, e] : words) {
        size_t at = c.name.find(w);
        if (at != std::string::npos && at < best) {
            best = at;
            found = e;
        }
    }
    if (found) return found;
    if (c.kind == 2) {
        // Subtypes 17 and 18, and the -1 of a card without a subtype, match no range and end at
        // the final return of 0.
        int st = c.subtype;
        if (st >= 1 && st <= 4) return 1;
        if (st >= 5 && st <= 9) return 5;
        if (st >= 10 && st <= 13) return 6;
        if (st == 14 || st == 15 || st == 16) return 4;
        if (st == 19) return 3;
        if (st == 0 || st >= 20) return 2;
    }
    if (c.kind == 4) return 3;
    return 0;
}

}  // namespace

// When the type codes name no element, e2 stays 0 and e1 may be 0 too, so false does not promise
// that a colour was found.
bool cardElements(const CardRow& c, int& e1, int& e2) {
    typeElements(c, e1, e2);
    if (e1) return true;
    e1 = fallbackElement(c);
    return false;
}

// Rows are appended without clearing the vector first, and after a failure the rows read before
// the bad line are still in it.
bool readCards(const std::string& path, std::vector<CardRow>& rows, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::string line;
    if (!std::getline(in, line)) {
        error = path + ": empty";
        return false;
    }
    // A byte order mark left in place would become part of the first column's name, and that
    // column would not be found.
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line = line.substr(3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> head = splitTabs(line);
    std::map<std::string, size_t> col;
    for (size_t i = 0; i < head.size(); i++) col[head[i]] = i;
    for (const char* need : {"no", "kind", "picture", "name"})
        if (!col.count(need)) {
            error = path + ": no column '" + need + "'";
            return false;
        }
    // The spellings are tried in the order given, so the first one present in the header decides;
    // -1 means the table has no such column.
    auto find = [&](std::initializer_list<const char*> names) -> long {
        for (const char* n : names) {
            auto it = col.find(n);
            if (it != col.end()) return long(it->second);
        }
        return -1;
    };
    const long cLv = find({"lv"}), cHp = find({"hp"}), cAt = find({"at"}), cRar = find({"rarity"});
    const long cT[4] = {find({"type1"}), find({"type2"}), find({"type3"}), find({"type4"})};
    const long cSub = find({"subtype", "use_subtype", "sub"});
    const long cSlot = find({"slot", "equip_slot"});
    const long cSet = find({"setkind", "set_kind"});
    const long cWt = find({"wt", "wt_cost", "cost"});
    const long cAtB = find({"at_bonus", "atbonus", "equip_at"});
    const long cHpB = find({"hp_bonus", "hpbonus", "equip_hp"});
    int lineNo = 1;
    while (std::getline(in, line)) {
        lineNo++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = splitTabs(line);
        // A row with fewer fields than the header reads as empty text in the missing ones.
        auto get = [&](long c) -> std::string { return (c >= 0 && size_t(c) < f.size()) ? f[size_t(c)] : ""; };
        // A missing column leaves the default of the row, but a blank field in a present column
        // sets 0, because toInt accepts blank text.
        auto num = [&](long c, int& v, const char* what) {
            if (c < 0) return true;
            if (toInt(get(c), v)) return true;
            error = path + ":" + std::to_string(lineNo) + ": column " + what + " is not a number: '" + get(c) + "'";
            return false;
        };
        CardRow r;
        // Looking up with col[] adds no entry here, since the required names were checked above.
        if (!num(long(col["no"]), r.no, "no") || !num(long(col["kind"]), r.kind, "kind") ||
            !num(long(col["picture"]), r.picture, "picture") || !num(cLv, r.lv, "lv") || !num(cHp, r.hp, "hp") ||
            !num(cAt, r.at, "at") || !num(cRar, r.rarity, "rarity"))
            return false;
        for (int k = 0; k < 4; k++)
            if (!num(cT[k], r.types[k], "type")) return false;
        // From here on, the optional columns are lenient: an empty or non-numeric field keeps the
        // default instead of ending the read, so -1 still means unknown.
        int v;
        if (cSub >= 0 && !get(cSub).empty() && toInt(get(cSub), v)) r.subtype = v;
        if (cSlot >= 0 && !get(cSlot).empty() && toInt(get(cSlot), v)) r.slot = v;
        // A set card takes this field from the set kind column alone; whatever the slot column
        // gave is discarded.
        if (r.kind == 4) {
            r.slot = -1;
            if (cSet >= 0 && !get(cSet).empty() && toInt(get(cSet), v)) r.slot = v;
        }
        if (cWt >= 0 && !get(cWt).empty() && toInt(get(cWt), v)) r.wt = v;
        if (cAtB >= 0 && !get(cAtB).empty() && toInt(get(cAtB), v)) {
            r.atBonus = v;
            r.hasBonus = true;
        }
        if (cHpB >= 0 && !get(cHpB).empty() && toInt(get(cHpB), v)) {
            r.hpBonus = v;
            r.hasBonus = true;
        }
        r.name = get(long(col["name"]));
        if (r.no <= 0) continue;  // row 0 is no card
        // The limit keeps the number within the three digits of the file name, which the clean-up
        // in writeCardPictures relies on.
        if (r.picture < 0 || r.picture > 999) {
            error = path + ":" + std::to_string(lineNo) + ": picture number " + std::to_string(r.picture) +
                    " outside 0..999";
            return false;
        }
        rows.push_back(std::move(r));
    }
    return true;
}

std::map<int, const CardRow*> picturesToDraw(const std::vector<CardRow>& rows) {
    std::map<int, const CardRow*> pics;
    const CardRow* first = nullptr;  // card 1, else the lowest card number
    for (const CardRow& r : rows) {
        auto it = pics.find(r.picture);
        // The strict comparison keeps the earlier row when two rows share both picture and card
        // number.
        if (it == pics.end() || r.no < it->second->no) pics[r.picture] = &r;
        if (!first || r.no < first->no) first = &r;
    }
    // The game shows picture 90 for card 1, whatever its own column says.
    if (!pics.count(90) && first) pics[90] = first;
    return pics;
}

std::string pictureName(char prefix, int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%03d.dat", prefix, number);
    return buf;
}

bool writeCardPictures(const std::vector<CardRow>& rows, const std::string& imageDir, int threads, std::string& error) {
    namespace fs = std::filesystem;
    std::map<int, const CardRow*> pics = picturesToDraw(rows);
    std::vector<std::pair<int, const CardRow*>> jobs(pics.begin(), pics.end());
    std::atomic<size_t> nextJob{0};
    std::atomic<bool> failed{false};
    std::string failure;
    std::mutex failMutex;
    auto worker = [&] {
        for (;;) {
            // The atomic increment hands each job to exactly one thread, so no two threads write
            // the same file.
            size_t j = nextJob++;
            if (j >= jobs.size() || failed) break;
            auto [number, card] = jobs[j];
            // The copy carries the number being drawn, which differs from the card's own when
            // picture 90 was filled in for a card with another picture.
            CardRow shown = *card;
            shown.picture = number;
            std::string big = imageDir + "/" + pictureName('c', number);
            std::string slot = imageDir + "/" + pictureName('d', number);
            // The .dat files hold BMP data, as saveBmp writes them.
            if (!saveBmp(drawBigCard(shown), big) || !saveBmp(drawSlotCard(shown), slot)) {
                std::lock_guard<std::mutex> lock(failMutex);
                failure = "cannot write " + big;
                // Set after the message; the other threads finish their current card and stop at
                // their next check.
                failed = true;
            }
        }
    };
    if (threads < 1) threads = 1;
    // The calling thread works as well, so 4 threads means 3 started here.
    std::vector<std::thread> pool;
    // SDL keeps a per-thread record (its error text) that only the thread
    // itself can free before it ends.
    for (int t = 1; t < threads; t++)
        pool.emplace_back([&] {
            worker();
            SDL_TLSCleanup();
        });
    worker();
    // All threads must end before the locals they use by reference go away, and before failure is
    // read without the lock.
    for (auto& t : pool) t.join();
    if (failed) {
        error = failure;
        return false;
    }
    // Pictures of numbers that no card uses any more.
    std::set<std::string> keep;
    for (auto& [n, c] : pics) {
        keep.insert(pictureName('c', n));
        keep.insert(pictureName('d', n));
    }
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(imageDir, ec)) {
        std::string name = e.path().filename().string();
        // The full pattern is required so that other files in the folder survive: "c012.dat"
        // qualifies, "c12a.dat" does not. The length test comes first and makes the indexing
        // valid.
        bool cardPicture = name.size() == 8 && (name[0] == 'c' || name[0] == 'd') && name.substr(4) == ".dat" &&
                           std::isdigit(static_cast<unsigned char>(name[1])) &&
                           std::isdigit(static_cast<unsigned char>(name[2])) &&
                           std::isdigit(static_cast<unsigned char>(name[3]));
        if (cardPicture && !keep.count(name)) fs::remove(e.path(), ec);
    }
    return true;
}

}  // namespace media
