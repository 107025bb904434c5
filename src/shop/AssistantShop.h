#pragma once
// The assistant list of the shop menu: one row per catalogue entry, in catalogue order, rendered
// as owned, affordable or locked and rendered again on every balance change. A click on an
// affordable row buys the assistant (the roster spawns it at once) and saves the inventory.
// Rows are made when the list is enabled and destroyed when it is disabled, so a list shown
// again sees purchases made elsewhere meanwhile.

#include <memory>
#include <vector>

#include "platform/data/Template.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class AssistantData;
class AssistantInventory;
class AssistantItemView;
class AssistantShopData;
class MoneyHolder;
namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class AssistantShop : public engine::Component {
public:
    AssistantShop();
    ~AssistantShop() override;

    engine::Event<const AssistantData&> Unlocked;

    const std::vector<engine::Ref<AssistantItemView>>& Views() const { return _views; }
    const AssistantInventory* Inventory() const { return _inventory.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    struct Parts {
        AssistantShopData* assistants = nullptr;
        engine::Template<AssistantItemView> viewTemplate;
        engine::SceneObject* container = nullptr;
        MoneyHolder* moneyHolder = nullptr;
    };
    void Configure(const Parts& parts);

private:
    void Render();
    void OnBalanceChanged(int32_t) { Render(); }
    void OnRowClicked(AssistantItemView* row);
    int32_t Balance() const;

    AssistantShopData* _assistants = nullptr;
    engine::Template<AssistantItemView> _viewTemplate;
    engine::Ref<engine::SceneObject> _container;
    engine::Ref<MoneyHolder> _moneyHolder;
    std::vector<engine::Ref<AssistantItemView>> _views;
    std::unique_ptr<AssistantInventory> _inventory;
    engine::Ref<MoneyHolder> _listening;
};
