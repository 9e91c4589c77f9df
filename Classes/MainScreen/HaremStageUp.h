#pragma once
#include <vector>

#include "Common/GameTypes.h"
#include "Common/HaremDataProtocol.h"
#include "s2d/EventListener.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

class MiniHarem;

// The upper harem stage: every owned lady as a small figure on the harem background. A tap on a
// figure selects her for the lower stage; every 10 s one figure not selected says a line.
class HaremStageUp : public s2d::Node, public HaremDataProtocol {
public:
    static HaremStageUp* createWithContentWidth(float width);
    ~HaremStageUp() override;
    bool init(float width);
    void onEnter() override;

    // Selects the first figure when none is selected.
    void onUpdateStage();
    void onToggleHaremBtn(MiniHarem* figure);
    void updateHaremDialog(float dt);
    void onHaremDataUpdate() override {}
    void onHaremHave(HaremType lady, bool owned) override;

    const std::vector<MiniHarem*>& getFigures() const { return figures_; }
    MiniHarem* getSelected() const { return selected_; }
    s2d::Sprite* getBackground() const { return background_; }
    std::string getTypeName() const override { return "HaremStageUp"; }

private:
    bool onTouchMiniHarem(s2d::Touch* touch);
    void addFigure(HaremType lady);

    s2d::Sprite* background_ = nullptr;
    std::vector<MiniHarem*> figures_;  // owned by the background
    MiniHarem* selected_ = nullptr;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
