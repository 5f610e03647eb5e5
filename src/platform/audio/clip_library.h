#pragma once

#include <map>
#include <string>
#include <string_view>

namespace hm {

class AssetFiles;

struct ClipInfo {
    /// The rendered file among the assets.
    std::string path;
    bool isMusic = false;
};

/// The ids of all effects and tunes. A clip is known by its source or by its rendered file, so ids are checked
/// alike where nothing has been rendered and where only the rendered files are installed.
class ClipLibrary {
public:
    explicit ClipLibrary(AssetFiles& assets);

    /// Logs an error and returns null for an unknown id.
    const ClipInfo* Find(std::string_view id) const;
    const std::map<std::string, ClipInfo, std::less<>>& clips() const { return clips_; }

private:
    std::map<std::string, ClipInfo, std::less<>> clips_;
};

}  // namespace hm
