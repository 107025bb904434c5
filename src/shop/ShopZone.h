#pragma once
// The floor area where the player uses the shop: it notices the player's stack coming, staying
// and going, nothing else.

#include "core/Trigger.h"
#include "stacks/StackPresenter.h"

class ShopZone : public Trigger<PlayerStackPresenter> {};
