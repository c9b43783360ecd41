#include "runtime/seqfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/cells.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace rt {

namespace fs = std::filesystem;

InputFile::InputFile(const fs::path& path, std::size_t limit) : path_(path) {
    std::error_code ec;
    auto st = fs::status(path, ec);
    if (ec || !fs::exists(st)) raise(ErrFileNotFound, path.string());
    if (fs::is_directory(st)) raise(ErrPathFileAccess, path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) raise(ErrPathFileAccess, path.string());
    if (limit == nolimit) {
        // The whole file, a block at a time.
        char chunk[65536];
        while (in) {
            in.read(chunk, static_cast<std::streamsize>(sizeof chunk));
            data_.append(chunk, static_cast<std::size_t>(in.gcount()));
        }
    } else {
        // One byte past the limit tells a file that is too long.
        char chunk[16384];
        while (in && data_.size() <= limit) {
            std::size_t want = std::min(sizeof chunk, limit + 1 - data_.size());
            in.read(chunk, static_cast<std::streamsize>(want));
            data_.append(chunk, static_cast<std::size_t>(in.gcount()));
        }
        if (data_.size() > limit) {
            data_.clear();
            raise(ErrSubscript, path.string() + ": longer than " + std::to_string(limit) + " bytes");
        }
    }
    if (in.bad()) raise(ErrDeviceIO, path.string());
}

bool InputFile::eof() const { return pos_ >= data_.size(); }

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }
bool separator(char c) { return c == ',' || c == '\r' || c == '\n'; }

// A whole number in decimal, with an optional sign, fraction and exponent.
bool isnumber(std::string_view s) {
    // Accepts "-12", ".5", "3." and "1.5E+3"; refuses "", "+", "." and "1e", since a digit is
    // needed in the mantissa and after an exponent letter. The whole text must be used up, so
    // "12x" fails as well.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t first = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == first) return false;
    }
    return i == s.size();
}

// A plain whole number of at most nine digits, with an optional sign (what
// nearly every value of the game's files is): its value in n.  Anything else
// is left to the general reading.
bool wholenumber(std::string_view s, long long& n) {
    std::size_t i = 0;
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        i = 1;
    }
    if (i == s.size() || s.size() - i > 9) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    n = negative ? -v : v;
    return true;
}

}  // namespace

