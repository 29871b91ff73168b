#pragma once
// The lttoolbox programs that mkdata runs besides lt-print: lt-invert turns an analyser into a
// generator of the same language, and lt-proc -g generates the written form of a lemma with
// its tags ("époux<n><f><sg>" -> "épouse", "city<n><pl>" -> "cities").

#include <string>
#include <vector>

namespace mkdata {

// Runs a program (found on PATH) without a shell, its output thrown away; throws MkdataError
// naming `package` when it cannot be started or fails.
void RunTool(const std::vector<std::string>& argv, const std::string& package);

// A folder of its own under the system's temporary folder, removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// A generator: the written form of each analysis, in the same order; "" where the generator
// does not know the analysis or it cannot be written in the stream (it holds ^, $, / or \).
// Where several forms are generated, the first that is not elided ("la", not "l'"). `genBin` is a compiled generator
// (*.autogen.bin, or an analyser turned round by lt-invert); `package` names the Debian package
// for the messages.
std::vector<std::string> Generate(const std::string& genBin, const std::vector<std::string>& analyses,
                                  const std::string& package);

// Turns the analyser `morfBin` round into a generator inside `dir` and returns its path.
std::string InvertAnalyser(const std::string& morfBin, const ScratchDir& dir, const std::string& package);

} // namespace mkdata

namespace mkdata {

// An analyser: the analyses of each word ("vous" -> {"vous<prn><tn><p2><mf><pl>", ...}), in
// the same order; none where the analyser does not know the word.
std::vector<std::vector<std::string>> Analyse(const std::string& morfBin, const std::vector<std::string>& words,
                                              const std::string& package);

} // namespace mkdata
