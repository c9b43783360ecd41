// brimlock-check [--strict] DRIVER SCRIPT: runs the script driver on a script
// (strict: with --strict, so a failed command makes it exit 5) and checks
// what the script expects of the run, written in the script itself as comment
// lines the driver ignores:
//
//   #expect PATH OP VALUE   about the latest dump written above this line
//   #output TEXT            a line the driver prints; the driver's lines must be
//                           exactly the #output lines, in order
//   #exit N                 the driver's exit status (default 0; 5 for a strict
//                           run in which a command failed)
//   #pixel FILE X Y COLOR   a pixel of a shot has that colour (&HBBGGRR or
//                           decimal), e.g. #pixel menu.png 10 10 &H404040
//   #sameshot FILE REF      a shot equals a reference picture pixel for pixel
//                           (REF relative to the script's folder)
//
// PATH names a value of the dump: carddata[5][0] (or carddata(5,0)),
// forms, battle.turn, media[0].file.  OP is one of = != < <= > >= (VALUE is
// JSON text: 3, "titlemain", ["titlemain"]), has (an array holds VALUE, or a
// text contains it) and size (the number of elements of an array, members of
// an object or characters of a text).
//
// The driver runs in the current folder, so relative dump and shot files land
// there.  Exit 0 when everything holds, 1 otherwise (each failure on a line).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/json.h"
#include "platform/bitmap.h"
#include "script/script.h"

