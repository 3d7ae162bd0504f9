#include "hosts/jni/jni_host.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "hosts/jni/java_names.h"
#include "hosts/jni/java_vm.h"
#include "hosts/jni/main_thread.h"
#include "hosts/jni/utf.h"

namespace jni_host {
namespace {

constexpr std::string_view kJavaString = "Ljava/lang/String;";
// Class, argument and reply, plus room for what a lookup makes on the way.
constexpr jint kLocalsPerCall = 8;

struct Shape {
    bool takesString;
    bool returnsString;
};

std::optional<Shape> shapeOf(std::string_view signature) {
    if (signature.empty() || signature.front() != '(') return std::nullopt;
    const size_t close = signature.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view params = signature.substr(1, close - 1);
    const std::string_view result = signature.substr(close + 1);
    if (!params.empty() && params != kJavaString) return std::nullopt;
    if (result != "V" && result != kJavaString) return std::nullopt;
    return Shape{!params.empty(), result != "V"};
}

// Names reach the VM as modified UTF-8, which CheckJNI verifies; a name outside printable ASCII
// cannot name anything the app declares, so it never gets that far.
bool plainName(std::string_view name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

std::string slashed(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '.', '/');
    return out;
}

std::string dotted(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '/', '.');
    return out;
}

jstring newJavaString(JNIEnv* env, std::string_view utf8) {
    const std::u16string text = utf8ToUtf16(utf8);
    if (text.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    jstring s = env->NewString(reinterpret_cast<const jchar*>(text.data()),
                               static_cast<jsize>(text.size()));
    if (clearException(env)) return nullptr;
    return s;
}

std::string fromJavaString(JNIEnv* env, jstring s) {
    if (!s) return {};
    std::u16string text(static_cast<size_t>(env->GetStringLength(s)), u'\0');
    env->GetStringRegion(s, 0, static_cast<jsize>(text.size()), reinterpret_cast<jchar*>(text.data()));
    if (clearException(env)) return {};
    return utf16ToUtf8(text);
}

std::mutex gLoaderMutex;
jobject gLoader = nullptr;         // global reference
jmethodID gLoadClass = nullptr;

jclass loadWithRememberedLoader(JNIEnv* env, const std::string& name) {
    std::lock_guard lock(gLoaderMutex);
    if (!gLoader) return nullptr;
    jstring javaName = newJavaString(env, dotted(name));
    if (!javaName) return nullptr;
    auto found = static_cast<jclass>(env->CallObjectMethod(gLoader, gLoadClass, javaName));
    env->DeleteLocalRef(javaName);
    if (clearException(env)) return nullptr;
    return found;
}

}  // namespace

void rememberClassLoader(JNIEnv* env) {
    LocalFrame frame(env, kLocalsPerCall);
    if (!frame) return;
    jclass threadClass = env->FindClass("java/lang/Thread");
    if (clearException(env) || !threadClass) return;
    jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    if (clearException(env) || !current) return;
    jmethodID contextLoader =
        env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    if (clearException(env) || !contextLoader) return;
    jobject thread = env->CallStaticObjectMethod(threadClass, current);
    if (clearException(env) || !thread) return;
    jobject loader = env->CallObjectMethod(thread, contextLoader);
    if (clearException(env) || !loader) return;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (clearException(env) || !loaderClass) return;
    jmethodID loadClass =
        env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (clearException(env) || !loadClass) return;
    jobject global = env->NewGlobalRef(loader);
    if (clearException(env) || !global) return;
    std::lock_guard lock(gLoaderMutex);
    if (gLoader) env->DeleteGlobalRef(gLoader);
    gLoader = global;
    gLoadClass = loadClass;
}

JniHost::JniHost(std::string_view helperClass) : className_(slashed(helperClass)) {}

// The global reference stays: a host lives as long as the process, and at exit the VM may already
// be gone, so touching it here could only do harm.
JniHost::~JniHost() = default;

void JniHost::setHelperClass(std::string_view helperClass) {
    std::lock_guard lock(mutex_);
    className_ = slashed(helperClass);
    if (!class_) return;
    ThreadEnv env("forgetting the helper class");
    if (env) env.get()->DeleteGlobalRef(class_);
    class_ = nullptr;
}

std::string JniHost::helperClass() const {
    std::lock_guard lock(mutex_);
    return dotted(className_);
}

jclass JniHost::findHelper(JNIEnv* env) {
    std::string name;
    {
        std::lock_guard lock(mutex_);
        if (class_) return static_cast<jclass>(env->NewLocalRef(class_));
        name = className_;
    }
    // Looked up without the lock: loading a class runs its static initialiser, which may call
    // straight back into the game and from there into this host.
    jclass found = nullptr;
    if (plainName(name)) {
        found = env->FindClass(name.c_str());
        if (clearException(env) || !found) found = loadWithRememberedLoader(env, name);
    }
    if (!found) {
        logOnce("jni: no helper class " + dotted(name));
        return nullptr;
    }
    // Kept for good: a class found once stays loaded, and a search per call would be wasted.
    std::lock_guard lock(mutex_);
    if (!class_ && name == className_) {
        class_ = static_cast<jclass>(env->NewGlobalRef(found));
        if (clearException(env)) class_ = nullptr;
    }
    return found;
}

std::optional<std::string> JniHost::call(std::string_view method, std::string_view signature,
                                         std::optional<std::string_view> arg) {
    const std::string name(method);
    const std::string sig(signature);
    const auto shape = shapeOf(signature);
    if (!shape || !plainName(name)) {
        logOnce("jni: cannot call " + name + sig);
        return std::nullopt;
    }
    ThreadEnv thread(name);
    if (!thread) return std::nullopt;
    JNIEnv* env = thread.get();
    LocalFrame frame(env, kLocalsPerCall);
    if (!frame) return std::nullopt;

    jclass helper = findHelper(env);
    if (!helper) return std::nullopt;
    jmethodID id = env->GetStaticMethodID(helper, name.c_str(), sig.c_str());
    if (clearException(env) || !id) {
        logOnce("jni: no method " + name + sig + " on " + helperClass());
        return std::nullopt;
    }
    jvalue args[1] = {};
    if (shape->takesString) {
        args[0].l = newJavaString(env, arg.value_or(std::string_view{}));
        if (!args[0].l) {
            logOnce("jni: no room for the argument of " + name);
            return std::nullopt;
        }
    }

    jobject reply = nullptr;
    if (shape->returnsString) {
        reply = env->CallStaticObjectMethodA(helper, id, args);
    } else {
        env->CallStaticVoidMethodA(helper, id, args);
    }
    // The method was there and ran, so the answer is not none; what it did not return is empty,
    // which every caller reads as "nothing to do".
    if (clearException(env)) {
        logOnce("jni: " + name + " threw");
        return std::string();
    }
    return fromJavaString(env, static_cast<jstring>(reply));
}

JniHost& start(std::string_view helperClass) {
    static JniHost host(kHelperClass);
    if (!helperClass.empty()) host.setHelperClass(helperClass);
    recordMainThread();
    Host::install(&host);
    return host;
}

}  // namespace jni_host
