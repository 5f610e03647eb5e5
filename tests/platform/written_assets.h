#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/engine_fixture.h"

namespace hm {

/// An engine whose only assets are those that the test writes, and which collects the errors that are logged.
class WrittenAssets : private TemporaryFolder, public EngineFixture {
protected:
    WrittenAssets() : EngineFixture(path()) {}

    void Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = std::filesystem::path(path()) / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::vector<std::string> errors;

private:
    Log::Capture capture_{[this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    }};
};

}  // namespace hm
