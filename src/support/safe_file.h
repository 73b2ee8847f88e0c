// Replacing a file so that no failure can cost the old one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tecladix {

struct FileFailure {
    std::string path;
    std::string reason;
};

// Puts the text at `path` once it is complete on disk, and an old file at `backup_path`. After a
// failure the old file stands untouched under its own name, and nothing new is left behind.
[[nodiscard]] std::optional<FileFailure>
replace_file(const std::string& path, const std::string& backup_path, std::string_view text);

} // namespace tecladix
