/*
 * Builds comma-separated lines in memory and writes them out in one go. number() and text() append
 * values, with separate() placing the commas, and endline() closes a line; save() puts the buffer
 * into a temporary file and renames that over the target. The buffer is kept, so it can be saved
 * again.
 */
#include "runtime/seqwrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/text.h"

namespace rt {

void SeqWriter::separate() {
    if (!linestart_) buf_ += ',';
    linestart_ = false;
}

void SeqWriter::number(long long v) {
    separate();
    buf_ += std::to_string(v);
}

void SeqWriter::text(std::string_view utf8) {
    for (char c : utf8) {
        if (c == '"') throw SeqValueError("a text may not hold a double quote");
        if (c == '\r' || c == '\n') throw SeqValueError("a text may not hold a line break");
    }
    std::string bytes = tocp932(utf8);
    // Converting back and comparing catches characters lost on the way. This runs before
    // separate(), so a refused text leaves the buffer as it was.
    if (fromcp932(bytes) != utf8) throw SeqValueError("a character of the text has no code page 932 form");
    separate();
    buf_ += '"';
    buf_ += bytes;
    buf_ += '"';
}

void SeqWriter::endline() {
    buf_ += "\r\n";
    linestart_ = true;
}

void SeqWriter::save(const std::filesystem::path& path) const {
    // The message is made from errno, so cleanup before a call must save and restore it.
    auto fail = [&](const std::string& what) -> void {
        throw std::runtime_error(path.string() + ": " + what + ": " + std::strerror(errno));
    };
    std::string tmpl = path.string() + ".XXXXXX";
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) fail("cannot create a temporary file");
    std::size_t done = 0;
    while (done < buf_.size()) {
        ssize_t n = ::write(fd, buf_.data() + done, buf_.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            ::unlink(tmpl.c_str());
            errno = e;
            fail("cannot write");
        }
        done += static_cast<std::size_t>(n);
    }
    // mkstemp() creates the file for its owner alone; this lets others read it.
    bool ok = ::fchmod(fd, 0644) == 0;
    int e = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        errno = e;
        fail("cannot finish");
    }
    if (std::rename(tmpl.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmpl.c_str());
        errno = e;
        fail("cannot replace");
    }
}

}  // namespace rt
