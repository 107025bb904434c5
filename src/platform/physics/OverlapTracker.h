#pragma once
// Private to the physics library: the set of trigger pairs overlapping now, and the begin / stay /
// end reports that one step's overlaps produce against the step before.
//
// Pairs are keyed by the two colliders' ids (smaller first), so the set is a sorted vector and the
// reports come out in a stable order: by creation of the colliders, not by heap address. Every
// buffer is reused from step to step and grows by doubling; the buffers start with room for a
// level's worth of pairs (the whole yard at work stays under it), so play does not grow them.
//
// Most steps of a quiet yard see exactly the overlaps of the step before, handed in the same
// order (the broadphase keeps its pair array while nothing joins, leaves or crosses a bound): such
// a step is recognised by comparing the handed pairs with the last step's, and keeps the set and
// its stay reports without sorting or merging anything.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

enum class OverlapKind : uint8_t { End, Begin, Stay };

// Which sides of a pair want its stays (Component::HearsStaysOf, asked when the pair begins).
enum HeardSides : uint8_t { kHeardByA = 1, kHeardByB = 2, kHeardByBoth = 3 };

struct OverlapReport {
    OverlapKind kind;
    Collider* a;
    Collider* b;
    uint32_t registrationA; // a report is dropped when a collider re-registered since
    uint32_t registrationB;
    uint8_t heard = kHeardByBoth; // stays: the sides to tell; begins and ends go to both
};

class OverlapTracker {
public:
    static constexpr size_t kStartPairs = 512;

    OverlapTracker();
    // Start collecting a step's overlaps.
    void BeginStep() { _added.clear(); }
    // One overlap seen this step; duplicates are fine.
    void Add(Collider* a, Collider* b) {
        if (a != b) _added.push_back({a, b});
    }
    // Compare with the previous step: fills reports() (ends, then begins, then stays, each in key
    // order) and makes this step's set the current one.
    void EndStep();

    const std::vector<OverlapReport>& reports() const { return _reports; }
    size_t size() const { return _now.size(); }
    bool Contains(const Collider* a, const Collider* b) const;
    // Which sides of the pair (a, b as in its begin report) want its stays from the next step on;
    // a pair no side wants reports no stays at all.
    void SetHeard(const Collider* a, const Collider* b, uint8_t heard);
    // Asks `heard(a, b)` again for every pair (listeners came or went), from this step on.
    template <class Heard> void Rehear(const Heard& heard) {
        for (Pair& p : _now) p.heard = heard(*p.a, *p.b);
        _reportsAreStays = false;
    }
    // Drops every pair with `c`, without a report (the collider left the simulation).
    void Forget(const Collider* c);
    void Clear();

private:
    struct Pair {
        uint64_t key;
        Collider* a;
        Collider* b;
        uint8_t heard = kHeardByBoth;
    };
    struct Seen {
        Collider* a;
        Collider* b;
        bool operator==(const Seen&) const = default;
    };
    static uint64_t KeyOf(const Collider* a, const Collider* b);
    OverlapReport Report(OverlapKind kind, const Pair& p) const;
    void Merge();

    std::vector<Pair> _now;
    std::vector<Pair> _next;
    std::vector<Seen> _added;     // this step's overlaps, as handed in
    std::vector<Seen> _lastAdded; // the last step's, while they still describe _now
    bool _lastAddedValid = false; // false after a Forget or Clear changed _now behind them
    bool _reportsAreStays = true; // _reports is one stay per heard pair of _now, in key order
    std::vector<OverlapReport> _reports;
    std::vector<OverlapReport> _begins; // staged so that ends come first
    std::vector<OverlapReport> _stays;
};

} // namespace engine
