#pragma once

// Told each time the player has rated the game in the store. Never deleted through this interface.
class RatingManagerProtocol {
public:
    virtual void onRatingSuccess() = 0;

protected:
    ~RatingManagerProtocol() = default;
};
