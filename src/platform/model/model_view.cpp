/*
 * Ties a model to an object in the scene: it fetches the model when needed, poses its bones and
 * finds its sockets in the world. While enabled, the view is listed in the scene's ModelViews.
 * BoneMatrices joins the pose sources with the turns from TurnBone, and the socket methods use its
 * result, so sockets follow the animation.
 */
#include "platform/model/model_view.h"

#include <algorithm>

#include "platform/content/asset_files.h"
#include "platform/core/log.h"
#include "platform/model/model.h"
#include "platform/model/model_library.h"
#include "platform/platform.h"

namespace hm {
namespace {

constexpr double kFlashSeconds = 0.16;

}  // namespace

ModelView::ModelView(std::string modelId, bool neverMoves) : isStatic(neverMoves), modelId_(std::move(modelId)) {}

ModelView::ModelView(std::shared_ptr<const Model> model, bool neverMoves)
    : isStatic(neverMoves), model_(std::move(model)) {}

void ModelView::Awake() {
    if (!model_) SetModel(modelId_);
}

void ModelView::OnEnable() {
    scene().System<ModelViews>().views_.push_back(this);
}

void ModelView::OnDisable() {
    std::erase(scene().System<ModelViews>().views_, this);
}

void ModelView::SetModel(std::string modelId) {
    modelId_ = std::move(modelId);
    model_ = nullptr;
    // Turns hold bone indices, which mean nothing in another model.
    turns_.clear();
    // Asking for an unknown model reports it, which must not wait until something is drawn.
    if (!platform().assets.Get<ModelLibrary>().Has(modelId_)) model();
}

const std::shared_ptr<const Model>& ModelView::model() const {
    if (!model_) model_ = platform().assets.Get<ModelLibrary>().Find(modelId_);
    return model_;
}

void ModelView::Flash(float strength) {
    // The strength sets the length as well: 1 fades to 0 in 0.16 seconds and reads 0.5 halfway,
    // while 2 takes 0.32 seconds. A new flash replaces the one under way.
    flashEnd_ = time().realNow + strength * kFlashSeconds;
}

float ModelView::flash() const {
    return static_cast<float>(std::max(0.0, (flashEnd_ - time().realNow) / kFlashSeconds));
}

std::span<const Mat4> ModelView::BoneMatrices() const {
    // An empty result stands for the rest pose. Otherwise the span points into a buffer that the
    // next call overwrites.
    if ((poseSources_.empty() && turns_.empty()) || !model()) return {};
    BonePose storage[kMaxBones];
    // The array is large enough because the builder refuses more than kMaxBones bones.
    const std::span pose(storage, model_->bones.size());
    for (const auto& source : poseSources_) {
        if (source) source->WritePose(*model_, pose);
    }
    // Added after the sources have written, so a turn comes on top of the animation.
    for (const BoneTurn& turn : turns_) pose[turn.bone].euler += turn.degrees;
    ComputeBoneMatrices(*model_, pose, boneMatrices_);
    return boneMatrices_;
}

void ModelView::TurnBone(std::string_view bone, Vec3 degrees) {
    if (!model()) return;
    const int index = model_->FindBone(bone);
    if (index < 0) return Log::Error("The model \"{}\" has no bone \"{}\"", modelId_, bone);
    // A bone has one turn at most: a new one replaces the old and does not add to it.
    std::erase_if(turns_, [&](const BoneTurn& turn) { return turn.bone == index; });
    turns_.push_back({index, degrees});
}

bool ModelView::HasSocket(std::string_view name) const {
    return model() && model_->FindSocket(name);
}

Vec3 ModelView::SocketPosition(std::string_view name) const {
    if (HasSocket(name)) return SocketPositions(name).front();
    // Without a model there is no message here, since the failed lookup has been reported already.
    if (model_) Log::Error("The model \"{}\" has no socket \"{}\"", modelId_, name);
    return object().position();
}

std::vector<Vec3> ModelView::SocketPositions(std::string_view name) const {
    std::vector<Vec3> positions;
    if (!model()) return positions;
    const std::span<const Mat4> bones = BoneMatrices();
    for (const Socket& socket : model_->sockets) {
        if (socket.name != name) continue;
        const Vec4 rest(socket.position, 1);
        // Sockets are stored in the model's space, like vertices, so the same bone matrices carry
        // them. The 1 in `rest` lets the matrix move the point as well as turn it.
        positions.push_back(object().TransformPoint(bones.empty() ? rest : bones[socket.bone] * rest));
    }
    return positions;
}

}  // namespace hm
