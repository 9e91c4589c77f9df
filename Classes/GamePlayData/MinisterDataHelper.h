#pragma once

// The minister, court and drum rules. Stand-in until those rules are built: it holds the drum
// durability loaded from the archive, kept within 0 and the drums' maximum.
class MinisterDataHelper {
public:
    static MinisterDataHelper* getInstance();

    float getDrumsLifeValue() const { return drumsLife_; }
    void setDrumsLifeValue(float value);

private:
    MinisterDataHelper();
    float drumsLife_ = 0.0f;
};
