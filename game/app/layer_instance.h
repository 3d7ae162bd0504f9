#pragma once
// The one instance of each layer: created on first use, kept by a counted reference that is never
// given up (the process's scene keeps the layer anyway), dropped only by a new launch.

#include "engine/core/object.h"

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
        static auto* r = new engine::Ref<T>();  // never destroyed: no layer dies at process exit
        return *r;
    }
};
