#pragma once
// The engine's debug log: development chatter that a shipped game switches off at start. Errors
// (engine::errors::Report) and data problems are not debug chatter and are always written.

#include <string_view>

namespace engine::Debug {

void SetLogEnabled(bool enabled);
bool LogEnabled();
void Log(std::string_view message);

} // namespace engine::Debug
