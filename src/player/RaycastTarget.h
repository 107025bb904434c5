#pragma once
// An invisible touch area: an interface element that the pointer hits but that draws nothing (the
// renderer draws only Images and Texts). Used to catch touches over a region without a sprite.

#include "platform/ui/Graphic.h"

class RaycastTarget : public engine::ui::Graphic {};
