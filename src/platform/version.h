#pragma once
// The program's name and version. The version is the build's project version, handed in by
// the build as WENDRA_VERSION.

#ifndef WENDRA_VERSION
#error "WENDRA_VERSION is set by the build"
#endif

namespace wendra {

inline constexpr const char* kProgramVersion = WENDRA_VERSION;
inline constexpr const char* kProgramTitle = "Wendra " WENDRA_VERSION;

} // namespace wendra
