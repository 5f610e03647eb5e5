#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace hm {

/// Something about the save file that the player must be told.
struct SaveNotice {
    enum class Kind {
        RestoredBackup,  ///< The file was damaged; the last good copy was loaded.
        StartedAfresh,   ///< No readable copy was left.
        WriteFailed,     ///< Given once, and again only after a write has succeeded.
    };
    Kind kind;
    std::string detail;  ///< Where the damaged file was put, or what the system said.
};

struct SaveOptions {
    double delaySeconds = 1;  ///< How long changes gather before they are written.
    Durability durability = Durability::Synced;
};

/// Keeps Preferences on disk as `save.json`, with the copy before it as `save.backup.json`.
///
/// What is written is always a snapshot taken between two frames, so a payment and what it bought are never parted.
/// A thread of its own does the writing, so a slow disk never holds up a frame.
class SaveFile {
public:
    /// Creates `folder` if need be, claims it and loads it into `preferences`.
    /// Throws std::runtime_error when the folder cannot be used or another SaveFile, in any process, has it.
    SaveFile(const std::string& folder, Preferences& preferences, SaveOptions options = {});
    /// Writes what has changed.
    ~SaveFile();

    /// Call between frames. Starts a write after a flush, or when a change has waited long enough.
    void Update(double elapsedSeconds);
    /// Writes what has changed and waits for it. False when the write failed.
    bool SaveNow();
    /// The notices since the last call.
    std::vector<SaveNotice> TakeNotices();

private:
    void Load();
    bool HasUnsavedChanges();
    void SubmitSnapshot();
    void WriteSnapshots();

    const std::string path_;
    const std::string backupPath_;
    const SaveOptions options_;
    const FileDescriptor lock_;
    Preferences& preferences_;
    std::uint64_t submittedRevision_ = 0;
    std::uint64_t handledFlushes_ = 0;
    double waitedSeconds_ = 0;

    std::mutex mutex_;  ///< Guards the fields from here on, which the writer shares.
    std::condition_variable changed_;
    std::optional<Preferences> snapshot_;
    std::vector<SaveNotice> notices_;
    bool writing_ = false;
    bool failed_ = false;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace hm
