#include "stacks/Stackable.h"

#include "stacks/StackPresenter.h"

void Stackable::OnDestroy() {
    if (StackPresenter* holder = _holder.Get()) holder->ForgetDestroyed(*this, /*intact=*/true);
}

Stackable::~Stackable() {
    // Only the pointers go: the item is half torn down and the frame may be over.
    if (StackPresenter* holder = _holder.Get()) holder->ForgetDestroyed(*this, /*intact=*/false);
}
