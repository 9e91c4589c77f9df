#pragma once

// Where a floating reminder shows; 0 is the tapping stage, the only place sent.
enum POSITION_TYPES : int {
    ePosition_TappingStage = 0,
};

// The number of a floating reminder picture.
enum ReminderType : int {
    eReminder_MinisterUpgrade = 6,
    eReminder_StateTechnology = 9,
};

// Told to show a floating reminder.
class ReminderProtocol {
public:
    virtual ~ReminderProtocol() = default;
    virtual void onReminderResult(POSITION_TYPES position, ReminderType type) = 0;
};
