/*
 * Draws one row of the free-diamond list from a table of pictures and pays the reward for a share.
 * init settles the kind first, since the layout uses it as a table index and shareSuccess uses it
 * to decide what to record. The reward runs in a ledger transaction, and the button disappears
 * only after a successful commit.
 */
#include "GamePlayData/LedgerTransaction.h"
#include "Store/FreeGoldItem.h"

#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "s2d/Menu.h"

namespace {

constexpr int kShareDiamonds = 5;

struct RowPictures {
    const char* icon;
    const char* text;
    const char* button;
};
// Indexed by kind, so the order must stay video, share, rate.
const RowPictures kRows[] = {
    {"ui_libao_video.png", "ui_libao_videoContent.png", "ui_libao_videoBt.png"},
    {"ui_libao_share.png", "ui_libao_shareContent.png", "ui_libao_shareBt.png"},
    {"ui_libao_good.png", "ui_libao_goodContent.png", "ui_libao_goodBt.png"},
};

}  // namespace

FreeGoldItem* FreeGoldItem::createWithContentWidth(int kind, float width) { return s2d::create<FreeGoldItem>(kind, width); }

bool FreeGoldItem::init(int kind, float width) {
    if (!s2d::Node::init()) return false;
    // An unknown kind is drawn as the video row.
    kind_ = kind >= kVideo && kind <= kRate ? kind : kVideo;
    // The width reaches initLayout through the content size; the height of 1 is replaced there by
    // the scaled background's height, which the list uses to space its rows.
    setContentSize(s2d::Size(width, 1));
    initLayout();
    return true;
}

void FreeGoldItem::initLayout() {
    const RowPictures& pictures = kRows[kind_];
    const float width = getContentSize().width;
    auto* background = ScreenToolkit::frameSprite("ui_libao_bg.png");
    const s2d::Size bs = background->getContentSize();
    // A background without width keeps scale 1 instead of dividing by zero. Otherwise a 400-wide
    // picture in a 500-wide row gets 1.25.
    const float scale = bs.width > 0 ? width / bs.width : 1.0f;
    background->setScale(scale);
    background->setAnchorPoint(s2d::Vec2(0.5f, 0));
    background->setPosition(width * 0.5f, 0);
    addChild(background);
    setContentSize(s2d::Size(bs.width * scale, bs.height * scale));

    // From here on positions use the unscaled size bs, because the pictures are children of the
    // scaled background.
    auto* icon = ScreenToolkit::frameSprite(pictures.icon);
    icon->setAnchorPoint(s2d::Vec2(0, 0.5f));
    icon->setPosition(0, bs.height * 0.85f);
    background->addChild(icon);
    auto* text = ScreenToolkit::frameSprite(pictures.text);
    text->setAnchorPoint(s2d::Vec2(0, 0.5f));
    text->setPosition(bs.width * 0.02f, bs.height * 0.45f);
    background->addChild(text);

    button_ = ScreenToolkit::pictureItem(pictures.button, [this](s2d::Ref* sender) { toggleButton(sender); });
    button_->setPosition(bs.width - button_->getContentSize().width * 0.55f, bs.height * 0.5f);
    auto* menu = s2d::Menu::create({button_});
    menu->setAnchorPoint(s2d::Vec2(0, 0));
    menu->setPosition(0, 0);
    background->addChild(menu);
}

void FreeGoldItem::toggleButton(s2d::Ref*) {}

void FreeGoldItem::shareSuccess(bool succeeded) {
    if (!succeeded) return;
    // The diamonds and the share they pay for are stored together.
    LedgerTransaction step;
    AssetsDiamond::getInstance()->addTotalDiamondNumber(BigInteger(kShareDiamonds));
    // The diamonds are added for whichever kind the row has, but only the share row counts the
    // share and switches the offer off.
    if (kind_ == kShare) {
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->addTodayShareCount();
        archive->setEnableShareWeiXin(0);
    }
    // The commit must stay first in the condition: it has to run for every kind, and a share row
    // whose commit fails keeps its button.
    if (step.commit() && kind_ == kShare) button_->setVisible(false);
}
