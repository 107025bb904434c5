// Intention icons: which clips play, when the picture changes, and merged sources.
#include <gtest/gtest.h>

#include <vector>

#include "customers/ChildrenIntentionSourceListener.h"
#include "customers/IntentionTypeViewsContainer.h"
#include "customers/IntentionView.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/base/Errors.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"

namespace {

using I = IntentionType;

// Drives an intention icon from a bare source and checks its sprite and clips as time runs. The
// fixture wires a source, a sprite table, an image and an animation player into one view; Announce
// raises the source's event, and the tests look at the image and the player before and after
// running the world. The last two tests leave the icon aside: one merges two sources into one, the
// other asks the table for a type it lacks.
struct Source : engine::Component, IIntentionSource {};

class Intentions : public ::testing::Test {
protected:
    Intentions() {
        // The null intention has a row of its own, so "none" can be told from a picture that was
        // never touched. Available is left out on purpose for the last test.
        views.SetTypeViews({{I::NullIntention, "none"}, {I::GoToShop, "shop"}, {I::GoToGrave, "grave"}});
        source = world.Make("Customer")->AddComponent<Source>();
        engine::SceneObject* o = world.Make("Icon");
        o->SetActive(false);
        animation = o->AddComponent<engine::AnimationPlayer>();
        // The run times in the tests are picked around these two lengths, so changing 0.3 or 0.25
        // means changing them too.
        animation->AddClip(IntentionView::Appearance, 0.3f);
        animation->AddClip(IntentionView::Disappearance, 0.25f);
        image = world.Make("Image", o)->AddComponent<engine::ui::Image>();
        view = o->AddComponent<IntentionView>();
        view->Configure(source, &views, image, animation);
        o->SetActive(true);
    }
    void Announce(I type) { source->IntentionUpdated.Raise(type); }

    engine::testing::TestWorld world;
    IntentionTypeViewsContainer views;
    Source* source = nullptr;
    engine::AnimationPlayer* animation = nullptr;
    engine::ui::Image* image = nullptr;
    IntentionView* view = nullptr;
};

TEST_F(Intentions, FromNothingThePictureChangesAtOnceAndOnlyAppearancePlays) {
    Announce(I::GoToShop);
    EXPECT_EQ(image->sprite(), "shop");
    EXPECT_EQ(animation->currentClip(), IntentionView::Appearance);
    EXPECT_EQ(animation->queuedCount(), 0);
}

TEST_F(Intentions, ToNothingOnlyDisappearancePlaysAndThePictureChangesAtItsEnd) {
    Announce(I::GoToShop);
    // Outlasts the 0.3 s appearance, so the next announcement meets an icon at rest.
    world.RunFor(0.5f);
    Announce(I::NullIntention);
    EXPECT_EQ(animation->currentClip(), IntentionView::Disappearance);
    EXPECT_EQ(animation->queuedCount(), 0);
    // The old picture has to stay while it fades; swapping it now would show "none" during the
    // clip.
    EXPECT_EQ(image->sprite(), "shop");
    world.RunFor(0.3f);
    EXPECT_EQ(image->sprite(), "none");
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(Intentions, BetweenTwoIconsThePictureChangesBetweenTheClips) {
    Announce(I::GoToShop);
    world.RunFor(0.5f);
    Announce(I::GoToGrave);
    EXPECT_EQ(animation->currentClip(), IntentionView::Disappearance);
    EXPECT_EQ(image->sprite(), "shop");
    // Just past the 0.25 s disappearance and about 0.02 s into the 0.3 s appearance, so both the
    // new picture and the running clip can be seen.
    world.RunFor(0.27f);
    EXPECT_EQ(image->sprite(), "grave");
    EXPECT_EQ(animation->currentClip(), IntentionView::Appearance);
}

TEST_F(Intentions, AMergedSourcePassesEachChangeOnOnce) {
    Source* second = world.Make("Second")->AddComponent<Source>();
    auto* merged = world.Make("Merged")->AddComponent<ChildrenIntentionSourceListener>();
    // Disabled while the sources are handed over, so both are known when it is enabled.
    merged->SetEnabled(false);
    merged->SetSources({source, second});
    merged->SetEnabled(true);
    std::vector<I> passed;
    merged->IntentionUpdated.Subscribe([&](I t) { passed.push_back(t); });
    source->IntentionUpdated.Raise(I::GoToShop);
    source->IntentionUpdated.Raise(I::NullIntention);
    // Dropped, because it equals the value last passed on, even though that came from the other
    // source. Four raises give three entries.
    second->IntentionUpdated.Raise(I::NullIntention);
    second->IntentionUpdated.Raise(I::GoToGrave);
    EXPECT_EQ(passed, (std::vector<I>{I::GoToShop, I::NullIntention, I::GoToGrave}));
}

TEST_F(Intentions, ATableWithoutTheIntentionIsRefused) {
    EXPECT_THROW(views.GetForType(I::Available), engine::InvalidOperationException);
}

} // namespace
