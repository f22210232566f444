#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::platform {

bool FileExists(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the whole file, readable by its owner only. Whenever the process or the machine stops, the old or the new
/// content is there. A failure leaves the old content, gives its `errno` in `error`, and is logged once until the file
/// is written again.
bool ReplaceFile(const std::string& path, std::string_view bytes, int* error = nullptr);
/// The same, and the content that it replaces stays as `PreviousOf(path)`: a second name of the old file, not a copy.
/// When the disk is too full for the new content, the copy before is given up for it.
bool ReplaceFileKeepingPrevious(const std::string& path, std::string_view bytes, int* error = nullptr);
std::string PreviousOf(const std::string& path);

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
