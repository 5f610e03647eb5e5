/*
 * Lists both asset folders once, on construction, into a map from clip ids to playable files, and
 * answers lookups from that map.
 */
#include "platform/audio/clip_library.h"

#include "platform/content/asset_files.h"
#include "platform/core/log.h"

namespace hm {

namespace {

struct ClipFolder {
    std::string_view name;
    std::string_view sourceExtension;
    bool isMusic;
};

constexpr ClipFolder kFolders[] = {{"sounds", ".sound", false}, {"music", ".abc", true}};
constexpr std::string_view kRenderedExtension = ".ogg";

}  // namespace

ClipLibrary::ClipLibrary(AssetFiles& assets) {
    for (const ClipFolder& folder : kFolders) {
        for (const std::string_view extension : {folder.sourceExtension, kRenderedExtension}) {
            for (std::string path : assets.List(folder.name, extension)) {
                path.resize(path.size() - extension.size());
                // Both "sounds/ui/click.sound" and "sounds/ui/click.ogg" give the id "ui/click"
                // and the path "sounds/ui/click.ogg", so a second find rewrites the same entry.
                // Music is listed last and wins an id that both folders use.
                clips_[path.substr(folder.name.size() + 1)] = {path + std::string(kRenderedExtension), folder.isMusic};
            }
        }
    }
}

const ClipInfo* ClipLibrary::Find(std::string_view id) const {
    if (const auto found = clips_.find(id); found != clips_.end()) return &found->second;
    Log::Error("unknown sound '{}'", id);
    return nullptr;
}

}  // namespace hm
