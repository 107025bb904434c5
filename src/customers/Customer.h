#pragma once
// A customer: an AI character that arrives carrying bodies, orders one coffin per body (plus the
// bouquets and tombstones on offer) at a cash desk, pays and takes its goods.
//
// Its order is made when the object is created (Create() of its factory); at its start it takes
// one body per ordered coffin, each a copy of the body template of a random available catalogue
// entry of the *other* kind. A spawner switches it into its first state before that start, so
// joining the queue comes before the bodies exist. Leaving the shop queue rebuilds the order from
// the bodies actually carried (CreateNewPurchaseList).
//
// With no available entry of the other kind the customer carries no bodies (and its rebuilt order
// is empty); it says so once per game on stderr, naming the catalogue.

#include <cstdint>
#include <memory>

#include "ai/AICharacter.h"
#include "customers/CustomerType.h"
#include "platform/data/Template.h"
#include "platform/events/Event.h"

class CharacterReferences;
class CustomersContent;
class DeadBody;
class MoneyPayer;
class MoneyZone;
class PurchaseList;
class PurchaseListFactory;

class Customer : public AICharacter {
public:
    Customer();
    ~Customer() override;

    engine::Event<Customer*> Left;

    CustomerType Type() const { return _type; }
    // The scene's references its spawner gave it (Init); null before that.
    CharacterReferences* References() const;
    ::PurchaseList* PurchaseList() const { return _purchaseList.get(); }
    const engine::Template<DeadBody>& DeadBodyTemplate() const { return _deadBodyTemplate; }

    // A new order sized by the bodies on the customer's own stack.
    void CreateNewPurchaseList();
    void CreateNewPurchaseList(int32_t count);
    // `totalPrice` bills into the zone; nothing while the customer is not active in the scene.
    void Pay(MoneyZone* moneyZone, int32_t totalPrice);
    // Raises Left.
    void Leave();

    void OnWake() override;
    void OnStart() override;
    void Reflect(engine::Fields& f);
    // Set-up from code (level data sets the same fields).
    void ConfigureCustomer(CustomerType type, MoneyPayer* payer, PurchaseListFactory* factory,
                           CustomersContent* content, engine::Template<DeadBody> deadBodyTemplate);

protected:
    engine::Ref<MoneyPayer> _moneyPayer;
    engine::Ref<PurchaseListFactory> _purchaseListFactory;
    CustomersContent* _customersContent = nullptr;
    CustomerType _type = CustomerType::Human;
    engine::Template<DeadBody> _deadBodyTemplate;

private:
    void TakeBodies();

    std::unique_ptr<::PurchaseList> _purchaseList;
};
