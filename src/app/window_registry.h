#pragma once
// Tells the Desktop how to create every window model this build has.

namespace wendra {

struct Program;

void RegisterWindows(Program& program);

} // namespace wendra
