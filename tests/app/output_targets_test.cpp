// Every part of the program that writes an output goes through the one writer: each is run
// against the whole table of targets.

#include "app/export_command.h"
#include "app/render_command.h"
#include "app/window_registry.h"
#include "data/languages.h"
#include "data/practice_file.h"
#include "platform/environment.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/session.h"
#include "platform/window_positions.h"
#include "support/dict_fixture.h"
#include "support/fake_shell.h"
#include "support/glyph_font.h"
#include "support/output_targets.h"
#include "support/temp_dir.h"
#include "userdict/user_dict_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace wendra::test {
namespace {

// Keeps whatever a caller needs alive while the table runs.
struct CallerSetup {
    // The type is erased so that each setup can keep a state of its own kind here. A
    // shared_ptr<void> made from a typed one still destroys the original type.
    std::shared_ptr<void> Keep;
    OutputCaller Caller;
};

CallerSetup ExportCaller() {
    struct State {
        ProgramFixture F;
        MapEnvironment Env;
    };
    auto s = std::make_shared<State>();
    WriteDictionaryInstallation(s->F);
    s->F.Dir.Write("EXPORT.GEG", "1\r\n\"Unicode (UTF-8)\",\"UTF8\"\r\n");
    s->Env.Vars["WDR"] = s->F.Dir.Path();
    s->Env.Vars["LANG"] = "C";
    OutputCaller c{"wendra export", s->F.Dir.Path(), "", true, true, true, {}, {}};
    // The state is captured by value as a shared pointer, so the temporary installation lives as
    // long as the writer that uses it.
    c.Write = [s](const std::string& path, std::string& said) {
        return RunExportCommand({"ES", "EN", "--format", "tsv", path}, s->Env, said) == 0;
    };
    // Both translations of one word stand in a single field, joined by a semicolon, so finding
    // this text shows that the export carried real entries.
    c.Looks = [](const std::string& bytes) { return bytes.find("hundo\tdog;hound") != std::string::npos; };
    return {s, c};
}

CallerSetup RenderCaller() {
    struct State {
        TempDir Dir;
        TestGlyphFont Font;
        MapEnvironment Env;
    };
    auto s = std::make_shared<State>();
    s->Font.Add(59, {".###"});
    s->Font.Write(s->Dir.File("UTEXT.TEK"));
    s->Env.Vars["WDR"] = s->Dir.Path();
    OutputCaller c{"wendra render", s->Dir.Path(), "", true, false, true, {}, {}};
    c.Write = [s](const std::string& path, std::string&) { return RunRenderCommand({"aa", path}, s->Env) == 0; };
    // A PNG file starts with an eight-byte signature whose second to fourth bytes are the letters
    // PNG. More than eight bytes means that something follows the signature.
    c.Looks = [](const std::string& bytes) { return bytes.size() > 8 && bytes.substr(1, 3) == "PNG"; };
    return {s, c};
}

CallerSetup PracticeFileCaller() {
    auto dir = std::make_shared<TempDir>();
    OutputCaller c{"a practice or error file", dir->Path(), "", false, false, true, {}, {}};
    c.Write = [](const std::string& path, std::string& said) {
        // The records remember the path given here, and Save writes back to it.
        PracticeRecords records = PracticeRecords::FromBytes({2, 0, 'N', 'L', 7, 0, 0, 0}, path);
        try {
            records.Save();
        } catch (const WendraError& e) {
            // Save reports a failure by throwing, while the table expects a false result and the
            // text of the message, so the exception is translated here.
            said = e.what();
            return false;
        }
        return true;
    };
    c.Looks = [](const std::string& bytes) { return bytes == std::string("\x02\x00NL\x07\x00\x00\x00", 8); };
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // They are the same eight bytes that FromBytes received, so saving must not change them.
    return {dir, c};
}

CallerSetup WindowPositionsCaller() {
    struct State {
        TempDir Dir;
        FakeShell Shell;
        MapEnvironment Env;
        // Declared last because it is initialised from Shell and Env, and members are constructed
        // in the order of their declaration.
        Session S{Shell, Env};
    };
    auto s = std::make_shared<State>();
    s->S.DataDir = s->Dir.Path();
    OutputCaller c{"the window positions", s->Dir.Path(), "WENDRA.WCR", false, false, false, {}, {}};
    c.Write = [s](const std::string& path, std::string&) {
        // This writer chooses the file name itself and takes only a directory, so the target's
        // directory is passed on and the fixed name is given to the table above.
        s->S.ConfigDir = DirectoryOf(path);
        return WriteWindowPosition(s->S, 1, 100, 200, 300, 400);
    };
    c.Looks = [](const std::string& bytes) { return bytes.size() >= 8 && bytes.substr(0, 8) != std::string(8, '\0'); };
    return {s, c};
}

CallerSetup UserDictExportCaller() {
    auto f = std::make_shared<ProgramFixture>();
    WriteDictionaryInstallation(*f);
    f->Dir.Write("EXPORT.GEG", "1\r\n\"Unicode (UTF-8)\",\"UTF8\"\r\n");
    RegisterWindows(f->Prog);
    // The main window comes first because its start loads the language data in which the row of EN
    // is looked up next. That row must be set before the user dictionary form is shown.
    f->Prog.Windows.Show(WindowKind::MainWin);
    f->Prog.Headless = true;
    f->Prog.InfoLanguage = LanguageRowOf(f->Prog.Data, "EN");
    auto& w = *static_cast<UserDictForm*>(f->Prog.Windows.Show(WindowKind::UserDictForm));
    // Queued before the click, because the shell answers the question while CreateClick is still
    // running.
    f->Shell.Answers.push_back(MsgResult::Yes);
    w.CreateClick();
    // The focus decides which field receives the typed characters, so it has to be set before each
    // word.
    w.SetFocus(UserDictFocus::Esperanto);
    w.TypeCharacters(Latin("hundo"));
    w.SetFocus(UserDictFocus::Translation);
    w.TypeCharacters(Latin("doggy"));
    w.StoreClick();
    w.ExportClick();
    auto* e = f->Prog.Windows.FindAs<frmUserDictExport>(WindowKind::frmUserDictExport);
    e->optImpClick();
    OutputCaller c{"the user-dictionary export", f->Dir.Path(), "", false, false, true, {}, {}};
    c.Write = [f, e](const std::string& path, std::string& said) {
        f->Shell.DialogAnswers.push_back(path);
        // Cleared so that a path left by an earlier target cannot pass for a success of this one.
        e->LastFile.clear();
        // The shell keeps the messages of earlier targets. Only one added by this click is
        // reported.
        const std::size_t before = f->Shell.Messages.size();
        e->btnExportClick();
        if (f->Shell.Messages.size() > before) said = f->Shell.Messages.back().Text;
        return e->LastFile == path;
    };
    c.Looks = [](const std::string& bytes) { return bytes == "hundo\tdoggy\n"; };
    return {f, c};
}

// The parameter is a function and not a finished setup, so directories and windows are created
// when the test runs and not while the tests are being registered.
class OutputTargets : public ::testing::TestWithParam<CallerSetup (*)()> {};

TEST_P(OutputTargets, EachTargetIsWrittenStreamedOrRefusedAsItShouldBe) {
    const CallerSetup setup = GetParam()();
    RunOutputTargets(setup.Caller);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, OutputTargets,
                         ::testing::Values(&ExportCaller, &RenderCaller, &PracticeFileCaller, &WindowPositionsCaller,
                                           &UserDictExportCaller));

} // namespace
} // namespace wendra::test
