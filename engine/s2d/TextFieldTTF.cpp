/*
 * Connects the on-screen keyboard to at most one attached text field and keeps the typed text
 * apart from the text shown. Keyboard input enters at the dispatcher, goes to the attached field,
 * is offered to the field's delegate and then changes input_, after which showText refreshes the
 * label. The dispatcher holds a plain pointer to the field, so the field's destructor has to
 * detach it.
 */
#include "s2d/TextFieldTTF.h"

namespace s2d {

IMEDispatcher* IMEDispatcher::getInstance() {
    static IMEDispatcher dispatcher;
    return &dispatcher;
}

IMEDispatcher::IMEDispatcher() : keyboard_(std::make_shared<SoftKeyboard>()) {}

// keyboard_ is never null: the constructor and this fallback both supply a do-nothing keyboard, so
// attach and detach call it unchecked.
void IMEDispatcher::setKeyboard(std::shared_ptr<SoftKeyboard> keyboard) {
    keyboard_ = keyboard ? std::move(keyboard) : std::make_shared<SoftKeyboard>();
}

void IMEDispatcher::attach(TextFieldTTF* field) {
    // The keyboard opens only on the change from no field to a field; moving to another field
    // leaves it up.
    const bool wasOpen = field_ != nullptr;
    field_ = field;
    if (!wasOpen) keyboard_->open();
}

void IMEDispatcher::detach(TextFieldTTF* field) {
    // A field that is not the attached one changes nothing here, so destroying an idle field does
    // not close the keyboard under another.
    if (field_ != field) return;
    field_ = nullptr;
    keyboard_->close();
}

void IMEDispatcher::insertText(const std::string& text) {
    if (field_) field_->insertText(text.c_str(), text.size());
}

void IMEDispatcher::deleteBackward() {
    if (field_) field_->deleteBackward();
}

void IMEDispatcher::closeKeyboard() {
    // Goes through the field rather than straight to detach, so that the delegate is asked.
    if (field_) field_->detachWithIME();
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
    return textFieldWithPlaceHolder(placeholder, Size::ZERO, TextHAlignment::LEFT, fontName, fontSize);
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
    auto* field = new TextFieldTTF();
    if (!field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize)) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    return field;
}

TextFieldTTF::~TextFieldTTF() { IMEDispatcher::getInstance()->detach(this); }

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextHAlignment alignment, const std::string& fontName, float fontSize) {
    placeholder_ = placeholder;
    if (!initWithSystemFont(placeholder, fontName, fontSize, dimensions, alignment, TextVAlignment::TOP)) return false;
    // Leaves input_ empty, so the placeholder is on show but does not count as typed text.
    setString("");
    return true;
}

bool TextFieldTTF::attachWithIME() {
    if (delegate_ && delegate_->onTextFieldAttachWithIME(this)) return false;
    IMEDispatcher::getInstance()->attach(this);
    return true;
}

bool TextFieldTTF::detachWithIME() {
    if (!isAttachedWithIME()) return false;
    if (delegate_ && delegate_->onTextFieldDetachWithIME(this)) return false;
    IMEDispatcher::getInstance()->detach(this);
    return true;
}

// Keeps what stands before the first newline and drops the rest: "ab\ncd" adds "ab" and then
// detaches. A lone "\n" adds nothing and does not ask the delegate about an insertion. A refused
// insertion still lets the newline detach the field.
void TextFieldTTF::insertText(const char* text, size_t length) {
    if (!text || length == 0) return;
    std::string typed(text, length);
    const size_t newline = typed.find('\n');
    const bool closes = newline != std::string::npos;
    if (closes) typed.resize(newline);
    if (!typed.empty() && !(delegate_ && delegate_->onTextFieldInsertText(this, typed.c_str(), typed.size()))) {
        input_ += typed;
        showText();
    }
    if (closes) detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    if (input_.empty()) return;
    // The last UTF-8 character: back over continuation bytes.
    size_t start = input_.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(input_[start]) & 0xC0) == 0x80) --start;
    // For "a" followed by the two bytes C3 A9, start moves from 2 to 1, so the delegate sees both
    // bytes and the erase leaves "a".
    const std::string deleted = input_.substr(start);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted.c_str(), deleted.size())) return;
    input_.erase(start);
    showText();
}

void TextFieldTTF::setString(const std::string& text) {
    input_ = text;
    showText();
}

void TextFieldTTF::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    showText();
}

// The qualified call matters: this class's own setString would store the placeholder as typed text
// and call back here.
void TextFieldTTF::showText() { Label::setString(input_.empty() ? placeholder_ : input_); }

}  // namespace s2d
