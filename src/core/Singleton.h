#pragma once
// Single-instance components reached through a static Instance().
//
// `Singleton<>` (the non-generic base) holds the process-wide Quitting flag; `Singleton<T>` finds or
// creates the one T on first use. An instance does not register itself when it wakes: the first
// Instance() call finds it, so a level may place one in its data or let the first caller create it.
// Instances queued for destruction are never handed out, cached or found.

#include <mutex>
#include <vector>

#include "platform/data/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

template <class T = void> class Singleton;

template <> class Singleton<void> : public engine::Component {
public:
    // True once the application has begun to quit; from then on Instance() returns nullptr.
    static bool Quitting() { return s_quitting; }
    static void SetQuitting(bool quitting) { s_quitting = quitting; }

private:
    static inline bool s_quitting = false;
};

template <class T> class Singleton : public Singleton<void> {
public:
    static T* Instance();

    void Reflect(engine::Fields& f) { f("_persistent", _persistent); }

    void OnWake() override {
        if (_persistent) engine::Scene::MarkPersistent(&object());
        OnAwake();
    }

protected:
    virtual void OnAwake() {}

    // Level data may turn it off for a singleton that belongs to one scene only.
    bool _persistent = true;

private:
    static inline engine::Ref<T> _instance;
    static inline std::mutex Lock;
};

template <class T> T* Singleton<T>::Instance() {
    if (Quitting()) return nullptr;
    std::lock_guard<std::mutex> guard(Lock);
    // A cached instance that is going (a scene load has just destroyed its root) is not handed out
    // for the rest of its last frame: the new scene's copy is found, or made, instead.
    if (T* cached = _instance.Get(); cached && !cached->IsDestroying()) return cached;
    _instance.Reset();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    std::vector<T*> found = scene->FindAllOfType<T>();
    if (!found.empty()) {
        for (size_t i = 1; i < found.size(); ++i) scene->Destroy(found[i]);
        _instance = found.front();
        return found.front();
    }
    engine::SceneObject* holder = scene->CreateObject("New Game Object");
    T* created = holder->AddComponent<T>();
    _instance = created;
    return created;
}
