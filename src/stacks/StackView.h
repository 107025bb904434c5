#pragma once
// The visual half of a stack: parents every stacked item under a container, flies it to its place
// and reports when it has arrived (MoveEnded), and lays the rest out again after one leaves. Where
// an item goes is the layout strategy's business: each StackHolder subclass is one strategy.
// Nothing here allocates per frame; flights end in tween completion callbacks on later frames.

#include <vector>

#include <glm/glm.hpp>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "stacks/IStackableContainer.h"

class Stackable;

namespace engine {
class Fields;
}

class StackView : public engine::Component, public IStackableContainer {
public:
    // A value that level data may switch off.
    template <class T> struct Setting {
        Setting() = default;
        Setting(bool enabled, T value) : _enabled(enabled), _value(value) {}
        bool Enabled() const { return _enabled; }
        T Value() const { return _value; }
        template <class F> void Reflect(F& f) {
            f("_enabled", _enabled);
            f("_value", _value);
        }
        bool _enabled = false;
        T _value{};
    };
    using FloatSetting = Setting<float>;

    // An item's flight ended (at once when it was cut short).
    engine::Event<Stackable*> MoveEnded;

    // Called only by the owning StackPresenter.
    void Add(Stackable* stackable);
    void Remove(Stackable* stackable);
    // Drops an item that is being destroyed (the item or its component). `announce`: its flight
    // ends unreported, an item whose object stays leaves the container, the rest are laid out again
    // and Removed is raised. Otherwise only the view's own references go (the item or the stack is
    // half torn down). Nothing if the view does not hold it.
    void Forget(Stackable& stackable, bool announce);

    float FindTopPositionY() const override;
    void Reflect(engine::Fields& f);

    engine::Transform& Container() const;
    const std::vector<engine::Transform*>& Transforms() const { return _transforms; }

    void SetStackContainer(engine::SceneObject* container) { _stackContainer = container; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }
    void SetScalePunch(FloatSetting s) { _scalePunch = s; }
    void SetJumpPower(FloatSetting s) { _jumpPower = s; }
    void SetScaleMultiply(glm::vec3 m) { _scaleMultiply = m; }

protected:
    // Receives the leaving item's transform.
    virtual void OnRemove(engine::Transform& /*item*/) {}
    // Target local rotation (Euler degrees) of a joining item; called before it is parented.
    virtual glm::vec3 CalculateEndRotation(engine::Transform& /*container*/, engine::Transform& /*item*/) {
        return glm::vec3(0.f);
    }
    // Target local position of a joining item; called before it is parented, so the container's
    // child count does not include it yet.
    virtual glm::vec3 CalculateAddEndPosition(engine::Transform& container, engine::Transform& item) = 0;
    // Lays out the remaining items (in order of addition) after a removal.
    virtual void Sort(const std::vector<engine::Transform*>& unsortedTransforms) = 0;

    engine::Ref<engine::SceneObject> _stackContainer;
    float _animationDuration = 0.2f;
    FloatSetting _scalePunch{true, 1.1f};
    FloatSetting _jumpPower{false, 0.f};
    glm::vec3 _scaleMultiply{1.f};
    std::vector<engine::Transform*> _transforms;
};
