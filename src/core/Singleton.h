#pragma once
// Single-instance components reached through a static Instance().
//
// `Singleton<>` (the non-generic base) holds the Quitting flag; `Singleton<T>` finds or creates the
// one T on first use. An instance does not register itself when it wakes: the first Instance()
// call finds it, so a level may place one in its data or let the first caller create it.
// Both are per world (kept in the current world's context): each game in the process has its own
// instances, and a world that is going quits alone.
// Instances queued for destruction are never handed out, cached or found.

#include <mutex>
#include <vector>

#include "platform/base/WorldContext.h"
#include "platform/data/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

template <class T = void> class Singleton;

template <> class Singleton<void> : public engine::Component {
public:
    // True once the current world has begun to quit; from then on Instance() returns nullptr.
    static bool Quitting() {
        const QuitFlag* flag = engine::WorldContext::Current().Find<QuitFlag>();
        return flag && flag->quitting;
    }
    static void SetQuitting(bool quitting) { engine::WorldContext::Current().Get<QuitFlag>().quitting = quitting; }

private:
    struct QuitFlag {
        bool quitting = false;
    };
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
    struct InstanceSlot {
        engine::Ref<T> instance;
    };

    static inline std::mutex Lock;
};

template <class T> T* Singleton<T>::Instance() {
    if (Quitting()) return nullptr;
    std::lock_guard<std::mutex> guard(Lock);
    engine::Ref<T>& instance = engine::WorldContext::Current().Get<InstanceSlot>().instance;
    // A cached instance that is going (a scene load has just destroyed its root) is not handed out
    // for the rest of its last frame: the new scene's copy is found, or made, instead.
    if (T* cached = instance.Get(); cached && !cached->IsDestroying()) return cached;
    instance.Reset();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    std::vector<T*> found = scene->FindAllOfType<T>();
    if (!found.empty()) {
        for (size_t i = 1; i < found.size(); ++i) scene->Destroy(found[i]);
        instance = found.front();
        return found.front();
    }
    engine::SceneObject* holder = scene->CreateObject("New Game Object");
    T* created = holder->AddComponent<T>();
    instance = created;
    return created;
}
