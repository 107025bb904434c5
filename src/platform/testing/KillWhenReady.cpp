/*
 * Forks a child to run the body, waits on a pipe for its one-byte signal, then kills and reaps it.
 */
#include "platform/testing/KillWhenReady.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace engine::testing {

KilledChild KillWhenReady(const std::function<void(const std::function<void()>& ready)>& body,
                          std::chrono::milliseconds grace) {
    KilledChild result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return result;
    const pid_t child = fork();
    if (child < 0) return result;
    if (child == 0) {
        close(pipeFds[0]);
        bool told = false;
        const std::function<void()> ready = [&] {
            if (told) return;
            told = write(pipeFds[1], "!", 1) == 1;
            close(pipeFds[1]);
        };
        try {
            body(ready);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    // Without this the parent's own write end would keep the pipe open, and read would block
    // forever on a child that ended without calling ready.
    close(pipeFds[1]);
    char byte;
    result.ready = read(pipeFds[0], &byte, 1) == 1;
    close(pipeFds[0]);
    if (result.ready) std::this_thread::sleep_for(grace);
    // A child that exited by itself before this reports a normal exit to waitpid, so killed stays
    // false.
    kill(child, SIGKILL);
    int status = 0;
    if (waitpid(child, &status, 0) == child) result.killed = WIFSIGNALED(status);
    return result;
}

} // namespace engine::testing
