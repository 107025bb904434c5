#include "platform/base/WorldContext.h"

#include <algorithm>

namespace engine {
namespace {

// Entered contexts, innermost last; the root is below them and never listed.
std::vector<WorldContext*>& Stack() {
    static std::vector<WorldContext*> stack;
    return stack;
}

std::vector<WorldContext*>& LiveContexts() {
    static std::vector<WorldContext*> live;
    return live;
}

size_t g_nextSlot = 0;

} // namespace

WorldContext::WorldContext() {
    // Both lists are made before the first context, so they outlive the root at exit.
    Stack();
    LiveContexts().push_back(this);
}

WorldContext::~WorldContext() {
    std::erase(Stack(), this);
    std::erase(LiveContexts(), this);
    // Newest first: a registry made later may point into one made earlier.
    while (!_made.empty()) {
        _slots[_made.back()].reset();
        _made.pop_back();
    }
}

WorldContext& WorldContext::Root() {
    static WorldContext root;
    return root;
}

WorldContext& WorldContext::Current() {
    const auto& stack = Stack();
    return stack.empty() ? Root() : *stack.back();
}

void WorldContext::Enter() {
    if (this == &Root()) return; // always at the bottom
    Stack().push_back(this);
}

void WorldContext::Leave() {
    auto& stack = Stack();
    const auto it = std::find(stack.rbegin(), stack.rend(), this);
    if (it != stack.rend()) stack.erase(std::next(it).base());
}

WorldContext* WorldContext::Outer() const {
    if (this == &Root()) return nullptr;
    const auto& stack = Stack();
    const auto self = std::find(stack.rbegin(), stack.rend(), this);
    for (auto it = self; it != stack.rend(); ++it)
        if (*it != this) return *it;
    return &Root();
}

size_t WorldContext::NextSlotIndex() { return g_nextSlot++; }

const std::vector<WorldContext*>& WorldContext::Live() { return LiveContexts(); }

} // namespace engine
