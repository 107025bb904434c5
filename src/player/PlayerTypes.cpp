/*
 * Fills the component registry with the player's own behaviour, input, camera and touch-area
 * classes, each under a string equal to its class name. It all happens in one call that keeps no
 * state of its own. Only the on-screen stick is looked up first; the others are registered without
 * a check.
 */
#include "player/PlayerTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/input/OnScreenJoystick.h"
#include "player/CameraFollow.h"
#include "player/DoctorAnimation.h"
#include "player/FaceToCamera.h"
#include "player/InputSwither.h"
#include "player/JoystickInput.h"
#include "player/LevelCameraAnimation.h"
#include "player/LocationCamera.h"
#include "player/PlayerCurrentLocation.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerMovement.h"
#include "player/RaycastTarget.h"

void RegisterPlayerTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    // The stick is an engine type, but only the player's level uses it; an engine registration
    // function that takes the name first wins.
    if (!components.Find("OnScreenJoystick")) components.Register<engine::OnScreenJoystick>("OnScreenJoystick");
    // These strings are what level data refers to, so renaming a class must leave its string as it
    // is, or the data has to change with it.
    components.Register<JoystickInput>("JoystickInput");
    components.Register<PlayerMovement>("PlayerMovement");
    components.Register<DoctorAnimation>("DoctorAnimation");
    components.Register<InputSwither>("InputSwither");
    components.Register<PlayerInteraction>("PlayerInteraction");
    components.Register<PlayerCurrentLocation>("PlayerCurrentLocation");
    components.Register<RaycastTarget>("RaycastTarget");
    components.Register<CameraFollow>("CameraFollow");
    components.Register<LevelCameraAnimation>("LevelCameraAnimation");
    components.Register<FaceToCamera>("FaceToCamera");
    components.Register<LocationCamera>("LocationCamera");
}