std::string_view InputFile::raw(bool* quoted) {
    ++index_;
    while (pos_ < data_.size() && blank(data_[pos_])) ++pos_;
    if (pos_ >= data_.size()) raise(ErrPastEnd, path_.string() + ", value " + std::to_string(index_));
    std::string_view all(data_);
    std::string_view v;
    if (data_[pos_] == '"') {
        *quoted = true;
        std::size_t q = data_.find('"', pos_ + 1);
        if (q == std::string::npos) {
            v = all.substr(pos_ + 1);
            pos_ = data_.size();
        } else {
            v = all.substr(pos_ + 1, q - pos_ - 1);
            pos_ = q + 1;
            // Whatever stands between the closing quote and the separator is dropped.
            while (pos_ < data_.size() && !separator(data_[pos_])) ++pos_;
        }
    } else {
        *quoted = false;
        std::size_t e = pos_;
        while (e < data_.size() && !separator(data_[e])) ++e;
        v = all.substr(pos_, e - pos_);
        pos_ = e;
    }
    if (pos_ < data_.size()) {
        char c = data_[pos_++];
        if (c == '\r' && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    }
    return v;
}

int16_t InputFile::readint() {
    // Nearly every value of the game's files: blanks, a plain whole number of
    // at most nine digits that fits, blanks, then the separator or the end.
    // Read in place; anything else goes the general way below (the same
    // value, position and errors).
    {
        const std::size_t end = data_.size();
        std::size_t p = pos_;
        while (p < end && blank(data_[p])) ++p;
        std::size_t q = p;
        const bool negative = q < end && data_[q] == '-';
        if (q < end && (data_[q] == '-' || data_[q] == '+')) ++q;
        const std::size_t first = q;
        long v = 0;
        while (q < end && q - first < 10 && data_[q] >= '0' && data_[q] <= '9') v = v * 10 + (data_[q++] - '0');
        std::size_t r = q;
        while (r < end && blank(data_[r])) ++r;
        const long n = negative ? -v : v;
        if (q > first && q - first <= 9 && (r == end || separator(data_[r])) && n >= -32768 && n <= 32767) {
            ++index_;
            pos_ = r;
            if (pos_ < end) {
                const char c = data_[pos_++];
                if (c == '\r' && pos_ < end && data_[pos_] == '\n') ++pos_;
            }
            return static_cast<int16_t>(n);
        }
    }
    bool quoted = false;
    std::string_view v = raw(&quoted);
    std::size_t b = 0, e = v.size();
    while (b < e && blank(v[b])) ++b;
    while (e > b && blank(v[e - 1])) --e;
    std::string_view t = v.substr(b, e - b);
    if (t.empty()) return 0;
    auto where = [&] { return path_.string() + ", value " + std::to_string(index_); };
    if (long long n = 0; wholenumber(t, n)) {
        if (n < -32768 || n > 32767) raise(ErrOverflow, where());
        return static_cast<int16_t>(n);
    }
    if (!isnumber(t)) raise(ErrTypeMismatch, where());
    try {
        return narrow16(Round(Val(t)));
    } catch (const RuntimeError& err) { raise(err.number(), where()); }
}

std::string InputFile::readtext() {
    bool quoted = false;
    return fromcp932(raw(&quoted));
}

void InputFile::skip() {
    bool quoted = false;
    raw(&quoted);
}

namespace {

// The game's own temporary files are hidden and carry its marker, so that no
// name a player gives a file is ever taken for one: .NAME.brimlock-temp.XXXXXX
// beside the file NAME they are written for.
constexpr const char* kTemporaryMarker = ".brimlock-temp.";
constexpr std::size_t kTemporaryTail = 6;  // mkstemp's letters and digits

std::string temporaryprefix(const std::string& name) { return "." + name + kTemporaryMarker; }

// A fresh temporary file beside `target` (open for writing, mode 0600); its
// name in `tmp`.  -1 with errno set when none can be made.
int maketemporary(const fs::path& target, fs::path& tmp) {
    std::string tmpl =
        (target.parent_path() / (temporaryprefix(target.filename().string()) + std::string(kTemporaryTail, 'X')))
            .string();
    int fd = ::mkstemp(tmpl.data());
    if (fd >= 0) tmp = tmpl;
    return fd;
}

// The permissions a file written for `st` gets: the usual ones, narrowed to
// those of the file it replaces or copies.
mode_t savemode(const struct stat* st) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    if (st && S_ISREG(st->st_mode)) mode &= st->st_mode;
    return mode;
}

int fileerror(int e) {
    switch (e) {
        case ENOENT:
        case ENOTDIR: return ErrPathNotFound;
        case ENOSPC:
        case EDQUOT: return ErrDiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return ErrPermission;
        case EIO: return ErrDeviceIO;
        default: return ErrPathFileAccess;
    }
}

}  // namespace

OutputFile::OutputFile(const fs::path& path) : path_(path), uncaught_(std::uncaught_exceptions()) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) raise(ErrPathFileAccess, path.string());
    fd_ = maketemporary(path, tmp_);
    if (fd_ < 0) raise(fileerror(errno), path.string());
}

OutputFile::~OutputFile() {
    if (!open_) return;
    if (std::uncaught_exceptions() > uncaught_) {
        discard();
        return;
    }
    // An exception must not leave a destructor, so a failed close is only printed to stderr. Call
    // close() directly where the caller has to know of the failure.
    try {
        close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        discard();
    }
}

// Clearing open_ makes a later close() do nothing and a later writeint() raise error 52.
void OutputFile::discard() noexcept {
    open_ = false;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tmp_.empty()) ::unlink(tmp_.c_str());
}

void OutputFile::writeint(long long v) {
    if (!open_) raise(ErrBadFileName, path_.string());
    buf_ += std::to_string(v);
    buf_ += "\r\n";
}

