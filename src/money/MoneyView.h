#pragma once
// The head-up balance: a plain decimal number, no separators, no currency sign.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class MoneyHolder;

namespace engine {
class Fields;
namespace ui {
class Text;
}
} // namespace engine

class MoneyView : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reflect(engine::Fields& f);

    void Configure(MoneyHolder* playerMoney, engine::ui::Text* text);

private:
    void Render(int32_t balance);

    engine::Ref<MoneyHolder> _playerMoney;
    engine::Ref<engine::ui::Text> _text;
    bool _listening = false;
};
