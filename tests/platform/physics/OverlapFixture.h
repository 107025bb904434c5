#pragma once
// Overlap tests' shared pieces: a component that logs every report it hears, and a fixture with a
// static trigger zone and balls to move through it.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {

// Logs "<own object>:<Begin|Stay|End>:<other object>".
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* log) : _log(log) {}
    void OnOverlapBegin(engine::Collider& other) override { Note("Begin", other); }
    void OnOverlapStay(engine::Collider& other) override { Note("Stay", other); }
    void OnOverlapEnd(engine::Collider& other) override { Note("End", other); }
    std::function<void(engine::Collider&)> onBegin;

private:
    void Note(const char* kind, engine::Collider& other) {
        _log->push_back(object().name() + ":" + kind + ":" + other.object().name());
        if (onBegin && std::string(kind) == "Begin") onBegin(other);
    }
    std::vector<std::string>* _log;
};

inline size_t Count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
}

// Log without the stays, which only say "still inside".
inline std::vector<std::string> Transitions(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e.find(":Stay:") == std::string::npos) out.push_back(e);
    return out;
}

class Overlaps : public PhysicsFixture {
protected:
    // A static trigger zone at the origin, 2 m wide, recording.
    engine::BoxCollider* Zone() {
        engine::BoxCollider* zone = Box("Zone", {0.f, 0.f, 0.f}, glm::vec3(2.f));
        zone->SetTrigger(true);
        zone->object().AddComponent<Recorder>(&log);
        return zone;
    }
    // A 0.5 m sphere that records too, `x` metres along the x axis.
    engine::SphereCollider* Ball(const std::string& name, float x) {
        engine::SceneObject* o = world.Make(name);
        o->transform().SetPosition({x, 0.f, 0.f});
        auto* ball = o->AddComponent<engine::SphereCollider>();
        ball->SetRadius(0.25f);
        o->AddComponent<Recorder>(&log);
        return ball;
    }
    // Moves `c`'s object to x over `frames` fixed steps.
    void Walk(engine::Collider* c, float toX, int frames) {
        const float fromX = c->transform().position().x;
        for (int i = 1; i <= frames; ++i) {
            c->transform().SetPosition({fromX + (toX - fromX) * i / frames, 0.f, 0.f});
            world.Step(0.02f);
        }
    }
    std::vector<std::string> log;
};

} // namespace physics_test
