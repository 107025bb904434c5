/*
 * Switches the panel's buttons between a free and a paid offer, passes their clicks on as the
 * panel's own events and runs its fades. A paid offer takes two calls: DisplayPaidAssistant clears
 * the free button, then UpdatePaidAssistant decides on the cost and reward buttons. Enable and
 * Disable only animate the panel, whereas OnEnable and OnDisable attach and detach the click
 * handlers. Parts that are not set are skipped.
 */
#include "shop/AssistantPurchaseView.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "presentation/FadeAnimation.h"
#include "shop/CostButtonView.h"

namespace {
void Show(engine::Component* c, bool shown) {
    if (c) c->object().SetActive(shown);
}
} // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the full
// FadeAnimation type, which the header only declares.
AssistantPurchaseView::AssistantPurchaseView() = default;
AssistantPurchaseView::~AssistantPurchaseView() = default;

// Called only to build the animation; nothing fades yet.
void AssistantPurchaseView::OnStart() { Fade(); }

// The canvas group is read once, when the animation is made, so a group configured after that is
// not picked up.
FadeAnimation& AssistantPurchaseView::Fade() {
    // Made at start; a panel opened before its first frame makes it then.
    if (!_fadeAnimation) _fadeAnimation = std::make_unique<FadeAnimation>(_canvasGroup.Get());
    return *_fadeAnimation;
}

void AssistantPurchaseView::Init(int32_t assistantDataPrice, int32_t moneyHolderValue) {
    if (CostButtonView* cost = _costButtonView.Get()) cost->Init(assistantDataPrice, moneyHolderValue);
}

void AssistantPurchaseView::DisplayFreeAssistant() {
    Show(_freeAssistantButton.Get(), true);
    Show(_costButtonView.Get(), false);
    Show(_rewardAssistantButton.Get(), false);
}

// Leaves the cost and reward buttons as they were until UpdatePaidAssistant sets them.
void AssistantPurchaseView::DisplayPaidAssistant() { Show(_freeAssistantButton.Get(), false); }

void AssistantPurchaseView::UpdatePaidAssistant(int32_t balance, bool active) {
    Show(_costButtonView.Get(), active);
    // Asked afresh on each update: with active true and no subscriber, the cost button shows and
    // the reward button stays hidden.
    Show(_rewardAssistantButton.Get(), active && RewardAnswered());
    if (CostButtonView* cost = _costButtonView.Get()) cost->DisplayForBalance(balance);
}

void AssistantPurchaseView::ShowIcon(const std::string& sprite) {
    if (engine::ui::Image* icon = _icon.Get()) icon->SetSprite(sprite);
}

void AssistantPurchaseView::Enable() {
    if (engine::AnimationPlayer* appearance = _appearanceAnimation.Get()) {
        // The default clip wins; without one the first clip in the list plays, and with no clips
        // at all the panel just fades in.
        if (!appearance->defaultClip().empty())
            appearance->Play(appearance->defaultClip());
        else if (!appearance->clips().empty())
            appearance->Play(appearance->clips().front().name);
    }
    Fade().Enable(_fadeDuration);
}

void AssistantPurchaseView::Disable() { Fade().Disable(_fadeDuration); }

void AssistantPurchaseView::OnEnable() {
    if (CostButtonView* cost = _costButtonView.Get()) cost->Clicked.Subscribe(this, &AssistantPurchaseView::RaiseTryBuy);
    if (engine::ui::Button* reward = _rewardAssistantButton.Get())
        reward->onClick.Subscribe(this, &AssistantPurchaseView::RaiseTryShowRewarded);
    if (engine::ui::Button* free = _freeAssistantButton.Get())
        free->onClick.Subscribe(this, &AssistantPurchaseView::RaiseFreeBuy);
    // Lets OnDisable skip unsubscribing when no subscription was made, or when it was already
    // undone.
    _listening = true;
    if (engine::SceneObject* mark = _exclamationMark.Get()) mark->SetActive(true);
}

void AssistantPurchaseView::OnDisable() {
    if (_listening) {
        if (CostButtonView* cost = _costButtonView.Get())
            cost->Clicked.Unsubscribe(this, &AssistantPurchaseView::RaiseTryBuy);
        if (engine::ui::Button* reward = _rewardAssistantButton.Get())
            reward->onClick.Unsubscribe(this, &AssistantPurchaseView::RaiseTryShowRewarded);
        if (engine::ui::Button* free = _freeAssistantButton.Get())
            free->onClick.Unsubscribe(this, &AssistantPurchaseView::RaiseFreeBuy);
        _listening = false;
    }
    // Outside the check above, so the mark is hidden even if the handlers were not attached.
    if (engine::SceneObject* mark = _exclamationMark.Get()) mark->SetActive(false);
}

void AssistantPurchaseView::Reflect(engine::Fields& f) {
    f("_costButtonView", _costButtonView);
    f("_rewardAssistantButton", _rewardAssistantButton);
    f("_canvasGroup", _canvasGroup);
    f("_freeAssistantButton", _freeAssistantButton);
    f("_appearanceAnimation", _appearanceAnimation);
    f("_exclamationMark", _exclamationMark);
    f("_icon", _icon);
}

// Call this while the handlers are detached: OnDisable unsubscribes through these same references,
// so it must find the objects that OnEnable subscribed to.
void AssistantPurchaseView::Configure(const Parts& parts) {
    _costButtonView = parts.costButtonView;
    _rewardAssistantButton = parts.rewardAssistantButton;
    _canvasGroup = parts.canvasGroup;
    _freeAssistantButton = parts.freeAssistantButton;
    _appearanceAnimation = parts.appearanceAnimation;
    _exclamationMark = parts.exclamationMark;
    _icon = parts.icon;
}
