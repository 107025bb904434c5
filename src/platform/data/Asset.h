#pragma once
// A shared data asset (an unlock rule, a progress counter, a list of item kinds...): loaded once per
// run from level data and shared by pointer between every component that names it. The loader
// calls OnEnable once, right after the asset's fields are in place.

#include <string>

#include "platform/scene/Object.h"

namespace engine {

class Asset : public Object {
public:
    ~Asset() override = default;
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    virtual void OnEnable() {}

private:
    std::string _name;
};

} // namespace engine
