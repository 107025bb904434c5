#pragma once
// Runs every started routine: resumes those whose wait is over, once per frame, after the frame's
// updates. Owned by the scene; the frame loop tells it the clock readings at the start of each frame.

#include <cstdint>
#include <vector>

#include "platform/routines/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Clock readings for the frame now running (game time, wall time, frame number).
    void SetNow(double gameTime, double realTime, uint64_t frame) {
        _gameTime = gameTime;
        _realTime = realTime;
        _frame = frame;
    }
    double GameTime() const { return _gameTime; }
    double RealTime() const { return _realTime; }
    uint64_t Frame() const { return _frame; }

    // Takes the routine over and runs it at once up to its first wait. Returns a handle that stays
    // valid to pass to Stop/IsRunning after the routine ended.
    RoutineHandle Start(RoutineOwner& owner, Routine routine);
    void Stop(RoutineOwner& owner, RoutineHandle handle);
    void StopAll(RoutineOwner& owner);
    bool IsRunning(RoutineHandle handle) const;

    // Resume every routine whose wait is over (frame phase "routines").
    void Run();

    size_t Count() const { return _roots.size() - _dead; }
    // Routines started since the scheduler was made: a frame that starts one and ends another
    // leaves Count as it was, this one still moves.
    uint64_t Started() const { return _nextId; }

private:
    using Handle = Routine::Handle;
    void Resume(Handle h);
    void Finish(Handle h);   // a routine that has ended (normally, by error or stopped)
    void Cancel(Handle h);
    void Detach(RoutineRoot& root); // the owner forgets the routine; the scheduler never reads it again
    void Compact();

    std::vector<Handle> _roots; // null entries are dead slots, removed by Compact
    size_t _dead = 0;
    uint64_t _nextId = 0;
    double _gameTime = 0;
    double _realTime = 0;
    uint64_t _frame = 0;
    int _running = 0;
    bool _inRun = false;
};

} // namespace engine
