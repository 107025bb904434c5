#pragma once
// Start-up settings of a level: no engine debug chatter, 60 frames per second.

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/time/Clock.h"

class GlobalSettings : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    void OnStart() override {
        engine::Debug::SetLogEnabled(false);
        engine::Time::SetTargetFrameRate(kTargetFrameRate);
    }
};
