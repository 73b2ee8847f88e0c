// Child processes and scratch folders that cannot outlive a test.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tecladix::test {

using Strings = std::vector<std::string>;

// Throws, naming what it waited for, if the condition takes absurdly long to come true.
void wait_until(const std::string& what, const std::function<bool()>& condition);

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& text);
Strings lines_of(const std::string& text);

class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] Strings names() const; // sorted

private:
    std::filesystem::path path_;
};

class Process {
public:
    // `environment` holds "NAME=value" to set and "NAME" to unset.
    explicit Process(const Strings& command, const Strings& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }
    bool running();
    // The exit status, or 128 and the number of the signal that ended it.
    int wait();

    [[nodiscard]] std::string output() const { return read_file(streams_.path() / "out"); }
    [[nodiscard]] std::string errors() const { return read_file(streams_.path() / "err"); }

private:
    Folder streams_;
    pid_t pid_;
    std::optional<int> status_;
};

// Runs a command to its end and returns its output. Throws if it fails.
std::string run(const Strings& command);

} // namespace tecladix::test
