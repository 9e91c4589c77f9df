#pragma once
#include <memory>
#include <string>
#include <vector>

#include "s2d/FontMetrics.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

namespace s2d {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text in a bitmap font (.fnt) or a system font. Layout is computed at once on every change, so
// the content size is right after `setString`; the metrics are those of FontMetrics. Its anchor
// is its centre. Letters (Unicode characters, blanks and breaks included) can be fetched as
// sprites to colour them one by one; a new text drops them.
class Label : public Node {
public:
    static Label* create();
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    bool init() override;
    bool initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                        int maxLineWidth);
    bool initWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return text_; }
    // Letters in the text (Unicode characters).
    int getStringLength() const { return static_cast<int>(letters_.size()); }
    int getStringNumLines() const { return static_cast<int>(layout_.lines.size()); }

    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlignment_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlignment_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    bool isBitmapFont() const { return !fntFile_.empty(); }
    const std::string& getBMFontFilePath() const { return fntFile_; }
    void setBMFontFilePath(const std::string& fntFile);
    const std::string& getSystemFontName() const { return fontName_; }
    void setSystemFontName(const std::string& font) { fontName_ = font; }
    float getSystemFontSize() const { return fontSize_; }
    void setSystemFontSize(float size);
    float getLineHeight() const { return metrics_->lineHeight(); }

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int size = -1);
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2), int blur = 0);
    bool isOutlined() const { return outlineSize_ > 0; }
    bool isShadowed() const { return shadow_; }
    int getOutlineSize() const { return outlineSize_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }

    // The letter at a Unicode index as a sprite child of the label (made on first use); null
    // past the end.
    Sprite* getLetter(int index);
    // The letter sprite at that index if one was made and is still on the label, else null.
    Sprite* findLetter(int index) const;
    // Where the letter at that index lies in the label's own space (its centre).
    Vec2 getLetterPosition(int index) const;

    // Nothing to do: layout is never deferred. Kept for callers that ask for it explicitly.
    void updateContent() {}

    std::string getTypeName() const override { return "Label"; }
    // "ink=RRGGBB" (the letters' colour with the node's tint), " outline=RRGGBB" when outlined,
    // then "text=…", last so that the text may hold anything.
    std::string describeContent() const override;

protected:
    void relayout();

private:
    void dropLetterSprites();

    std::string text_;
    std::u32string letters_;
    std::string fntFile_;
    std::string fontName_;
    float fontSize_ = 12.0f;
    std::shared_ptr<const FontMetrics> metrics_ = FontMetrics::forSystemFont(12.0f);
    Size dimensions_;
    float maxLineWidth_ = 0.0f;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B textColor_ = Color4B::WHITE;
    int outlineSize_ = 0;
    Color4B outlineColor_ = Color4B::BLACK;
    bool shadow_ = false;
    Color4B shadowColor_ = Color4B::BLACK;
    Size shadowOffset_{2, -2};
    TextLayout layout_;
    std::vector<RefPtr<Sprite>> letterSprites_;  // children, indexed like letters_
};

}  // namespace s2d
