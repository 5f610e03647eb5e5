#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <shared_mutex>
#include <sstream>
#include <system_error>

namespace hm {
namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;

/// Shared by the replacements under way, and taken whole by a process that is about to end at once.
std::shared_timed_mutex& Replacements() {
    static std::shared_timed_mutex replacements;
    return replacements;
}

[[noreturn]] void ThrowLastError(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

void WriteNewFile(const std::string& path, std::string_view content, Durability durability) {
    // Whatever stands at that name, a file with a looser mode, a link to elsewhere or an empty folder, goes first:
    // the new file is made afresh and is the user's alone, whatever the umask.
    if (std::remove(path.c_str()) != 0 && errno != ENOENT) ThrowLastError(path);
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (fchmod(file.get(), kPrivateFile) != 0) ThrowLastError(path);
    while (!content.empty()) {
        const ssize_t written = write(file.get(), content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            ThrowLastError(path);
        }
    }
    if (durability == Durability::Synced && fsync(file.get()) != 0) ThrowLastError(path);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void ReplaceFile(const std::string& path, std::string_view content, Durability durability,
                 const std::string& backupPath) {
    const std::shared_lock running(Replacements());
    const std::string temporary = path + ".tmp";
    try {
        WriteNewFile(temporary, content, durability);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    if (!backupPath.empty() && std::rename(path.c_str(), backupPath.c_str()) != 0 && errno != ENOENT) {
        ThrowLastError(backupPath);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) ThrowLastError(path);
    if (durability == Durability::Synced) {
        // Makes the renames last. Some file systems cannot sync a folder, which is no reason to report a failure.
        const FileDescriptor folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
        fsync(folder.get());
    }
}

bool StopReplacingFiles(std::chrono::steady_clock::time_point until) {
    return Replacements().try_lock_until(until);
}

void MakePrivateFolder(const std::string& path) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : std::filesystem::absolute(path).lexically_normal()) {
        if (part.empty()) continue;
        made /= part;
        if (mkdir(made.c_str(), kPrivateFolder) == 0) {
            if (chmod(made.c_str(), kPrivateFolder) != 0) ThrowLastError(made);  // The umask may have taken more.
            continue;
        }
        const int error = errno;
        if (error != EEXIST || !std::filesystem::is_directory(made)) {
            throw std::system_error(error, std::generic_category(), made);
        }
    }
}

FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : descriptor_(open(path.c_str(), flags | O_CLOEXEC, kPrivateFile)) {
    if (descriptor_ < 0) ThrowLastError(path);
}

FileDescriptor::~FileDescriptor() {
    close(descriptor_);
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "hearthmark-XXXXXX") {
    if (!mkdtemp(path_.data())) ThrowLastError(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace hm
