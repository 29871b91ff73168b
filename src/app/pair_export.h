#pragma once
// `wendra export FROM TO --format stardict|dictd DIR` and `--format csv OUT`: the whole
// dictionary of a language pair, each word as `wendra lookup` finds it, for other programs.
// StarDict writes DIR/wendra-from-to.ifo, .idx, .dict.dz and .syn (the inflected forms of the
// program's tables and the alternative spellings); dictd DIR/wendra-from-to.index and
// .dict.dz; CSV the one file OUT.

#include <string>

namespace wendra {

class Environment;

bool IsPairExportFormat(const std::string& format);

// Runs the export from the installation in `dataDir`; the exit status (0 written, 1 not written, 2 usage or
// installation error).
int RunPairExport(const std::string& from, const std::string& to, const std::string& format, const std::string& out,
                  const std::string& dataDir, Environment& env, std::string& err);

} // namespace wendra
