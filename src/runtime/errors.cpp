/*
 * Turns an error number into the exception that stops the program. raise() builds a RuntimeError,
 * whose constructor looks up the standard message and joins number, message and detail into the
 * what() text, while silentstop() throws a separate type that carries none of these.
 */
#include "runtime/errors.h"

namespace rt {

std::string errormessage(int number) {
    switch (number) {
        case ErrInvalidCall: return "プロシージャの呼び出し、または引数が不正です。";
        case ErrOverflow: return "オーバーフローしました。";
        case ErrOutOfMemory: return "メモリが不足しています。";
        case ErrSubscript: return "インデックスが有効範囲にありません。";
        case ErrDivByZero: return "0 で除算しました。";
        case ErrTypeMismatch: return "型が一致しません。";
        case ErrBadFileName: return "ファイル名または番号が不正です。";
        case ErrFileNotFound: return "ファイルが見つかりません。";
        case ErrBadFileMode: return "ファイル モードが不正です。";
        case ErrFileOpen: return "ファイルは既に開かれています。";
        case ErrDeviceIO: return "デバイス I/O エラーです。";
        case ErrDiskFull: return "ディスクの空き容量が不足しています。";
        case ErrPastEnd: return "ファイルにこれ以上データがありません。";
        case ErrPermission: return "書き込みできません。";
        case ErrPathFileAccess: return "パス名が無効です。";
        case ErrPathNotFound: return "パスが見つかりません。";
        case ErrInvalidPicture: return "ピクチャが無効です。";
        // An unknown number gives an empty message; it can still be raised.
        default: return {};
    }
}

namespace {
// Number 9 with detail "x" gives "9 ", the message, then " (x)"; an empty detail leaves out the
// brackets.
std::string whattext(int number, const std::string& message, const std::string& detail) {
    std::string s = std::to_string(number) + " " + message;
    if (!detail.empty()) s += " (" + detail + ")";
    return s;
}
}  // namespace

// The base is built first, so what() has used detail before it is moved into detail_.
RuntimeError::RuntimeError(int number, std::string detail)
    : std::runtime_error(whattext(number, errormessage(number), detail)),
      number_(number),
      message_(errormessage(number)),
      detail_(std::move(detail)) {}

void raise(int number, std::string detail) { throw RuntimeError(number, std::move(detail)); }

void silentstop() { throw SilentStop(); }

}  // namespace rt
