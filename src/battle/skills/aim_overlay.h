#pragma once

#include <optional>

#include "battle/skills/skill.h"
#include "platform/scene/object.h"

namespace hm {

class GameManager;

/// Covers the screen while a skill waits for its target, and takes the tap. Meanwhile a ring on the ground shows the
/// size of the blast, under the pointer.
class AimOverlay : public Component {
public:
    struct Kind {
        Skill skill;
        const char* name;
        const char* button;
        /// What the tap calls.
        const char* action;
        Color markerColor;
    };

    /// Builds a hidden overlay.
    static AimOverlay& Build(GameManager& gm, Object& parent, const Kind& kind);

    AimOverlay(GameManager& manager, const Kind& kind) : gm(manager), kind_(kind) {}

    Skill skill() const { return kind_.skill; }
    bool shown() const { return object().activeSelf(); }
    void SetShown(bool shown);

    /// Whether the latest touch began on this overlay, and only just now.
    bool WasTapped() const;
    /// What the pointer is on, or last was; nothing for the sky.
    std::optional<Vec3> AimedPoint() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::optional<Vec3> PointUnder(Vec2 pixel) const;
    void MoveMarker(Vec2 pixel);

    GameManager& gm;
    const Kind kind_;
    Object* button_ = nullptr;
    Handle<Object> marker_;
    Vec2 lastPointer_{};
};

}  // namespace hm
