#pragma once
#include <string>

#include "GamePlayData/BigInteger.h"
#include "s2d/Event.h"
#include "s2d/Layer.h"
#include "s2d/Sprite.h"

class KowtowStage;

// The main screen, the only child of the main scene. Least form until the main screen is built:
// on its first entry it shows the bottom menu bar with its more tab (the settings popup), the top
// frame with the coin counter's window point (the target of every coin flight) and the tapping
// stage below the frame; it holds the battle host's least form, keeps the tap output the stage
// reports and sends the back key to the activity's exit dialog.
class MainGameLayer : public s2d::Layer {
public:
    static MainGameLayer* create();
    bool init() override;
    ~MainGameLayer() override;
    void onEnter() override;
    std::string getTypeName() const override { return "MainGameLayer"; }

    void onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event* event) override;
    void toggleMoreMenuItem(s2d::Ref* sender);
    // The coins tapped in the last second, from the tapping stage; 0 once tapping stopped.
    void updateTouchDps(const BigInteger& coinsPerSecond) { touchDps_ = coinsPerSecond; }
    BigInteger getTouchDps() const { return touchDps_; }

    bool isLayoutBuilt() const { return layoutBuilt_; }
    int getEntryCount() const { return entries_; }
    KowtowStage* getKowtowStage() const { return kowtowStage_; }

    // The coin counter's point on the top frame, in the frame's unscaled units.
    static constexpr float kCoinIconX = 36.0f;
    static constexpr float kCoinIconY = 80.0f;
    static constexpr int kTopFrameZOrder = 1;
    static constexpr int kStageZOrder = 3;

private:
    void initLayout();
    void initBottomMenu();
    void initTopFrameAndStage();

    bool layoutBuilt_ = false;
    int entries_ = 0;
    s2d::Sprite* topFrame_ = nullptr;
    KowtowStage* kowtowStage_ = nullptr;
    BigInteger touchDps_;
};
