#pragma once
// Exceptions, number formatting and name matching shared by the layer and the program.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Plain decimal with a leading minus sign: no locale, separators or padding.
std::string IntToStr(std::int64_t value);

// Names in descriptions and files are ASCII and match whatever the locale: only A-Z and a-z
// change case (the C library's case mapping follows the locale, and in Turkish 'i' and 'I' are
// no pair). Every other byte is kept as it is.
bool SameText(std::string_view a, std::string_view b);

// Character classes in ASCII, for the same reason: the C library's follow the locale, where a
// byte of a single-byte code page may be a letter, a blank or printable.
inline bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
// Space, tab, line feed, vertical tab, form feed, return.
inline bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
inline bool IsPrintable(char c)
{
    return c >= ' ' && c <= '~';
}

// The text without the blanks at either end.
std::string_view Trim(std::string_view text);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
