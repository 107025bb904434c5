#pragma once
// A desk's order display: one line view per order line, in line order, rebuilt whole on every
// change. Lines stack downward from the container's top, _lineHeight apart (interface units).

#include <vector>

#include "platform/data/Template.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class PurchaseList;
class PurchaseView;
namespace engine {
class Fields;
}

class PurchaseListView : public engine::Component {
public:
    // Remembers the order and shows it.
    void Init(PurchaseList* purchaseList);
    // Removes every line view and makes one per line of the order.
    void UpdateView();

    const std::vector<engine::Ref<PurchaseView>>& Views() const { return _purchaseViews; }

    void Reflect(engine::Fields& f);
    void Configure(engine::SceneObject* container, engine::Template<PurchaseView> viewTemplate, float lineHeight = 60.f);

protected:
    engine::Ref<engine::SceneObject> _container;
    engine::Template<PurchaseView> _purchaseViewTemplate;
    std::vector<engine::Ref<PurchaseView>> _purchaseViews;
    PurchaseList* _purchaseList = nullptr;
    float _lineHeight = 60.f;
};
