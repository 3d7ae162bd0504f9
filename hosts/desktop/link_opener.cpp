/*
 * Starts an opener program as a child process and collects its exit status later. open() forks and
 * records the child with its address; poll() has to be called now and then afterwards, since it
 * alone reaps the ended children and takes them off the list.
 */
#include "hosts/desktop/link_opener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

bool LinkOpener::available() const {
    if (program_.empty()) return false;
    if (program_.find('/') != std::string::npos) return access(program_.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program_).c_str(), X_OK) == 0) return true;
    return false;
}

bool LinkOpener::open(const std::string& address) {
    if (!available()) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        char* const argv[] = {const_cast<char*>(program_.c_str()), const_cast<char*>(address.c_str()), nullptr};
        execvp(program_.c_str(), argv);
        // Reached only when execvp fails. _exit skips the exit handlers and buffers copied from
        // the parent, and 127 reaches poll() as a failed launch.
        _exit(127);
    }
    running_.push_back({pid, address});
    return true;
}

std::vector<std::string> LinkOpener::poll() {
    std::vector<std::string> failed;
    for (auto it = running_.begin(); it != running_.end();) {
        int status = 0;
        // WNOHANG gives 0 for a child still running, so polling does not wait.
        pid_t done = waitpid(it->pid, &status, WNOHANG);
        if (done == 0) {
            ++it;
            continue;
        }
        // Reaped (or lost): an opener that ended badly found nothing to open the address with.
        if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed.push_back(it->address);
        it = running_.erase(it);
    }
    return failed;
}

bool isWebAddress(const std::string& address) {
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}
