/*
 * Builds a popup naming one weapon and its price, and trades the weapon back for diamonds on OK.
 * init copies the general's overview data before initRefundLayer lays out the labels, so the price
 * shown and the price paid come from the same copy. Ownership is not cached: refundablePrice asks
 * the archive at the moment of the tap. Both buttons end by popping the layer, whether or not
 * anything was refunded.
 */
#include "Generals/RefundLayer.h"

#include "Common/NoticePanel.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/PaidStep.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralCard.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/Scale9Sprite.h"

namespace {

constexpr float kFrameHeight = 0.4f;  // of the panel's
constexpr float kFrameY = 0.5f;       // of the panel's height
constexpr float kFontSize = 28;
const s2d::Color3B kCaptionColour(49, 37, 21);
const s2d::Color3B kValueColour(176, 84, 63);
constexpr float kTextX = 0.02f;      // of the frame's width
constexpr float kFirstLine = 0.75f;  // of the frame's height
constexpr float kSecondLine = 0.35f;
constexpr const char* kOkPicture = "ui_briefing_confirm.png";
constexpr float kOkY = 0.15f;  // of the panel's height

// Gives a pointer into the list, or null for an index outside it. The sign is tested before the
// cast, because -1 as a size_t would become a huge number. The pointer is valid only while the
// list stays unchanged.
template <typename T>
const T* entryAt(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

RefundLayer* RefundLayer::create(GENERAL_TYPES general, int slot) { return s2d::create<RefundLayer>(general, slot); }

bool RefundLayer::init(GENERAL_TYPES general, int slot) {
    if (!s2d::Layer::init()) return false;
    general_ = general;
    slot_ = slot;
    overview_ = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general);
    initRefundLayer();
    return true;
}

void RefundLayer::initRefundLayer() {
    panel_ = NoticePanel::add(this);
    const s2d::Size panel = panel_->getContentSize();
    s2d::Scale9Sprite* frame = NoticePanel::addBox(panel_, kFrameHeight, kFrameY);
    const s2d::Size box = frame->getContentSize();

    // A slot missing from the lists still gives a complete popup, with an empty weapon name and
    // price 0; the refusal comes only at OK.
    const std::string* weapon = entryAt(overview_.weaponNames, slot_);
    const int* price = entryAt(overview_.weaponPrices, slot_);
    const s2d::Vec2 left(0, 0.5f);
    auto* ask = ScreenToolkit::systemLabel("你确定退掉：", kFontSize, kCaptionColour, left);
    ask->setPosition(kTextX * box.width, kFirstLine * box.height);
    frame->addChild(ask);
    weaponLabel_ = ScreenToolkit::systemLabel(
        TextFormatter::format("%s的%s", overview_.name, weapon != nullptr ? *weapon : std::string()), kFontSize,
        kValueColour, left);
    ScreenToolkit::placeAfter(weaponLabel_, ask);
    frame->addChild(weaponLabel_);
    auto* gain = ScreenToolkit::systemLabel("退款你将获得元宝：", kFontSize, kCaptionColour, left);
    gain->setPosition(kTextX * box.width, kSecondLine * box.height);
    frame->addChild(gain);
    priceLabel_ = ScreenToolkit::systemLabel(TextFormatter::format("%d", price != nullptr ? *price : 0), kFontSize,
                                             kValueColour, left);
    ScreenToolkit::placeAfter(priceLabel_, gain);
    frame->addChild(priceLabel_);

    auto* ok = ScreenToolkit::pictureItem(kOkPicture, [this](s2d::Ref* sender) { toggleOkButton(sender); });
    ok->setPosition(panel.width / 2, kOkY * panel.height);
    auto* close = NoticePanel::closeItem([this](s2d::Ref* sender) { toggleCloseButton(sender); });
    ScreenToolkit::addMenu(panel_, {ok, close});
}

void RefundLayer::onEnter() {
    s2d::Layer::onEnter();
    // The pop-in runs on the first entry only; if the layer enters a scene again, its panel is
    // simply there.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

// The range test comes first, so the archive is asked only about slots 0 to 2. A price of 0 is
// valid, which is why refusal is -1: an owned weapon priced 0 is still taken back, with 0 diamonds
// credited.
int RefundLayer::refundablePrice() const {
    if (slot_ < 0 || slot_ >= kWeaponSlots) return -1;
    if (GameArchiveManager::getInstance()->isGeneralWeaponHave(general_, slot_) == 0) return -1;
    const int* price = entryAt(overview_.weaponPrices, slot_);
    return price != nullptr && *price >= 0 ? *price : -1;
}

void RefundLayer::toggleOkButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    const int price = refundablePrice();
    if (price < 0) {
        s2d::logWarning("Weapon %d of general %d is not owned; nothing refunded", slot_, static_cast<int>(general_));
    } else {
        const GENERAL_TYPES general = general_;
        const int slot = slot_;
        // The step captures copies of the general and slot instead of this, so it does not depend
        // on the popup, which is popped right after.
        PaidStep::credit(PaidStep::Currency::Diamonds, BigInteger(price), [general, slot] {
            GameArchiveManager::getInstance()->setGeneralWeaponHave(general, slot, 0);
        });
    }
    SceneManager::getInstance()->popLayer(this);
}

void RefundLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}
