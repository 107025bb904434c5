/*
 * Ties each component class of the feedback code to the name by which level data asks for it.
 */
#include "feedback/FeedbackTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "feedback/BackgroundMusic.h"
#include "feedback/FeedbackHaptics.h"
#include "feedback/MixerSetup.h"
#include "feedback/MoneyAudio.h"
#include "feedback/SettingPresenter.h"
#include "feedback/SettingView.h"
#include "feedback/SettingsPresenter.h"
#include "feedback/StackAudio.h"

// The asset registry is part of the signature but unused, as only components are registered here.
void RegisterFeedbackTypes(engine::ComponentRegistry& c, engine::AssetRegistry& /*assets*/) {
    // The string is what level data refers to, so a class can be renamed freely while its string
    // stays.
    c.Register<MixerSetup>("MixerSetup");
    c.Register<MoneyAudio>("MoneyAudio");
    c.Register<StackAudio>("StackAudio");
    c.Register<BackgroundMusic>("BackgroundMusic");
    c.Register<BuyZoneHaptic>("BuyZoneHaptic");
    c.Register<MoneyMagnetHaptics>("MoneyMagnetHaptics");
    c.Register<StackHaptics>("StackHaptics");
    c.Register<SettingView>("SettingView");
    c.Register<SettingPresenter>("SettingPresenter");
    c.Register<SetupSettingPresenters>("SetupSettingPresenters");
    c.Register<SettingsPresenter>("SettingsPresenter");
}
