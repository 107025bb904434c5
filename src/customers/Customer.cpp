/*
 * Carries a customer's order from creation to payment. Waking makes the order, starting turns its
 * coffin count into bodies on the stack, and a later rebuild goes the other way, from the bodies
 * on the stack to a new order. Paying and leaving are handed on to the payer and to listeners of
 * Left.
 */
#include "customers/Customer.h"

#include <cstdio>

#include "customers/CharacterReferences.h"
#include "customers/CustomersContent.h"
#include "customers/PurchaseList.h"
#include "customers/PurchaseListFactory.h"
#include "money/MoneyPayer.h"
#include "platform/base/WorldContext.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "stacks/Items.h"
#include "stacks/StackPresenter.h"

namespace {
struct NoOtherKindReported {
    bool done = false;
};
} // namespace

// Starts with an empty order object, so the order can be read even when no factory is set to
// replace it.
Customer::Customer() : _purchaseList(std::make_unique<::PurchaseList>()) {}

// Null also when the shared references are of another class, since the cast is checked at run
// time.
CharacterReferences* Customer::References() const { return dynamic_cast<CharacterReferences*>(SharedReferences()); }
Customer::~Customer() = default;

void Customer::OnWake() {
    if (_purchaseListFactory) _purchaseList = _purchaseListFactory->Create();
}

void Customer::OnStart() { TakeBodies(); }

void Customer::TakeBodies() {
    const int32_t coffins = _purchaseList->Count(StackableType::Coffin);
    if (coffins <= 0 || !_customersContent || !_stack) return;
    const CustomerType own = _type;
    for (int32_t i = 0; i < coffins; ++i) {
        // Drawn anew for each coffin, so one customer can carry bodies from several catalogue
        // entries.
        const Pair* other = _customersContent->TryGetRandomEntry([own](CustomerType kind) { return kind != own; });
        if (!other) {
            // The flag lives in the scene's context and is bound by reference, so setting it here
            // silences other customers in that context too.
            if (bool& reported = scene().context().Get<NoOtherKindReported>().done; !reported) {
                reported = true;
                std::fprintf(stderr,
                             "%s: its CustomersContent has no available entry of the other kind; it carries no bodies\n",
                             Describe().c_str());
            }
            return;
        }
        const engine::Template<DeadBody>& bodyTemplate = other->DeadBodyTemplate();
        // An entry without a body template costs only this one body; the next round draws again.
        if (!bodyTemplate) continue;
        DeadBody* body = engine::Instantiate(bodyTemplate, transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f));
        if (body && _stack->CanAddToStack(body->Type())) _stack->AddToStack(body);
    }
}

void Customer::CreateNewPurchaseList() {
    CreateNewPurchaseList(_stack ? _stack->CalculateCount(StackableType::DeadBody) : 0);
}

void Customer::CreateNewPurchaseList(int32_t count) {
    // Without a factory the previous order stays as it is.
    if (_purchaseListFactory) _purchaseList = _purchaseListFactory->Create(count);
}

void Customer::Pay(MoneyZone* moneyZone, int32_t totalPrice) {
    if (!object().activeInHierarchy() || !_moneyPayer) return;
    _moneyPayer->Pay(moneyZone, totalPrice);
}

void Customer::Leave() { Left.Raise(this); }

void Customer::Reflect(engine::Fields& f) {
    AICharacter::Reflect(f);
    f("_moneyPayer", _moneyPayer);
    f("_purchaseListFactory", _purchaseListFactory);
    f("_customersContent", _customersContent);
    f("_type", _type);
    f("_deadBodyTemplate", _deadBodyTemplate);
}

void Customer::ConfigureCustomer(CustomerType type, MoneyPayer* payer, PurchaseListFactory* factory,
                                 CustomersContent* content, engine::Template<DeadBody> deadBodyTemplate) {
    _type = type;
    _moneyPayer = payer;
    _purchaseListFactory = factory;
    _customersContent = content;
    _deadBodyTemplate = std::move(deadBodyTemplate);
}
