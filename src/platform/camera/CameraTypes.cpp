/*
 * Registers the camera component types for level data; call it once per component registry,
 * because a name added twice makes Add throw. The asset registry is not used.
 */
#include "platform/camera/CameraTypes.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraShots.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/ComponentRegistry.h"

void RegisterCameraTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    components.Register<engine::Camera>("Camera");
    components.Register<engine::VirtualCamera>("VirtualCamera");
    components.Register<engine::CameraBrain>("CameraBrain");
    components.Register<engine::CameraShots>("CameraShots");
}
