#pragma once

// Told of every change of the court level.
class CourtLevelProtocol {
public:
    virtual ~CourtLevelProtocol() = default;
    virtual void onCourtLevelChanged(int level) = 0;
};
