#include "Store/SpecialNoteLayer.h"

SpecialNoteLayer* SpecialNoteLayer::create(SpecialNoteData note) { return s2d::create<SpecialNoteLayer>(note); }

bool SpecialNoteLayer::init(SpecialNoteData note) {
    m_note = note;
    return StandInPopupLayer::init();
}
