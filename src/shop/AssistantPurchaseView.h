#pragma once
// The panel of the world purchase spot: a cost button with the reward button beside it, or a
// take-for-free button; it fades in (with its appearance animation) when the player steps onto
// the spot and out when the player leaves. The exclamation mark shows while the panel component
// is enabled.
//
// The reward button shows beside the cost button only while something answers OnTryShowRewarded
// (a service that plays the advertisement and grants the assistant). The game has none, and a
// button that does nothing when pressed is a choice the player cannot complete, so it stays
// hidden; an answer subscribed later shows it from the next refresh of the offer.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CostButtonView;
class FadeAnimation;
namespace engine {
class AnimationPlayer;
class Fields;
class SceneObject;
namespace ui {
class Button;
class Group;
class Image;
} // namespace ui
} // namespace engine

class AssistantPurchaseView : public engine::Component {
public:
    static constexpr float _fadeDuration = 0.23f; // seconds of each fade

    AssistantPurchaseView();
    ~AssistantPurchaseView() override;

    engine::Event<> OnTryBuy;
    engine::Event<> OnTryShowRewarded;
    engine::Event<> OnFreeBuy;

    void Init(int32_t assistantDataPrice, int32_t moneyHolderValue);
    void DisplayFreeAssistant();
    void DisplayPaidAssistant();
    void UpdatePaidAssistant(int32_t balance, bool active);
    // The picture of the assistant on offer (its catalogue icon); nothing without an `_icon`.
    void ShowIcon(const std::string& sprite);
    // Opens / closes the panel (not the component's enabled flag).
    void Enable();
    void Disable();

    CostButtonView* CostButton() const { return _costButtonView.Get(); }
    // Somebody listens to OnTryShowRewarded.
    bool RewardAnswered() const { return !OnTryShowRewarded.Empty(); }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    struct Parts {
        CostButtonView* costButtonView = nullptr;
        engine::ui::Button* rewardAssistantButton = nullptr;
        engine::ui::Group* canvasGroup = nullptr;
        engine::ui::Button* freeAssistantButton = nullptr;
        engine::AnimationPlayer* appearanceAnimation = nullptr;
        engine::SceneObject* exclamationMark = nullptr;
        engine::ui::Image* icon = nullptr;
    };
    void Configure(const Parts& parts);

private:
    FadeAnimation& Fade();
    void RaiseTryBuy() { OnTryBuy.Raise(); }
    void RaiseTryShowRewarded() { OnTryShowRewarded.Raise(); }
    void RaiseFreeBuy() { OnFreeBuy.Raise(); }

    engine::Ref<CostButtonView> _costButtonView;
    engine::Ref<engine::ui::Button> _rewardAssistantButton;
    engine::Ref<engine::ui::Group> _canvasGroup;
    engine::Ref<engine::ui::Button> _freeAssistantButton;
    engine::Ref<engine::AnimationPlayer> _appearanceAnimation;
    engine::Ref<engine::SceneObject> _exclamationMark;
    engine::Ref<engine::ui::Image> _icon;
    std::unique_ptr<FadeAnimation> _fadeAnimation;
    bool _listening = false;
};
