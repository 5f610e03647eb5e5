#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class AssetFiles;
struct Model;

/// Every model below assets/models (see docs/assets.md). The files are read at once, which is quick; a model is
/// built when it is first asked for, so a game without a renderer never pays for scenery.
class ModelLibrary {
public:
    explicit ModelLibrary(AssetFiles& assets);
    ~ModelLibrary();

    bool Has(std::string_view id) const;
    /// Null for an unknown id or a faulty model; the error is logged the first time.
    std::shared_ptr<const Model> Find(std::string_view id);
    /// In alphabetical order, without the pieces, which need another model to complete them.
    std::vector<std::string> Ids() const;
    /// The path of the file that defines the model; empty for an unknown id.
    std::string_view FileOf(std::string_view id) const;

private:
    struct Contents;
    std::unique_ptr<Contents> contents_;
};

}  // namespace hm
