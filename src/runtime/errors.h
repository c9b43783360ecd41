// Run-time errors: the stop of the program with the platform's error number
// and its standard Japanese message, and the program's own silent stop.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

enum ErrNumber {
    ErrInvalidCall = 5,       // "プロシージャの呼び出し、または引数が不正です。"
    ErrOverflow = 6,          // "オーバーフローしました。"
    ErrOutOfMemory = 7,       // "メモリが不足しています。"
    ErrSubscript = 9,         // "インデックスが有効範囲にありません。"
    ErrDivByZero = 11,        // "0 で除算しました。"
    ErrTypeMismatch = 13,     // "型が一致しません。"
    ErrFileNotFound = 53,     // "ファイルが見つかりません。"
    ErrBadFileMode = 54,      // "ファイル モードが不正です。"
    ErrFileOpen = 55,         // "ファイルは既に開かれています。"
    ErrPastEnd = 62,          // "ファイルにこれ以上データがありません。"
    ErrBadFileName = 52,      // "ファイル名または番号が不正です。"
    ErrDeviceIO = 57,         // "デバイス I/O エラーです。"
    ErrDiskFull = 61,         // "ディスクの空き容量が不足しています。"
    ErrPermission = 70,       // "書き込みできません。"
    ErrPathFileAccess = 75,   // "パス名が無効です。"
    ErrPathNotFound = 76,     // "パスが見つかりません。"
    ErrInvalidPicture = 481,  // "ピクチャが無効です。"
};

// The standard message of an error number ("" for unknown numbers).
std::string errormessage(int number);

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, std::string detail);
    int number() const { return number_; }
    // The standard Japanese message.
    const std::string& message() const { return message_; }
    // Where it happened (file name, value position, ...), may be empty.
    const std::string& detail() const { return detail_; }

private:
    int number_;
    std::string message_;
    std::string detail_;
};

// The program's own consistency stop: ends the program at once, silently.
class SilentStop : public std::exception {
public:
    const char* what() const noexcept override { return "silent stop"; }
};

[[noreturn]] void raise(int number, std::string detail = {});
[[noreturn]] void silentstop();

}  // namespace rt
