/*
 * Runs commands as child processes whose output goes to files in a temporary folder, and supplies
 * the polling and file helpers that this needs. Constructing a Process forks; the child redirects
 * its streams, adjusts its environment and executes the command, while the parent returns at once.
 * The end is noticed only by polling: running() collects the status once and keeps it, and both
 * wait() and the destructor rely on that.
 */
#include "harness/process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tecladix::test {
namespace {

[[noreturn]] void become(Strings command, Strings environment, const std::filesystem::path& streams)
{
    // The kernel kills the child if its parent dies first, so that a crashed test leaves nothing
    // running. The setting stays in force across an ordinary exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // dup2 does not pass on the close-on-exec flag: the three standard streams survive the exec
    // and the descriptors they were copied from do not.
    dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    dup2(open((streams / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDOUT_FILENO);
    dup2(open((streams / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDERR_FILENO);
    // putenv keeps the pointer instead of copying the text. That works here because the strings
    // belong to this function, which never returns.
    for (std::string& setting : environment) {
        if (setting.find('=') == std::string::npos)
            unsetenv(setting.c_str());
        else
            putenv(setting.data());
    }
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // Reached only if the exec failed. _exit skips the exit handlers and stream buffers that the
    // fork copied from the parent.
    std::perror(arguments[0]);
    _exit(127);
}

} // namespace

void wait_until(const std::string& what, const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // A condition that already holds returns without sleeping. One that blocks is not interrupted,
    // since the deadline is looked at only between calls.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("gave up waiting until " + what);
        std::this_thread::sleep_for(100us);
    }
}

std::string read_file(const std::filesystem::path& path)
{
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, just as an empty one does.
    text << std::ifstream(path).rdbuf();
    return text.str();
}

void write_file(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path) << text;
}

Strings lines_of(const std::string& text)
{
    Strings lines;
    std::istringstream stream(text);
    // A closing line end adds no empty line: "a\nb\n" gives two lines, and so does "a\nb".
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

Folder::Folder()
{
    std::string name = std::filesystem::temp_directory_path() / "tecladix-XXXXXX";
    // mkdtemp replaces the X's in place, so name then holds the folder's real path.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    path_ = name;
}

Folder::~Folder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Strings Folder::names() const
{
    Strings names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// streams_ is declared before pid_, so the folder exists before the fork and both sides know its
// path.
Process::Process(const Strings& command, const Strings& environment) : pid_(fork())
{
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (pid_ == 0)
        become(command, environment, streams_.path());
}

Process::~Process()
{
    // Again and again: Xvfb can sleep through a signal that comes just as it begins to wait.
    while (running()) {
        // A stopped process would not act on SIGTERM until it is continued, hence the second
        // signal.
        kill(pid_, SIGTERM);
        kill(pid_, SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool Process::running()
{
    // Once the status is known waitpid is not called again, as the pid may by then belong to
    // another process. A child ended by SIGTERM, signal 15, gives 143.
    if (int status = 0; !status_ && waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !status_;
}

int Process::wait()
{
    wait_until("a process ends", [&] { return !running(); });
    return *status_;
}

std::string run(const Strings& command)
{
    Process process(command);
    if (process.wait() != 0)
        throw std::runtime_error(command.front() + " failed: " + process.errors());
    return process.output();
}

} // namespace tecladix::test
