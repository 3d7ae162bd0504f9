// What the VM looks for in this library: the load hook and the native methods of the two callback
// classes.

#include <jni.h>

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "game/platform/native_callbacks.h"
#include "hosts/jni/java_names.h"
#include "hosts/jni/java_vm.h"
#include "hosts/jni/jni_host.h"
#include "hosts/jni/main_thread.h"

namespace {

// Nothing may unwind into the VM: a C++ exception crossing a JNI frame ends the process.
void deliver(void (*callback)(), const char* name) {
    try {
        jni_host::runOnMainThread(callback);
    } catch (const std::exception& e) {
        engine::logLine(std::string("jni: ") + name + " lost: " + e.what());
    } catch (...) {
        engine::logLine(std::string("jni: ") + name + " lost");
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni_host::setJavaVm(vm);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    jni_host::rememberClassLoader(env);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL SPOTLIGHT_JNI_REWARD_VIDEO_CLOSE(JNIEnv*, jclass) {
    deliver(&onNativeRewardVideoClose, "onRewardVideoClose");
}

JNIEXPORT void JNICALL SPOTLIGHT_JNI_REWARD_VIDEO_SUCCESS(JNIEnv*, jclass) {
    deliver(&onNativeRewardVideoSuccess, "onRewardVideoSuccess");
}

JNIEXPORT void JNICALL SPOTLIGHT_JNI_BANNER_SUCCESS(JNIEnv*, jclass) {
    deliver(&onNativeBannerSuccess, "onBannerSuccess");
}

}  // extern "C"
