#pragma once
// The table of targets an output may be written to (a new name, a regular file, a 0600 file, a
// link, a dangling link, a link to a folder, a folder, a FIFO with a reader, /dev/null,
// /dev/full, "-", an empty name, a read-only folder and file, an injected write error), run
// against one part of the program that writes an output.

#include <functional>
#include <string>

namespace wendra::test {

struct OutputCaller {
    std::string Name;
    // The folder in which the targets are made.
    std::string Dir;
    // The file name the part always writes ("WENDRA.WCR"); "" for a part that writes the path
    // it is given.
    std::string Leaf;
    // Parts that write the path they are given: "-" is standard output (a command), "" is
    // refused with a message (dialogs never give one, so those parts leave it out).
    bool Dash = false;
    bool EmptyName = false;
    // A part that reads its file back before writing it never writes into a pipe or a device.
    bool Streams = true;
    // Writes the part's output to `path`; true when the part says it was written. `said`
    // receives its message when it has one to give.
    std::function<bool(const std::string& path, std::string& said)> Write;
    // True when `bytes` are what the part writes.
    std::function<bool(const std::string& bytes)> Looks;
};

// Runs every case of the table with gtest expectations, each under a trace of its name.
void RunOutputTargets(const OutputCaller& caller);

// Runs `job` as a user that is not the owner of the test's files (nobody, when the tests run as
// root, in a child process); its result, or nullopt-like -1 when it could not be run.
int RunAsOtherUser(const std::function<int()>& job, const std::string& openUp);

} // namespace wendra::test
