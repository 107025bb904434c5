/*
 * Keeps the balance from 0 to the largest 32-bit value through adding, spending and loading.
 */
#include "money/MoneyBalance.h"

#include <algorithm>
#include <limits>

#include "platform/base/Errors.h"

namespace Kestrum::Model {

void MoneyBalance::Add(int32_t value) {
    if (value <= 0) throw engine::ArgumentOutOfRangeException("value");
    // Summed in 64 bits so the cap sees the true sum: 2147483000 + 1000 is stored as 2147483647.
    const int64_t sum = static_cast<int64_t>(_value) + value;
    _value = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    Changed.Raise();
}

void MoneyBalance::Spend(int32_t value) {
    if (value <= 0) throw engine::ArgumentOutOfRangeException("value");
    // Spending 50 out of 30 gives -20, stored as 0.
    _value = std::max(0, _value - value);
    Changed.Raise();
}

void MoneyBalance::OnLoad(const MoneyBalance& loaded) {
    // A hand-edited or damaged save must not start the player in debt.
    _value = std::max(0, loaded._value);
}

} // namespace Kestrum::Model
