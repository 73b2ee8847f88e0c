#include "support/safe_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace tecladix {
namespace {

FileFailure failure_at(const std::string& path)
{
    const char* reason = std::strerror(errno);
    return {path, reason};
}

// What fopen would have given a new file; mkstemp keeps it to its owner.
mode_t ordinary_permissions()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool write_fully(int file, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return fsync(file) == 0;
}

std::optional<FileFailure> fill_and_close(int file, std::string_view text, const std::string& path)
{
    // Some file systems have no permissions to set, and that is no reason to fail.
    fchmod(file, ordinary_permissions());

    // A limit on file sizes is then an error like any other, and not the end of the program.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    std::optional<FileFailure> failure;
    if (!write_fully(file, text))
        failure = failure_at(path);
    std::signal(SIGXFSZ, old_handler);

    if (close(file) != 0 && !failure)
        failure = failure_at(path);
    return failure;
}

std::optional<FileFailure> move_into_place(const std::string& draft, const std::string& path,
                                           const std::string& backup_path)
{
    const bool backed_up = std::rename(path.c_str(), backup_path.c_str()) == 0;
    if (!backed_up && errno != ENOENT)
        return failure_at(backup_path);
    if (std::rename(draft.c_str(), path.c_str()) == 0)
        return std::nullopt;

    FileFailure failure = failure_at(path);
    if (backed_up)
        std::rename(backup_path.c_str(), path.c_str());
    return failure;
}

} // namespace

std::optional<FileFailure> replace_file(const std::string& path, const std::string& backup_path,
                                        std::string_view text)
{
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0)
        return failure_at(path);

    std::optional<FileFailure> failure = fill_and_close(file, text, path);
    if (!failure)
        failure = move_into_place(draft, path, backup_path);
    if (failure)
        unlink(draft.c_str());
    return failure;
}

} // namespace tecladix
