#pragma once

// Told of every change of the court step.
class CourtStepProtocol {
public:
    virtual ~CourtStepProtocol() = default;
    virtual void onCourtStepChanged(int step) = 0;
};
