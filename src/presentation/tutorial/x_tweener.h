#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace hm {

/// A key-framed curve: cubic between its keys, level before the first and after the last.
struct AnimationCurve {
    struct Keyframe {
        float time;
        float value;
        float inTangent = 0;
        float outTangent = 0;
    };

    std::vector<Keyframe> keys{{0, 0, 0, 1}, {1, 1, 1, 0}};

    float Evaluate(float time) const;
};

/// Animates one value of its object pass by pass, in real time. A derived class says which value.
class XTweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Style playStyle = Style::Once;
    AnimationCurve animationCurve;
    float duration = 1;
    float startDelay = 0;
    /// When false, the tween stands still while the game runs slower than normal.
    bool ignoreTimescale = true;
    bool resetAndPlayOnEnable = true;

    void Play();
    void PlayForward();
    void PlayReverse();
    /// Plays the other way from now on.
    void PlayBack();
    void Stop();
    /// Stops at that factor, without regard to the curve.
    void Sample(float factor);
    virtual void ResetAllComponentsToFirstValues() = 0;

protected:
    /// Takes the start and end values of a forward pass.
    virtual void SetValue() = 0;
    virtual void ChangeValue(float factor) = 0;
    /// These prepare a pass that starts from, or ends at, the current value.
    virtual void SetStartValue() = 0;
    virtual void SetEndValue() = 0;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void EndPass();

    /// Negative while the tween waits.
    float tweenTimer = 0;
    bool reverse = false;
    bool playing = true;
};

/// Tweens the colour of the widget on its object.
class XTweenColor : public XTweener {
public:
    Color from = kWhite;
    Color to = kWhite;
    bool includeChildren = false;

    void ResetAllComponentsToFirstValues() override;

private:
    void SetValue() override;
    void ChangeValue(float factor) override;
    void SetStartValue() override;
    void SetEndValue() override;
    void ObjectType();

    Color startColor = kWhite;
    Color endColor = kWhite;
    Color value = kWhite;
};

}  // namespace hm
