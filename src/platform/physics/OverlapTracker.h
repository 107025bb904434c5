#pragma once
// Private to the physics library: the set of trigger pairs overlapping now, and the begin / stay /
// end reports that one step's overlaps produce against the step before.
//
// Pairs are keyed by the two colliders' ids (smaller first), so the set is a sorted vector and the
// reports come out in a stable order: by creation of the colliders, not by heap address. Every
// buffer is reused from step to step and grows by doubling; the buffers start with room for a
// level's worth of pairs (the whole yard at work stays under it), so play does not grow them.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

enum class OverlapKind : uint8_t { End, Begin, Stay };

struct OverlapReport {
    OverlapKind kind;
    Collider* a;
    Collider* b;
    uint32_t registrationA; // a report is dropped when a collider re-registered since
    uint32_t registrationB;
};

class OverlapTracker {
public:
    static constexpr size_t kStartPairs = 512;

    OverlapTracker();
    // Start collecting a step's overlaps.
    void BeginStep() { _next.clear(); }
    // One overlap seen this step; duplicates are fine.
    void Add(Collider* a, Collider* b);
    // Compare with the previous step: fills reports() (ends, then begins, then stays, each in key
    // order) and makes this step's set the current one.
    void EndStep();

    const std::vector<OverlapReport>& reports() const { return _reports; }
    size_t size() const { return _now.size(); }
    bool Contains(const Collider* a, const Collider* b) const;
    // Drops every pair with `c`, without a report (the collider left the simulation).
    void Forget(const Collider* c);
    void Clear();

private:
    struct Pair {
        uint64_t key;
        Collider* a;
        Collider* b;
    };
    static uint64_t KeyOf(const Collider* a, const Collider* b);
    OverlapReport Report(OverlapKind kind, const Pair& p) const;

    std::vector<Pair> _now;
    std::vector<Pair> _next;
    std::vector<OverlapReport> _reports;
    std::vector<OverlapReport> _begins; // staged so that ends come first
    std::vector<OverlapReport> _stays;
};

} // namespace engine
