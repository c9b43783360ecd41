#include "runtime/seqfile.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/cells.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace rt {

namespace fs = std::filesystem;

InputFile::InputFile(const fs::path& path) : path_(path) {
    std::error_code ec;
    auto st = fs::status(path, ec);
    if (ec || !fs::exists(st)) raise(ErrFileNotFound, path.string());
    if (fs::is_directory(st)) raise(ErrPathFileAccess, path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) raise(ErrPathFileAccess, path.string());
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) raise(ErrDeviceIO, path.string());
}

bool InputFile::eof() const { return pos_ >= data_.size(); }

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }
bool separator(char c) { return c == ',' || c == '\r' || c == '\n'; }

// A whole number in decimal, with an optional sign, fraction and exponent.
bool isnumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; digits = true; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; digits = true; }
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

}  // namespace

std::string InputFile::raw(bool* quoted) {
    ++index_;
    while (pos_ < data_.size() && blank(data_[pos_])) ++pos_;
    if (pos_ >= data_.size()) raise(ErrPastEnd, path_.string() + ", value " + std::to_string(index_));
    std::string v;
    if (data_[pos_] == '"') {
        *quoted = true;
        std::size_t q = data_.find('"', pos_ + 1);
        if (q == std::string::npos) {
            v = data_.substr(pos_ + 1);
            pos_ = data_.size();
        } else {
            v = data_.substr(pos_ + 1, q - pos_ - 1);
            pos_ = q + 1;
            // Whatever stands between the closing quote and the separator is dropped.
            while (pos_ < data_.size() && !separator(data_[pos_])) ++pos_;
        }
    } else {
        *quoted = false;
        std::size_t e = pos_;
        while (e < data_.size() && !separator(data_[e])) ++e;
        v = data_.substr(pos_, e - pos_);
        pos_ = e;
    }
    if (pos_ < data_.size()) {
        char c = data_[pos_++];
        if (c == '\r' && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    }
    return v;
}

int16_t InputFile::readint() {
    bool quoted = false;
    std::string v = raw(&quoted);
    std::size_t b = 0, e = v.size();
    while (b < e && blank(v[b])) ++b;
    while (e > b && blank(v[e - 1])) --e;
    std::string_view t(v.data() + b, e - b);
    if (t.empty()) return 0;
    auto where = [&] { return path_.string() + ", value " + std::to_string(index_); };
    if (!isnumber(t)) raise(ErrTypeMismatch, where());
    try {
        return narrow16(Round(Val(t)));
    } catch (const RuntimeError& err) {
        raise(err.number(), where());
    }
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
    std::string tmpl = path.string() + ".XXXXXX";
    fd_ = ::mkstemp(tmpl.data());
    if (fd_ < 0) raise(fileerror(errno), path.string());
    tmp_ = tmpl;
}

OutputFile::~OutputFile() {
    if (!open_) return;
    if (std::uncaught_exceptions() > uncaught_) {
        discard();
        return;
    }
    try {
        close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        discard();
    }
}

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
    // The new file gets the old one's permissions, or the usual ones.
    struct stat st {};
    mode_t mode;
    if (::stat(path_.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd_, mode);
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

}  // namespace rt
