#pragma once
#include "Store/SpecialNoteData.h"
#include "s2d/Layer.h"

// The special-item notice. Stand-in until the store's notices are built: it keeps a copy of
// its record; the picture, the "x%s" amount and its close button come with the notice.
class SpecialNoteLayer : public s2d::Layer {
public:
    static SpecialNoteLayer* create(SpecialNoteData note);
    using s2d::Layer::init;
    bool init(SpecialNoteData note);
    std::string getTypeName() const override { return "SpecialNoteLayer"; }

    const SpecialNoteData& getNote() const { return m_note; }

private:
    SpecialNoteData m_note;
};
