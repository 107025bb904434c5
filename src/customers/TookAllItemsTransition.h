#pragma once
// Ready once the customer has taken all its goods from the desk.

#include "ai/Transition.h"
#include "platform/scene/Ref.h"

class TakeCashDeskState;

class TookAllItemsTransition : public Transition {
public:
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void SetTakeCashDeskState(TakeCashDeskState* state);

protected:
    void Enable() override;
    engine::Ref<TakeCashDeskState> _takeCashDeskState;

private:
    void OnTookAllItems();
    void StopListening();
    bool _listening = false;
};