namespace {

struct Run {
    int status = -1;  // exit status, or -1 when the driver did not exit normally
    std::string out;
};

Run rundriver(const std::string& driver, const std::string& scriptfile, bool strict) {
    Run r;
    int fd[2];
    if (pipe(fd) != 0) return r;
    pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        dup2(fd[1], 1);
        close(fd[0]);
        close(fd[1]);
        if (strict) execl(driver.c_str(), driver.c_str(), "--strict", scriptfile.c_str(), static_cast<char*>(nullptr));
        else execl(driver.c_str(), driver.c_str(), scriptfile.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fd[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(fd[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<std::size_t>(n));
    close(fd[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
    return r;
}

std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

std::string trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    std::size_t b = s.find_first_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b);
}

// Follows PATH from the dump's root; nullptr (with why) when it leads nowhere.
const json::Value* follow(const json::Value& root, const std::string& path, std::string& why) {
    const json::Value* v = &root;
    std::size_t p = 0;
    auto index = [&](long long i) -> bool {
        if (!v->isarray()) {
            why = "not an array before index " + std::to_string(i);
            return false;
        }
        if (i < 0 || static_cast<std::size_t>(i) >= v->size()) {
            why = "index " + std::to_string(i) + " outside 0.." + std::to_string(v->size()) + "-1";
            return false;
        }
        v = &(*v)[static_cast<std::size_t>(i)];
        return true;
    };
    auto number = [&](long long& out) -> bool {
        std::size_t b = p;
        while (p < path.size() && path[p] >= '0' && path[p] <= '9') ++p;
        if (b == p) {
            why = "expected an index at " + path.substr(b);
            return false;
        }
        out = std::stoll(path.substr(b, p - b));
        return true;
    };
    while (p < path.size()) {
        char c = path[p];
        if (c == '.') {
            ++p;
            continue;
        }
        if (c == '[') {
            ++p;
            long long i;
            if (!number(i)) return nullptr;
            if (p >= path.size() || path[p] != ']') {
                why = "expected ']'";
                return nullptr;
            }
            ++p;
            if (!index(i)) return nullptr;
            continue;
        }
        if (c == '(') {
            ++p;
            for (;;) {
                long long i;
                if (!number(i)) return nullptr;
                if (!index(i)) return nullptr;
                if (p < path.size() && path[p] == ',') {
                    ++p;
                    continue;
                }
                if (p < path.size() && path[p] == ')') {
                    ++p;
                    break;
                }
                why = "expected ',' or ')'";
                return nullptr;
            }
            continue;
        }
        std::size_t b = p;
        while (p < path.size() && path[p] != '.' && path[p] != '[' && path[p] != '(') ++p;
        std::string key = path.substr(b, p - b);
        if (!v->isobject()) {
            why = "not an object before " + key;
            return nullptr;
        }
        const json::Value* m = v->find(key);
        if (!m) {
            why = "no member " + key;
            return nullptr;
        }
        v = m;
    }
    return v;
}

long long charcount(const std::string& s) {
    long long n = 0;
    for (unsigned char c : s)
        if ((c & 0xc0) != 0x80) ++n;
    return n;
}

std::string show(const json::Value& v) {
    std::string s = json::write(v);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    if (s.size() > 200) s = s.substr(0, 200) + "...";
    return s;
}

// One #expect line; "" when it holds.
std::string expect(const json::Value& root, const std::string& what) {
    std::istringstream in(what);
    std::string path, op;
    in >> path >> op;
    std::string rest;
    std::getline(in, rest);
    rest = trim(rest);
    if (path.empty() || op.empty() || rest.empty()) return "expected: #expect PATH OP VALUE";
    std::string why;
    const json::Value* v = follow(root, path, why);
    if (!v) return path + ": " + why;
    json::Value want;
    try {
        want = json::parse(rest);
    } catch (const std::exception& e) { return "bad VALUE " + rest + ": " + e.what(); }
    auto fails = [&](const char* how) { return path + " is " + show(*v) + ", " + how + " " + rest; };
    if (op == "=") return *v == want ? "" : fails("expected");
    if (op == "!=") return *v != want ? "" : fails("expected anything but");
    if (op == "<" || op == "<=" || op == ">" || op == ">=") {
        if (!v->isnumber() || !want.isnumber()) return path + ": " + op + " compares numbers";
        double a = v->number(), b = want.number();
        bool ok = op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : a >= b;
        return ok ? "" : fails(("expected " + op).c_str());
    }
    if (op == "has") {
        if (v->isarray()) {
            for (const json::Value& i : v->items())
                if (i == want) return "";
            return fails("expected an element");
        }
        if (v->isstring() && want.isstring())
            return v->string().find(want.string()) != std::string::npos ? "" : fails("expected to contain");
        return path + ": has looks into an array or a text";
    }
    if (op == "size") {
        if (!want.isnumber()) return "size takes a number";
        double n = v->isstring()                     ? static_cast<double>(charcount(v->string()))
                   : (v->isarray() || v->isobject()) ? static_cast<double>(v->size())
                                                     : -1;
        if (n < 0) return path + ": size of a scalar";
        return n == want.number()
                   ? ""
                   : path + " has size " + std::to_string(static_cast<long long>(n)) + ", expected " + rest;
    }
    return "unknown OP " + op;
}

// #pixel FILE X Y COLOR: the colour (&HBBGGRR, or decimal) at a pixel of a shot.
std::string pixel(const std::string& what) {
    std::istringstream in(what);
    std::string file, color;
    int x = -1, y = -1;
    in >> file >> x >> y >> color;
    if (file.empty() || color.empty() || !in.eof()) return "expected: #pixel FILE X Y COLOR";
    long long want;
    try {
        bool hex = color.size() > 2 && (color.compare(0, 2, "&H") == 0 || color.compare(0, 2, "&h") == 0);
        want = hex ? std::stoll(color.substr(2), nullptr, 16) : std::stoll(color);
    } catch (const std::exception&) { return "bad COLOR " + color; }
    platform::Bitmap b = platform::loadbitmap(file);
    if (b.empty()) return "cannot read the shot " + file;
    if (!b.inside(x, y)) return "(" + std::to_string(x) + "," + std::to_string(y) + ") is outside " + file;
    long long got = b.color(x, y);
    if (got == want) return "";
    char buf[96];
    std::snprintf(buf, sizeof buf, "pixel (%d,%d) of %s is &H%06llX, expected &H%06llX", x, y, file.c_str(), got, want);
    return buf;
}

// #sameshot FILE REFERENCE: a shot equal pixel for pixel to a reference
// picture (a path relative to the script's folder).
std::string sameshot(const std::string& what, const std::string& scriptdir) {
    std::istringstream in(what);
    std::string file, ref;
    in >> file >> ref;
    if (file.empty() || ref.empty() || !in.eof()) return "expected: #sameshot FILE REFERENCE";
    std::filesystem::path refpath = std::filesystem::path(scriptdir) / ref;
    platform::Bitmap a = platform::loadbitmap(file), b = platform::loadbitmap(refpath);
    if (a.empty()) return "cannot read the shot " + file;
    if (b.empty()) return "cannot read the reference " + refpath.string();
    if (a.width() != b.width() || a.height() != b.height())
        return file + " is " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + ", the reference " +
               std::to_string(b.width()) + "x" + std::to_string(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.color(x, y) != b.color(x, y))
                return file + " differs from " + ref + " first at (" + std::to_string(x) + "," + std::to_string(y) +
                       ")";
    return "";
}

bool startswith(const std::string& s, const char* p, std::string& rest) {
    std::string w = p;
    if (s.compare(0, w.size(), w) != 0) return false;
    if (s.size() > w.size() && s[w.size()] != ' ' && s[w.size()] != '\t') return false;
    rest = trim(s.substr(w.size()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool strict = argc > 1 && std::string(argv[1]) == "--strict";
    if (strict) {
        --argc;
        ++argv;
    }
    if (argc != 3) {
        std::cerr << "usage: brimlock-check [--strict] DRIVER SCRIPT\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "brimlock-check: cannot read " << argv[2] << "\n";
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> text = lines(ss.str());

    // No dump of an earlier run may stand in for one this run fails to write.
    for (std::size_t i = 0; i < text.size(); ++i) {
        try {
            auto c = script::parseline(text[i], static_cast<int>(i + 1));
            if (c && (c->op == script::Op::Dump || c->op == script::Op::Shot)) std::remove(c->text.c_str());
        } catch (const script::SyntaxError&) {}
    }

    Run run = rundriver(argv[1], argv[2], strict);
    std::cout << run.out;
    int failures = 0;
    auto fail = [&](int line, const std::string& what) {
        std::cout << "check: " << argv[2] << ":" << line << ": " << what << "\n";
        ++failures;
    };

    const std::string scriptdir = std::filesystem::path(argv[2]).parent_path().string();
    int wantexit = 0;
    std::vector<std::string> wantout;
    std::string dumpfile;               // the latest dump above the current line
    std::map<std::string, int> dumped;  // file -> line of its dump
    std::map<std::string, json::Value> loaded;
    std::map<std::string, bool> checked;
    std::map<std::string, bool> unreadable;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int ln = static_cast<int>(i + 1);
        std::string l = trim(text[i]), rest;
        if (startswith(l, "#exit", rest)) {
            wantexit = std::atoi(rest.c_str());
        } else if (startswith(l, "#output", rest)) {
            wantout.push_back(rest);
        } else if (startswith(l, "#pixel", rest)) {
            std::string why = pixel(rest);
            if (!why.empty()) fail(ln, why);
        } else if (startswith(l, "#sameshot", rest)) {
            std::string why = sameshot(rest, scriptdir);
            if (!why.empty()) fail(ln, why);
        } else if (startswith(l, "#expect", rest)) {
            if (dumpfile.empty()) {
                fail(ln, "#expect before any dump");
                continue;
            }
            if (!loaded.count(dumpfile)) {
                std::ifstream f(dumpfile, std::ios::binary);
                std::stringstream fs;
                fs << f.rdbuf();
                try {
                    loaded[dumpfile] = json::parse(fs.str());
                } catch (const std::exception& e) {
                    fail(ln, "cannot read the dump " + dumpfile + ": " + e.what());
                    unreadable[dumpfile] = true;
                    loaded[dumpfile] = json::Value();
                    continue;
                }
            }
            if (unreadable[dumpfile]) continue;  // said once
            checked[dumpfile] = true;
            std::string why = expect(loaded[dumpfile], rest);
            if (!why.empty()) fail(ln, why);
        } else {
            std::optional<script::Command> c;
            try {
                c = script::parseline(text[i], ln);
            } catch (const script::SyntaxError&) {
                continue;  // the driver reports it
            }
            if (c && c->op == script::Op::Dump) {
                if (dumped.count(c->text) && checked[c->text])
                    fail(ln, "the dump " + c->text + " is written again after its checks: use another file");
                dumped[c->text] = ln;
                dumpfile = c->text;
            }
        }
    }

    if (run.status != wantexit)
        fail(0, "the driver exited with " + std::to_string(run.status) + ", expected " + std::to_string(wantexit));
    std::vector<std::string> got = lines(run.out);
    std::size_t n = std::max(got.size(), wantout.size());
    for (std::size_t k = 0; k < n; ++k) {
        std::string g = k < got.size() ? got[k] : "(nothing)";
        std::string w = k < wantout.size() ? wantout[k] : "(nothing)";
        if (g != w) {
            fail(0, "output line " + std::to_string(k + 1) + " is \"" + g + "\", expected \"" + w + "\"");
            break;
        }
    }
    return failures ? 1 : 0;
}
