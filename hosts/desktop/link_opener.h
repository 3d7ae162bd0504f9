#pragma once
// Opens an address in the desktop's browser the way a phone's host hands a link to the system:
// through an opener program (xdg-open), started without a shell, the address one argument of it.
// The launch runs on its own; poll() reports the addresses whose opener gave up (no browser), so
// the host can show them instead.

#include <string>
#include <sys/types.h>
#include <vector>

class LinkOpener {
public:
    explicit LinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    void setProgram(std::string program) { program_ = std::move(program); }

    // The opener can be started: a program of that name on PATH (or that path, when it has a "/").
    bool available() const;
    // Starts the opener on the address; false when it cannot be started.
    bool open(const std::string& address);
    // The addresses of launches that have ended without opening anything, once each.
    std::vector<std::string> poll();

private:
    struct Launch {
        pid_t pid;
        std::string address;
    };
    std::string program_;
    std::vector<Launch> running_;
};

// True for an address the game may hand to a browser: http or https, nothing else (a link from a
// downloaded catalogue must not name a local file or another program's scheme).
bool isWebAddress(const std::string& address);
