/*
 * Binds the catalogue's save key and entries to their data names.
 */
#include "shop/AssistantShopData.h"

#include "platform/data/Fields.h"

void AssistantShopData::Reflect(engine::Fields& f) {
    f("_saveKey", _saveKey);
    f("_data", _data);
}
