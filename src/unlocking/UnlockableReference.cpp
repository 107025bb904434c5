#include "unlocking/UnlockableReference.h"

#include "platform/anim/OneShot.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/base/Errors.h"
#include "platform/tween/Tweens.h"
#include "unlocking/PushClear.h"

void UnlockableReference::Configure(engine::Template<engine::Component> stationTemplate,
                                    engine::Template<engine::ParticleEffect> unlockEffect) {
    _template = stationTemplate;
    _unlockEffect = unlockEffect;
}

engine::SceneObject* UnlockableReference::Unlock(engine::SceneObject* parent, bool onLoad, const std::string& guid) {
    engine::Component* instance = engine::Instantiate(_template, parent);
    if (!instance) throw engine::InvalidOperationException("The station template '" + _template.name() + "' has no component");
    // At full size for a moment: whoever stands where it will be is moved out of its way first.
    PushCharactersClear(instance->object());
    engine::Transform& t = instance->transform();
    const glm::vec3 scale = t.localScale();
    t.SetLocalScale(glm::vec3(0.f));
    engine::Tweens::Scale(t, scale, kGrowDuration);
    if (!onLoad && _unlockEffect) {
        // The effect keeps the rotation its template gives it.
        engine::ParticleEffect* effect = engine::Instantiate(_unlockEffect);
        effect->transform().SetPosition(t.position() + glm::vec3(0.f, kEffectHeight, 0.f));
        effect->Play();
        engine::OneShot::On(effect->object()); // goes once it has played
    }
    Unlocked.Raise(instance, onLoad, guid);
    return &instance->object();
}

void UnlockableReference::Reflect(engine::Fields& f) {
    UnlockableObject::Reflect(f);
    f("_template", _template);
    f("_unlockEffect", _unlockEffect);
}
