/*
 * Builds a details popup from one minister record at the moment it opens. init keeps the index,
 * and initAdditionLayer turns it into a record and lays out the panel from top to bottom. The
 * record's id then picks one of two layouts: the ruler gets a taller panel with three skill cards,
 * any other id a shorter one with a single MinisterAddtionItem. The lower parts are placed from
 * panel_ and biographyPanel_, so those two must be sized and positioned first. Nothing here
 * refreshes the labels later.
 */
#include "MainScreen/MinisterAdditionLayer.h"

#include <algorithm>
#include <array>

#include "Common/LoadingScene.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "MainScreen/MinisterAddtionItem.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/Scale9Sprite.h"

namespace {
// The row order must follow the icon numbers in createItem: row 0 appears beside
// ui_zhu_jineng1.png. The second text promises ten minutes of yield, which MinisterUpgItem pays
// out through kInstantMinutes, so the two have to change together.
const std::array<SodrunSkill, MinisterAdditionLayer::kRulerSkillCount> kRulerSkills = {{
    {"吾皇万岁", "一段时间内磕头产量10倍!"},
    {"预知未来", "获得挂机10分钟的产量!"},
    {"众卿助我", "每次磕头获得挂机1分钟的产量!"},
}};

// By minister id; at most three lines of 26 characters each.
const std::array<const char*, 28> kBiographies = {{
    "蜀汉开国之君，以仁德服人。\n三顾茅庐，终成三分天下之业。",
    "字公嗣，蜀汉后主，\n在位四十一年。",
    "字幼常，才器过人，好论军计。\n街亭一败，终为军法所诛。",
    "字公祐，随先主周旋四方，\n常为使者，以辞令见称。",
    "字元俭，以果烈称，\n历仕蜀汉数十年。",
    "字子均，出身行伍，\n守汉中，拒魏军于兴势。",
    "字安国，关羽之子，\n少有令问，官至侍中。",
    "字不详，张飞之子，\n勇武有父风，早卒。",
    "南中女将，孟获之妻，\n善使飞刀。",
    "南中豪帅，七擒七纵，\n终心服于蜀汉。",
    "字伯苗，东汉名将邓禹之后，三国时蜀汉重臣。",
    "字正方，与诸葛亮同受遗诏，\n辅佐后主。",
    "字孝直，善奇谋，\n定军山之战画策破敌。",
    "孙权之妹，才捷刚猛，\n有诸兄之风。",
    "诸葛亮之妻，貌不出众，\n而才思过人。",
    "字元直，先主之谋士，\n荐诸葛亮于先主。",
    "字伯约，诸葛亮之传人，\n九伐中原，志复汉室。",
    "字文长，善养士卒，勇猛过人，\n镇守汉中十余年。",
    "字汉升，年老而志不衰，\n定军山斩夏侯渊。",
    "字孟起，西凉锦马超，\n威震羌胡。",
    "字子龙，一身是胆，\n长坂坡单骑救主。",
    "字益德，万人之敌，\n据水断桥，喝退曹军。",
    "字云长，义薄云天，\n威震华夏。",
    "字孔明，卧龙先生，\n鞠躬尽瘁，死而后已。",
    "字文伟，继蒋琬主政，\n识悟过人。",
    "字休昭，为侍中，\n正色匡主，宦官畏之。",
    "蜀汉侍中，\n以忠良之名见称于出师表。",
    "蜀汉将军，性行淑均，\n晓畅军事。",
}};

constexpr const char* kPanelPicture = "ui_xiangqing_bj.png";
const s2d::Rect kPanelInsets(140, 135, 310, 45);
constexpr float kPanelWidth = 606;
constexpr float kMinisterPanelHeight = 458;
constexpr float kRulerPanelHeight = 698;
// A share of the window height, unlike the panel heights above, which are in the panel's own
// units.
constexpr float kMinisterPanelY = 0.4f;
constexpr const char* kBiographyPicture = "ui_xiangqing_sm.png";
const s2d::Rect kBiographyInsets(30, 20, 490, 70);
constexpr float kBiographyHeight = 100;
constexpr float kBiographyInset = 140;
constexpr const char* kHeaderPicture = "ui_xiangqing_jn.png";
constexpr const char* kCardPicture = "ui_xiangqing_xiaokuang.png";
const s2d::Rect kCardInsets(20, 20, 510, 66);
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
const s2d::Color3B kDarkColour(49, 37, 21);
const s2d::Color3B kValueColour(213, 56, 13);
const s2d::Color3B kBiographyColour(92, 81, 62);
constexpr float kNameSize = 25;
constexpr float kTextX = 132;
constexpr float kSmallScale = 0.8f;
constexpr float kSpecialCardHeight = 140;
constexpr float kRulerCardHeight = 110;
constexpr float kRulerCardGap = 5;
constexpr int kSecondsPerHour = 3600;
constexpr int kRulerId = 0;

// An index that is no row of the table gets an empty record under its own id: the popup shows
// blanks rather than another minister's details.
MinisterData ministerRecord(int index) {
    const GamePlayData* data = GamePlayData::getInstance();
    // The range is checked before the lookup, so getMinisterData is called here just for rows that
    // exist.
    if (index >= 0 && index < data->getMinisterDataCount()) return data->getMinisterData(index);
    s2d::logWarning("MinisterAdditionLayer: no minister %d", index);
    MinisterData blank;
    blank.ministerId = index;
    return blank;
}
}  // namespace

