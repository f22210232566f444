#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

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

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    // Two games on one folder take turns, so that neither renames the other's half-written draft.
    const Descriptor folder(fs::path(path).parent_path() / ".", O_RDONLY | O_DIRECTORY);
    flock(folder.fd, LOCK_EX);
    const std::string draft = path + ".new";
    if (WriteThrough(draft, bytes) && rename(draft.c_str(), path.c_str()) == 0) return true;
    Log::Error("Cannot write {}: {}", path, std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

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
