#pragma once
// Passes the tutorial's event names on to the analytics hub (Analytics::FireEvent), each as an event
// with no properties of its own. "tutorial_start" is sent once, when this starts, if the tutorial
// enabled it before.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
} // namespace engine

class TutorialAnalytics : public engine::Component {
public:
    // Subscribes to every listed source; a listed component that is no analytics event source is
    // an engine::InvalidCastException (data refuses one at load already).
    void Enable();
    void Disable();
    bool Enabled() const { return _enabled; }

    void OnStart() override;
    void Reflect(engine::Fields& f);
    void Configure(std::vector<engine::Component*> sources);

private:
    void OnEvent(const std::string& eventName);
    void Fire(const std::string& eventName);

    std::vector<engine::Ref<engine::Component>> _analyticsEventSources;
    std::vector<engine::Ref<engine::Component>> _listening;
    bool _enabled = false;
};