MinisterAdditionLayer* MinisterAdditionLayer::create(int index) { return s2d::create<MinisterAdditionLayer>(index); }

bool MinisterAdditionLayer::init(int index) {
    if (!s2d::Layer::init()) return false;
    index_ = index;
    initAdditionLayer();
    return true;
}

SodrunSkill MinisterAdditionLayer::getSodrunSkillDescibe(int skill) {
    // Any index outside 0 to 2 gives a record with both strings empty instead of reading past the
    // table.
    if (skill < 0 || skill >= kRulerSkillCount) return {};
    return kRulerSkills[skill];
}

std::string MinisterAdditionLayer::getMinisterBiography(int id) {
    // The table covers ids 0 to 27; -1 or 28 gives an empty text, which leaves the biography label
    // blank.
    if (id < 0 || id >= static_cast<int>(kBiographies.size())) return {};
    return kBiographies[id];
}

void MinisterAdditionLayer::initAdditionLayer() {
    const MinisterData minister = ministerRecord(index_);
    // The test uses the record's id, not index_. A blank record carries the requested index as its
    // id, so an index of -1 takes the minister layout with an empty biography.
    const bool ruler = minister.ministerId == kRulerId;
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    // The half-transparent black sheet goes to order -1, behind the panel that is added at the
    // default order.
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 150)), -1);

    panel_ = ScreenToolkit::nineSlice(kPanelPicture, kPanelInsets);
    panel_->setContentSize(s2d::Size(kPanelWidth, ruler ? kRulerPanelHeight : kMinisterPanelHeight));
    // The tall ruler panel is centred, the shorter one sits lower: in a window 960 high their y
    // values are 480 and 384.
    panel_->setPosition(window.width / 2, ruler ? window.height / 2 : window.height * kMinisterPanelY);
    // Scaling the panel scales all its children with it, so the positions below are written in
    // unscaled panel units, 606 wide.
    panel_->setScale(g_IMAGE_SCALE);
    addChild(panel_);
    const s2d::Size panel = panel_->getContentSize();

    auto* portrait = ScreenToolkit::frameSprite(minister.portrait);
    portrait->setPosition(73, panel.height - 67);
    panel_->addChild(portrait);
    auto* name = s2d::Label::createWithSystemFont(minister.name, "", kNameSize);
    name->setAnchorPoint(s2d::Vec2(0, 0.5f));
    name->setColor(kDarkColour);
    name->setPosition(kTextX, panel.height - 39);
    panel_->addChild(name);

    biographyPanel_ = ScreenToolkit::nineSlice(kBiographyPicture, kBiographyInsets);
    biographyPanel_->setAnchorPoint(s2d::Vec2(0.5f, 1));
    // Keeps the picture's own width and replaces just the height, so the width of the special card
    // below follows this picture too.
    biographyPanel_->setContentSize(s2d::Size(biographyPanel_->getOriginalSize().width, kBiographyHeight));
    // The anchor is the middle of the top edge. In a 458 high panel the box spans y 318 down to
    // 218, which leaves 48 units above the special card, whose top is at 30 + 140 = 170.
    biographyPanel_->setPosition(panel.width / 2, panel.height - kBiographyInset);
    panel_->addChild(biographyPanel_);

    int level = 0;
    BigInteger output;
    if (ruler) {
        level = AssetsCoin::getInstance()->getCurrentKowtowCoinLevel();
        output = AssetsCoin::getInstance()->getKowtowCoinNumber();
        // Must come after biographyPanel_ is placed, since the header and cards hang from its
        // position and height.
        initSodrunSkillInfo();
    } else {
        level = GameArchiveManager::getInstance()->getMinisterLevel(minister.ministerId);
        // A minister who is not yet summoned has level 0; the popup then shows the yield of level
        // 1, while the level label still reads 0.
        output = MinisterDataHelper::getInstance()->getMinisterYield(minister.ministerId, std::max(level, 1));
        specialCard_ = MinisterAddtionItem::create(
            s2d::Size(biographyPanel_->getContentSize().width, kSpecialCardHeight), minister);
        specialCard_->setAnchorPoint(s2d::Vec2(0.5f, 0));
        specialCard_->setPosition(panel.width / 2, 30);
        panel_->addChild(specialCard_);
    }

    auto* levelCaption = ScreenToolkit::bitmapLabel("Lv.", 1.0f, kDarkColour, s2d::Vec2(0, 0.5f));
    levelCaption->setPosition(kTextX, panel.height - 70);
    panel_->addChild(levelCaption);
    level_ = ScreenToolkit::bitmapLabel(std::to_string(level), 1.0f, kValueColour, s2d::Vec2(0, 0.5f));
    // The caption gets its position before this call because the value is placed relative to it;
    // the output pair below keeps the same order.
    ScreenToolkit::placeAfter(level_, levelCaption);
    panel_->addChild(level_);
    auto* outputCaption = ScreenToolkit::bitmapLabel("铜钱产出：", 1.0f, kDarkColour, s2d::Vec2(0, 0.5f));
    outputCaption->setPosition(kTextX, panel.height - 106);
    panel_->addChild(outputCaption);
    // For a minister the yield counts coins per second, so 5 becomes 18000 an hour before the unit
    // text is made. The product is taken in BigInteger, which keeps large yields out of the range
    // limits of int.
    output_ = ScreenToolkit::bitmapLabel(ConvertStringByUnit(output * BigInteger(kSecondsPerHour)) + "/小时", 1.0f,
                                         kValueColour, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(output_, outputCaption);
    panel_->addChild(output_);

    biography_ = ScreenToolkit::bitmapLabel(getMinisterBiography(minister.ministerId), kSmallScale, kBiographyColour,
                                            s2d::Vec2(0, 0.5f));
    // The label is anchored at its vertical middle, so at y 50 of the 100 high box texts of one,
    // two or three lines are all centred.
    biography_->setPosition(25, kBiographyHeight / 2);
    biographyPanel_->addChild(biography_);

    // The callback keeps a plain pointer to this layer; the button hangs in the layer's own panel,
    // and its handler passes the layer to popLayer.
    auto* close = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    close->setPosition(560, panel.height - 40);
    auto* menu = s2d::Menu::create({close});
    menu->setPosition(0, 0);
    panel_->addChild(menu);
}

