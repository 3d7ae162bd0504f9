#pragma once
// The host layer as the game sees it: static methods of the host's helper class, looked up by
// exact name and signature. A lookup can fail; then the call returns none and nothing happened.

#include <optional>
#include <string>
#include <string_view>

class Host {
public:
    virtual ~Host() = default;
    // Calls the method; arg is given for the "(Ljava/lang/String;)V" methods. Returns none when the
    // method cannot be found, the reply text for "()Ljava/lang/String;" methods, empty otherwise.
    virtual std::optional<std::string> call(std::string_view method, std::string_view signature,
                                            std::optional<std::string_view> arg = std::nullopt) = 0;

    // The host in use; none until one is installed (then every lookup fails).
    static Host* current();
    static void install(Host* host);  // not owned
};
