/*
 * Ties the analytics components to the names they are created by, one Register call for each type.
 */
#include "analytics/AnalyticsTypes.h"

#include "analytics/Analytics.h"
#include "analytics/AnalyticsLocationTimeSpend.h"
#include "analytics/AnalyticsPlayTimeLogger.h"
#include "analytics/AnalyticsSenders.h"
#include "platform/data/ComponentRegistry.h"

void RegisterAnalyticsTypes(engine::ComponentRegistry& c, engine::AssetRegistry& /*assets*/) {
    // Level data refers to these strings, so when a class is renamed its string must stay as it
    // is.
    c.Register<Analytics>("Analytics");
    c.Register<AnalyticsPlayTimeLogger>("AnalyticsPlayTimeLogger");
    c.Register<AnalyticsLocationTimeSpend>("AnalyticsLocationTimeSpend");
    c.Register<AnalyticsBuyZoneEventSender>("AnalyticsBuyZoneEventSender");
    c.Register<AnalyticsShopEventSender>("AnalyticsShopEventSender");
    c.Register<AnalyticsMoneyProperty>("AnalyticsMoneyProperty");
}
