#pragma once
// Several intention sources (normally the queue states of one character) as one: it passes each
// change on, once, so the same announcement from two states in a row reaches listeners one time.

#include <vector>

#include "core/IIntentionSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
}

class ChildrenIntentionSourceListener : public engine::Component, public IIntentionSource {
public:
    IntentionType LastIntention() const { return _lastIntention; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void SetSources(std::vector<engine::Component*> sources);

protected:
    // Each implements IIntentionSource.
    std::vector<engine::Ref<engine::Component>> _intentionSourceBehaviours;
    IntentionType _lastIntention = IntentionType::NullIntention;

private:
    void OnSourceUpdated(IntentionType type);
    void Listen(bool listen);
    bool _listening = false;
};
