#pragma once
// The host layer of an Android app: static methods of the app's helper class, called through JNI.

#include <jni.h>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "game/platform/host.h"

namespace jni_host {

class JniHost : public Host {
public:
    // The helper class by its fully qualified name, with dots or slashes ("com.example.Helper").
    explicit JniHost(std::string_view helperClass);
    ~JniHost() override;

    // Only the shapes the game uses are called: no argument or one String, returning nothing or a
    // String. Any other signature is refused like a missing method.
    std::optional<std::string> call(std::string_view method, std::string_view signature,
                                    std::optional<std::string_view> arg = std::nullopt) override;

    // Another helper class from now on; the next call looks it up.
    void setHelperClass(std::string_view helperClass);
    std::string helperClass() const;

private:
    jclass findHelper(JNIEnv* env);  // a local reference, or none

    mutable std::mutex mutex_;
    std::string className_;          // with slashes, as FindClass wants it
    jclass class_ = nullptr;         // global reference once found
};

// The class loader of the thread that loaded the library. FindClass on a thread the app did not
// start only sees the system's classes; this loader also sees the app's.
void rememberClassLoader(JNIEnv* env);

// Start-up, on the game's main thread before the game's first host call: installs the host with
// the helper class built in (or the one given) and records this thread as the main thread.
JniHost& start(std::string_view helperClass = {});

}  // namespace jni_host
