/*
 * Enters the audio, haptic, mixer and settings components in the component registry, each under a
 * string spelled like its class. The asset registry parameter is not read.
 */
#include "presentation/feedback/FeedbackTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "presentation/feedback/BackgroundMusic.h"
#include "presentation/feedback/FeedbackHaptics.h"
#include "presentation/feedback/MixerSetup.h"
#include "presentation/feedback/MoneyAudio.h"
#include "presentation/feedback/SettingPresenter.h"
#include "presentation/feedback/SettingView.h"
#include "presentation/feedback/SettingsPresenter.h"
#include "presentation/feedback/StackAudio.h"

void RegisterFeedbackTypes(engine::ComponentRegistry& c, engine::AssetRegistry& /*assets*/) {
    c.Register<MixerSetup>("MixerSetup");
    c.Register<MoneyAudio>("MoneyAudio");
    c.Register<StackAudio>("StackAudio");
    c.Register<BackgroundMusic>("BackgroundMusic");
    c.Register<BuyZoneHaptic>("BuyZoneHaptic");
    c.Register<MoneyMagnetHaptics>("MoneyMagnetHaptics");
    c.Register<StackHaptics>("StackHaptics");
    c.Register<SettingView>("SettingView");
    // This key and "SettingsPresenter" below differ by a single letter and name two separate
    // classes, so a slip in data would pick the other component instead of failing as unknown.
    c.Register<SettingPresenter>("SettingPresenter");
    c.Register<SetupSettingPresenters>("SetupSettingPresenters");
    c.Register<SettingsPresenter>("SettingsPresenter");
}
