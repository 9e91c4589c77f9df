/*
 * Plays a conversation as a chain of speech boxes. Either kind of source fills pending_, and
 * addNewMsgBox slides the shown boxes down, waits for that slide and lets showNextMsgBox bring in
 * the next line. That box calls back through onEndMsgBox when it has been read, which starts the
 * next round or tells the delegate that the conversation is over.
 */
#include "Common/MsgBoxSprite.h"

#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Log.h"

using namespace s2d;

MsgBoxSprite* MsgBoxSprite::create(const Size& size, int dialogueIndex, MsgBoxSpriteProtocol* delegate) {
    return s2d::create<MsgBoxSprite>(size, dialogueIndex, delegate);
}

MsgBoxSprite* MsgBoxSprite::create(const Size& size, const std::vector<StorylineConversationData>& lines,
                                   MsgBoxSpriteProtocol* delegate) {
    return s2d::create<MsgBoxSprite>(size, lines, delegate);
}

bool MsgBoxSprite::initView(const Size& size, MsgBoxSpriteProtocol* delegate) {
    if (!Sprite::init()) return false;
    delegate_ = delegate;
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool MsgBoxSprite::init(const Size& size, int dialogueIndex, MsgBoxSpriteProtocol* delegate) {
    if (!initView(size, delegate)) return false;
    initSprite(dialogueIndex);
    return true;
}

bool MsgBoxSprite::init(const Size& size, const std::vector<StorylineConversationData>& lines,
                        MsgBoxSpriteProtocol* delegate) {
    if (!initView(size, delegate)) return false;
    initSprite(lines);
    return true;
}

void MsgBoxSprite::initSprite(int dialogueIndex) {
    GamePlayData* catalogue = GamePlayData::getInstance();
    // An unknown dialogue plays as an empty one, which ends at once.
    if (dialogueIndex >= 0 && dialogueIndex < catalogue->getMsgBoxDataCount()) {
        // The view works on its own copy, since lines are erased from pending_ as they are shown.
        pending_ = catalogue->getMsgBoxDatas(dialogueIndex);
    } else {
        logWarning("MsgBoxSprite: no dialogue %d", dialogueIndex);
        pending_.clear();
    }
    addNewMsgBox();
}

std::vector<MsgBoxData> MsgBoxSprite::convertStoryLines(const std::vector<StorylineConversationData>& lines) {
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    std::vector<MsgBoxData> out;
    for (const StorylineConversationData& line : lines) {
        MsgBoxData data;
        data.speaker = line.name;
        data.text = line.content;
        data.emphasis = line.keyEvent;
        // The player's generals are searched first and the first one with exactly this name
        // decides, so a name found on both sides gets the player's portrait.
        for (const MyGeneralOverviewData& general : generals->getAllMyGeneralOverviewData()) {
            if (general.name == line.name) {
                data.portrait = general.portrait;
                break;
            }
        }
        // The enemy list is also searched when the player's general was found but has an empty
        // portrait.
        if (data.portrait.empty()) {
            for (const EnemyGeneralOverviewData& general : generals->getAllEnemyGeneralOverviewData()) {
                if (general.name == line.name) {
                    data.portrait = general.portrait;
                    break;
                }
            }
        }
        // The lines kept stay in their story order.
        if (!data.portrait.empty()) out.push_back(data);
    }
    return out;
}

void MsgBoxSprite::initSprite(const std::vector<StorylineConversationData>& lines) {
    pending_ = convertStoryLines(lines);
    if (pending_.empty()) logWarning("MsgBoxSprite: no story line has a speaker with a portrait");
    addNewMsgBox();
}

void MsgBoxSprite::addNewMsgBox() {
    for (MsgBox* box : shown_) {
        // A box 200 high at scale 1 moves down by 220, which leaves a gap of a tenth of its
        // height. Boxes are not taken out of shown_, so each new line moves all the earlier ones.
        const float step = -kColumnStep * box->getContentSize().height * box->getScale();
        box->runAction(MoveBy::create(kSlideDuration, Vec2(0.0f, step)));
    }
    // The wait also applies to the first line and to an empty conversation, so the delegate is
    // told from an action and not while the view is still being created.
    runAction(Sequence::create(DelayTime::create(kSlideDuration), CallFunc::create([this] { showNextMsgBox(); })));
}

void MsgBoxSprite::showNextMsgBox() {
    // A line whose box cannot be built is dropped and the next is tried at once. The side does not
    // change for it, so the boxes that do appear still alternate.
    while (!pending_.empty()) {
        const MsgBoxData line = pending_.front();
        pending_.erase(pending_.begin());
        MsgBox* box = MsgBox::create(line, this, rightSide_);
        if (!box) {
            logWarning("MsgBoxSprite: no speech box for a line of %s", line.speaker.c_str());
            continue;
        }
        addChild(box);
        shown_.pushBack(box);
        const Size view = getContentSize();
        const float halfWidth = box->getContentSize().width / 2 * box->getScale();
        // The box starts just outside the view: with a view 640 wide and a box 600 wide at scale
        // 1, its centre is at -300 on the left or 940 on the right.
        box->setPosition(rightSide_ ? view.width + halfWidth : -halfWidth, view.height / 2);
        rightSide_ = !rightSide_;
        box->runAction(MoveTo::create(kSlideDuration, Vec2(view.width / 2, view.height / 2)));
        return;
    }
    // Nothing to show (the reason was logged when the lines were read): the conversation is over.
    if (delegate_) delegate_->onEndMsgBoxSprite(this);
}

void MsgBoxSprite::onEndMsgBox(MsgBox*) {
    // With lines left, the end is reported later, either here or by showNextMsgBox if none of them
    // gives a box.
    if (!pending_.empty()) {
        addNewMsgBox();
        return;
    }
    if (delegate_) delegate_->onEndMsgBoxSprite(this);
    log("over, over");
}
