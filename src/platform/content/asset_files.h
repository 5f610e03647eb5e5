#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/type_map.h"

namespace hm {

/// The game's read-only files, named by paths such as "icons/gold.svg", and the libraries loaded from them.
class AssetFiles {
public:
    /// The folders are searched in order.
    explicit AssetFiles(std::vector<std::string> folders) : folders_(std::move(folders)) {}

    /// Where the file lies on the disk; empty when there is none.
    std::string Locate(std::string_view path) const;
    /// Throws `ContentError` when the file cannot be read.
    std::string Read(std::string_view path) const;
    /// The sorted paths of the files at any depth below `folder` that end in `extension`.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// The one instance of a library of content, made as `Library(AssetFiles&)` when first asked for.
    template <class Library>
    Library& Get() {
        if (Library* library = libraries_.Find<Library>()) return *library;
        return libraries_.Add(std::make_unique<Library>(*this));
    }

private:
    std::vector<std::string> folders_;
    TypeMap libraries_;
};

}  // namespace hm
