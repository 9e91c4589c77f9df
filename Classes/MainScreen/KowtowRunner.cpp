/*
 * Shows one hired runner on the tapping stage. init adds the first frame hidden; the figure then
 * appears at once if the archive already gives the runner a level, or later when the unlock
 * notification names its row. Both ways end in unlockRunner, which starts the endless loop once.
 */
#include "MainScreen/KowtowRunner.h"

#include <cstdio>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/KowtowMinister.h"
#include "MainScreen/RunnersUpgItem.h"
#include "s2d/ActionInterval.h"
#include "s2d/NotificationCenter.h"

namespace {

constexpr const char* kRunnerLoopKey = "ANI_kowtow_runners_ani";

}  // namespace

KowtowRunner* KowtowRunner::create(int index) { return s2d::create<KowtowRunner>(index); }

bool KowtowRunner::init(int index) {
    if (!s2d::Node::init()) return false;
    index_ = index;
    const RunnersData row = GamePlayData::getInstance()->getRunnersData(index);
    figure_ = KowtowMinister::addFigure(this, row.kowtowAni.prefix + "1.png");
    if (figure_ == nullptr) return false;
    // unlockRunner returns at once for a visible node, so the figure has to be hidden before the
    // level check below.
    setVisible(false);

    if (GameArchiveManager::getInstance()->getRunnersLevel(index) >= 1) unlockRunner();
    s2d::NotificationCenter::getInstance()->addObserver(this, &KowtowRunner::onReceivedRunnerUnlcoked,
                                                        "NC_RUNNERS_KOWTOW_UNLOCKED");
    return true;
}

KowtowRunner::~KowtowRunner() { s2d::NotificationCenter::getInstance()->removeAllObservers(this); }

void KowtowRunner::unlockRunner() {
    if (isVisible()) return;
    setVisible(true);
    char key[64];
    std::snprintf(key, sizeof key, "%s%d", kRunnerLoopKey, index_);
    s2d::Animate* animate = KowtowMinister::createFigureAnimate(key);
    // Without an animate the runner still stands there, showing its first frame.
    if (animate == nullptr) return;
    figure_->runAction(s2d::RepeatForever::create(s2d::Sequence::create(animate, s2d::DelayTime::create(kLoopPause))));
}

void KowtowRunner::onReceivedRunnerUnlcoked(s2d::Ref* row) {
    auto* item = dynamic_cast<RunnersUpgItem*>(row);
    if (item != nullptr && item->getRunnerID() == index_) unlockRunner();
}
