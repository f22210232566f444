#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace ruvo::platform {
namespace {

namespace fs = std::filesystem;

/// An open file, closed when this ends.
struct Descriptor {
    Descriptor(const std::string& path, int flags) : fd(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }

    const int fd;
};

bool WriteThrough(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.fd < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fdatasync(file.fd) == 0;
}

} // namespace

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.fd < 0) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = read(file.fd, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

/// A failure that goes on is logged once, not at every try, and not again for another file of the same folder.
void Report(const std::string& path, int error) {
    static std::mutex mutex;
    static std::map<std::string, int> failing; // by path
    const std::lock_guard lock(mutex);
    if (error == 0) {
        failing.erase(path);
        return;
    }
    const fs::path folder = fs::path(path).parent_path();
    const bool known = std::any_of(failing.begin(), failing.end(), [&](const auto& entry) {
        return entry.second == error && (entry.first == path || fs::path(entry.first).parent_path() == folder);
    });
    failing[path] = error;
    if (!known) Log::Error("Cannot write {}: {}", path, std::strerror(error));
}

std::string StaleOf(const std::string& path) { return PreviousOf(path) + ".old"; }

/// Frees the room of the copies kept before; whether there was one.
bool LetGoOfPrevious(const std::string& path) {
    const bool stale = unlink(StaleOf(path).c_str()) == 0;
    return unlink(PreviousOf(path).c_str()) == 0 || stale;
}

/// A second name for the file's content, which costs no copy. Without the file the one kept before stays.
void KeepPrevious(const std::string& path) {
    const std::string previous = PreviousOf(path), draft = previous + ".new", stale = StaleOf(path);
    unlink(draft.c_str());
    if (link(path.c_str(), draft.c_str()) != 0) return;
    // The copy before that is let go by a name of its own: giving its room back to the file system takes it a while,
    // which the save need not wait for.
    const bool aside = rename(previous.c_str(), stale.c_str()) == 0;
    rename(draft.c_str(), previous.c_str());
    if (aside) std::thread([stale] { unlink(stale.c_str()); }).detach();
}

bool Replace(const std::string& path, std::string_view bytes, bool keepPrevious, int* error) {
    // Two games on one folder take turns, so that neither renames the other's half-written draft.
    const Descriptor folder(fs::path(path).parent_path() / ".", O_RDONLY | O_DIRECTORY);
    flock(folder.fd, LOCK_EX);
    const std::string draft = path + ".new";
    bool written = WriteThrough(draft, bytes);
    int fault = written ? 0 : errno;
    // On a full disk the progress matters more than the copy before it.
    if (fault == ENOSPC && keepPrevious && LetGoOfPrevious(path)) {
        written = WriteThrough(draft, bytes);
        fault = written ? 0 : errno;
    }
    if (written && keepPrevious) KeepPrevious(path);
    if (written && rename(draft.c_str(), path.c_str()) != 0) {
        written = false;
        fault = errno;
    }
    if (!written) unlink(draft.c_str());
    Report(path, fault);
    if (error) *error = fault;
    return written;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, int* error) {
    return Replace(path, bytes, false, error);
}

bool ReplaceFileKeepingPrevious(const std::string& path, std::string_view bytes, int* error) {
    return Replace(path, bytes, true, error);
}

std::string PreviousOf(const std::string& path) { return path + ".previous"; }

bool SetFileAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; FileExists(aside); ++number) aside = Format("{}.damaged{}", path, number);
    if (rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("Cannot set {} aside: {}", path, std::strerror(errno));
        return false;
    }
    Log::Warn("{} cannot be read; it is kept as {}", path, aside);
    return true;
}

bool MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error, ignored;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    path_ = fs::temp_directory_path(error) / "ruvo-XXXXXX";
    if (error || !mkdtemp(path_.data())) throw FatalError("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace ruvo::platform
