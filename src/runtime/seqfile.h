// Sequential text files: comma- or line-separated values, texts in double
// quotes, code page 932 on disk and UTF-8 in the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rt {

// A file opened for input.  A missing file raises error 53.
class InputFile {
public:
    static constexpr std::size_t nolimit = static_cast<std::size_t>(-1);
    // Takes the whole file, or with a limit at most that many bytes: a file
    // longer than the limit raises error 9 (it holds more than its reader's
    // buffer can), having read no more than the limit and one byte.
    explicit InputFile(const std::filesystem::path& path, std::size_t limit = nolimit);
    // Reads the next value as a 16-bit integer (error 6 when it does not fit,
    // 62 at the end of the file, 13 for a text that is not a number).
    int16_t readint();
    // Reads the next value as a text (UTF-8).
    std::string readtext();
    // Reads the next value, text or number, and drops it.
    void skip();
    bool eof() const;
    // Position (1-based) of the last value read, for error messages.
    long valueindex() const { return index_; }

private:
    std::string_view raw(bool* quoted);
    std::filesystem::path path_;
    std::string data_;
    std::size_t pos_ = 0;
    long index_ = 0;
};

// A file opened for output: created or truncated.  What is written goes to a
// temporary file beside the target (hidden, see removestaletemporaries), which replaces the target only at
// close(), so the target is never left half-written.  A file still open while
// an exception unwinds is dropped and the target keeps its old content.  The
// new file takes the old file's permissions (of the file itself, not of what
// a symbolic link points to), never wider than the umask allows, or those the
// umask gives.
class OutputFile {
public:
    explicit OutputFile(const std::filesystem::path& path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Writes one integer and CRLF.
    void writeint(long long v);
    // Flushes and closes; errors raise.  Called by the destructor if needed.
    void close();

private:
    void discard() noexcept;
    std::filesystem::path path_;
    std::filesystem::path tmp_;
    std::string buf_;
    int fd_ = -1;
    int uncaught_ = 0;
    bool open_ = true;
};

bool fileexists(const std::filesystem::path& path);

// Keeps the file at `path` beside it under the first free name of FILE.bak,
// FILE.bak.2, FILE.bak.3, ...: a hard link, or where the folder has none a
// copy with the file's permissions, written under a temporary name and
// renamed into place once complete (so a backup is whole or absent).  An
// older backup is never overwritten.  Returns the name used, or an empty path
// when nothing stands at `path`.  Anything there but a regular file (or a
// link to one) is copied nowhere and raises error 75; a failure raises the
// file error (70 a read-only folder, 61 a full disk).
std::filesystem::path keepbackup(const std::filesystem::path& path);

// Removes from `folder` the temporary files that an OutputFile or a backup
// copy of one of `names` leaves when the program is killed before its end:
// regular files named .NAME.brimlock-temp.XXXXXX, six letters or digits,
// which no other file is ever given.  Anything else, and whatever cannot be
// removed, is left alone.
void removestaletemporaries(const std::filesystem::path& folder, std::initializer_list<const char*> names);

}  // namespace rt
