/*
 * Shows a notice with a picture, a title, an amount and a hint for one of two kinds of item. init
 * stores the note and builds a frame at scale 0, which the first onEnter pops in; both buttons
 * simply pop the layer. Icon, title and hint come as a set from noteKind and stay null for another
 * kind, while the amount is shown in either case.
 */
#include "Store/SpecialNoteLayer.h"

#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/Scale9Sprite.h"

namespace {

const s2d::Size kFrameSize(496, 365);
const s2d::Rect kFrameInsets(242, 130, 1, 20);
constexpr int kFrameZOrder = 10;
const s2d::Vec2 kIconAt(99, 174);
const s2d::Vec2 kTitleAt(169, 218);
constexpr float kHintTop = 200;
const s2d::Size kHintArea(294, 100);
constexpr float kHintFontSize = 28;
constexpr float kCloseX = 475;

struct NoteKind {
    const char* icon;
    const char* title;
    const char* hint;
};

const NoteKind kPills{"ui_zhu_danyao.png", "ui_gxhd_jxd.png", "在武将信息界面使用觉醒丹，大幅强化武将！"};
const NoteKind kTokens{"ui_shop_more_soldiers.png", "ui_gxhd_lp.png", "挑战精英关卡会消耗令牌，获得元宝！"};

// Points at file constants, so nothing has to be released. Kinds other than 1 and 2 give null,
// which the caller must check.
const NoteKind* noteKind(int kind) {
    if (kind == 1) return &kPills;
    if (kind == 2) return &kTokens;
    return nullptr;
}

}  // namespace

SpecialNoteLayer* SpecialNoteLayer::create(SpecialNoteData note) { return s2d::create<SpecialNoteLayer>(note); }

bool SpecialNoteLayer::init(SpecialNoteData note) {
    if (!s2d::Layer::init()) return false;
    // Stored first, because initNoteLayer reads the kind and the amount from the member.
    m_note = note;
    initNoteLayer();
    return true;
}

void SpecialNoteLayer::initNoteLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 125)));

    frame_ = s2d::Scale9Sprite::createWithSpriteFrameName("ui_gxhd_bj.png", kFrameInsets);
    frame_->setContentSize(kFrameSize);
    frame_->setPosition(window.width / 2, window.height / 2);
    frame_->setScale(0);
    addChild(frame_, kFrameZOrder);
    const s2d::Size fs = frame_->getContentSize();

    // A kind without pictures still shows the amount where the title would end.
    const NoteKind* kind = noteKind(m_note.kind);
    // Starting value for a note without a title: the amount then begins at x 169, the title's own
    // left edge.
    float amountX = kTitleAt.x;
    if (kind != nullptr) {
        icon_ = ScreenToolkit::frameSprite(kind->icon);
        icon_->setPosition(kIconAt);
        frame_->addChild(icon_);
        title_ = ScreenToolkit::frameSprite(kind->title);
        title_->setAnchorPoint(s2d::Vec2(0, 0.5f));
        title_->setPosition(kTitleAt);
        frame_->addChild(title_);
        // The title is anchored at its left edge, so this is its right end plus a gap of a tenth
        // of its width. A title 100 wide at scale 1 puts the amount at 169 + 110 = 279.
        amountX = kTitleAt.x + title_->getContentSize().width * title_->getScaleX() * 1.1f;
        hint_ = s2d::Label::createWithSystemFont(kind->hint, ScreenToolkit::kSystemFont, kHintFontSize, kHintArea);
        hint_->setColor(s2d::Color3B(0, 0, 0));
        // Anchored at the top left, the hint area reaches from y 200 down to 100, above the centre
        // of the OK button at 50, and from x 169 to 463, inside the 496 wide frame.
        hint_->setAnchorPoint(s2d::Vec2(0, 1));
        hint_->setPosition(kTitleAt.x, kHintTop);
        frame_->addChild(hint_);
    }
    amount_ = DigitalDisplayNode::createWithNumber("x" + bigIntegerToString(m_note.amount), DIGITAL_STYLE_GXHD);
    amount_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    // Same y and same middle anchor as the title, so both stand on one line whatever their
    // heights.
    amount_->setPosition(amountX, kTitleAt.y);
    frame_->addChild(amount_);

    auto* ok = ScreenToolkit::pictureItem("ui_gxhd_queding.png", [this](s2d::Ref* sender) { toggleOkButton(sender); });
    ok->setPosition(fs.width / 2, 50);
    auto* close = ScreenToolkit::pictureItem("ui_czc_guanbi.png", [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    close->setPosition(kCloseX, fs.height - 50);
    auto* menu = s2d::Menu::create({ok, close});
    menu->setPosition(0, 0);
    frame_->addChild(menu);
}

void SpecialNoteLayer::onEnter() {
    s2d::Layer::onEnter();
    // Only the first entry plays the pop-in; a later one leaves the frame as it is.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(frame_);
}

void SpecialNoteLayer::toggleOkButton(s2d::Ref*) { SceneManager::getInstance()->popLayer(this); }

void SpecialNoteLayer::toggleCloseButton(s2d::Ref*) { SceneManager::getInstance()->popLayer(this); }
