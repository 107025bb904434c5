/*
 * Ties each type name to its C++ class: the source goes to the component registry, the clip and
 * mixer to the assets.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/ComponentRegistry.h"

void RegisterAudioTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets) {
    components.Register<engine::AudioSource>("AudioSource");
    assets.Register<engine::AudioClip>("AudioClip");
    assets.Register<engine::AudioMixer>("AudioMixer");
}
