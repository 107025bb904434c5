#include "platform/physics/OverlapTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace engine {

uint64_t OverlapTracker::KeyOf(const Collider* a, const Collider* b) {
    const uint64_t x = a->id(), y = b->id();
    return x < y ? (x << 32 | y) : (y << 32 | x);
}

OverlapTracker::OverlapTracker() {
    _now.reserve(kStartPairs);
    _next.reserve(kStartPairs);
    _added.reserve(kStartPairs);
    _lastAdded.reserve(kStartPairs);
    _reports.reserve(kStartPairs);
    _begins.reserve(kStartPairs / 4);
    _stays.reserve(kStartPairs);
}

OverlapReport OverlapTracker::Report(OverlapKind kind, const Pair& p) const {
    return {kind, p.a, p.b, p.a->_registration, p.b->_registration, p.heard};
}

void OverlapTracker::EndStep() {
    if (_lastAddedValid && _added == _lastAdded) {
        // The same overlaps as the last step: the set stands, and every pair of it stays. The
        // registrations in the reports stand too: a collider registering again left first, and
        // its Forget made the last step's list stale.
        if (!_reportsAreStays) {
            _reports.clear();
            for (const Pair& p : _now)
                if (p.heard) _reports.push_back(Report(OverlapKind::Stay, p));
            _reportsAreStays = true;
        }
        return;
    }
    Merge();
    _lastAdded.swap(_added);
    _lastAddedValid = true;
}

void OverlapTracker::Merge() {
    _next.clear();
    for (Seen s : _added) {
        if (s.a->id() > s.b->id()) std::swap(s.a, s.b);
        _next.push_back({KeyOf(s.a, s.b), s.a, s.b});
    }
    const auto byKey = [](const Pair& l, const Pair& r) { return l.key < r.key; };
    std::sort(_next.begin(), _next.end(), byKey);
    _next.erase(
        std::unique(_next.begin(), _next.end(), [](const Pair& l, const Pair& r) { return l.key == r.key; }),
        _next.end());

    _reports.clear();
    _begins.clear();
    _stays.clear();
    size_t i = 0, j = 0;
    while (i < _now.size() || j < _next.size()) {
        if (j == _next.size() || (i < _now.size() && _now[i].key < _next[j].key)) {
            _reports.push_back(Report(OverlapKind::End, _now[i++]));
        } else if (i == _now.size() || _next[j].key < _now[i].key) {
            _begins.push_back(Report(OverlapKind::Begin, _next[j++]));
        } else {
            // Still the pair that began earlier: it keeps what its sides said they hear.
            _next[j].heard = _now[i].heard;
            if (_now[i].heard) _stays.push_back(Report(OverlapKind::Stay, _now[i]));
            ++i;
            ++j;
        }
    }
    _reportsAreStays = _reports.empty() && _begins.empty(); // no ends, no begins
    // A range insert into a cleared list grows it to the exact count, so every new peak of pairs
    // would allocate again; grow it by doubling, as push_back does.
    const size_t reports = _reports.size() + _begins.size() + _stays.size();
    if (reports > _reports.capacity()) _reports.reserve(std::max(reports, 2 * _reports.capacity()));
    _reports.insert(_reports.end(), _begins.begin(), _begins.end());
    _reports.insert(_reports.end(), _stays.begin(), _stays.end());
    _now.swap(_next);
}

bool OverlapTracker::Contains(const Collider* a, const Collider* b) const {
    const uint64_t key = KeyOf(a, b);
    const auto it =
        std::lower_bound(_now.begin(), _now.end(), key, [](const Pair& p, uint64_t k) { return p.key < k; });
    return it != _now.end() && it->key == key;
}

void OverlapTracker::SetHeard(const Collider* a, const Collider* b, uint8_t heard) {
    const uint64_t key = KeyOf(a, b);
    const auto it =
        std::lower_bound(_now.begin(), _now.end(), key, [](const Pair& p, uint64_t k) { return p.key < k; });
    if (it == _now.end() || it->key != key) return;
    // Kept as seen from the pair's own order (smaller id first).
    if (it->a == a)
        it->heard = heard;
    else
        it->heard = uint8_t(((heard & kHeardByA) ? kHeardByB : 0) | ((heard & kHeardByB) ? kHeardByA : 0));
}

void OverlapTracker::Forget(const Collider* c) {
    std::erase_if(_now, [c](const Pair& p) { return p.a == c || p.b == c; });
    _lastAddedValid = false;
}

void OverlapTracker::Clear() {
    _now.clear();
    _next.clear();
    _reports.clear();
    _lastAdded.clear();
    _lastAddedValid = false;
    _reportsAreStays = true;
}

} // namespace engine
