/*
 * Declares one row of the generals list, which GeneralUpgradeScroll creates from a general's id
 * and the width of its content layer. Changes reach the row from several sides: the two asset
 * protocols it implements, callbacks that take a Ref, its menu buttons and its touch handlers. The
 * outcome is kept in a few flags, the selected slot and pointers to the row's widgets, which the
 * accessors expose. The list replaces its rows on a reload instead of updating them, so state held
 * only in a row is lost then.
 */
#pragma once
#include <array>
#include <string>

#include "Common/AssetsDiamondProtocol.h"
#include "Common/AssetsGotDebrisProtocol.h"
#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

class DigitalDisplayNode;
class GeneralUpgradeScroll;
class MarqueeLabel;

// One general of the generals tab: portrait, name, aptitude marks, level, combat power,
// fragments and the three weapon slots, with one button that opens the general's details once
// he is recruited, recruits him for his price once his fragments are complete, and opens the
// fragment popup while they are not. It also carries the tutorial steps of general 0's weapons.
class GeneralUpgradeItem : public s2d::Node, public AssetsDiamondProtocol, public AssetsGotDebrisProtocol {
public:
    // This string is the beginning of the list's own "NC_REFRESH_GENERALINFO". The two are
    // separate notifications: the longer one makes GeneralUpgradeScroll rebuild its rows, so a
    // shortened or lengthened name reaches different observers.
    static constexpr const char* kRefreshGeneralNotification = "NC_REFRESH_GENERAL";
    static constexpr const char* kTutorialNotification = "SHIELD_UPG_GENERAL";
    // Sizes slotButtons_, so with 3 the valid slot indexes are 0, 1 and 2.
    static constexpr int kWeaponSlots = 3;
    static constexpr int kOwnedMarkTag = 1001;
    static constexpr int kSpotlightZOrder = 10;

    // The list passes ids 0 to 20 here, in ascending order, and just for generals that pass its
    // isListed() test.
    static GeneralUpgradeItem* create(int general, float width);
    ~GeneralUpgradeItem() override;
    bool init(int general, float width);
    bool initGeneralUpgradeItem();

    // The aptitude mark of a general; none outside 0 to 20.
    static std::string getZiZhiImageName(GENERAL_TYPES general);

    void upgradeUpgInfo();
    void updateUpgButtonEnable();

    void onGeneralInfo(s2d::Ref* object);
    void onAssetsDiamondNumberUpdated(BigInteger diamonds) override;
    void onBattleGotDebris(int general) override;
    void onReceivedTutorial(s2d::Ref* object);

    void toggleUpgButton(s2d::Ref* sender);
    void toggleWeaponSelectButton(s2d::Ref* sender);
    void toggleBuyWeaponButton(s2d::Ref* sender);
    void toggleRefundWeaponButton(s2d::Ref* sender);

    // The listener follows a touch into the moved and ended handlers only if this returns true for
    // it.
    bool onTouchBegan(s2d::Touch* touch, s2d::Event* event);
    void onTouchMoved(s2d::Touch* touch, s2d::Event* event);
    void onTouchEnded(s2d::Touch* touch, s2d::Event* event);

    // Can run more than once in the life of a row, since a node enters again whenever its scene
    // comes back; firstEntry_ starts true to mark the first time.
    void onEnter() override;

