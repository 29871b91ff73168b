#pragma once
// The command-line lookup: `wendra lookup FROM TO WORD...` looks every word up through the
// lookup service and prints the results in Unicode, one per line, or as JSON.
// With --forms each result is followed by the table of forms of its Esperanto headword and,
// for a Dutch, French or English target, of each translation; with --remarks each translation
// is followed by its remark.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace wendra {

class Environment;

// Runs the command; returns the exit status (0 when a word got a translation in the target
// language, 1 when none did, 2 usage or installation error). `out` and `err` receive the
// output. `whenDone`, when given, is called with the status once the output is complete and
// before the dictionary is closed: a program that prints and exits there leaves the closing to
// the system, which is quicker. `flush`, when given, is called after each word with what has been
// written so far; it takes the text away (and clears both strings), so that a long output goes out
// as it is made instead of being held whole. A WORD "-" reads the words from `input`, one a line.
// Words come in and the output goes out in the character set of the locale `env` names.
int RunLookupCommand(const std::vector<std::string>& args, Environment& env, std::string& out, std::string& err,
                     const std::function<void(int status)>& whenDone = {},
                     const std::function<void(std::string& out, std::string& err)>& flush = {},
                     std::FILE* input = stdin);

} // namespace wendra