void MinisterAdditionLayer::initSodrunSkillInfo() {
    const s2d::Size panel = panel_->getContentSize();
    auto* header = ScreenToolkit::frameSprite(kHeaderPicture);
    header->setAnchorPoint(s2d::Vec2(0.5f, 1));
    // The header's top edge lies 1.2 box heights below the top of the biography box. With the 698
    // high panel that is 558 - 120 = 438, 20 units under the box.
    header->setPosition(panel.width / 2,
                        biographyPanel_->getPositionY() - biographyPanel_->getContentSize().height * 1.2f);
    panel_->addChild(header);
    const float top = header->getPositionY() - header->getContentSize().height * 1.1f;
    for (int skill = 0; skill < kRulerSkillCount; ++skill) {
        s2d::Sprite* card = createItem(s2d::Size(panel.width * 0.9f, kRulerCardHeight), skill);
        const float height = card->getContentSize().height;
        // Cards are anchored at their centres and stacked downwards. With a height of 110 and a
        // gap of 5 the centres lie 55, 170 and 285 units below top.
        card->setPosition(panel.width * 0.5f, top - height / 2 - skill * (height + kRulerCardGap));
        panel_->addChild(card);
        ++skillCards_;
    }
}

// Builds one ruler skill card: an empty sprite that carries the size, with a stretched frame
// exactly over it. Because the two coincide, offsets computed from size are valid inside the
// frame, where the icon and both texts are placed.
s2d::Sprite* MinisterAdditionLayer::createItem(const s2d::Size& size, int skill) {
    auto* card = s2d::Sprite::create();
    card->setContentSize(size);
    card->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    auto* frame = ScreenToolkit::nineSlice(kCardPicture, kCardInsets);
    frame->setContentSize(size);
    frame->setPosition(size.width / 2, size.height / 2);
    card->addChild(frame);

    // Picture numbers start at 1 while skills start at 0, so skill 2 uses ui_zhu_jineng3.png.
    auto* icon = ScreenToolkit::frameSprite(TextFormatter::format("ui_zhu_jineng%d.png", skill + 1));
    const s2d::Size iconSize = icon->getContentSize();
    icon->setPosition(iconSize.width * 0.55f, size.height / 2);
    frame->addChild(icon);
    const SodrunSkill info = getSodrunSkillDescibe(skill);
    auto* name = ScreenToolkit::bitmapLabel(info.name, kSmallScale, kValueColour, s2d::Vec2(0, 0.5f));
    // Brings the top of the name level with the top of the icon. For an icon 80 high centred at 55
    // and a name 30 high, y is 55 + 40 - 15 * 0.8 = 83, and the scaled text reaches up to 95.
    name->setPosition(icon->getPositionX() + iconSize.width * 0.55f,
                      icon->getPositionY() + iconSize.height * 0.5f - name->getContentSize().height / 2 * kSmallScale);
    frame->addChild(name);
    auto* describe = ScreenToolkit::bitmapLabel(info.describe, kSmallScale, kDarkColour, s2d::Vec2(0, 1));
    describe->setPosition(name->getPositionX(), icon->getPositionY() - iconSize.height * 0.5f +
                                                    describe->getContentSize().height / 2 * kSmallScale);
    frame->addChild(describe);
    return card;
}

void MinisterAdditionLayer::toggleCloseButton(s2d::Ref*) { SceneManager::getInstance()->popLayer(this); }
