// Builds VORTARO.GEG from installation/languages.txt and copies every language's notes file.
//
// languages.txt holds one language a line: display name, code and file base separated by
// "|"; lines starting with "#" are comments.

#include "mkdata/steps.h"

#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/items.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace mkdata {

std::vector<Language> ReadLanguageSource(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw MkdataError("cannot read " + path);
    std::vector<Language> out;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Only a truly empty line is skipped. A line holding just a blank goes on to the check
        // below and stops the build.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> parts;
        std::stringstream ss(line);
        std::string part;
        while (std::getline(ss, part, '|')) parts.push_back(part);
        // std::getline gives no part after a final "|", so "Nederlands|NL|" yields two parts and
        // is rejected here. The sizes count bytes: two for the code, at most eight for the base,
        // which BuildLanguages puts into file paths.
        if (parts.size() != 3 || parts[1].size() != 2 || !wendra::IsPlainFileName(parts[2]) || parts[2].size() > 8)
            throw MkdataError(path + ":" + std::to_string(lineNo) + ": expected NAME|CODE|BASE");
        out.push_back({parts[0], parts[1], parts[2]});
    }
    return out;
}

void BuildLanguages(const Context& ctx) {
    auto languages = ReadLanguageSource(ctx.SourceDir + wendra::kLanguageSourceFile);
    wendra::ItemWriter w;
    // The first line holds the number of languages, and one line of three strings follows for
    // each, in source order.
    w.Number(static_cast<long>(languages.size())).EndLine();
    for (const auto& l : languages) w.String(l.Name).String(l.Code).String(l.Base).EndLine();
    wendra::WriteFileAtomically(ctx.OutDir + wendra::kLanguageListFile, w.Text());

    // The list is already written when this loop starts, so a missing notes file ends the step
    // with the list and any earlier notes in place.
    for (const auto& l : languages) {
        std::string src = ctx.SourceDir + wendra::kNotesSourceDir + l.Base + wendra::kNotesExt;
        if (!wendra::IsRegularFile(src)) throw MkdataError("missing notes file " + src);
        wendra::WriteFileAtomically(ctx.OutDir + l.Base + wendra::kNotesExt, wendra::ReadTextFile(src));
    }
}

} // namespace mkdata
