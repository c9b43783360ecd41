// Writing sequential text files: values separated by commas within a line and
// by CRLF between lines, numbers in plain decimal, texts in double quotes,
// everything in code page 932 on disk (the program keeps UTF-8).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

// A value the format cannot carry: a text with a double quote or a line break
// in it, or a character that code page 932 does not have.
class SeqValueError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class SeqWriter {
public:
    // Appends a number to the current line.
    void number(long long v);
    // Appends a text (UTF-8) to the current line, quoted and in code page 932.
    // Throws SeqValueError when the text cannot be written faithfully.
    void text(std::string_view utf8);
    // Ends the current line with CRLF (an empty line when nothing was written).
    void endline();

    // The bytes written so far.
    const std::string& bytes() const { return buf_; }

    // Writes the bytes to a file: a temporary file beside it is filled and then
    // renamed over it, so the file is either the old one or the complete new
    // one.  Throws std::runtime_error naming the file on failure.
    void save(const std::filesystem::path& path) const;

private:
    void separate();
    std::string buf_;
    bool linestart_ = true;
};

}  // namespace rt
