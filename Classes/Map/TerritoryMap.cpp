#include "Map/TerritoryMap.h"

#include "GamePlayData/GamePlayData.h"
#include "s2d/FileUtils.h"
#include "s2d/Image.h"
#include "s2d/Log.h"
#include "s2d/Sprite.h"
#include "s2d/Texture2D.h"

namespace {
constexpr int kBytesPerPixel = 4;
}  // namespace

TerritoryMap* TerritoryMap::create() { return s2d::create<TerritoryMap>(); }

bool TerritoryMap::init() {
    if (!s2d::Node::init()) return false;
    return initLayout();
}

TerritoryMap::~TerritoryMap() {
    if (source_ != nullptr) source_->release();
}

bool TerritoryMap::initLayout() {
    const std::string path = s2d::FileUtils::getInstance()->fullPathForFilename(kPictureFile);
    auto* image = new s2d::Image();
    if (path.empty() || !image->initWithImageFile(path) || !image->hasPixels()) {
        s2d::logWarning("TerritoryMap: the territory picture %s is missing or cannot be decoded", kPictureFile);
        image->release();
        return false;
    }
    source_ = image;
    indexPixels();

    auto* texture = new s2d::Texture2D();
    texture->initWithData(source_->getData(), source_->getDataLen(), s2d::Texture2D::PixelFormat::RGBA8888,
                          source_->getWidth(), source_->getHeight(),
                          s2d::Size(static_cast<float>(source_->getWidth()), static_cast<float>(source_->getHeight())));
    colourSprite_ = s2d::Sprite::createWithTexture(texture);
    texture->release();
    colourSprite_->setAnchorPoint(s2d::Vec2::ZERO);
    colourSprite_->setPosition(0, 0);
    addChild(colourSprite_);
    setContentSize(texture->getContentSize());
    setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    return true;
}

// Rows are walked from the last stored (the bottom of the picture) up; neighbouring pixels
// mostly share a colour, so the last answer is kept.
void TerritoryMap::indexPixels() {
    const int width = source_->getWidth();
    const int height = source_->getHeight();
    const unsigned char* bytes = source_->getData();
    long long lastKey = -1;
    int lastCity = -1;
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const unsigned int offset = static_cast<unsigned int>(((height - i - 1) * width + j) * kBytesPerPixel);
            if (bytes[offset + 3] == 0) continue;
            const long long key = (static_cast<long long>(bytes[offset]) << 16) | (bytes[offset + 1] << 8) | bytes[offset + 2];
            if (key != lastKey) {
                lastKey = key;
                lastCity = queryCityID(s2d::Color3B(bytes[offset], bytes[offset + 1], bytes[offset + 2]));
            }
            if (lastCity >= 0) pixels_[lastCity].push_back(offset);
        }
    }
}

int TerritoryMap::queryCityID(s2d::Color3B colour) const { return GamePlayData::getInstance()->getCityIDByRGB(colour); }

s2d::Color4B TerritoryMap::getColorForRole(int team) const { return GamePlayData::getInstance()->getColorForTeam(team); }

void TerritoryMap::updateCitys(const std::map<int, int>& holders) {
    if (source_ == nullptr) return;
    const size_t cityCount = GamePlayData::getInstance()->getAllCityInfos().size();
    if (holders.size() != cityCount) {
        s2d::logWarning("TerritoryMap: 城池数不正确 (%zu holders for %zu cities)", holders.size(), cityCount);
    }
    // Every recolouring starts again from the untouched picture.
    std::vector<unsigned char> copy = source_->pixels();
    for (const auto& [city, team] : holders) {
        const auto land = pixels_.find(city);
        if (land == pixels_.end()) {
            if (landlessLogged_.insert(city).second) s2d::logWarning("TerritoryMap: city %d has no land in the picture", city);
            continue;
        }
        const s2d::Color4B colour = getColorForRole(team);
        for (const unsigned int offset : land->second) {
            copy[offset] = colour.r;
            copy[offset + 1] = colour.g;
            copy[offset + 2] = colour.b;
            copy[offset + 3] = colour.a;
        }
    }
    auto* texture = new s2d::Texture2D();
    texture->initWithData(copy.data(), copy.size(), s2d::Texture2D::PixelFormat::RGBA8888, source_->getWidth(),
                          source_->getHeight(),
                          s2d::Size(static_cast<float>(source_->getWidth()), static_cast<float>(source_->getHeight())));
    colourSprite_->setTexture(texture);
    texture->release();
}
