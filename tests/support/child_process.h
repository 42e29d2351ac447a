#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fw {

// One of the project's programs, running beside a test and no longer than it.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), std::filesystem::canonical("/proc/self/exe").replace_filename(program));
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        if (pipe(ends) != 0) std::abort();
        if ((pid_ = fork()) == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDERR_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(ends[1]);
        log_ = fdopen(ends[0], "r");
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() {
        Stop(SIGKILL);
        std::fclose(log_);
    }

    // Waits for the next line of its log; empty once it has ended.
    std::string NextLogLine() const {
        char line[1024] = "";
        return std::fgets(line, sizeof line, log_) ? line : "";
    }

    // Its exit code, or -1 when a signal ended it.
    int Wait() {
        if (pid_ > 0) waitpid(std::exchange(pid_, 0), &status_, 0);
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    int Stop(int signal) {
        if (pid_ > 0) kill(pid_, signal);
        return Wait();
    }

private:
    pid_t pid_ = 0;
    int status_ = 0;
    std::FILE* log_ = nullptr;
};

// The real server, on free ports of this machine.
struct ServerProcess : ChildProcess {
    explicit ServerProcess(const std::filesystem::path& folder, std::vector<std::string> limits = {})
        : ChildProcess("fifthwheel-server", WithLimits(folder, std::move(limits))) {}

    static std::vector<std::string> WithLimits(const std::filesystem::path& folder, std::vector<std::string> limits) {
        limits.insert(limits.begin(),
                      {"--host", "127.0.0.1", "--port", "0", "--cloud-port", "0", "--data-dir", folder});
        return limits;
    }

    std::string NextAddress() const {
        const std::string line = NextLogLine();
        const std::size_t start = line.rfind(' ') + 1;
        return line.substr(start, line.size() - start - 1);
    }

    const std::string rooms_address = NextAddress();
    const std::string cloud_url = NextAddress();
};

}  // namespace fw
