#pragma once
#include <string>

#include "Data/GameDataRecords.h"
#include "s2d/Node.h"

namespace s2d {
class Label;
class Sprite;
}  // namespace s2d

// One force in the forces list: its colour, its leader's portrait, its name, the cities it
// holds now ("已覆灭" for none) and the office title that many cities earn.
class ForcesItem : public s2d::Node {
public:
    static constexpr int kEmperorCities = 91;

    static ForcesItem* createWithContentWidth(int team, float width);
    using s2d::Node::init;
    bool init(int team, float width);

    void initLayout();
    static std::string getOfficeName(int cities);
    static std::string getTeamLeaderIcon(int team);

    int getTeam() const { return team_; }
    const TeamInfo& getTeamInfo() const { return info_; }
    s2d::Sprite* getColourPatch() const { return colourPatch_; }
    s2d::Sprite* getPortrait() const { return portrait_; }
    s2d::Label* getNameLabel() const { return name_; }
    s2d::Label* getCityCountLabel() const { return cityCount_; }
    s2d::Label* getOfficeLabel() const { return office_; }
    std::string getTypeName() const override { return "ForcesItem"; }

private:
    int team_ = 0;
    TeamInfo info_;
    s2d::Sprite* colourPatch_ = nullptr;
    s2d::Sprite* portrait_ = nullptr;
    s2d::Label* name_ = nullptr;
    s2d::Label* cityCount_ = nullptr;
    s2d::Label* office_ = nullptr;
};
