#include "browse/course_form.h"

#include "app/window_registry.h"
#include "browse/lang_info.h"
#include "data/languages.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "support/dict_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wendra {
namespace {

// Facts of the notes file, then the course text with headings between slashes.
std::string CourseText(int paragraphs) {
    std::string text = "2\r\nIndo-European\r\nGermanic\r\n1\r\nLATINS,0\r\n0\r\n\"\"\r\n#/Dutch in brief/\r\n";
    for (int p = 1; p <= paragraphs; ++p) {
        if (p % 3 == 0) text += "/Part " + std::to_string(p) + "/\r\n";
        for (int w = 0; w < 60; ++w) text += "word" + std::to_string(w) + " ";
        text += "\r\n\r\n";
    }
    return text;
}

class CourseFormTest : public ::testing::Test {
protected:
    CourseFormTest() {
        test::WriteDictionaryInstallation(f);
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin); // reads the language list
        f.Prog.InfoLanguage = LanguageRowOf(f.Prog.Data, "NL");
        WriteNotes(CourseText(12));
    }
    void WriteNotes(const std::string& text) { std::ofstream(f.Dir.File("Dutch.INF"), std::ios::binary) << text; }
    CourseForm& Open(int width = 400, int height = 300) {
        auto* c = static_cast<CourseForm*>(f.Prog.Windows.Show(WindowKind::CourseForm));
        EXPECT_NE(c, nullptr);
        c->Resize(width, height);
        return *c;
    }
    void Close() { f.Prog.Windows.Unload(WindowKind::CourseForm); }
    std::string Index() { return ReadTextFile(f.Dir.File("Dutch.IND")); }
    static std::int32_t Record(const std::string& bytes, int n) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[(n - 1) * 4 + i]);
        return static_cast<std::int32_t>(v);
    }
    test::ProgramFixture f;
};

TEST_F(CourseFormTest, TheFirstOpeningLaysTheTextOutIntoPagesAndContents) {
    CourseForm& c = Open();
    EXPECT_EQ(c.Caption, "MORE ABOUT DUTCH");
    EXPECT_GT(c.PageCount, 3);
    EXPECT_EQ(c.PageNo, 1);
    EXPECT_EQ(c.PageNum.Caption, "1");
    EXPECT_FALSE(c.LeesVenster.Pic.IsBlank());
    EXPECT_EQ(c.Contents.Items, (std::vector<std::string>{"Dutch in brief", "Part 3", "Part 6", "Part 9", "Part 12"}));
    ASSERT_EQ(c.PageHeads.size(), 5u);
    EXPECT_EQ(c.PageHeads[0], 1);
    EXPECT_TRUE(std::is_sorted(c.PageHeads.begin(), c.PageHeads.end()));
    EXPECT_GT(c.PageHeads[4], 1);
    // The index: last page start, P + 1, each page's start from just after the "#".
    const std::string ind = Index();
    const int p = c.PageCount;
    EXPECT_EQ(ind.size(), static_cast<std::size_t>(2 * p + 5) * 4);
    EXPECT_EQ(Record(ind, 2), p + 1);
    EXPECT_EQ(Record(ind, 3), c.TextStart);
    EXPECT_EQ(Record(ind, 1), Record(ind, p + 2));
    EXPECT_EQ(Record(ind, p + 3), 400);
    EXPECT_EQ(Record(ind, p + 4), 300);
    const std::string par = ReadTextFile(f.Dir.File("Dutch.PAR"));
    EXPECT_EQ(par.substr(0, par.find('\r')), "\"Dutch in brief\",1");
    EXPECT_TRUE(f.Shell.Messages.empty());
}

TEST_F(CourseFormTest, ThePageButtonsAndTheContents) {
    CourseForm& c = Open();
    const int last = c.PageCount;
    c.NPageClick();
    EXPECT_EQ(c.PageNo, 2);
    EXPECT_EQ(c.PageNum.Caption, "2");
    EXPECT_EQ(c.PageStart, c.PageStarts[1]);
    c.PPageClick();
    c.PPageClick(); // nothing before the first page
    EXPECT_EQ(c.PageNo, 1);
    c.LPageClick();
    EXPECT_EQ(c.PageNo, last);
    EXPECT_EQ(c.Focus, "PPage");
    c.NPageClick(); // nothing after the last
    EXPECT_EQ(c.PageNo, last);
    c.ContentsDblClick(4);
    EXPECT_EQ(c.PageNo, c.PageHeads[4]);
    c.ContentsDblClick(99);
    EXPECT_EQ(c.PageNo, c.PageHeads[4]);
    // The first page again and again lists each heading once.
    c.FPageClick();
    c.FPageClick();
    EXPECT_EQ(c.PageNo, 1);
    EXPECT_EQ(c.Contents.Items.size(), 5u);
    EXPECT_EQ(c.Focus, "NPage");
}

TEST_F(CourseFormTest, TheBookmarkAndALaterOpeningReadTheIndex) {
    {
        CourseForm& c = Open();
        c.NPageClick();
        c.NPageClick();
        Close();
    }
    const std::string ind = Index();
    const int p = Record(ind, 2) - 1;
    EXPECT_EQ(Record(ind, 2 * p + 5) & 0xFFFF, 3);
    // The index is read, not laid out again: the pages start where they did.
    WriteNotes(CourseText(12)); // same text
    CourseForm& c = Open();
    EXPECT_EQ(c.PageNo, 3);
    EXPECT_EQ(c.PageNum.Caption, "3");
    EXPECT_EQ(c.PageCount, p);
    EXPECT_EQ(c.Contents.Items.size(), 5u);
}

