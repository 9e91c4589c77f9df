#pragma once
#include <array>
#include <string>
#include <vector>

#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Button.h"
#include "s2d/Label.h"
#include "s2d/Node.h"
#include "s2d/ParticleSystem.h"
#include "s2d/Sprite.h"
#include "s2d/Vector.h"

// One row of the achievement list: the kind's level as lit stars out of five, the level's text,
// the progress towards its target and the claim button with the level's diamonds. The button
// sparkles while the reward can be claimed; a claim lights the next star with a burst.
class AchievementItem : public s2d::Node {
public:
    static constexpr int kStars = 5;
    static constexpr const char* kFrame = "ui_trophy_frame.png";
    static constexpr const char* kClaimPicture = "ui_trophy_button.png";
    // The one picture of every state that cannot be claimed: not yet reached, claimed, complete.
    static constexpr const char* kDisabledPicture = "ui_chengjiu_2.png";
    static constexpr const char* kButtonParticle = "btn.plist";
    static constexpr const char* kStarParticle = "Star.plist";

    static AchievementItem* createWithContentWidth(const AchievementScrollList& kind, float width);
    using s2d::Node::init;
    bool init(const AchievementScrollList& kind, float width);

    void initLayout();
    // Stars, level row, texts, progress, reward and button from the manager; `animate` lights
    // the newest star with its burst.
    void updateData(bool animate);
    void updateUpgButtonEnable(const BigInteger& progress);
    void toggleButton(s2d::Ref* sender);
    // The burst of a star that has just been lit.
    void showStarParticle(s2d::Node* star);

    AchievementType getKind() const { return static_cast<AchievementType>(kindRow_.value1); }
    const AchievementData& getLevelRow() const { return levelRow_; }
    s2d::Button* getButton() const { return button_; }
    s2d::Label* getProgressLabel() const { return progressLabel_; }
    s2d::Label* getRewardLabel() const { return rewardLabel_; }
    const std::array<s2d::Label*, 3>& getTextLabels() const { return texts_; }
    const s2d::Vector<s2d::Sprite*>& getLitStars() const { return litStars_; }
    bool hasClaimableEffect() const { return spinningStar_ != nullptr; }

    std::string getTypeName() const override { return "AchievementItem"; }

private:
    void showTexts();
    void addClaimableEffect();
    void removeClaimableEffect();

    AchievementScrollList kindRow_;
    AchievementData levelRow_;
    s2d::Sprite* frame_ = nullptr;
    std::array<s2d::Label*, 3> texts_{};
    s2d::Button* button_ = nullptr;
    s2d::Label* progressLabel_ = nullptr;
    s2d::Label* rewardLabel_ = nullptr;
    s2d::Vector<s2d::Sprite*> litStars_;
    s2d::Node* sparkle_ = nullptr;  // the particle's batch node, when the particle loaded
    s2d::Sprite* spinningStar_ = nullptr;
};
