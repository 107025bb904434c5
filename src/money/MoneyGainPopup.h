#pragma once
// A floating "+N" over the player each time money lands in his wallet: it rises and fades out, so
// every sale and every pile picked up is felt where it happens. Bills land one by one, so gains
// within one popup's life add up to one number ("+12") instead of a flicker of "+1"s; a spend (the
// balance going down) shows nothing.
//
// The label is a world canvas the template places over the player's head: this component moves it
// up from where it rests, fades its group and writes its text; the text of a few digits fits the
// string's own buffer, so a gain allocates nothing.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class MoneyHolder;
namespace engine {
class Fields;
namespace ui {
class Group;
class Text;
} // namespace ui
} // namespace engine

class MoneyGainPopup : public engine::Component {
public:
    // The gain on show now (0 when none is).
    int32_t Showing() const { return _shown; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);

private:
    void OnBalanceChanged(int32_t balance);
    void Listen(bool on);

    engine::Ref<MoneyHolder> _wallet;
    engine::Ref<engine::SceneObject> _label;
    engine::Ref<engine::ui::Group> _group;
    engine::Ref<engine::ui::Text> _text;
    float _duration = 0.9f; // seconds a popup shows after its last gain
    float _rise = 0.8f;     // world units it climbs meanwhile
    glm::vec3 _rest{0.f};   // the label's local position at rest
    int32_t _balance = 0;
    int32_t _shown = 0;
    float _age = 0.f;
    bool _listening = false;
};
