// Starting the probe program: posix_spawn rather than fork, since the caller's process runs
// threads (a forked copy of it could hang on a lock another thread held), and no shell, so the
// file name reaches the probe as it is.

#include "k40occ/K40OCCRead.h"

#include "k40occ/K40OCCFrame.h"

#include <TopoDS_Shape.hxx>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <string>

extern char** environ;

namespace k40occ {

namespace {

long NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// Waits until the child ends or the time is up; true when it ended (and status is set).
bool WaitFor(pid_t pid, int timeLimitMs, int* status)
{
    const long deadline = NowMs() + timeLimitMs;
#ifdef SYS_pidfd_open
    // A process descriptor turns readable when the child ends: one poll instead of a busy wait.
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
        for (;;) {
            const long left = deadline - NowMs();
            pollfd p{fd, POLLIN, 0};
            const int ready = left > 0 ? poll(&p, 1, static_cast<int>(left)) : 0;
            if (ready < 0 && errno == EINTR)
                continue;
            break;
        }
        close(fd);
    }
#endif
    for (int pause = 1;; pause = pause < 50 ? pause * 2 : 50) {
        const pid_t done = waitpid(pid, status, WNOHANG);
        if (done == pid)
            return true;
        if (done < 0 && errno != EINTR) {
            // Reaped elsewhere: nothing left to wait for, and nothing learnt, so not read.
            *status = 1 << 8;
            return true;
        }
        if (done < 0)
            continue;
        if (NowMs() >= deadline)
            return false;
        usleep(static_cast<useconds_t>(pause) * 1000);
    }
}

} // namespace

ProbeOutcome RunProbe(const std::string& probe, const char* kind, const char* file,
                      int timeLimitMs, const char* shapeFile)
{
    if (access(probe.c_str(), X_OK) != 0)
        return ProbeOutcome::Missing;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The kernel's readers write their messages to the standard output.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The caller may block or ignore signals; the probe starts with the defaults.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string kindArg(kind), fileArg(file), shapeArg(shapeFile ? shapeFile : "");
    char* argv[] = {const_cast<char*>(probe.c_str()), kindArg.data(), fileArg.data(),
                    shapeFile ? shapeArg.data() : nullptr, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return ProbeOutcome::Missing;

    int status = 0;
    if (!WaitFor(pid, timeLimitMs, &status)) {
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return ProbeOutcome::TimedOut;
    }
    if (WIFSIGNALED(status))
        return ProbeOutcome::Crashed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return ProbeOutcome::Read;
    return ProbeOutcome::Failed;
}

std::string ProbePath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ProbePath), &info) == 0 || info.dli_fname == nullptr)
        return ProbeName;
    std::string path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ProbeName;
}

namespace {

void RaiseUnlessRead(ProbeOutcome outcome, const char* failure)
{
    switch (outcome) {
    case ProbeOutcome::Read:
        return;
    case ProbeOutcome::Missing:
        RaiseFailure((std::string(failure) + ": " + ProbeName + " not found").c_str());
    default:
        RaiseFailure(failure);
    }
}

// A folder that only this user may enter (mkdtemp makes it with mode 0700), below TMPDIR or
// /tmp; removed with the one file in it when the scope ends.
class PrivateFolder {
public:
    PrivateFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        m_path = std::string(tmp && *tmp ? tmp : "/tmp") + "/k40occ-XXXXXX";
        if (mkdtemp(m_path.data()) == nullptr)
            m_path.clear();
    }
    ~PrivateFolder()
    {
        if (m_path.empty())
            return;
        unlink(File().c_str());
        rmdir(m_path.c_str());
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    bool Made() const { return !m_path.empty(); }
    std::string File() const { return m_path + "/shape.brep"; }

private:
    std::string m_path;
};

} // namespace

void ProbeOrRaise(const std::string& probe, const char* kind, const char* file,
                  const char* failure)
{
    RaiseUnlessRead(RunProbe(probe, kind, file, ProbeTimeLimitMs), failure);
}

TopoDS_Shape ReadInProbe(const std::string& probe, const char* kind, const char* file,
                         const char* failure)
{
    PrivateFolder folder;
    if (!folder.Made())
        RaiseFailure(failure);
    const std::string shapeFile = folder.File();
    RaiseUnlessRead(RunProbe(probe, kind, file, ProbeTimeLimitMs, shapeFile.c_str()), failure);
    return ReadBrepShape(shapeFile.c_str(), failure);
}

} // namespace k40occ
