#pragma once
// A file system for databases that fails on purpose: after a set number of writes every
// further change (write, truncate, sync, delete) fails as if the machine had stopped there.
// Register it once, arm it with a budget, and open a database with DatabaseOptions::Vfs set to
// kFaultVfsName.

#include <string>

namespace wendra::test {

inline constexpr const char* kFaultVfsName = "wendra-fault";

class FaultVfs {
public:
    // Registers the file system (once per process) and returns the controller.
    static FaultVfs& Get();

    // Lets `writes` more changes succeed; the one after fails and so do all later ones.
    void FailAfter(int writes);
    // Lets everything succeed again.
    void Disarm();
    bool Tripped() const;
    int WritesSeen() const;
};

} // namespace wendra::test