// An installed program keeps the page index in the cache folder: the installation's own index
// serves until then, and is never rewritten.
TEST_F(CourseFormTest, AnInstalledProgramWritesTheIndexToTheCacheFolder) {
    {
        CourseForm& c = Open();
        c.NPageClick();
        Close();
    }
    const std::string shipped = Index(); // an index that came with the installation, bookmark on page 2
    test::TempDir cache;
    f.Prog.CacheDir = cache.Path();
    {
        CourseForm& c = Open();
        EXPECT_EQ(c.PageNo, 2); // read from the installation
        c.NPageClick();
        Close();
    }
    EXPECT_EQ(Index(), shipped);
    ASSERT_TRUE(FileExists(cache.File("Dutch.IND")));
    EXPECT_TRUE(FileExists(cache.File("Dutch.PAR")));
    CourseForm& c = Open();
    EXPECT_EQ(c.PageNo, 3); // the cache's index, with the new bookmark
}

TEST_F(CourseFormTest, AnotherWindowSizeLaysThePagesOutAgain) {
    CourseForm& c = Open(400, 300);
    const int pages = c.PageCount;
    c.NPageClick();
    const std::int64_t at = c.PageStart;
    c.Resize(400, 150); // half the height: about twice the pages
    EXPECT_GT(c.PageCount, pages + pages / 2);
    EXPECT_LE(c.PageStart, at);
    EXPECT_EQ(Record(Index(), c.PageCount + 4), 150);
    Close();
    // Opened at the first size, the index of the other size is laid out again.
    CourseForm& again = Open(400, 300);
    EXPECT_EQ(again.PageCount, pages);
}

TEST_F(CourseFormTest, ADamagedIndexIsLaidOutAgain) {
    Open();
    Close();
    const std::string good = Index();
    const std::string bad[] = {
        good.substr(0, good.size() - 6),                        // cut short
        std::string(good).replace(8, 4, "\xff\xff\xff\x7f"),    // an absurd page start
        std::string(good).replace(4, 4, "\x00\x00\x00\x40", 4), // an absurd page count
        "",
    };
    for (const std::string& b : bad) {
        WriteFileAtomically(f.Dir.File("Dutch.IND"), b);
        CourseForm& c = Open();
        EXPECT_EQ(c.PageCount, Record(good, 2) - 1);
        EXPECT_EQ(c.PageNo, 1);
        Close();
        EXPECT_EQ(Index().size(), good.size());
    }
}

TEST_F(CourseFormTest, AShortTextIsOnePageAndAPageKeepsItsScript) {
    WriteNotes("0\r\n0\r\n0\r\n\"\"\r\n#/Short/\r\nOne line.\r\n");
    {
        CourseForm& c = Open();
        EXPECT_EQ(c.PageCount, 1);
        EXPECT_EQ(Record(Index(), 2), 2);
        c.NPageClick();
        c.LPageClick();
        EXPECT_EQ(c.PageNo, 1);
        Close();
    }
    // A Greek passage that runs over a page end: the next page starts in Greek, and starts so
    // when it is reached from the contents or the last page button.
    std::string text = "0\r\n0\r\n0\r\n\"\"\r\n#\\G";
    for (int w = 0; w < 400; ++w) text += "abg ";
    text += "\\L/End/\r\nend";
    WriteNotes(text);
    CourseForm& c = Open(300, 120);
    ASSERT_GT(c.PageCount, 2);
    EXPECT_EQ(c.PageScripts[0], kScriptLatin);
    EXPECT_EQ(c.PageScripts[1], kScriptGreek);
    c.LPageClick();
    EXPECT_EQ(c.PageNo, c.PageCount);
}

// "&More info" of the language information window opens the reader on that language and
// hides the window; closing the reader shows it again.
TEST_F(CourseFormTest, TheLanguageInformationOpensTheReaderAndComesBack) {
    f.Prog.Windows.Show(WindowKind::LangInfo);
    auto* info = f.Prog.Windows.FindAs<LangInfo>(WindowKind::LangInfo);
    ASSERT_NE(info, nullptr) << f.Shell.LastMessage();
    ASSERT_TRUE(info->Course.Enabled);
    info->CourseClick();
    auto* course = f.Prog.Windows.FindAs<CourseForm>(WindowKind::CourseForm);
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->Caption, "MORE ABOUT DUTCH");
    EXPECT_FALSE(info->Visible);
    course->Resize(400, 300);
    EXPECT_GT(course->PageCount, 1);
    course->CloseDocClick();
    EXPECT_EQ(f.Prog.Windows.Find(WindowKind::CourseForm), nullptr);
    EXPECT_TRUE(info->Visible);
}

TEST_F(CourseFormTest, AMissingNotesFileIsReported) {
    std::filesystem::remove(f.Dir.File("Dutch.INF"));
    CourseForm& c = Open();
    EXPECT_EQ(c.PageCount, 0);
    EXPECT_FALSE(f.Shell.Messages.empty());
    c.NPageClick();
    c.FPageClick();
    EXPECT_EQ(c.PageNo, 0);
}

} // namespace
} // namespace wendra
