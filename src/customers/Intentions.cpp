// Intention icons: the table of pictures, the icon view and the merged source.
#include <algorithm>
#include <string>

#include "core/IIntentionSource.h"
#include "customers/ChildrenIntentionSourceListener.h"
#include "customers/IntentionTypeViewsContainer.h"
#include "customers/IntentionView.h"
#include "customers/StackableItemView.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

// Searches in table order, so of two rows for the same intention the earlier wins. The returned
// reference points into _typeViews and must not be kept across SetTypeViews.
const IntentionTypeView& IntentionTypeViewsContainer::GetForType(IntentionType nextIntentionType) const {
    for (const IntentionTypeView& v : _typeViews)
        if (v.IntentionType == nextIntentionType) return v;
    throw engine::InvalidOperationException("IntentionTypeViewsContainer::GetForType on '" + name() +
                                            "': no picture for intention " +
                                            std::to_string(static_cast<int>(nextIntentionType)));
}

void IntentionTypeViewsContainer::Reflect(engine::Fields& f) { f("_typeViews", _typeViews); }

void StackableItemView::Reflect(engine::Fields& f) {
    f("Type", Type);
    f("Icon", Icon);
}

// --- IntentionView ---

void IntentionView::OnWake() {
    // The cast is done once, here, so Configure has to run before this for its source to be heard.
    // A null reference or a component that is no intention source gives null, which Listen skips.
    _intentionSource = dynamic_cast<IIntentionSource*>(_intentionSourceObject.Get());
    _sourceAlive = _intentionSourceObject;
    // The icon starts hidden, matching the initial NullIntention.
    if (engine::ui::Image* image = _image.Get()) image->transform().SetLocalScale(glm::vec3(0.f));
}

void IntentionView::Listen(bool listen) {
    if (listen == _listening) return;
    // _intentionSource is a raw interface pointer and cannot tell that its object is gone;
    // _sourceAlive can. Once the source has been destroyed there is nothing left to unsubscribe
    // from.
    if (_intentionSource && _sourceAlive) {
        if (listen)
            _intentionSource->IntentionUpdated.Subscribe(this, &IntentionView::OnIntentionUpdated);
        else
            _intentionSource->IntentionUpdated.Unsubscribe(this, &IntentionView::OnIntentionUpdated);
    }
    if (engine::AnimationPlayer* a = _animation.Get()) {
        if (listen)
            a->ClipEnded.Subscribe(this, &IntentionView::OnClipEnded);
        else
            a->ClipEnded.Unsubscribe(this, &IntentionView::OnClipEnded);
    }
    _listening = listen;
}

void IntentionView::OnEnable() { Listen(true); }
void IntentionView::OnDisable() { Listen(false); }

void IntentionView::OnIntentionUpdated(IntentionType type) {
    const IntentionType previous = _currentIntentionType;
    // Stored before any clip starts, because the swap at the end of "Disappearance" reads this
    // field. If the intention changes again while the old icon is still shrinking, that swap
    // already shows the latest one.
    _currentIntentionType = type;
    engine::AnimationPlayer* a = _animation.Get();
    // From GoToGrave to GoToCrematory both clips are queued, with the picture swapped between
    // them; to NullIntention only "Disappearance" is. Without a player the picture changes at once
    // and OnLateTick sets the size directly.
    if (previous != IntentionType::NullIntention && a)
        a->PlayQueued(Disappearance);
    else
        OnDisappearedAnimationEvent();
    if (type != IntentionType::NullIntention && a) a->PlayQueued(Appearance);
}

void IntentionView::OnClipEnded(const std::string& clip) {
    if (clip == Disappearance) OnDisappearedAnimationEvent();
}

// NullIntention is looked up like the others, so a table without a row for it makes GetForType
// throw from here.
void IntentionView::OnDisappearedAnimationEvent() {
    if (!_intentionTypeViewsContainer) return;
    if (engine::ui::Image* image = _image.Get())
        image->SetSprite(_intentionTypeViewsContainer->GetForType(_currentIntentionType).Sprite);
}

void IntentionView::OnLateTick(float /*dt*/) {
    engine::ui::Image* image = _image.Get();
    if (!image) return;
    // The resting size, used when neither clip is playing; a running clip overrides it below, so
    // an icon going to NullIntention still shrinks instead of vanishing.
    float scale = _currentIntentionType == IntentionType::NullIntention ? 0.f : 1.f;
    if (const engine::AnimationPlayer* a = _animation.Get(); a && a->isPlaying()) {
        const float t = std::clamp(a->normalizedTime(), 0.f, 1.f);
        if (a->currentClip() == Appearance) {
            // A little overshoot, as a pop.
            const float s = t - 1.f;
            // At t = 0, s is -1 and the scale 1 - 2.7 + 1.7 = 0; at t = 0.5 it is 1 - 0.3375 +
            // 0.425 = 1.0875; it peaks near 1.1 and settles at exactly 1 when t = 1, so there is
            // no jump to the resting size.
            scale = 1.f + 2.7f * s * s * s + 1.7f * s * s;
        } else if (a->currentClip() == Disappearance) {
            // Falls slowly at first: 0.75 at half time, 0 at the end, which is where "Appearance"
            // begins.
            scale = 1.f - t * t;
        }
    }
    // Most frames change nothing: leave the transform alone then.
    if (image->transform().localScale().x != scale) image->transform().SetLocalScale(glm::vec3(scale));
}

void IntentionView::Reflect(engine::Fields& f) {
    // The reference is typed as a plain component, so the interface is required separately.
    f("_intentionSourceObject", _intentionSourceObject).Require<IIntentionSource>();
    f("_intentionTypeViewsContainer", _intentionTypeViewsContainer);
    f("_image", _image);
    f("_animation", _animation);
}

void IntentionView::Configure(engine::Component* source, IntentionTypeViewsContainer* views, engine::ui::Image* image,
                              engine::AnimationPlayer* animation) {
    _intentionSourceObject = source;
    _intentionTypeViewsContainer = views;
    _image = image;
    _animation = animation;
}

// --- ChildrenIntentionSourceListener ---

void ChildrenIntentionSourceListener::Listen(bool listen) {
    if (listen == _listening) return;
    // Unsubscribing walks the list as it is now, so SetSources belongs before OnEnable, not while
    // listening. Entries that are null or no intention source are skipped.
    for (const auto& c : _intentionSourceBehaviours) {
        auto* source = dynamic_cast<IIntentionSource*>(c.Get());
        if (!source) continue;
        if (listen)
            source->IntentionUpdated.Subscribe(this, &ChildrenIntentionSourceListener::OnSourceUpdated);
        else
            source->IntentionUpdated.Unsubscribe(this, &ChildrenIntentionSourceListener::OnSourceUpdated);
    }
    _listening = listen;
}

void ChildrenIntentionSourceListener::OnEnable() { Listen(true); }
void ChildrenIntentionSourceListener::OnDisable() { Listen(false); }

void ChildrenIntentionSourceListener::OnSourceUpdated(IntentionType type) {
    // Several sources reporting the same intention count as one change: after GoToGrave has been
    // passed on, a second GoToGrave is dropped, while a NullIntention goes through.
    if (type == _lastIntention) return;
    IntentionUpdated.Raise(type);
    _lastIntention = type;
}

void ChildrenIntentionSourceListener::Reflect(engine::Fields& f) {
    f("_intentionSourceBehaviours", _intentionSourceBehaviours).Require<IIntentionSource>();
}

void ChildrenIntentionSourceListener::SetSources(std::vector<engine::Component*> sources) {
    _intentionSourceBehaviours.assign(sources.begin(), sources.end());
}
