#pragma once
#include "Common/GameTypes.h"

// Recruiting a general for his price from the general list: the price is paid in the general's
// currency at the moment of the tap, then the general is marked recruited and levelled with the
// stage number given. A short balance opens the currency's shortage popup (29 coins, 15
// diamonds) and changes nothing. The caller opens the general-bought popup.
class GeneralPurchase {
public:
    static bool buy(GENERAL_TYPES general, int stage);
};
