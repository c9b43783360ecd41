// Sequential text files: comma- or line-separated values, texts in double
// quotes, code page 932 on disk and UTF-8 in the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace rt {

// A file opened for input.  A missing file raises error 53.
class InputFile {
public:
    explicit InputFile(const std::filesystem::path& path);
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
    std::string raw(bool* quoted);
    std::filesystem::path path_;
    std::string data_;
    std::size_t pos_ = 0;
    long index_ = 0;
};

// A file opened for output: created or truncated.  What is written goes to a
// temporary file beside the target, which replaces the target only at
// close(), so the target is never left half-written.  A file still open while
// an exception unwinds is dropped and the target keeps its old content.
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

}  // namespace rt
