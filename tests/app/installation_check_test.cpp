#include "app/installation_check.h"

#include "app/lookup_command.h"
#include "app/window_registry.h"
#include "platform/errors.h"
#include "support/dict_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace wendra {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Empty, Half, Folder, Fifo };

const char* NameOf(Damage d) {
    switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Half: return "half";
    case Damage::Folder: return "a folder";
    case Damage::Fifo: return "a FIFO";
    }
    return "";
}

// Damages the file `path` as `damage` says. Half keeps an odd number of bytes, so that a
// record file is cut inside a record.
void Inflict(const std::string& path, Damage damage) {
    const auto size = fs::exists(path) ? fs::file_size(path) : 0;
    switch (damage) {
    case Damage::Half: fs::resize_file(path, (size / 2) | 1); return;
    case Damage::Empty: fs::resize_file(path, 0); return;
    case Damage::Missing: fs::remove(path); return;
    case Damage::Folder:
        fs::remove(path);
        fs::create_directory(path);
        return;
    case Damage::Fifo:
        fs::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return;
    }
}

struct DamagedCase {
    const char* File;
    Damage Kind;
    std::string Message; // what the lookup and the desktop say, "" for nothing; %s is the data directory
    int LookupStatus;
    bool DesktopEndsOnError; // the desktop checks the files it needs at start
};

std::string Expand(const std::string& text, const std::string& dir) {
    std::string out = text;
    for (std::size_t at; (at = out.find("%s")) != std::string::npos;) out.replace(at, 2, dir);
    return out;
}

const std::string kMissing = "The file %s%F could not be opened.";
const std::string kCorruptList = "The file %sALLCHAR.GEG is corrupted at record ";
const std::string kCutShort = "The file %s%F could not be read (BASIC error:  62, Input past end of file).";
const std::string kNotAFile = "The file %s%F could not be read (BASIC error:  54, Bad file mode).";
const std::string kCannotOpen = "File %s%F cannot be opened (BASIC error:  53)";

std::string Named(const std::string& text, const char* file) {
    std::string out = text;
    if (auto at = out.find("%F"); at != std::string::npos) out.replace(at, 2, file);
    return out;
}

// Every damage of every file the program needs: the message and the exit status of a lookup,
// and whether the desktop ends at start. The half master list is cut in a record the glyph
// font still has; the half glyph font has fewer characters than the master list.
const DamagedCase kDamagedCases[] = {
    {"ALLCHAR.GEG", Damage::Missing, Named(kMissing, "ALLCHAR.GEG"), 2, true},
    {"ALLCHAR.GEG", Damage::Empty, kCorruptList + "1.", 2, true},
    {"ALLCHAR.GEG", Damage::Half, kCorruptList, 2, true},
    {"ALLCHAR.GEG", Damage::Folder, kCorruptList + "1.", 2, true},
    {"ALLCHAR.GEG", Damage::Fifo, kCorruptList + "1.", 2, true},
    // The command line draws no glyph: the glyph font ends the desktop only.
    {"UTEXT.TEK", Damage::Missing, Named(kMissing, "UTEXT.TEK"), 0, true},
    {"UTEXT.TEK", Damage::Empty, Named(kCutShort, "UTEXT.TEK"), 0, true},
    {"UTEXT.TEK", Damage::Half, Named(kCutShort, "UTEXT.TEK"), 0, true},
    {"UTEXT.TEK", Damage::Folder, Named(kNotAFile, "UTEXT.TEK"), 0, true},
    {"UTEXT.TEK", Damage::Fifo, Named(kNotAFile, "UTEXT.TEK"), 0, true},
    {"English.VO0", Damage::Missing, Named(kCannotOpen, "English.VO0"), 2, false},
    {"English.VO0", Damage::Empty, Named(kCutShort, "English.VO0"), 2, false},
    {"English.VO0", Damage::Half, Named(kCutShort, "English.VO0"), 2, false},
    {"English.VO0", Damage::Folder, Named(kCannotOpen, "English.VO0"), 2, false},
    {"English.VO0", Damage::Fifo, Named(kCannotOpen, "English.VO0"), 2, false},
    // The positions file is optional: whatever is in its place, the defaults are used.
    {"WENDRA.WCR", Damage::Missing, "", 0, false},
    {"WENDRA.WCR", Damage::Empty, "", 0, false},
    {"WENDRA.WCR", Damage::Half, "", 0, false},
    {"WENDRA.WCR", Damage::Folder, "", 0, false},
    {"WENDRA.WCR", Damage::Fifo, "", 0, false},
};

TEST(DamagedInstallation, EachDamagedFileGivesItsMessageAndExitStatus) {
    for (const DamagedCase& c : kDamagedCases) {
        SCOPED_TRACE(std::string(c.File) + " " + NameOf(c.Kind));
        test::ProgramFixture f;
        test::WriteDictionaryInstallation(f);
        const std::string dir = f.Dir.Path();
        f.Dir.Write("WENDRA.WCR", std::string(64, '\x01'));
        Inflict(dir + c.File, c.Kind);
        const std::string message = Expand(c.Message, dir);

        MapEnvironment env;
        env.Vars["WDR"] = dir.substr(0, dir.size() - 1);
        env.Vars["LANG"] = "C";
        std::string out, err;
        EXPECT_EQ(RunLookupCommand({"NL", "EN", "huis"}, env, out, err), c.LookupStatus);
        if (c.LookupStatus == 0) {
            EXPECT_EQ(out, "domo\thouse\n");
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(err.substr(0, message.size()), message) << err;
            EXPECT_EQ(out, "");
        }

        RegisterWindows(f.Prog);
        if (c.DesktopEndsOnError) {
            EXPECT_THROW(f.Prog.Windows.Show(WindowKind::MainWin), ProgramEnd);
            EXPECT_TRUE(f.Prog.EndedOnError);
            ASSERT_EQ(f.Shell.Messages.size(), 1u);
            EXPECT_EQ(f.Shell.Messages[0].Text.substr(0, message.size()), message);
            continue;
        }
        ASSERT_NE(f.Prog.Windows.Show(WindowKind::MainWin), nullptr);
        EXPECT_TRUE(f.Shell.Messages.empty());
        f.Prog.Windows.Unload(WindowKind::MainWin); // saves the main window's position
        EXPECT_FALSE(f.Prog.EndedOnError);
        if (std::string(c.File) == "WENDRA.WCR" && c.Kind == Damage::Folder) {
            EXPECT_TRUE(fs::is_directory(dir + c.File));
        }
        if (std::string(c.File) == "WENDRA.WCR" && c.Kind == Damage::Fifo) {
            EXPECT_TRUE(fs::is_fifo(dir + c.File));
        }
    }
}

} // namespace
} // namespace wendra
