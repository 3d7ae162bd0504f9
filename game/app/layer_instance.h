#pragma once
// The one instance of each layer: created on first use, kept by a counted reference that is never
// given up (the process's scene keeps the layer anyway), dropped only by a new launch.

#include "engine/core/object.h"
#include "game/state/relaunch.h"

template <class T>
class LayerInstance {
public:
    T* get() {
        if (!ref().get()) {
            T* layer = new T();
            if (!layer->init()) {
                delete layer;
                return nullptr;  // asked again on the next call
            }
            layer->autorelease();
            ref() = engine::Ref<T>(layer);
        }
        return ref().get();
    }
    void reset() { ref().reset(); }

private:
    static engine::Ref<T>& ref() {
        // Never destroyed: no layer dies at process exit. A relaunch drops the layer, and the
        // next ask builds a fresh one.
        static auto* r = [] {
            auto* held = new engine::Ref<T>();
            onRelaunch([held] { held->reset(); });
            return held;
        }();
        return *r;
    }
};
