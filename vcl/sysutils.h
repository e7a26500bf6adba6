#pragma once
// Exceptions and number formatting shared by the layer and the program.
#include <cstdint>
#include <exception>
#include <string>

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
