#pragma once
#include <cstddef>
#include <cstdint>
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
// which pixels belong to which city (one byte a pixel) and, on every change of hands, paints each
// city's pixels in its holder's colour straight into its texture, which holds the layer's only
// full copy of the picture. Transparent pixels and colours of no city keep what the picture has,
// and so does the land of a city no table has named yet.
class TerritoryMap : public s2d::Node {
public:
    static constexpr const char* kPictureFile = "statemap2.png";
    // One byte a pixel names its city: cities past this many have no land on the layer.
    static constexpr size_t kMostCities = 255;

    // Null (and a log line) when the picture is missing or cannot be decoded.
    static TerritoryMap* create();
    bool init() override;

    // City id -> holding TeamType, an entry for every city of the catalogue.
    void updateCitys(const std::map<int, int>& holders);
    // -1 for a colour that is no city's.
    int queryCityID(s2d::Color3B colour) const;
    s2d::Color4B getColorForRole(int team) const;

    s2d::Sprite* getColourSprite() const { return colourSprite_; }
    // Byte offsets (of the red byte) of the city's pixels in the picture's RGBA rows, in row
    // order; empty for a city without land.
    std::vector<unsigned int> pixelsOf(int city) const;
    // How many cities have land in the picture.
    size_t landCount() const { return cities_.size(); }
    std::string getTypeName() const override { return "TerritoryMap"; }

private:
    bool initLayout();
    void indexPixels(const s2d::Image& picture);

    s2d::Sprite* colourSprite_ = nullptr;
    // For each pixel the city it belongs to: 0 none, else 1 + the city's place in cities_.
    std::vector<uint8_t> cityOfPixel_;
    std::vector<int> cities_;
    std::map<int, uint8_t> markOfCity_;
    // Cities of a table without land in the picture, each logged once.
    std::set<int> landlessLogged_;
};
