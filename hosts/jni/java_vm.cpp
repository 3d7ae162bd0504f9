/*
 * Gives native threads a JNI environment and tidies up after JNI calls. setJavaVm() has to store
 * the VM before a ThreadEnv is made, which then takes the thread's own environment or attaches the
 * thread for as long as the object lives.
 */
#include "hosts/jni/java_vm.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace jni_host {
namespace {

std::atomic<JavaVM*> gVm{nullptr};
constexpr jint kJniVersion = JNI_VERSION_1_6;

}  // namespace

JavaVM* javaVm() { return gVm.load(); }
void setJavaVm(JavaVM* vm) { gVm.store(vm); }

ThreadEnv::ThreadEnv(std::string_view purpose) {
    JavaVM* vm = javaVm();
    if (!vm) {
        engine::logLine("jni: no Java VM, " + std::string(purpose) + " not done");
        return;
    }
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, kJniVersion);
    if (state == JNI_OK) {
        env_ = static_cast<JNIEnv*>(env);
        return;
    }
    if (state != JNI_EDETACHED) {
        engine::logLine("jni: no JNI environment, " + std::string(purpose) + " not done");
        return;
    }
    JavaVMAttachArgs args{kJniVersion, const_cast<char*>("spotlight"), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        engine::logLine("jni: cannot attach this thread, " + std::string(purpose) + " not done");
        return;
    }
    logOnce("jni: attached a thread unknown to the VM for " + std::string(purpose));
    env_ = static_cast<JNIEnv*>(env);
    attached_ = true;
}

// Detaches only what this object attached, so a Java thread, or one attached further out, keeps
// its environment. It must run on the thread that made the object, since the call detaches the
// current one.
ThreadEnv::~ThreadEnv() {
    if (attached_) javaVm()->DetachCurrentThread();
}

void logOnce(const std::string& line) {
    static std::mutex mutex;
    static std::set<std::string> logged;
    {
        // The lock covers only the set; the line is written after it is released.
        std::lock_guard lock(mutex);
        if (!logged.insert(line).second) return;
    }
    engine::logLine(line);
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity)
    : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {
    if (!pushed_) {
        // A failed push leaves an OutOfMemoryError pending, and most JNI calls are not allowed
        // until it is cleared.
        clearException(env);
        engine::logLine("jni: no room for local references");
    }
}

LocalFrame::~LocalFrame() {
    if (pushed_) env_->PopLocalFrame(nullptr);
}

}  // namespace jni_host
