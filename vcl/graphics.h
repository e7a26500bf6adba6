#pragma once
// Colours, fonts and brushes as the form description names them.
#include <cstdint>
#include <functional>
#include <string>

// A colour is 0x00BBGGRR, or a system colour (high bit set) looked up in the platform palette.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
constexpr TColor clBtnShadow = static_cast<TColor>(0x80000010);
constexpr TColor clBtnHighlight = static_cast<TColor>(0x80000014);

// Looks up a colour by its identifier (clBlack, clBtnFace, ...); false when unknown.
bool IdentToColor(const std::string& ident, TColor& color);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;
constexpr int DEFAULT_CHARSET = 1;
constexpr int ANSI_CHARSET = 0;

// Properties of a text font. Every change is reported through the owner's callback.
class TFont {
public:
    explicit TFont(std::function<void()> changed = {}) : changed_(std::move(changed)) {}
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    // Negative: character height in pixels; positive: cell height in pixels.
    int Height() const { return height_; }
    void SetHeight(int height);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Charset() const { return charset_; }
    void SetCharset(int charset);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);

    // Copies every property and reports one change.
    void Assign(const TFont& source);

private:
    void Change();

    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    TColor color_ = clWindowText;
    int charset_ = DEFAULT_CHARSET;
    TFontStyles style_ = 0;
    std::function<void()> changed_;
};

// The outline a canvas draws: one pixel wide, solid.
class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

private:
    TColor color_ = clBlack;
};

// The fill of a shape: always solid here.
class TBrush {
public:
    explicit TBrush(std::function<void()> changed = {}) : changed_(std::move(changed)) {}
    TBrush(const TBrush&) = delete;
    TBrush& operator=(const TBrush&) = delete;

    TColor Color() const { return color_; }
    void SetColor(TColor color);

private:
    TColor color_ = clWhite;
    std::function<void()> changed_;
};
