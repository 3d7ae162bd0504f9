// The native half of the JVM round trip: the Java test drives the game's side of the bridge
// through these methods and looks at what reached its recording helper.

#include <jni.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/core/director.h"
#include "game/platform/host.h"
#include "hosts/jni/java_names.h"
#include "hosts/jni/jni_host.h"
#include "hosts/jni/utf.h"
#include "tests/jni/driver/game_probe.h"

namespace {

// Copies the UTF-16 units and converts them itself, because JNI's own UTF calls use a modified
// form: a character beyond U+FFFF is two units here and would come out as six bytes instead of
// four. A null string gives an empty one.
std::string text(JNIEnv* env, jstring s) {
    if (!s) return {};
    std::u16string units(static_cast<size_t>(env->GetStringLength(s)), u'\0');
    env->GetStringRegion(s, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return jni_host::utf16ToUtf8(units);
}

// Passes the length along, so the text needs no terminator and may hold a zero character.
jstring javaText(JNIEnv* env, const std::string& utf8) {
    const std::u16string units = jni_host::utf8ToUtf16(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// Raw bytes, so that the test can hand over text that is not UTF-8 and see exactly what came back.
std::optional<std::string> bytes(JNIEnv* env, jbyteArray a) {
    // A null array means no argument, while an empty array is an argument of no bytes. callHost()
    // picks a different overload for each.
    if (!a) return std::nullopt;
    std::string out(static_cast<size_t>(env->GetArrayLength(a)), '\0');
    env->GetByteArrayRegion(a, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    return out;
}

jbyteArray javaBytes(JNIEnv* env, const std::string& s) {
    jbyteArray a = env->NewByteArray(static_cast<jsize>(s.size()));
    // A failed allocation leaves an exception pending in the VM, so the null is returned without
    // another JNI call.
    if (a) env->SetByteArrayRegion(a, 0, static_cast<jsize>(s.size()), reinterpret_cast<const jbyte*>(s.data()));
    return a;
}

std::optional<std::string> callHost(const std::string& method, const std::string& signature,
                                    const std::optional<std::string>& arg) {
    Host* host = Host::current();
    if (!host) return std::nullopt;
    return arg ? host->call(method, signature, std::string_view(*arg)) : host->call(method, signature);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_spotlight_test_JniRoundTrip_start(JNIEnv* env, jclass, jstring helper) {
    // The game launches on its own host; from here on it talks to the VM.
    probe::startGame();
    // From here the current host is the JNI one, which setHelperClass() relies on.
    jni_host::start(text(env, helper));
}

JNIEXPORT void JNICALL Java_com_spotlight_test_JniRoundTrip_stop(JNIEnv*, jclass) {
    // The host goes first, so that nothing the game does while closing is sent to the VM.
    Host::install(nullptr);
    probe::stopGame();
}

JNIEXPORT void JNICALL Java_com_spotlight_test_JniRoundTrip_setHelperClass(JNIEnv* env, jclass,
                                                                          jstring helper) {
    // The cast is unchecked, so this may be called just between start and stop. A null name brings
    // back the default helper class.
    static_cast<jni_host::JniHost*>(Host::current())
        ->setHelperClass(helper ? text(env, helper) : jni_host::kHelperClass);
}

JNIEXPORT jbyteArray JNICALL Java_com_spotlight_test_JniRoundTrip_call(JNIEnv* env, jclass, jstring method,
                                                                      jstring signature, jbyteArray arg) {
    const auto reply = callHost(text(env, method), text(env, signature), bytes(env, arg));
    // Null tells the Java test there was no reply; an empty reply arrives as an empty array.
    return reply ? javaBytes(env, *reply) : nullptr;
}

JNIEXPORT jint JNICALL Java_com_spotlight_test_JniRoundTrip_callRepeatedly(JNIEnv* env, jclass,
                                                                          jstring method, jstring signature,
                                                                          jbyteArray arg, jint times) {
    const std::string m = text(env, method), s = text(env, signature);
    const auto a = bytes(env, arg);
    jint answered = 0;
    // All the calls happen inside one native method, and the VM frees local references when that
    // method returns, so any the host left behind per call would pile up here. A count of zero or
    // less answers 0.
    for (jint i = 0; i < times; ++i) answered += callHost(m, s, a).has_value();
    return answered;
}

JNIEXPORT jbyteArray JNICALL Java_com_spotlight_test_JniRoundTrip_callFromNativeThread(
    JNIEnv* env, jclass, jstring method, jstring signature) {
    // A JNIEnv belongs to its own thread, so the texts are converted before the new thread starts
    // and the reply after it ends. The join also keeps the captured locals alive and makes reading
    // the reply free of a race.
    const std::string m = text(env, method), s = text(env, signature);
    std::optional<std::string> reply;
    std::thread([&] { reply = callHost(m, s, std::nullopt); }).join();
    return reply ? javaBytes(env, *reply) : nullptr;
}

JNIEXPORT void JNICALL Java_com_spotlight_test_JniRoundTrip_runFrame(JNIEnv*, jclass) {
    probe::runFrame();
}

JNIEXPORT jstring JNICALL Java_com_spotlight_test_JniRoundTrip_gameState(JNIEnv* env, jclass) {
    return javaText(env, probe::gameState());
}

JNIEXPORT jstring JNICALL Java_com_spotlight_test_JniRoundTrip_gameOperation(JNIEnv* env, jclass,
                                                                            jstring name) {
    // An unknown name raises no exception: it comes back as "unknown operation" and the name.
    return javaText(env, probe::gameOperation(text(env, name)));
}

}  // extern "C"
