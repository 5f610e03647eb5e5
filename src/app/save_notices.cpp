/*
 * Queues the kinds of save trouble and shows the oldest in a dialog over the scene. Add logs every
 * notice at once, while Show opens a dialog when none is up. A kind leaves the queue when its
 * dialog is dismissed, which lets the next Show open the following one.
 */
#include "app/save_notices.h"

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "presentation/kit/kit.h"
#include "presentation/layers.h"

namespace hm {
namespace {

constexpr char kDismissAction[] = "CloseSaveNotice";

struct Wording {
    const char* textKey;
    const char* logLine;
};

/// Indexed by SaveNotice::Kind.
constexpr Wording kWordings[] = {
    {"SaveRestored", "loaded the last good save; the damaged one was kept as"},
    {"SaveUnreadable", "found no good save; what was damaged was kept as"},
    {"SaveFailed", "cannot save"},
};

// The kind's number is the row, so a new kind needs its row at the same place.
const Wording& WordingOf(SaveNotice::Kind kind) {
    return kWordings[static_cast<int>(kind)];
}

}  // namespace

void SaveNotices::Add(const SaveNotice& notice) {
    Log::Warning("{} {}", WordingOf(notice.kind).logLine, notice.detail);
    // Repeats in a row are merged: failed, failed, restored, failed leaves failed, restored,
    // failed. A save that keeps failing thus asks for one dialog.
    if (unread_.empty() || unread_.back() != notice.kind) unread_.push_back(notice.kind);
}

void SaveNotices::Show(Scene& scene) {
    if (unread_.empty() || canvas_) return;
    // Actions belong to the scene, so each new scene needs its own registration, made once.
    if (!scene.actions().Has(kDismissAction)) {
        scene.actions().Register(kDismissAction, [this] {
            // A dismissal with no dialog up must not take a notice that was never shown.
            if (!canvas_) return;
            canvas_->Destroy();
            unread_.pop_front();
        });
    }
    canvas_ = kit::Canvas(scene, "saveNotice").object();
    auto& dialog = kit::Dialog(*canvas_, "pnlSaveNotice", kit::Loc("SavedGame"),
                               kit::Loc(WordingOf(unread_.front()).textKey), {kit::Loc("Close"), kDismissAction});
    dialog.sortingOrder = layer::kFullScreen;
    dialog.ShowInFront();
}

}  // namespace hm
