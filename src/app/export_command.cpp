#include "app/export_command.h"

#include "app/command_options.h"
#include "app/console_shell.h"
#include "app/installation_check.h"
#include "app/main_win.h"
#include "app/pair_export.h"
#include "app/program.h"
#include "data/languages.h"
#include "export/export_list.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/installation_files.h"

#include <filesystem>

namespace wendra {

namespace {

const char* kUsage = "usage: wendra export FROM TO [--charset BASE] [--format 1A|1B|2A|2B|tsv] [--sorted]\n"
                     "                     [--data-dir DIR] OUT\n"
                     "       wendra export FROM TO --format stardict|dictd [--data-dir DIR] DIR\n"
                     "       wendra export FROM TO --format csv [--data-dir DIR] OUT\n"
                     "       (TO may be - for a list of one language; BASE as in EXPORT.GEG, e.g. LATIN1,\n"
                     "       ALLCHAR for Unicode, UTF8 for UTF-8, the default)\n";

// The shell of the command: the save dialog answers with the file named on the command line,
// a question about a set that is not quite suitable goes on (its message is printed), and the
// offer to build a sort index is taken only with --sorted.
class ExportShell : public ConsoleShell {
public:
    std::string OutPath;
    bool Sorted = false;

    MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override {
        // The base class records the message, so the text reaches `err` whichever answer is given
        // here.
        MsgResult r = ConsoleShell::MsgBox(text, buttons, icon, title);
        if (buttons == MsgButtons::OkCancel) return MsgResult::Ok;
        if (buttons == MsgButtons::YesNo && Sorted) return MsgResult::Yes;
        return r;
    }
    std::optional<std::string> FileDialog(const FileDialogRequest&) override { return OutPath; }
};

struct ExportArgs {
    std::string From, To, CharSet = kUtf8CharSetBase, Format = "1A", Out;
    CommandOptions Read; // the options as read, for --data-dir
    bool Sorted = false;
};

// What the arguments ask for.
enum class Parsed { Run, Help, Usage };

Parsed ParseArgs(const std::vector<std::string>& args, ExportArgs& a, std::string& err) {
    enum { kCharSet = 1000, kFormat, kSorted };
    const option longOptions[] = {{"charset", required_argument, nullptr, kCharSet},
                                  {"format", required_argument, nullptr, kFormat},
                                  {"sorted", no_argument, nullptr, kSorted},
                                  kDataDirLongOption,
                                  {"help", no_argument, nullptr, 'h'},
                                  {nullptr, 0, nullptr, 0}};
    a.Read = ReadCommandOptions("export", args, "h", longOptions);
    const CommandOptions& read = a.Read;
    if (!read.Error.empty()) {
        err += read.Error + "\n";
        return Parsed::Usage;
    }
    for (const auto& [code, value] : read.Options) {
        if (code == 'h') return Parsed::Help;
        if (code == kCharSet) a.CharSet = value;
        if (code == kFormat) a.Format = value;
        if (code == kSorted) a.Sorted = true;
    }
    const std::vector<std::string>& rest = read.Operands;
    if (rest.size() != 3) return Parsed::Usage;
    a.From = rest[0] == "-" ? std::string() : rest[0];
    // One language twice is the list into Esperanto within it, as the lookup reads that pair.
    a.To = rest[1] == "-" ? std::string() : rest[1] == rest[0] ? std::string(kEsperantoCode) : rest[1];
    a.Out = rest[2];
    return Parsed::Run;
}

// Returns the window's own menu item for a format name, or null for an unknown one. The caller
// compares this pointer to recognise the tab-separated format.
MenuItem* FormatItem(ExportList& w, const std::string& format) {
    if (format == "1A") return &w.FType1;
    if (format == "1B") return &w.FType1B;
    if (format == "2A") return &w.FType2;
    if (format == "2B") return &w.FType2B;
    if (format == "tsv" || format == "TSV") return &w.FTypeTab;
    return nullptr;
}

} // namespace

int RunExportCommand(const std::vector<std::string>& args, Environment& env, std::string& err, std::string* out) {
    ExportArgs a;
    switch (ParseArgs(args, a, err)) {
    case Parsed::Help: (out ? *out : err) += kUsage; return 0;
    case Parsed::Usage: err += kUsage; return 2;
    case Parsed::Run: break;
    }
    if (a.From == kEsperantoCode && a.To == kEsperantoCode) {
        err += "wendra: You cannot select Esperanto here.\n";
        return 2;
    }
    if (a.Out.empty()) {
        err += "wendra: no file name was given for the list\n";
        return 2;
    }
    // The dictionaries for other programs are the lookups of every word, not a word list.
    if (IsPairExportFormat(a.Format))
        return RunPairExport(a.From, a.To, a.Format, a.Out, CommandDataDir(a.Read, env), env, err);
    // The list goes through the output writer: "-" is standard output, a link's target, a pipe
    // or a device is written as it is; a folder or an empty name is refused there.
    ExportShell shell;
    shell.Quiet = true;
    std::error_code ec;
    shell.OutPath = a.Out.empty() || a.Out == "-" ? a.Out : std::filesystem::absolute(a.Out, ec).string();
    shell.Sorted = a.Sorted;
    Program program(shell, env);
    program.DataDir = CommandDataDir(a.Read, env);
    program.Headless = true;
    // The export window alone: the list is read from the dictionary files, so neither the
    // dictionary window nor the glyph font is needed.
    RegisterExportList(program.Data, {program.ExportSource, program.ExportTarget, program.ChosenCharSet});
    auto flush = [&] {
        for (const auto& m : shell.Messages) err += "wendra: " + m + "\n";
        shell.Messages.clear();
    };
    try {
        ListBox fromList, toList;
        LoadLanguageTable(program.Data, fromList, toList);
        CheckCharacterList(program, 0);
        const int fromRow = a.From.empty() ? 0 : LanguageRowOf(program.Data, a.From);
        const int toRow = a.To.empty() ? 0 : LanguageRowOf(program.Data, a.To);
        for (const auto& [code, row] : {std::pair{a.From, fromRow}, std::pair{a.To, toRow}}) {
            if (!code.empty() && row == 0) {
                err += "wendra: no language with the code \"" + code + "\" in " + program.DataDir + kLanguageListFile +
                       "\n";
                return 2;
            }
        }
        program.ExportSource = fromRow - 1;
        program.ExportTarget = toRow - 1;
        auto* w = static_cast<ExportList*>(program.Windows.Load(WindowKind::ExportList));
        if (!w) {
            flush();
            return 2;
        }
        MenuItem* format = FormatItem(*w, a.Format);
        if (!format) {
            err += "wendra: unknown format " + a.Format + "\n" + kUsage;
            return 2;
        }
        w->FormatClick(*format);
        w->CharSets.ListIndex = -1;
        for (std::size_t i = 0; i < w->Bases.size(); ++i)
            if (w->Bases[i] == a.CharSet) w->CharSets.ListIndex = static_cast<int>(i);
        if (w->CharSets.ListIndex < 0 && format != &w->FTypeTab) {
            flush();
            err += "wendra: no character set " + a.CharSet + " in " + program.DataDir + kExportCharSetsFile + "\n";
            return 2;
        }
        w->FromLanClick();
        w->ExportClick();
        flush();
        return w->LastOutcome == ExportOutcome::Written ? 0 : 1;
    } catch (const ProgramEnd&) {
        flush();
        return 2;
    } catch (const WendraError& e) {
        flush();
        err += std::string("wendra: ") + e.what() + "\n";
        return 2;
    }
}

} // namespace wendra
