/*
 * Shows one achievement kind as a list row and lets the player claim its current level. The
 * manager owns progress, level and claimed mark; the row keeps a copy of the level's data and
 * redraws from the manager through updateData(). A tap goes to the manager's claimReward(), and
 * only a successful claim redraws the row, updates the enclosing list and posts the task layer's
 * refresh notification. The button's state decides whether the sparkle and spinning star exist.
 */
#include "Task/AchievementItem/AchievementItem.h"

#include "Common/AudioManager.h"
#include "Common/DateHelper.h"
#include "Common/ScreenToolkit.h"
#include "Store/CardSprite.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/AchievementScroll/AchievementScroll.h"
#include "Task/TaskLayer/TaskLayer.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"

namespace {

constexpr const char* kEmptyStar = "ui_trophy_star_frame.png";
constexpr const char* kLitStar = "ui_trophy_star.png";
constexpr const char* kDiamondIcon = "ui_panel_upgrade_yuanbao.png";
// Splits a level's text into the pieces of the three labels: "Win-20-cities" gives "Win", a
// highlighted "20" and "cities".
constexpr char kTextSeparator = '-';
const s2d::Color3B kTextColour(61, 38, 7);
const s2d::Color3B kHighlightColour(176, 84, 63);
constexpr float kStarScale = 0.8f;
constexpr float kStarBurstScale = 20.0f;
constexpr float kStarLightSeconds = 0.3f;
constexpr float kSpinningStarScale = 0.65f;
constexpr float kSpinSeconds = 0.2f;
// With 0.2 seconds for each 90 degrees, a full turn takes 0.8 seconds.
constexpr float kSpinDegrees = 90.0f;
constexpr float kPathBulge = 1.0f;
constexpr float kPathDurationFactor = 0.75f;
constexpr int kParticleCapacity = 500;
constexpr int kProgressDigits = 0;

// A self-removing particle inside its batch node; null, with a log line, when the file is absent.
s2d::ParticleBatchNode* loadParticle(const std::string& file, const s2d::Vec2& at) {
    // The file is checked before loading, so a missing effect costs only a log line and callers
    // just test for null.
    if (!s2d::FileUtils::getInstance()->isFileExist(file)) {
        s2d::logWarning("AchievementItem: particle %s not found, skipped", file.c_str());
        return nullptr;
    }
    s2d::ParticleSystemQuad* particle = s2d::ParticleSystemQuad::create(file);
    if (particle == nullptr) return nullptr;
    particle->setPosition(at);
    particle->setAutoRemoveOnFinish(true);
    particle->setPositionType(s2d::ParticleSystem::PositionType::RELATIVE);
    // A batch node draws its children with one texture, so it is created from the particle's own.
    s2d::ParticleBatchNode* batch = s2d::ParticleBatchNode::createWithTexture(particle->getTexture(), kParticleCapacity);
    batch->addChild(particle);
    return batch;
}

void setButtonPicture(s2d::Button* button, const char* picture) {
    // All three button states get the same picture, so disabling the button does not change its
    // look by itself; callers swap the picture along with the enabled flag.
    button->loadTextures(picture, picture, picture, s2d::Button::TextureResType::PLIST);
}

}  // namespace

AchievementItem* AchievementItem::createWithContentWidth(const AchievementScrollList& kind, float width) {
    return s2d::create<AchievementItem>(kind, width);
}

bool AchievementItem::init(const AchievementScrollList& kind, float width) {
    if (!s2d::Node::init()) return false;
    setContentSize(s2d::Size(width, 1));
    // The kind has to be set before the lookups below, as getKind() reads it, and the level row
    // before initLayout(), whose button update reads the row's level and target.
    kindRow_ = kind;
    AchievementManager* manager = AchievementManager::getInstance();
    levelRow_ = manager->getAchievementData(getKind(), manager->getLevel(getKind()));
    initLayout();
    return true;
}

