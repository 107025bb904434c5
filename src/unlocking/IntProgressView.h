#pragma once
// "3/5": a current and a target value written through a pattern, {0} for the current value and
// {1} for the target (each may appear any number of times, or not at all).

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
namespace ui {
class Text;
}
} // namespace engine

class IntProgressView : public engine::Component {
public:
    void Display(int32_t currentProgress, int32_t targetProgress);

    static std::string Format(const std::string& pattern, int32_t current, int32_t target);

    void SetText(engine::ui::Text* text);
    void SetPattern(std::string pattern) { _pattern = std::move(pattern); }
    void Reflect(engine::Fields& f);

private:
    engine::Ref<engine::ui::Text> _text;
    std::string _pattern = "{0}/{1}";
};
