/*
 * Claims a data folder, loads the preferences from it and writes them back as they change. The
 * constructor takes the lock before it loads, so two holders never load or rename the same files.
 * After that the calling thread alone reads the preferences and hands over copies through
 * snapshot_, which the writer thread puts on disk with the mutex released. A failed write leaves
 * failed_ set, so the next save tries again.
 */
#include "platform/storage/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/storage/save_format.h"

namespace hm {
namespace {

// Called from the initialiser list, so that the folder exists before the lock file in it is
// opened.
std::string LockPathIn(const std::string& folder) {
    try {
        MakePrivateFolder(folder);
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "Cannot create the data folder " + folder);
    }
    return folder + "/lock";
}

/// Renames a damaged file so that nothing ever overwrites it, and returns its new path.
std::string SetAside(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string target = path + ".damaged-" + std::to_string(number);
        // A rename would replace the target, so the first free number is taken: with damaged-1
        // present, damaged-2.
        if (std::filesystem::exists(target)) continue;
        std::filesystem::rename(path, target);
        return target;
    }
}

}  // namespace

SaveFile::SaveFile(const std::string& folder, Preferences& preferences, SaveOptions options)
    : path_(folder + "/save.json"),
      backupPath_(folder + "/save.backup.json"),
      options_(options),
      lock_(LockPathIn(folder), O_RDWR | O_CREAT),
      preferences_(preferences) {
    fchmod(lock_.get(), 0600);  // It holds nothing, but is kept as private as the rest of the folder.
    // The system releases the lock when the process ends, however it ends.
    if (flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("The game is already running with the data folder " + folder + ".");
    }
    Load();
    // Loading five keys leaves the revision at 5; taking that as submitted keeps loaded values
    // from counting as unsaved.
    submittedRevision_ = preferences_.revision();
    handledFlushes_ = preferences_.flushCount();
    writer_ = std::thread(&SaveFile::WriteSnapshots, this);
}

SaveFile::~SaveFile() {
    SaveNow();
    {
        const std::lock_guard guard(mutex_);
        // Set under the mutex, or the writer could miss it between testing its condition and going
        // to sleep.
        closing_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void SaveFile::Load() {
    std::optional<Preferences> loaded;
    std::string damaged;
    for (const std::string& path : {path_, backupPath_}) {
        if (!std::filesystem::exists(path)) continue;
        loaded = DecodeSave(ReadWholeFile(path).value_or(""));
        if (loaded) break;
        // Left in place, a damaged save.json would be moved over the good backup by the next
        // write.
        damaged += (damaged.empty() ? "" : "\n") + SetAside(path);
    }
    if (!damaged.empty()) {
        notices_.push_back({loaded ? SaveNotice::Kind::RestoredBackup : SaveNotice::Kind::StartedAfresh, damaged});
    }
    preferences_ = std::move(loaded).value_or(Preferences());
}

void SaveFile::Update(double elapsedSeconds) {
    const bool flushed = std::exchange(handledFlushes_, preferences_.flushCount()) != preferences_.flushCount();
    if (!HasUnsavedChanges()) return;
    // Later changes do not restart the count, so steady changes cannot put off a write for ever.
    waitedSeconds_ += elapsedSeconds;
    if (flushed || waitedSeconds_ >= options_.delaySeconds) SubmitSnapshot();
}

bool SaveFile::SaveNow() {
    const auto waitForWriter = [this] {
        std::unique_lock guard(mutex_);
        changed_.wait(guard, [this] { return !snapshot_ && !writing_; });
        return !failed_;
    };
    waitForWriter();  // A write under way may yet fail, and would then need another try.
    if (HasUnsavedChanges()) SubmitSnapshot();
    return waitForWriter();
}

std::vector<SaveNotice> SaveFile::TakeNotices() {
    const std::lock_guard guard(mutex_);
    return std::exchange(notices_, {});
}

bool SaveFile::HasUnsavedChanges() {
    const std::lock_guard guard(mutex_);
    return failed_ || preferences_.revision() != submittedRevision_;
}

void SaveFile::SubmitSnapshot() {
    submittedRevision_ = preferences_.revision();
    waitedSeconds_ = 0;
    {
        const std::lock_guard guard(mutex_);
        snapshot_ = preferences_;
    }
    changed_.notify_all();
}

void SaveFile::WriteSnapshots() {
    std::unique_lock guard(mutex_);
    while (true) {
        changed_.wait(guard, [this] { return snapshot_ || closing_; });
        // The snapshot is tested before closing_, so one still pending is written before the
        // thread ends.
        if (!snapshot_) return;
        const Preferences snapshot = *std::exchange(snapshot_, std::nullopt);
        // Set in the same locked stretch that empties snapshot_, so SaveNow never sees both clear
        // while a write is due.
        writing_ = true;
        guard.unlock();

        std::optional<std::string> failure;
        try {
            ReplaceFile(path_, EncodeSave(snapshot), options_.durability, backupPath_);
        } catch (const std::system_error& error) {
            failure = error.what();
        }

        guard.lock();
        // failed_ still tells how the write before went, so a run of failures gives one notice.
        if (failure && !failed_) notices_.push_back({SaveNotice::Kind::WriteFailed, *failure});
        failed_ = failure.has_value();
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace hm
