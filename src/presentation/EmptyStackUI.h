#pragma once
// A stack display that shows nothing, for stacks that need one in the data but no label.

#include "stacks/StackUIView.h"

class EmptyStackUI : public StackUIView {
protected:
    void Render(int, int, float) override {}
};
