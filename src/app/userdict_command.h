#pragma once
// `wendra userdict import LANG FILE` brings pairs of an Esperanto word and a translation into
// the user dictionary of LANG (see userdict/user_dict_import.h for the files it reads) and
// prints how many were added, skipped and already there; `wendra userdict export LANG OUT`
// writes the user dictionary as a TSV file that the import reads back.

#include <string>
#include <vector>

namespace wendra {

class Environment;

// The exit status: 0 done, 1 nothing done (a file refused, no user dictionary to export), 2
// usage or installation error.
int RunUserDictCommand(const std::vector<std::string>& args, Environment& env, std::string& out, std::string& err);

} // namespace wendra
