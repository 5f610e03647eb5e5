#pragma once

#include "platform/scene/object.h"

/// Small components that keep an object turning or drifting.
namespace hm {

/// Lifts a picked-up courage point's marker out of sight, also while the game is paused, and removes it.
class CouragePointMover : public Component {
public:
    float hareketHizi = 1;

private:
    void Start() override { object().Destroy(3); }
    void Update() override { object().localPosition.y += 10 * hareketHizi * time().realDelta; }
};

/// Spins its object briskly about the vertical.
class Rotate : public Component {
    void Update() override { object().localRotation = AngleAxis(100 * time().delta, kUp) * object().localRotation; }
};

/// Turns loot slowly, so that it catches the eye.
class LootRotater : public Component {
public:
    float donmeHizi = 1;
    /// Degrees a second about each axis.
    Vec3 artisVektoru{0, 15, 0};

private:
    void Update() override {
        object().localRotation = Euler(artisVektoru * (donmeHizi * time().delta)) * object().localRotation;
    }
};

/// Moves its object at a steady velocity.
class Movement : public Component {
public:
    explicit Movement(Vec3 velocity) : movementVector(velocity) {}

private:
    void Update() override { object().localPosition += movementVector * time().delta; }

    Vec3 movementVector;
};

}  // namespace hm
