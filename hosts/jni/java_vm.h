#pragma once
// The Java VM the library was loaded into, and a JNI environment for the calling thread.

#include <jni.h>

#include <string>
#include <string_view>

namespace jni_host {

// Kept from the moment the VM loads the library; none in a process without a VM.
JavaVM* javaVm();
void setJavaVm(JavaVM* vm);

// The environment of the calling thread for the length of one call. A thread the VM does not know
// is attached for the call and detached after it (a native thread that dies attached brings the
// VM down); when even that fails, the environment is none and the failure is logged.
class ThreadEnv {
public:
    explicit ThreadEnv(std::string_view purpose);
    ~ThreadEnv();
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    JNIEnv* get() const { return env_; }
    explicit operator bool() const { return env_ != nullptr; }

private:
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// Clears a pending exception; true if there was one. Every lookup and call goes through this, so no
// exception ever reaches the next JNI call or the app.
bool clearException(JNIEnv* env);

// The same fault repeats on every call of a frame; one line each is enough to find it.
void logOnce(const std::string& line);

// A local reference frame for one call: everything made inside is released when it ends, so a
// loop of calls never fills the VM's local reference table.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    explicit operator bool() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

}  // namespace jni_host
