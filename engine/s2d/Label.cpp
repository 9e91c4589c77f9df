/*
 * Lays out text in a bitmap or system font and gives out sprites for single letters on request.
 * Setters that affect layout store their value and end in relayout, which measures the decoded
 * letters again and sets the content size. Letter sprites are made lazily from that layout and
 * dropped by the next relayout, so a sprite got from getLetter does not stay on the label across a
 * change of text, font or alignment. Letter positions are computed from the stored layout when
 * asked for.
 */
#include "s2d/Label.h"

#include <cstdio>

namespace s2d {

namespace {
// Runs the given init on a new label. A failed init deletes the label and returns null, so callers
// of the create functions must test for it; a successful one is handed out autoreleased.
template <class Init>
Label* makeLabel(Init init) {
    auto* label = new Label();
    if (!init(label)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}
}  // namespace

Label* Label::create() {
    return makeLabel([](Label* l) { return l->init(); });
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               int maxLineWidth, const Vec2& /*imageOffset*/) {
    return makeLabel([&](Label* l) { return l->initWithBMFont(fntFile, text, hAlignment, maxLineWidth); });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return makeLabel(
        [&](Label* l) { return l->initWithSystemFont(text, font, fontSize, dimensions, hAlignment, vAlignment); });
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    relayout();
    return true;
}

bool Label::initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                           int maxLineWidth) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    fntFile_ = fntFile;
    // The metrics must be in place before setString, because relayout dereferences them.
    metrics_ = FontMetrics::forBitmapFont(fntFile);
    fontSize_ = metrics_->fontSize();
    hAlignment_ = hAlignment;
    maxLineWidth_ = static_cast<float>(maxLineWidth);
    setString(text);
    return true;
}

bool Label::initWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                               const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    fontName_ = font;
    fontSize_ = fontSize;
    metrics_ = FontMetrics::forSystemFont(fontSize);
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    setString(text);
    return true;
}

void Label::setString(const std::string& text) {
    text_ = text;
    // Letter indices count these decoded entries, not the bytes of text_.
    letters_ = decodeUtf8(text);
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, vAlignment_); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlignment_ = h;
    vAlignment_ = v;
    relayout();
}

void Label::setBMFontFilePath(const std::string& fntFile) {
    fntFile_ = fntFile;
    metrics_ = FontMetrics::forBitmapFont(fntFile);
    fontSize_ = metrics_->fontSize();
    relayout();
}

void Label::setSystemFontSize(float size) {
    fontSize_ = size;
    // A bitmap label keeps the metrics of its font file; the new size is only recorded.
    if (!isBitmapFont()) metrics_ = FontMetrics::forSystemFont(size);
    relayout();
}

void Label::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    // Zero or a negative size still gives an outline, one unit thick. No relayout follows, as the
    // layout does not use the outline.
    outlineSize_ = size > 0 ? size : 1;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::relayout() {
    dropLetterSprites();
    // A fixed width takes precedence over maxLineWidth_ for wrapping.
    const float wrapWidth = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    layout_ = layoutText(letters_, *metrics_, wrapWidth);
    // Each side falls back to the measured text on its own: dimensions of 200 x 0 around text
    // measuring 150 x 60 give a content size of 200 x 60.
    const float width = dimensions_.width > 0 ? dimensions_.width : layout_.width;
    const float height = dimensions_.height > 0 ? dimensions_.height : layout_.height;
    setContentSize(Size(width, height));
}

void Label::dropLetterSprites() {
    // A letter the game has moved to another parent stays there; the label just lets go of its
    // reference.
    for (const auto& letter : letterSprites_)
        if (letter && letter->getParent() == this) removeChild(letter.get(), true);
    letterSprites_.clear();
}

// Gives the centre of the letter's cell, with y growing upwards. In a box 100 high, with two lines
// of 20 centred vertically, top is 100 - (100 - 40) / 2 = 70, so the lines are centred at 60 and
// 40. An index out of range gives ZERO, which a real letter's position could also be.
Vec2 Label::getLetterPosition(int index) const {
    if (index < 0 || index >= getStringLength()) return Vec2::ZERO;
    const size_t i = static_cast<size_t>(index);
    const TextLayout::Line& line = layout_.lines[layout_.letterLine[i]];
    const Size box = getContentSize();
    float x = layout_.letterX[i];
    if (hAlignment_ == TextHAlignment::CENTER) x += (box.width - line.width) / 2;
    else if (hAlignment_ == TextHAlignment::RIGHT) x += box.width - line.width;
    float top = box.height;
    if (vAlignment_ == TextVAlignment::CENTER) top = box.height - (box.height - layout_.height) / 2;
    else if (vAlignment_ == TextVAlignment::BOTTOM) top = layout_.height;
    const float lineHeight = metrics_->lineHeight();
    return Vec2(x + metrics_->advance(letters_[i]) / 2,
                top - lineHeight * (static_cast<float>(layout_.letterLine[i]) + 0.5f));
}

// Looks up without creating: null means that the letter was not asked for since the last relayout,
// or has left the label.
Sprite* Label::findLetter(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= letterSprites_.size()) return nullptr;
    Sprite* letter = letterSprites_[static_cast<size_t>(index)].get();
    return letter && letter->getParent() == this ? letter : nullptr;
}

Sprite* Label::getLetter(int index) {
    if (index < 0 || index >= getStringLength()) return nullptr;
    // The list is empty after a relayout, so the first request sizes it with null entries, one per
    // letter.
    if (letterSprites_.size() != letters_.size()) letterSprites_.assign(letters_.size(), nullptr);
    RefPtr<Sprite>& letter = letterSprites_[static_cast<size_t>(index)];
    // Made again when the game took it off the label.
    if (!letter || letter->getParent() != this) {
        letter.reset(Sprite::create());
        letter->setContentSize(Size(metrics_->advance(letters_[static_cast<size_t>(index)]), metrics_->lineHeight()));
        letter->setPosition(getLetterPosition(index));
        addChild(letter.get());
    }
    return letter.get();
}

}  // namespace s2d

namespace s2d {

std::string Label::describeContent() const {
    const Color3B tint = getDisplayedColor();
    auto hex = [](unsigned r, unsigned g, unsigned b) {
        char buffer[8];
        // Masking keeps each part to two digits, so six digits and the terminator fit the buffer.
        std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", r & 0xFF, g & 0xFF, b & 0xFF);
        return std::string(buffer);
    };
    // Rounded as the renderer tints.
    auto tinted = [](unsigned a, unsigned b) { return (a * b + 127) / 255; };
    // Adding 127 before the division rounds to nearest: 100 tinted by 130 is 13127 / 255 = 51,
    // where plain division gives 50. The outline colour below is written untinted.
    std::string line = "ink=" + hex(tinted(textColor_.r, tint.r), tinted(textColor_.g, tint.g), tinted(textColor_.b, tint.b));
    if (isOutlined()) line += " outline=" + hex(outlineColor_.r, outlineColor_.g, outlineColor_.b);
    return line + " text=" + text_;
}

}  // namespace s2d
