#pragma once
#include "Store/SpecialNoteData.h"
#include "Common/StandInPopupLayer.h"

// The special-item notice. Stand-in until the store's notices are built: it keeps a copy of
// its record and closes itself through the dispatcher; the picture and the "x%s" amount come
// with the notice.
class SpecialNoteLayer : public StandInPopupLayer {
public:
    static SpecialNoteLayer* create(SpecialNoteData note);
    using StandInPopupLayer::init;
    bool init(SpecialNoteData note);
    std::string getTypeName() const override { return "SpecialNoteLayer"; }

    const SpecialNoteData& getNote() const { return m_note; }

private:
    SpecialNoteData m_note;
};
