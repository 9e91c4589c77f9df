/*
 * Checks at compile time how listener interfaces may be destroyed, sorting them into two groups by
 * their destructor. The first group must refuse deletion through the interface, the second must
 * allow it through a virtual destructor. A change to a destructor in one of these headers
 * therefore stops this test from building instead of failing when run.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "Common/AliveSoldierCountsProtocol.h"
#include "Common/AssetsBattleOccupyProtocol.h"
#include "Common/AssetsBattlePrepareAttackProtocol.h"
#include "Common/AssetsBattleResultProtocol.h"
#include "Common/BattleResultProtocol.h"
#include "Common/FightingStageBackProtocol.h"
#include "Common/FightingStageProtocol.h"
#include "Common/ForcesWarCooldownProtocol.h"
#include "Common/GameDefUpgProtocol.h"
#include "Common/MyGeneralItemProtocol.h"
#include "Common/NormalCityPanelProtocol.h"
#include "Common/SquadFormationProtocol.h"
#include "Common/SquadRestrainProtocol.h"
#include "Common/UnlockStateProtocol.h"

namespace {

// An interface without a virtual destructor keeps it protected: deleting a listener through it
// does not compile.
template <class Interface>
constexpr bool neverDeletedThroughInterface() {
    // A protected destructor makes is_destructible false from outside the class. The abstract
    // check also makes sure that the type still has a pure virtual method.
    return !std::has_virtual_destructor_v<Interface> && !std::is_destructible_v<Interface> && std::is_abstract_v<Interface>;
}

template <class Interface>
constexpr bool deletableThroughInterface() {
    // With a virtual destructor, deleting through the interface runs the destructor of the
    // implementing class as well.
    return std::has_virtual_destructor_v<Interface> && std::is_abstract_v<Interface>;
}

TEST(BattleInterfacesTest, InterfacesWithoutAVirtualDestructorCannotBeDeletedThroughThem) {
    static_assert(neverDeletedThroughInterface<BattleResultProtocol>());
    static_assert(neverDeletedThroughInterface<FightingStageBackProtocol>());
    static_assert(neverDeletedThroughInterface<NormalCityPanelProtocol>());
    static_assert(neverDeletedThroughInterface<GameDefUpgProtocol>());
    static_assert(deletableThroughInterface<AssetsBattlePrepareAttackProtocol>());
    static_assert(deletableThroughInterface<AssetsBattleResultProtocol>());
    static_assert(deletableThroughInterface<AliveSoldierCountsProtocol>());
    static_assert(deletableThroughInterface<MyGeneralItemProtocol>());
    static_assert(deletableThroughInterface<SquadFormationProtocol>());
    static_assert(deletableThroughInterface<SquadRestrainProtocol>());
    static_assert(deletableThroughInterface<ForcesWarCooldownProtocol>());
    static_assert(deletableThroughInterface<UnlockStateProtocol>());
    static_assert(deletableThroughInterface<AssetsBattleOccupyProtocol>());
    static_assert(deletableThroughInterface<FightingStageProtocol>());
    // The assertions above are settled by the compiler, so nothing is left to check at run time.
    SUCCEED();
}

}  // namespace
