/*
 * Resolves asset paths against a list of root folders. Reading goes through the same lookup as
 * locating, so an earlier folder's file hides one of the same path in a later folder.
 */
#include "platform/content/asset_files.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/content/content_error.h"

namespace hm {

namespace fs = std::filesystem;

std::string AssetFiles::Locate(std::string_view path) const {
    for (const std::string& folder : folders_) {
        const fs::path file = fs::path(folder) / path;
        if (std::error_code error; fs::is_regular_file(file, error)) return file.string();
    }
    return {};
}

std::string AssetFiles::Read(std::string_view path) const {
    const std::ifstream file(Locate(path), std::ios::binary);
    // A path found in no folder fails here as well, because there is then nothing to open.
    if (!file) throw ContentError(fmt::format("{}: the file is missing or cannot be read", path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> AssetFiles::List(std::string_view folder, std::string_view extension) const {
    // The set sorts the paths and merges those that several roots share.
    std::set<std::string> paths;
    for (const std::string& root : folders_) {
        std::error_code absent;
        // With the error code, a root that lacks this folder yields an empty range instead of
        // throwing.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(extension)) {
                paths.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace hm