    GENERAL_TYPES getGeneral() const { return general_; }
    bool isRecruited() const { return recruited_; }
    bool isFragmentsComplete() const { return fragmentsComplete_; }
    int getSelectedSlot() const { return selectedSlot_; }
    s2d::MenuItemSprite* getMainButton() const { return mainButton_; }
    s2d::MenuItemSprite* getBuyButton() const { return buyButton_; }
    s2d::MenuItemSprite* getRefundButton() const { return refundButton_; }
    // Slots count from 0, in step with selectedSlot_ and slotButtons_.
    s2d::MenuItemSprite* getSlotButton(int slot) const;
    s2d::Sprite* getRedDot() const { return redDot_; }
    s2d::Sprite* getGodBadge() const { return godBadge_; }
    s2d::Label* getNameLabel() const { return nameLabel_; }
    s2d::Label* getLevelCaption() const { return levelCaption_; }
    s2d::Label* getLevelValue() const { return levelValue_; }
    s2d::Label* getPowerValue() const { return powerValue_; }
    s2d::Label* getFragmentsLabel() const { return fragmentsLabel_; }
    s2d::Label* getPriceLabel() const { return priceLabel_; }
    s2d::Label* getWeaponNameLabel() const { return weaponNameLabel_; }
    s2d::Label* getWeaponPriceLabel() const { return weaponPriceLabel_; }
    s2d::Sprite* getFrame() const { return frame_; }
    std::string getTypeName() const override { return "GeneralUpgradeItem"; }

private:
    void initLayout();
    void initPortrait(const s2d::Size& frame);
    void initCaptions(const s2d::Size& frame);
    void initWeapons(const s2d::Size& frame);
    void initTouchAreas(const s2d::Size& frame);
    void refreshWeaponButtons();
    // The general list holding the row: its nearest such ancestor.
    GeneralUpgradeScroll* findList() const;
    void addSpotlight(s2d::Node* target, const std::string& hint, int alignment);
    void recruit();
    void openFragmentPopup();
    bool isTutorialGift(int slot) const;
    // Button handlers receive just the sender, so the slot index has to be recovered from it.
    int slotOf(const s2d::Ref* sender) const;

    bool firstEntry_ = true;
    // The initial 0 is itself a valid general, not a marker for "none", so the field means nothing
    // until the row has been initialised.
    GENERAL_TYPES general_ = static_cast<GENERAL_TYPES>(0);
    // Held by value: a later change to the general's stored data does not show here until the
    // record is fetched again.
    MyGeneralOverviewData overview_{};
    // Raw node pointers like this one start null and keep no node alive by themselves; each is
    // usable only while something else, such as the parent node, holds its target.
    s2d::MenuItemSprite* mainButton_ = nullptr;
    s2d::Label* fragmentsLabel_ = nullptr;
    s2d::Label* levelCaption_ = nullptr;
    s2d::Label* levelValue_ = nullptr;
    s2d::Label* powerCaption_ = nullptr;
    s2d::Label* powerValue_ = nullptr;
    s2d::Sprite* chain_ = nullptr;
    // isRecruited() returns this stored flag, whereas the list asks the archive through
    // isGeneralBuy(). After a purchase the two agree only once the row has been refreshed or
    // rebuilt.
    bool recruited_ = false;
    bool fragmentsComplete_ = false;
    s2d::MenuItemSprite* buyButton_ = nullptr;
    s2d::MenuItemSprite* refundButton_ = nullptr;
    // The empty braces set each entry to null, so a slot without a button yet can be told apart.
    std::array<s2d::MenuItemSprite*, kWeaponSlots> slotButtons_{};
    s2d::Label* weaponNameLabel_ = nullptr;
    MarqueeLabel* weaponEffect_ = nullptr;
    s2d::Label* weaponPriceLabel_ = nullptr;
    s2d::Sprite* selection_ = nullptr;
    // An index, not a pointer; a new row begins with slot 0.
    int selectedSlot_ = 0;
    s2d::Sprite* upperTouchArea_ = nullptr;
    s2d::Sprite* lowerTouchArea_ = nullptr;
    // This flag and the start height carry what one touch callback learned over to the next, as
    // each call is handed just the touch's current state.
    bool touchMoved_ = false;
    float touchStartY_ = 0.0f;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
    s2d::Sprite* frame_ = nullptr;
    s2d::Sprite* portrait_ = nullptr;
    s2d::Sprite* currencyIcon_ = nullptr;
    s2d::Label* priceLabel_ = nullptr;
    s2d::Sprite* redDot_ = nullptr;
    s2d::Sprite* godBadge_ = nullptr;
    s2d::Label* nameLabel_ = nullptr;
    s2d::Sprite* fragmentIcon_ = nullptr;
    DigitalDisplayNode* fragmentDigits_ = nullptr;
};