void OutputFile::close() {
    if (!open_) return;
    auto fail = [&](int e) {
        discard();
        raise(fileerror(e), path_.string());
    };
    const char* p = buf_.data();
    std::size_t left = buf_.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The new file gets the old one's permissions, or the usual ones; never
    // more than the usual ones.  A symbolic link or a device in the file's
    // place has no permissions of a save to pass on.
    struct stat st {};
    ::fchmod(fd_, savemode(::lstat(path_.c_str(), &st) == 0 ? &st : nullptr));
    if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
    if (::rename(tmp_.c_str(), path_.c_str()) != 0) fail(errno);
    tmp_.clear();
    open_ = false;
    buf_.clear();
    // Make the rename itself durable.
    fs::path dir = path_.parent_path();
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

bool fileexists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

namespace {

// Copies the open file `in` to the new name `to` (which must not exist yet)
// with the permissions `mode`: a temporary beside `save` is filled and then
// renamed to `to`, so that `to` is the whole copy or absent, whenever the
// program is killed.  False with errno set on failure (EEXIST when `to` has
// come to exist meanwhile), leaving no part of the copy behind.
bool copynew(int in, const fs::path& save, const fs::path& to, mode_t mode) {
    fs::path tmp;
    int out = maketemporary(save, tmp);
    if (out < 0) return false;
    bool ok = ::fchmod(out, mode) == 0;
    char buf[16384];
    while (ok) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            ssize_t w = ::write(out, buf + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) ok = false;
            else done += w;
        }
    }
    if (ok && ::fsync(out) != 0 && errno != EINVAL) ok = false;
    int e = errno;
    if (::close(out) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (ok) {
        // The copy takes its name only if the name is still free.
        ok = ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
        e = errno;
        if (!ok && (e == EINVAL || e == ENOSYS)) {
            // A folder that cannot rename without replacing.
            struct stat st {};
            if (::lstat(to.c_str(), &st) == 0) {
                e = EEXIST;
            } else {
                ok = ::rename(tmp.c_str(), to.c_str()) == 0;
                e = errno;
            }
        }
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        errno = e;
    }
    return ok;
}

}  // namespace

fs::path keepbackup(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    // Only a regular file (or a link to one) can be a save: anything else in
    // its place is copied nowhere.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) raise(ErrPathFileAccess, path.string());
    constexpr int kMostBackups = 1000;
    for (int n = 1; n <= kMostBackups; ++n) {
        fs::path bak = path.string() + ".bak" + (n == 1 ? std::string() : "." + std::to_string(n));
        // A link never replaces an existing name, so an older backup stays.
        if (::link(path.c_str(), bak.c_str()) == 0) return bak;
        if (errno == EEXIST) continue;
        // A folder without hard links: a copy of what the file holds.
        if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != EOPNOTSUPP)
            raise(fileerror(errno), bak.string());
        int in = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (in < 0) raise(fileerror(errno), path.string());
        struct stat now {};
        if (::fstat(in, &now) != 0 || !S_ISREG(now.st_mode)) {
            ::close(in);
            raise(ErrPathFileAccess, path.string());
        }
        bool copied = copynew(in, path, bak, savemode(&now));
        int e = errno;
        ::close(in);
        if (copied) return bak;
        if (e == EEXIST) continue;
        raise(fileerror(e), bak.string());
    }
    raise(ErrPathFileAccess, path.string() + ".bak: too many backups");
}

void removestaletemporaries(const fs::path& folder, std::initializer_list<const char*> names) {
    auto alnum = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    std::vector<fs::path> stalefiles;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        bool stale = false;
        for (const char* target : names) {
            const std::string prefix = temporaryprefix(target);
            if (name.size() == prefix.size() + kTemporaryTail && name.compare(0, prefix.size(), prefix) == 0)
                stale = std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(), alnum);
            if (stale) break;
        }
        if (!stale) continue;
        std::error_code sec;
        if (it->symlink_status(sec).type() != fs::file_type::regular) continue;
        stalefiles.push_back(it->path());
    }
    for (const fs::path& p : stalefiles) {
        std::error_code rec;
        fs::remove(p, rec);
    }
}

}  // namespace rt
