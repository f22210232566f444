#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::platform {

bool FileExists(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the whole file, readable by its owner only. Whenever the process or the machine stops, the old or the new
/// content is there. A failure is logged and leaves the old content.
bool ReplaceFile(const std::string& path, std::string_view bytes);

/// Renames a file that cannot be used to "<path>.damaged", "<path>.damaged2" ..., never over an earlier one.
bool SetFileAside(const std::string& path);

/// With its parents; true when it exists afterwards.
bool MakeFolder(const std::string& path);
/// The names of the files directly in the folder, sorted; none for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder);

/// A fresh folder, removed with all that it holds when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace ruvo::platform
