#pragma once
#include "s2d/Ref.h"
#include "s2d/Types.h"

namespace s2d {

// One finger on the screen, in world (window) coordinates with y up.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& location) : id_(id), location_(location), start_(location), previous_(location) {}

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 location_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace s2d
