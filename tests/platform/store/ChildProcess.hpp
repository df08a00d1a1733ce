#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace tavorin::tests {

// A device of a few hundred kilobytes in the folder's place, which fills up as a real one does.
inline bool mountSmallDevice(const std::filesystem::path& folder) {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
}

inline constexpr int CANNOT_SET_UP = 77;

// The exit code of body() run in a child process after setUp() changed what the child sees;
// 128 plus the signal's number when a signal ended it.
inline int inChild(const std::function<bool()>& setUp, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(setUp() ? body() : CANNOT_SET_UP);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tavorin::tests
