/*
 * Ties the animation component classes to the strings level data knows them by; the asset registry
 * is accepted but unused.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/anim/OneShot.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/data/ComponentRegistry.h"

void RegisterAnimTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    components.Register<engine::Animator>("Animator");
    components.Register<engine::AnimationPlayer>("AnimationPlayer");
    components.Register<engine::ParticleEffect>("ParticleEffect");
    components.Register<engine::Material>("Material");
    components.Register<engine::OneShot>("OneShot");
}
