// A family of numbers that has names is written by its names: a bare number as
// the index of a named family (slotstate(s, 0), atplus(s, 2), scanfield(b, 5,
// ...), gameflag(30), uowner == 6, uspecial + 5 ...) fails here with its file
// and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// One argument of a call, with at most two levels of calls in it.
const std::string arg = R"((?:[^(),]|\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\))+)";

// The families and the shapes of a bare index into them.
const std::vector<std::pair<const char*, std::regex>>& families() {
    static const std::vector<std::pair<const char*, std::regex>> list = {
        {"a column or row index of a named table",
         std::regex(
             R"((^|[^&\w])(slotstate|atplus|hpplus|lvplus|setzone|ailment|actstatus|effect|fieldeffect|aura|unit|carddata|abilitydata)(save)?\()" +
             arg + R"(,\s*\d+\))")},
        {"a scanfield mode", std::regex(R"(\b(scanfield|scan)\(b,\s*\d+)")},
        {"a gameflag index", std::regex(R"(\bgameflag2?(save)?\(\d+\))")},
        {"a pile code of uowner", std::regex(R"(uowner\)\s*(==|!=|=|\+=|-=)\s*\d+)")},
        {"a summon refusal", std::regex(R"(refusecode\s*(==|!=|=)\s*\d+)")},
        {"a held card's column",
         std::regex(R"(\b(uweapon|uarmour|uaccessory|ujob|uspecial|umode|upile)\s*[-+]\s*\d+)")},
        {"a refusal word", std::regex(R"(\b(refuseword|markrefuse)\()" + arg + "," + arg + R"(,\s*\d+\))")},
    };
    return list;
}

// The code of a line without its comment and with its string literals empty.
std::string codeof(const std::string& line) {
    std::string out;
    bool quoted = false;
    for (std::size_t n = 0; n < line.size(); ++n) {
        const char c = line[n];
        if (quoted) {
            if (c == '\\') ++n;
            else if (c == '"') quoted = false, out += c;
            continue;
        }
        if (c == '"') quoted = true;
        if (c == '/' && n + 1 < line.size() && line[n + 1] == '/') break;
        out += c;
    }
    return out;
}

std::vector<std::string> bare(const std::string& line) {
    // The start of a row (&b.unit(slot, 0)) is a pointer, no index.
    static const std::regex rowstart(R"(&\s*[\w.>-]+\(\w+,\s*0\))");
    const std::string code = std::regex_replace(line, rowstart, "");
    std::vector<std::string> found;
    for (const auto& [what, shape] : families())
        if (std::regex_search(code, shape)) found.push_back(what);
    return found;
}

TEST(BareNumbers, TheShapesCatchABareIndexAndPassANamedOne) {
    const std::pair<const char*, bool> cases[] = {
        {"b.slotstate(s, 0) += 1;", true},
        {"b.slotstate(slotof(side, p), 2) = 0;", true},
        {"b.slotstate(s, sscrystals) += 1;", false},
        {"b.atplus(target(b, side), 1) += 10;", true},
        {"b.hpplussave(s, 2) = 0;", true},
        {"b.lvplus(user(b, side), pluslasting) -= 20;", false},
        {"if (b.setzone(k, 1) == 1)", true},
        {"scanfield(b, 5, slot, type, n);", true},
        {"ask::scan(b, scancounttype, u, typewind)", false},
        {"b.gameflag2(100) = 0;", true},
        {"b.gameflag(gfsummoned) = 2;", false},
        {"if (b.unit(s, uowner) == 6)", true},
        {"b.unit(s, uspecial + 5) = 1;", true},
        {"b.unit(s, umodeof(uspecial)) = emstock;", false},
        {"b.refusecode = 3;", true},
        {"refuseword(b, s, 4);", true},
        {"const I16* row = &b.unit(slot, 0);", false},
        {"b.effect(slot, n) = 0;", false},
        {"queueline(b, \"b.slotstate(s, 0)\");  // slotstate(s, 1)", false},
    };
    for (auto [code, flagged] : cases) EXPECT_EQ(!bare(codeof(code)).empty(), flagged) << code;
}

TEST(BareNumbers, NoneInTheGame) {
    const std::filesystem::path src = std::filesystem::path(BRIMLOCK_SOURCE_DIR) / "src";
    ASSERT_TRUE(std::filesystem::is_directory(src));
    std::vector<std::string> hits;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            for (const std::string& what : bare(codeof(line)))
                hits.push_back(std::filesystem::relative(entry.path(), src).string() + ":" + std::to_string(n) + ": " +
                               what + ": " + line);
    }
    for (const std::string& h : hits) ADD_FAILURE() << h;
}

}  // namespace
