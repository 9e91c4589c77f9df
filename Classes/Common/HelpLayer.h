#pragma once
#include "s2d/Layer.h"

namespace s2d {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

// The help popup (11): the customer-service picture, or on the EGame store channel a rights
// notice text.
class HelpLayer : public s2d::Layer {
public:
    static HelpLayer* create();
    bool init() override;
    void onEnter() override;
    void toggleCloseButton(s2d::Ref* sender);

    s2d::Sprite* getServicePicture() const { return servicePicture_; }
    s2d::Label* getRightsNotice() const { return rightsNotice_; }
    std::string getTypeName() const override { return "HelpLayer"; }

private:
    void initLayout();

    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::Sprite* servicePicture_ = nullptr;
    s2d::Label* rightsNotice_ = nullptr;
};
