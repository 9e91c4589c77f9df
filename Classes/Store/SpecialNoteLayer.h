#pragma once
#include "Store/SpecialNoteData.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace s2d
class DigitalDisplayNode;

// The special-item notice (popup 32): names a gained item (awakening pills or tokens), its amount
// in full and what it is for. It grants nothing; the item was granted before it opened.
class SpecialNoteLayer : public s2d::Layer {
public:
    static SpecialNoteLayer* create(SpecialNoteData note);
    bool init(SpecialNoteData note);
    void onEnter() override;

    void initNoteLayer();
    void toggleOkButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);

    const SpecialNoteData& getNote() const { return m_note; }
    // Null for a kind without pictures.
    s2d::Sprite* getIcon() const { return icon_; }
    s2d::Sprite* getTitlePicture() const { return title_; }
    DigitalDisplayNode* getAmount() const { return amount_; }
    s2d::Label* getHint() const { return hint_; }

    std::string getTypeName() const override { return "SpecialNoteLayer"; }
    std::string describeContent() const override { return "kind=" + std::to_string(m_note.kind); }

private:
    SpecialNoteData m_note;
    bool popInPending_ = true;
    s2d::Scale9Sprite* frame_ = nullptr;
    s2d::Sprite* icon_ = nullptr;
    s2d::Sprite* title_ = nullptr;
    DigitalDisplayNode* amount_ = nullptr;
    s2d::Label* hint_ = nullptr;
};
