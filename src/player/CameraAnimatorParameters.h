#pragma once
// Trigger names of the camera rig's animator. They must match the shots authored in the level's
// CameraShots; a typo would show nothing, so every caller takes them from here.

#include <string_view>

// The tutorial's shots.
struct CameraAnimatorParameters {
    static constexpr std::string_view ShowConveyor = "ShowConveyor";
    static constexpr std::string_view ShowCustomer = "ShowCustomer";
    static constexpr std::string_view ShowPlayer = "ShowPlayer";
    static constexpr std::string_view ShowMoneyZone = "ShowMoneyZone";
    static constexpr std::string_view ShowItemProducer = "ShowItemProducer";
    static constexpr std::string_view ShowBuyZone = "ShowBuyZone";
    static constexpr std::string_view ShowGrave = "ShowGrave";
    static constexpr std::string_view ShowSecondCustomer = "ShowSecondCustomer";
};

// The shots of LevelCameraAnimation: something newly revealed, and back to the player.
struct CameraLevel2AnimatorParameters {
    static constexpr std::string_view ShowItem = "ShowItem";
    static constexpr std::string_view ShowPlayer = "ShowPlayer";
};
