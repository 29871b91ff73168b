// Builds WENDRA.HLP from installation/help/wendra-help.html. The help text may include
// fragments kept elsewhere in the source tree (the keyboard layouts are described beside the
// keyboard maps); they are put in where the help text names them.

#include "mkdata/steps.h"

#include "platform/files.h"
#include "platform/installation_files.h"

#include <string_view>

namespace mkdata {

namespace {

// A relative path of plain names separated by '/': no "..", no empty part, no leading '/'.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

} // namespace

std::string SpliceHelpIncludes(const std::string& text, const std::string& baseDir) {
    static constexpr std::string_view kOpen = "<!-- include ";
    static constexpr std::string_view kClose = "-->";
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t open = text.find(kOpen, pos);
        if (open == std::string::npos) break;
        std::size_t close = text.find(kClose, open + kOpen.size());
        if (close == std::string::npos) break;
        std::string path = text.substr(open + kOpen.size(), close - open - kOpen.size());
        while (!path.empty() && path.back() == ' ') path.pop_back();
        out.append(text, pos, open - pos);
        if (IsSafeRelativePath(path) && wendra::IsRegularFile(baseDir + path))
            out += wendra::ReadTextFile(baseDir + path);
        else
            out.append(text, open, close + kClose.size() - open);
        pos = close + kClose.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

void BuildHelp(const Context& ctx) {
    std::string src = ctx.SourceDir + wendra::kHelpSourceFile;
    if (!wendra::IsRegularFile(src)) return;
    // Fragments are named relative to the source tree, the folder above the installation.
    std::string tree = ctx.SourceDir + "../";
    wendra::WriteFileAtomically(ctx.OutDir + wendra::kHelpFile, SpliceHelpIncludes(wendra::ReadTextFile(src), tree));
}

} // namespace mkdata
