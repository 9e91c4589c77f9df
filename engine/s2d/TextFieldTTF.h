#pragma once
#include <memory>
#include <string>

#include "s2d/Label.h"

namespace s2d {

class TextFieldTTF;

// Asked before each change; answering true refuses it.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, size_t length) {
        (void)sender, (void)text, (void)length;
        return false;
    }
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deleted, size_t length) {
        (void)sender, (void)deleted, (void)length;
        return false;
    }
};

// The phone's on-screen keyboard; the host or a test installs its own.
class SoftKeyboard {
public:
    virtual ~SoftKeyboard() = default;
    virtual void open() {}
    virtual void close() {}
};

// Routes what the keyboard types to the one attached text field.
class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();

    // Null restores a keyboard that does nothing.
    void setKeyboard(std::shared_ptr<SoftKeyboard> keyboard);
    TextFieldTTF* getAttachedField() const { return field_; }
    bool isKeyboardOpen() const { return field_ != nullptr; }

    // What the player does on the keyboard; nothing happens while no field is attached.
    void insertText(const std::string& text);
    void deleteBackward();
    // The player closes the keyboard: the attached field is detached (its delegate may refuse).
    void closeKeyboard();

private:
    friend class TextFieldTTF;
    IMEDispatcher();
    void attach(TextFieldTTF* field);
    void detach(TextFieldTTF* field);

    TextFieldTTF* field_ = nullptr;
    std::shared_ptr<SoftKeyboard> keyboard_;
};

// A one-line text input. While empty it shows its placeholder in the placeholder colour;
// `getString` is always the typed text. A typed "\n" closes the keyboard.
class TextFieldTTF : public Label {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextHAlignment alignment, const std::string& fontName,
                                                  float fontSize);
    ~TextFieldTTF() override;
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                             const std::string& fontName, float fontSize);

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    // False when the delegate refuses.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const { return IMEDispatcher::getInstance()->getAttachedField() == this; }

    virtual void insertText(const char* text, size_t length);
    virtual void deleteBackward();

    void setString(const std::string& text) override;
    const std::string& getString() const override { return input_; }
    int getCharCount() const { return static_cast<int>(decodeUtf8(input_).size()); }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setColorSpaceHolder(const Color3B& color) { placeholderColor_ = Color4B(color, 255); }
    void setColorSpaceHolder(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getColorSpaceHolder() const { return placeholderColor_; }
    // The text on show: the typed text, or the placeholder while empty.
    const std::string& getDisplayedString() const { return Label::getString(); }

    std::string getTypeName() const override { return "TextFieldTTF"; }

private:
    void showText();

    std::string input_;
    std::string placeholder_;
    Color4B placeholderColor_{127, 127, 127, 255};
    TextFieldDelegate* delegate_ = nullptr;
};

}  // namespace s2d
