#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "s2d/Node.h"
#include "s2d/Types.h"

namespace s2d {
class Image;
class Sprite;
}  // namespace s2d

// The land of every city on the world map, tinted in the colour of the force holding it. The
// territory picture paints each city's land in the city's own mask colour; the layer finds once
// which pixels belong to which city and, on every change of hands, rebuilds its texture from the
// untouched picture with each city's pixels in its holder's colour. Transparent pixels and
// colours of no city keep what the picture has.
class TerritoryMap : public s2d::Node {
public:
    static constexpr const char* kPictureFile = "statemap2.png";

    // Null (and a log line) when the picture is missing or cannot be decoded.
    static TerritoryMap* create();
    bool init() override;
    ~TerritoryMap() override;

    // City id -> holding TeamType, an entry for every city of the catalogue.
    void updateCitys(const std::map<int, int>& holders);
    // -1 for a colour that is no city's.
    int queryCityID(s2d::Color3B colour) const;
    s2d::Color4B getColorForRole(int team) const;

    s2d::Sprite* getColourSprite() const { return colourSprite_; }
    // Byte offsets (of the red byte) of each city's pixels in the picture's RGBA rows.
    const std::map<int, std::vector<unsigned int>>& getPixelTable() const { return pixels_; }
    std::string getTypeName() const override { return "TerritoryMap"; }

private:
    bool initLayout();
    void indexPixels();

    s2d::Sprite* colourSprite_ = nullptr;
    s2d::Image* source_ = nullptr;
    std::map<int, std::vector<unsigned int>> pixels_;
    // Cities of a table without land in the picture, each logged once.
    std::set<int> landlessLogged_;
};
