/*
 * Loads the territory picture, works out which city each pixel belongs to, and recolours the
 * cities' land in the texture. The mask colours are read once, in indexPixels, which stores a
 * one-byte mark per pixel. Painting overwrites those colours in the texture, so updateCitys and
 * pixelsOf rely on the marks alone. A mark is 1 plus the city's index in cities_, and 0 stands for
 * no land; markOfCity_ leads from a city id to its mark.
 */
#include "Map/TerritoryMap.h"

#include <algorithm>
#include <optional>

#include "GamePlayData/GamePlayData.h"
#include "s2d/FileUtils.h"
#include "s2d/Image.h"
#include "s2d/Log.h"
#include "s2d/Ref.h"
#include "s2d/Sprite.h"
#include "s2d/Texture2D.h"

namespace {
constexpr size_t kBytesPerPixel = 4;
}  // namespace

TerritoryMap* TerritoryMap::create() { return s2d::create<TerritoryMap>(); }

bool TerritoryMap::init() {
    if (!s2d::Node::init()) return false;
    return initLayout();
}

// The decoded picture is indexed, then handed to the texture whole: the layer never holds it
// twice.
bool TerritoryMap::initLayout() {
    const std::string path = s2d::FileUtils::getInstance()->fullPathForFilename(kPictureFile);
    s2d::RefPtr<s2d::Image> picture(new s2d::Image());
    picture->release();  // the RefPtr holds the only reference
    if (path.empty() || !picture->initWithImageFile(path) || !picture->hasPixels()) {
        s2d::logWarning("TerritoryMap: the territory picture %s is missing or cannot be decoded", kPictureFile);
        return false;
    }
    // Must come before takePixels below, which gives the picture's bytes away.
    indexPixels(*picture);

    const int width = picture->getWidth();
    const int height = picture->getHeight();
    auto* texture = new s2d::Texture2D();
    texture->initWithPixels(picture->takePixels(), width, height,
                            s2d::Size(static_cast<float>(width), static_cast<float>(height)));
    colourSprite_ = s2d::Sprite::createWithTexture(texture);
    // The sprite keeps the texture alive from here on, which is why its size can still be read
    // below.
    texture->release();
    // With its lower left corner at the origin, the sprite exactly covers the layer's content box.
    colourSprite_->setAnchorPoint(s2d::Vec2::ZERO);
    colourSprite_->setPosition(0, 0);
    addChild(colourSprite_);
    setContentSize(texture->getContentSize());
    setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    return true;
}

// Neighbouring pixels mostly share a colour, so the last answer is kept.
void TerritoryMap::indexPixels(const s2d::Image& picture) {
    const unsigned char* bytes = picture.getData();
    const size_t pixels = picture.getDataLen() / kBytesPerPixel;
    cityOfPixel_.assign(pixels, 0);
    // Real keys run from 0 to 0xFFFFFF, so -1 makes the first opaque pixel do a lookup.
    long long lastKey = -1;
    uint8_t lastMark = 0;
    for (size_t p = 0; p < pixels; ++p) {
        const unsigned char* rgba = bytes + p * kBytesPerPixel;
        if (rgba[3] == 0) continue;
        // Packs the colour into one number: (10, 20, 30) gives 655360 + 5120 + 30 = 660510.
        const long long key = (static_cast<long long>(rgba[0]) << 16) | (rgba[1] << 8) | rgba[2];
        if (key != lastKey) {
            lastKey = key;
            lastMark = 0;
            const int city = queryCityID(s2d::Color3B(rgba[0], rgba[1], rgba[2]));
            // A colour of no city gives -1, which is never stored in the map, so its pixels keep
            // mark 0.
            const auto known = markOfCity_.find(city);
            if (known != markOfCity_.end()) {
                lastMark = known->second;
            } else if (city >= 0 && cities_.size() < kMostCities) {
                cities_.push_back(city);
                // Taken after the push, so the first city gets mark 1. The limit of 255 cities
                // keeps the mark within a byte.
                lastMark = static_cast<uint8_t>(cities_.size());
                markOfCity_[city] = lastMark;
            } else if (city >= 0) {
                s2d::log("TerritoryMap: more than %zu cities; city %d gets no land", kMostCities, city);
                // Storing 0 makes later pixels of this city stop at the lookup above, so the
                // message appears once per city.
                markOfCity_[city] = 0;
            }
        }
        cityOfPixel_[p] = lastMark;
    }
}

std::vector<unsigned int> TerritoryMap::pixelsOf(int city) const {
    std::vector<unsigned int> offsets;
    const auto known = markOfCity_.find(city);
    if (known == markOfCity_.end() || known->second == 0) return offsets;
    for (size_t p = 0; p < cityOfPixel_.size(); ++p) {
        // Pixel 10 starts at byte 40.
        if (cityOfPixel_[p] == known->second) offsets.push_back(static_cast<unsigned int>(p * kBytesPerPixel));
    }
    return offsets;
}

int TerritoryMap::queryCityID(s2d::Color3B colour) const { return GamePlayData::getInstance()->getCityIDByRGB(colour); }

s2d::Color4B TerritoryMap::getColorForRole(int team) const { return GamePlayData::getInstance()->getColorForTeam(team); }

void TerritoryMap::updateCitys(const std::map<int, int>& holders) {
    if (colourSprite_ == nullptr) return;
    const size_t cityCount = GamePlayData::getInstance()->getAllCityInfos().size();
    // A wrong count is only logged; the cities that are in the table are still painted.
    if (holders.size() != cityCount) {
        s2d::logWarning("TerritoryMap: 城池数不正确 (%zu holders for %zu cities)", holders.size(), cityCount);
    }
    // The colour of each city's land; a city the table leaves out keeps what it shows.
    std::vector<std::optional<s2d::Color4B>> colours(cities_.size());
    for (const auto& [city, team] : holders) {
        const auto known = markOfCity_.find(city);
        if (known == markOfCity_.end() || known->second == 0) {
            if (landlessLogged_.insert(city).second) s2d::logWarning("TerritoryMap: city %d has no land in the picture", city);
            continue;
        }
        // Mark 1 belongs to index 0. Entries left empty are skipped when painting.
        colours[known->second - 1] = getColorForRole(team);
    }
    // The colours are a local captured by reference, so the edit has to finish before this method
    // returns.
    colourSprite_->getTexture()->editPixels([this, &colours](unsigned char* rgba, size_t length) {
        // The shorter of the two lengths keeps both the marks and the texture's bytes within
        // bounds.
        const size_t pixels = std::min(cityOfPixel_.size(), length / kBytesPerPixel);
        for (size_t p = 0; p < pixels; ++p) {
            const uint8_t mark = cityOfPixel_[p];
            if (mark == 0 || !colours[mark - 1]) continue;
            const s2d::Color4B& colour = *colours[mark - 1];
            unsigned char* pixel = rgba + p * kBytesPerPixel;
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
            // Alpha is replaced too, so the picture's own alpha is lost on painted land; later
            // repaints go by the marks and do not need it.
            pixel[3] = colour.a;
        }
    });
}
