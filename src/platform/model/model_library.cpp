/*
 * Reads the model scripts at construction and builds each model on first request. Define sorts the
 * lines into an index of definitions and one palette that all files share. Find then hands the two
 * to the builder and keeps the outcome, good or bad, for later calls.
 */
#include "platform/model/model_library.h"

#include "platform/core/log.h"
#include "platform/model/model_builder.h"

namespace hm {

struct ModelLibrary::Contents {
    // Declared first, so it is destroyed after the index and the palette that were filled from its
    // lines.
    ScriptFiles files;
    ScriptIndex definitions;
    modelling::Palette palette;
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> built;

    void Define(const ScriptLine& line) {
        if (line.keyword == "model" || line.keyword == "piece") return definitions.Add(line);
        if (line.keyword != "palette") line.Fail(line.keyword, "expected \"model\", \"piece\" or \"palette\"");
        for (const auto [name, colour] : line.options) {
            // The first colour of a name stays; a second one is a fault, even from another file.
            if (!palette.emplace(name, colour).second) line.Fail(name, "is already in the palette");
        }
    }
};

ModelLibrary::ModelLibrary(AssetFiles& assets) : contents_(std::make_unique<Contents>()) {
    contents_->files.Load(assets, "models", ".model", [this](const ScriptLine& line) { contents_->Define(line); });
}

ModelLibrary::~ModelLibrary() = default;

bool ModelLibrary::Has(std::string_view id) const {
    return contents_->definitions.Find(id) != nullptr;
}

std::shared_ptr<const Model> ModelLibrary::Find(std::string_view id) {
    if (const auto known = contents_->built.find(id); known != contents_->built.end()) return known->second;
    // The empty entry is made before the build, so after a failure it stays null and later calls
    // neither try again nor log again. Map entries do not move, which keeps the reference good
    // during the build.
    std::shared_ptr<const Model>& model = contents_->built[std::string(id)];
    if (const ScriptLine* definition = contents_->definitions.Find(id)) {
        LogContentError([&] {
            model =
                std::make_shared<Model>(modelling::BuildModel(*definition, contents_->definitions, contents_->palette));
        });
    } else {
        Log::Error("There is no model \"{}\"", id);
    }
    return model;
}

std::vector<std::string> ModelLibrary::Ids() const {
    std::vector<std::string> ids = contents_->definitions.Ids();
    // Pieces are left out only here: Has and Find accept them.
    std::erase_if(ids, [this](const std::string& id) { return contents_->definitions.Find(id)->keyword == "piece"; });
    return ids;
}

std::string_view ModelLibrary::FileOf(std::string_view id) const {
    const ScriptLine* definition = contents_->definitions.Find(id);
    return definition ? definition->file : std::string_view();
}

}  // namespace hm
