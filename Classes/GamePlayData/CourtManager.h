#pragma once

// The court rank. Stand-in until the court is built: it holds the court level and step loaded
// from the archive; the rank rules come with the court.
class CourtManager {
public:
    static CourtManager* getInstance();

    int getCurrentCourtLevel() const { return level_; }
    int getCurrentCourtStep() const { return step_; }

private:
    CourtManager();
    int level_ = 1;
    int step_ = 1;
};