void AchievementItem::initLayout() {
    frame_ = ScreenToolkit::addRowFrame(this, kFrame);
    const s2d::Size frame = frame_->getContentSize();

    const s2d::Color3B colours[3] = {kTextColour, kHighlightColour, kTextColour};
    for (size_t i = 0; i < texts_.size(); ++i) {
        texts_[i] = ScreenToolkit::bitmapLabel("", 1.0f, colours[i], s2d::Vec2(0, 1));
        frame_->addChild(texts_[i]);
    }
    texts_[0]->setPosition(0.05f * frame.width, 0.95f * frame.height);

    // This sprite is created only to be measured. The step is the unscaled width while the stars
    // are drawn at 0.8, which leaves a gap: 50 wide gives stars 40 wide, 10 apart.
    const float starStep = ScreenToolkit::frameSprite(kEmptyStar)->getContentSize().width;
    for (int i = 0; i < kStars; ++i) {
        const s2d::Vec2 at(texts_[0]->getPositionX() + i * starStep, 0.5f * frame.height);
        // The empty star is added first, so the lit one at the same place covers it when made
        // visible.
        for (const char* picture : {kEmptyStar, kLitStar}) {
            s2d::Sprite* star = ScreenToolkit::frameSprite(picture);
            star->setScale(kStarScale);
            star->setAnchorPoint(s2d::Vec2(0, 0.5f));
            star->setPosition(at);
            frame_->addChild(star);
            // This compares pointers, not text; it works because the loop takes its pointers from
            // these same two constants.
            if (picture == kLitStar) {
                star->setVisible(false);
                // Stars are added from left to right, so index i holds the star of level i + 1.
                litStars_.pushBack(star);
            }
        }
    }

    progressLabel_ = ScreenToolkit::bitmapLabel("", 1.0f, kTextColour, s2d::Vec2(0, 0.5f));
    progressLabel_->setPosition(texts_[0]->getPositionX(), 0.28f * frame.height);
    frame_->addChild(progressLabel_);

    button_ = s2d::Button::create(kClaimPicture, kClaimPicture, kClaimPicture, s2d::Button::TextureResType::PLIST);
    const s2d::Size buttonSize = button_->getContentSize();
    button_->setPosition(s2d::Vec2(frame.width - 0.6f * buttonSize.width, 0.5f * frame.height));
    button_->addClickEventListener([this](s2d::Ref* sender) { toggleButton(sender); });
    frame_->addChild(button_);
    s2d::Sprite* diamond = ScreenToolkit::frameSprite(kDiamondIcon);
    diamond->setAnchorPoint(s2d::Vec2(1, 0.5f));
    diamond->setPosition(0.48f * buttonSize.width, 0.7f * buttonSize.height);
    button_->addChild(diamond);
    rewardLabel_ = ScreenToolkit::bitmapLabel("", 1.0f, s2d::Color3B::WHITE, s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    rewardLabel_->setPosition(0.48f * buttonSize.width, 0.52f * buttonSize.height);
    button_->addChild(rewardLabel_);

    updateUpgButtonEnable(AchievementManager::getInstance()->getCurrentCompleteNum(getKind()));
    updateData(false);
}

void AchievementItem::updateData(bool animate) {
    AchievementManager* manager = AchievementManager::getInstance();
    const AchievementType kind = getKind();
    const int level = manager->getLevel(kind);
    // The current level's star is lit only once its reward is claimed: level 3 unclaimed lights
    // two stars, level 5 claimed lights five.
    const int lit = manager->isLevelClaimed(kind) ? level : level - 1;
    for (int i = 0; i < static_cast<int>(litStars_.size()); ++i) litStars_.at(i)->setVisible(i < lit);
    // With no star lit there is nothing to animate, and lit - 1 would not be a valid index.
    if (animate && lit >= 1 && lit <= static_cast<int>(litStars_.size())) {
        s2d::Sprite* star = litStars_.at(lit - 1);
        star->setOpacity(0);
        // The zero-length ScaleTo makes the still transparent star huge at once; it then fades in
        // while shrinking to its normal 0.8 over 0.3 seconds, and the particle burst starts after
        // it has landed.
        star->runAction(s2d::Sequence::create(
            s2d::ScaleTo::create(0, kStarBurstScale),
            s2d::Spawn::create(s2d::FadeIn::create(kStarLightSeconds), s2d::ScaleTo::create(kStarLightSeconds, kStarScale)),
            s2d::CallFunc::create([this, star] { showStarParticle(star); })));
    }

    // The row is fetched again because a claim may have moved the level on. It has to happen
    // before the target, the button, the reward and the texts below are worked out from it.
    levelRow_ = manager->getAchievementData(kind, level);
    const BigInteger progress = manager->getCurrentCompleteNum(kind);
    // The counter is a lifetime total, so it can be shown above the target, such as 130/100 while
    // a reward waits.
    progressLabel_->setString("进度：" + ConvertStringByUnit(progress, kProgressDigits) + "/" +
                              ConvertStringByUnit(stringToBigInteger(levelRow_.target), kProgressDigits));
    updateUpgButtonEnable(progress);
    rewardLabel_->setString(std::to_string(levelRow_.diamonds));
    showTexts();
}

// Bad data never leaves a label without its piece: missing pieces are empty.
void AchievementItem::showTexts() {
    const std::vector<std::string> pieces = split_by_subchar(levelRow_.text, kTextSeparator);
    // Pieces beyond the third are not shown.
    for (size_t i = 0; i < texts_.size(); ++i) texts_[i]->setString(i < pieces.size() ? pieces[i] : "");
    s2d::Label* first = texts_[0];
    // Each label starts where the one before it ends, so this has to follow setString(), which
    // changes the widths. The content size is unscaled, hence the factor: x 20, width 100 and
    // scale 0.5 put the next label at 70.
    texts_[1]->setPosition(first->getPositionX() + first->getContentSize().width * first->getScaleX(),
                           first->getPositionY() + 0.05f * first->getContentSize().height * first->getScaleY());
    texts_[2]->setPosition(texts_[1]->getPositionX() + texts_[1]->getContentSize().width * texts_[1]->getScaleX(),
                           first->getPositionY());
}

// Picks the button's state from the claimed mark first and the progress second. Enabled flag,
// picture and effect are changed together, and levelRow_ must already be the current level's row.
void AchievementItem::updateUpgButtonEnable(const BigInteger& progress) {
    AchievementManager* manager = AchievementManager::getInstance();
    const AchievementType kind = getKind();
    const bool claimed = manager->isLevelClaimed(kind);
    // The last level is claimed, so no further target exists and the progress text is hidden;
    // nothing in this class shows it again.
    if (levelRow_.level >= manager->getLevelCount(kind) && claimed) {
        button_->setEnabled(false);
        setButtonPicture(button_, kDisabledPicture);
        progressLabel_->setVisible(false);
        removeClaimableEffect();
    } else if (claimed) {
        button_->setEnabled(false);
        setButtonPicture(button_, kDisabledPicture);
    } else if (progress < stringToBigInteger(levelRow_.target) || !manager->isClaimable(kind)) {
        button_->setEnabled(false);
        setButtonPicture(button_, kDisabledPicture);
        removeClaimableEffect();
    } else {
        button_->setEnabled(true);
        setButtonPicture(button_, kClaimPicture);
        addClaimableEffect();
    }
}

// A particle and a spinning star lap the button's edge while the reward waits.
void AchievementItem::addClaimableEffect() {
    // The star, not the sparkle, tells whether the effect is running, because sparkle_ stays null
    // when its particle could not be loaded. Without this test each refresh would add another
    // star.
    if (spinningStar_ != nullptr) return;
    const s2d::Size size = button_->getContentSize();
    sparkle_ = loadParticle(kButtonParticle, s2d::Vec2::ZERO);
    if (sparkle_ != nullptr) {
        button_->addChild(sparkle_);
        // The path runs on the particle inside the batch node, not on the node itself, with the
        // same arguments as the star's path below.
        for (s2d::Node* particle : sparkle_->getChildren()) {
            particle->runAction(CardSprite::MyPathFun(kPathBulge, size.height, size.width, true, kPathDurationFactor));
        }
    }
    spinningStar_ = ScreenToolkit::frameSprite(kLitStar);
    spinningStar_->setScale(kSpinningStarScale);
    // Spin and path are separate actions running side by side on the same sprite.
    spinningStar_->runAction(s2d::RepeatForever::create(s2d::RotateBy::create(kSpinSeconds, kSpinDegrees)));
    spinningStar_->runAction(CardSprite::MyPathFun(kPathBulge, size.height, size.width, true, kPathDurationFactor));
    button_->addChild(spinningStar_);
}

void AchievementItem::removeClaimableEffect() {
    if (sparkle_ != nullptr) sparkle_->removeFromParent();
    if (spinningStar_ != nullptr) spinningStar_->removeFromParent();
    // The pointers are cleared because the removed nodes may be released, and a null spinningStar_
    // lets the effect be built again.
    sparkle_ = nullptr;
    spinningStar_ = nullptr;
}

void AchievementItem::showStarParticle(s2d::Node* star) {
    const s2d::Size size = star->getContentSize();
    // The position is in the star's own coordinates, so half its content size puts the burst at
    // its centre.
    if (s2d::ParticleBatchNode* burst = loadParticle(kStarParticle, s2d::Vec2(0.5f * size.width, 0.5f * size.height))) {
        star->addChild(burst);
    }
}

void AchievementItem::toggleButton(s2d::Ref*) {
    AudioManager::getInstance()->playGameEffect(eEffect_LevelUp, false);
    // A refused or unstored claim ends here, leaving the row, the list and the task layer as they
    // were.
    if (!AchievementManager::getInstance()->claimReward(getKind())) return;
    updateData(true);
    // The row sits in the scroll view's container, in the scroll view, in the list.
    s2d::Node* container = getParent();
    // Each step up tolerates a missing parent, and the cast yields null for another type, so a row
    // outside the list only skips the list update.
    s2d::Node* view = container != nullptr ? container->getParent() : nullptr;
    if (auto* list = dynamic_cast<AchievementScroll*>(view != nullptr ? view->getParent() : nullptr)) {
        list->updateAchieveProgress();
    }
    s2d::NotificationCenter::getInstance()->postNotification(TaskLayer::kRefreshNotification);
}
