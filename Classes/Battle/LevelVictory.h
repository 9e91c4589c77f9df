#pragma once
#include "GamePlayData/BigInteger.h"

struct LevelInfo;

// A won level, stored as one step in one archive scope (see ArchiveTransaction):
// - the level passed: a normal level moves its city on (and the last one takes the city, with
//   its fragments, pills and war report); an elite level at the city's elite index moves it on;
// - the prizes: the line-up's experience; a normal level's prestige, on a first capture only and
//   not while the court withholds it; an elite level's coins and, once per city and mode, its
//   first-clear diamonds;
// - a full save, so the ledgers the prizes raise are stored with them (see LedgerTransaction).
// A kill at any write of it leaves either none of the step or all of it. The settlement shows
// what was granted; it grants nothing itself.
class LevelVictory {
public:
    enum class Prestige { NotGranted, Granted, CourtStepDue, CourtFull };
    struct Prizes {
        int levelId = 0;
        bool normal = true;
        BigInteger experience;  // for each general of the line-up
        BigInteger prestige;    // granted
        Prestige prestigeOutcome = Prestige::NotGranted;
    };

    // False, and nothing recorded, for a level the tables lack; false as well when the archive
    // refused the step: nothing of it is stored, the ledgers keep their balances and the
    // prizes shown are none.
    static bool record(int levelId, bool normal);
    // What the last recorded win granted; none before the first.
    static const Prizes& lastPrizes() { return last_; }

private:
    static Prizes grantPrizes(const LevelInfo& level, bool normal);
    static Prizes last_;
};
