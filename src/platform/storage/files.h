#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

/// Whether a write waits until the disk really holds the data. Only throw-away folders do without.
enum class Durability { Synced, Cached };

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Replaces `path` so that a crash at any moment leaves a whole file, old or new. With a `backupPath`, the old file
/// moves there, and a crash may leave only that. The new file is the user's alone (0600), whatever stood at the
/// temporary name `path`.tmp before. Throws std::system_error and keeps the old file when writing fails.
void ReplaceFile(const std::string& path, std::string_view content, Durability durability,
                 const std::string& backupPath = {});

/// For a process about to end at once: waits until no file is being replaced and lets no replacement start after,
/// so that none is left half done. False when one was still under way at `until`. There is no undoing it.
bool StopReplacingFiles(std::chrono::steady_clock::time_point until);

/// Makes the folder and any of its parents that are missing, each readable by the user alone. Throws
/// std::system_error when something other than a folder stands in the way or the system refuses.
void MakePrivateFolder(const std::string& path);

/// An open file that is closed with its owner.
class FileDescriptor {
public:
    /// Takes the flags of open(2); a new file is private to the user. Throws std::system_error.
    FileDescriptor(const std::string& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace hm
