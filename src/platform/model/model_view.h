#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace hm {

struct BonePose;
struct Model;

/// A component that moves the bones of a ModelView.
class PoseSource : public Component {
public:
    /// Writes the bones that it animates into `pose`, which has an entry for each bone of the model.
    virtual void WritePose(const Model& model, std::span<BonePose> pose) const = 0;
};

/// Shows a model at its object's place. It does no work by itself: the mesh is built and the pose is worked out
/// only when the renderer or the game asks for them.
class ModelView : public Component {
public:
    explicit ModelView(std::string modelId, bool neverMoves = false);
    /// For a mesh made in code, such as the terrain.
    explicit ModelView(std::shared_ptr<const Model> model, bool neverMoves = false);

    /// It neither moves nor animates, so the renderer may merge it with its neighbours and keep its shadow.
    bool isStatic = false;
    bool castsShadow = true;
    /// It is left out of the world, and seen only in the pictures that the interface takes of it.
    bool pictureOnly = false;
    /// Multiplies its colours.
    Vec3 tint{1};
    /// 1 is nearly black, as for a locked hero.
    float darkness = 0;
    float opacity = 1;

    /// Empty for a mesh made in code.
    const std::string& modelId() const { return modelId_; }
    void SetModel(std::string modelId);
    /// Null when the id is unknown.
    const std::shared_ptr<const Model>& model() const;

    /// Lights the model up for a moment, as when it is struck. A weaker flash is also shorter.
    void Flash(float strength = 1);
    /// How much of the flash is left, from 1 to 0.
    float flash() const;

    /// One matrix a bone for the present pose; empty at rest. Good until the next call.
    std::span<const Mat4> BoneMatrices() const;
    /// Turns a bone by these degrees on top of any animation, until it is turned again.
    void TurnBone(std::string_view bone, Vec3 degrees);

    bool HasSocket(std::string_view name) const;
    /// Where the socket is in the world now. An unknown name logs an error and gives the object's position.
    Vec3 SocketPosition(std::string_view name) const;
    /// The same for each socket of that name, in the order of the model's lines.
    std::vector<Vec3> SocketPositions(std::string_view name) const;

    /// Called by an Animator. Later sources win where two move the same bone.
    void AddPoseSource(const PoseSource& source) { poseSources_.emplace_back(source); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BoneTurn {
        int bone;
        Vec3 degrees;
    };

    std::string modelId_;
    mutable std::shared_ptr<const Model> model_;
    mutable std::vector<Mat4> boneMatrices_;
    std::vector<Handle<const PoseSource>> poseSources_;
    std::vector<BoneTurn> turns_;
    double flashEnd_ = 0;
};

/// The model views of a scene that are shown now, for the renderer.
class ModelViews : public SceneSystem {
public:
    explicit ModelViews(Scene&) {}

    const std::vector<ModelView*>& all() const { return views_; }

private:
    friend class ModelView;

    std::vector<ModelView*> views_;
};

}  // namespace hm
