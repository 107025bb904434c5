/*
 * Fills the component registry with one call per class, pairing a C++ type with a text key. The
 * asset registry is part of the signature but is not used.
 */
#include "graveyard/GraveyardTypes.h"

#include "graveyard/AnimationCrematory.h"
#include "graveyard/AnimatorPoses.h"
#include "graveyard/ButtonUpdateGraveyard.h"
#include "graveyard/CreatureRevive.h"
#include "graveyard/Grave.h"
#include "graveyard/GraveEarth.h"
#include "graveyard/GraveGround.h"
#include "graveyard/GraveList.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/Graveyard.h"
#include "graveyard/GravesContainer.h"
#include "graveyard/PlayerGravedigger.h"
#include "graveyard/UrnContainer.h"
#include "platform/data/ComponentRegistry.h"

void RegisterGraveyardTypes(engine::ComponentRegistry& c, engine::AssetRegistry& /*assets*/) {
    // The key is a string of its own, not derived from the class: renaming a class leaves level
    // data working, while changing the string breaks data that still holds the old one. Register
    // needs the complete type, hence the full headers above.
    c.Register<Grave>("Grave");
    c.Register<GraveEarth>("GraveEarth");
    c.Register<GraveGround>("GraveGround");
    c.Register<CreatureRevive>("CreatureRevive");
    c.Register<GravesContainer>("GravesContainer");
    c.Register<GraveList>("GraveList");
    c.Register<Graveyard>("Graveyard");
    c.Register<ButtonUpdateGraveyard>("ButtonUpdateGraveyard");
    c.Register<Gravedigger>("Gravedigger");
    c.Register<PlayerGravedigger>("PlayerGravedigger");
    c.Register<AnimationCrematory>("AnimationCrematory");
    c.Register<UrnContainer>("UrnContainer");
    c.Register<AnimatorPoses>("AnimatorPoses");
}
