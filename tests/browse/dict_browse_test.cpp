/*
 * Opens the word browser on small dictionaries made for the purpose and checks its pages, letter
 * buttons, typing, fonts and copying. The fixture writes the databases with their sort fields
 * first and then shows the main window; a test opens the browser for one language by its code or
 * from a dictionary window. Pages are compared in two forms: PageLines gives the words in their
 * 8-bit letters, PageUtf8 the text as shown. Font choices go from the Fonts dialog into the open
 * browser, and from there into the Esperanto database when they are saved.
 */
#include "browse/dict_browse.h"

#include "app/main_win.h"
#include "app/window_registry.h"
#include "browse/fonts.h"
#include "browse/internal/browse_tables.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "data/sort_index.h"
#include "data/sort_key.h"
#include "lookup/dict_win.h"
#include "platform/text_order.h"
#include "support/dict_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace wendra {
namespace {

using test::Latin;
using Lines = std::vector<std::string>;

// Gives a table the sort fields: CWoord from `key`, Volgorde the rank in CWoord order.
void IndexTable(Database& db, const std::string& table, const char* headwordField,
                std::string (*key)(const std::string&)) {
    // The fields are added before the table is opened, and the keys are read in a scope of their
    // own, so that this table is closed again before the second pass opens it for writing.
    db.AppendField(table, FieldDef::Text(db::kCWoord, 60));
    db.AppendField(table, FieldDef::Long(db::kVolgorde));
    std::vector<std::string> keys;
    {
        Table t = db.OpenTable(table);
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) keys.push_back(key(t.Field(headwordField).AsText()));
    }
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts record positions instead of the keys, which stay in table order for the second pass.
    // Being stable, it leaves records with equal keys in table order, so their ranks are the same
    // on each run.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return CompareIndexText(keys[a], keys[b]) < 0; });
    std::vector<long long> rank(keys.size());
    // Turns the sorted positions round into a rank for each record. Keys b, c, a give the order 2,
    // 0, 1 and so the ranks 1, 2, 0: the first record, b, comes second.
    for (std::size_t r = 0; r < order.size(); ++r) rank[order[r]] = static_cast<long long>(r);
    Table t = db.OpenTable(table);
    std::size_t i = 0;
    // The counter i pairs records with keys, so this pass has to meet the records in the same
    // order as the first one did.
    for (t.MoveFirst(); !t.Eof(); t.MoveNext(), ++i) {
        t.Edit();
        t.SetField(db::kCWoord, FieldValue(keys[i]));
        t.SetField(db::kVolgorde, FieldValue(rank[i]));
        t.Update();
    }
    // Records may share a CWoord, as homonyms can, while each has a rank of its own; the last flag
    // of the two indexes differs accordingly.
    db.AppendIndex(table, IndexDef{db::kCWoord, {db::kCWoord}, false, false});
    db.AppendIndex(table, IndexDef{db::kVolgorde, {db::kVolgorde}, false, true});
}

// Makes a language's database anew, with one table whose words are numbered from 1 in the order
// given. The callers pass the words unsorted, so the order seen in the browser has to come from
// BuildSortIndex and the language code, not from the order of entry.
void LanguageTable(const std::string& path, const std::string& table, const std::string& code,
                   const std::vector<std::string>& words) {
    // Removing a file that does not exist is no error, so this serves both for a new language and
    // for one already installed.
    std::filesystem::remove(path);
    Database db = Database::Create(path);
    db.CreateTable(table, {FieldDef::Long(db::kNummer), FieldDef::Text(db::kXEntry)},
                   {{db::kXEntry, {db::kXEntry}, false, false}});
    {
        // The table is closed at the end of this scope, before the sort index is built on it.
        Table t = db.OpenTable(table);
        long long n = 0;
        for (const std::string& w : words) {
            t.AddNew();
            t.SetField(db::kNummer, FieldValue(++n));
            t.SetField(db::kXEntry, FieldValue(w));
            t.Update();
        }
    }
    BuildSortIndex(db, table, code);
}

class DictBrowseTest : public ::testing::Test {
protected:
    // The order matters: the installation comes first, then the databases that are changed or
    // replaced in it, and the main window last, when the language list and all dictionaries are in
    // place.
    DictBrowseTest() {
        test::WriteDictionaryInstallation(f);
        auto languages = test::DefaultLanguages();
        languages.push_back({"Spanish", "SP", "Spanish"});
        f.WriteLanguageList(languages);
        const std::string dir = f.Dir.Path();
        {
            // The scope closes the Esperanto database before the program is started on it.
            Database esp = Database::Open(dir + "ESPERANT.MDB");
            {
                // Enough headwords for three pages, a numbered homonym pair at the end of the
                // first page and a description entry that is never listed.
                Table t = esp.OpenTable(db::kEsperanto);
                long long n = 100;
                // The q of "qevalo" is the stored form of ĉ, and the page shows the word as
                // "ĉevalo". "zebro" is the word expected at the very end of the list.
                std::vector<std::string> more = {"qevalo", "<prefikso>", "zebro"};
                // Three times twelve letters give 36 words, "vaao" to "vclo", nearly two pages of
                // 20. Starting from a std::string makes each + append a letter; two chars alone
                // would be added as numbers.
                for (char a = 'a'; a <= 'c'; ++a)
                    for (char b = 'a'; b <= 'l'; ++b) more.push_back(std::string("v") + a + b + "o");
                for (const std::string& w : more) {
                    t.AddNew();
                    t.SetField(db::kEntry, FieldValue(w));
                    t.SetField(db::kNummer, FieldValue(++n));
                    t.Update();
                }
            }
            // A lambda without captures turns into the plain function pointer that IndexTable
            // takes.
            IndexTable(esp, db::kEsperanto, db::kEntry, [](const std::string& s) { return EsperantoBrowseKey(s); });
            // Made again without records, so each language starts with the designed fonts until a
            // test saves others. The primary key allows one record for a language.
            esp.DeleteTable(db::kLangConfig);
            esp.CreateTable(db::kLangConfig,
                            {FieldDef::Text(db::kLangName), FieldDef::Text(db::kBrowseFontName),
                             FieldDef::Boolean(db::kBrowseFontBold), FieldDef::Boolean(db::kBrowseFontItalic),
                             FieldDef::Double(db::kBrowseFontSize), FieldDef::Text(db::kKeyFontName),
                             FieldDef::Boolean(db::kKeyFontBold), FieldDef::Boolean(db::kKeyFontItalic),
                             FieldDef::Double(db::kKeyFontSize)},
                            {{db::kPrimaryKey, {db::kLangName}, true, true}});
        }
        // The literal is split after \xF1 because the a that follows is a hexadecimal digit and
        // would be read as part of the escape.
        LanguageTable(dir + "Spanish.MDB", "Spanish", "SP",
                      {"oso", "llama", "casa",
                       "\xF1"
                       "ame",
                       "chico", "luz", "nada", "cuna", "lobo"});
        // The byte \xFD is the single letter ij, which the browser writes out and sorts as i
        // followed by j. The s and z after it are no hexadecimal digits, so these literals need no
        // split.
        LanguageTable(dir + "Dutch.MDB", "Dutch", "NL", {"jas", "\xFDzer", "inkt", "\xFDs", "iets"});
        // The font tests choose by position: entry 1 is "DejaVu Serif".
        f.Shell.InstalledFonts = {"DejaVu Sans", "DejaVu Serif", "Gentium SudEuro"};
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
    }

    // The browser of a language, opened without a dictionary window.
    DictBrowse& Browse(const std::string& code) {
        // The code has to be set before the window is shown, as it tells the browser which
        // language to open. A test that wants another language, or a fresh start, unloads the
        // window first; the reference returned earlier is of no use after that.
        f.Prog.SourceCode = code;
        auto* b = dynamic_cast<DictBrowse*>(f.Prog.Windows.Show(WindowKind::DictBrowse));
        EXPECT_NE(b, nullptr) << f.Shell.LastMessage();
        return *b;
    }

    // Language rows count from 1 and list entries from 0, hence the two subtractions. Both
    // languages are chosen before the dictionary is opened.
    DictWin& OpenDict(const std::string& from, const std::string& to) {
        auto* main = f.Prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
        main->VanTaal.ListIndex = LanguageRowOf(f.Prog.Data, from) - 1;
        main->NaarTaal.ListIndex = LanguageRowOf(f.Prog.Data, to) - 1;
        main->OpenDictionary();
        return *f.Prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
    }

    test::ProgramFixture f;
};

TEST_F(DictBrowseTest, APageFromTheWordLookedUpInTheDictionaryWindow) {
    DictWin& d = OpenDict("ES", "EN");
    d.SetFocus(DictFocus::Input);
    d.TypeCharacters(Latin("hund"));
    // Key 13 is Enter: it looks up the typed letters, after which the browse button can be used.
    d.WindowKeyDown(13, 0);
    ASSERT_TRUE(d.BrowseBut.Enabled);
    d.OpenBrowser();
    auto* b = f.Prog.Windows.FindAs<DictBrowse>(WindowKind::DictBrowse);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Caption, "Browse");
    // Getting the focus takes the word from the dictionary window into the field and draws it
    // there.
    b->WBeginGotFocus();
    EXPECT_FALSE(b->WBegin.Pic.IsBlank());
    EXPECT_TRUE(b->Timer1.Enabled);
    const Lines page = b->PageLines();
    ASSERT_EQ(page.size(), 20u);
    // Hundo follows hundo; the numbered homonyms of banko are not there, being before.
    EXPECT_EQ((Lines{page[0], page[1], page[2], page[3]}), (Lines{"hundo", "Hundo", "iri", "kato"}));
    // Typing goes on from the taken word: "hundx" lies past hundo and Hundo.
    b->WBeginKeyPress('x');
    EXPECT_EQ(b->PageLines().front(), "iri");
    // Closing the dictionary window closes the browser.
    f.Prog.Windows.Unload(WindowKind::DictWin);
    EXPECT_EQ(f.Prog.Windows.Find(WindowKind::DictBrowse), nullptr);
}

TEST_F(DictBrowseTest, PagesGoDownAndUpWithoutRepeatsHomonymsOrDescriptions) {
    DictBrowse& b = Browse("ES");
    b.WBeginGotFocus(); // an empty field: the first page
    Lines all = b.PageLines();
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(all[0], "akvo");
    EXPECT_EQ((Lines{all[1], all[2], all[3]}), (Lines{"ami", "arbo", "banko"}));
    const Lines first = all;
    // Pages down until the page stays the same, which marks the end of the list. The limit of five
    // ends the loop even if the page kept changing; the words fill three pages.
    for (int i = 0; i < 5; ++i) {
        const Lines before = b.PageLines();
        b.WindowKeyDown(34, 0); // PageDown
        if (b.PageLines() == before) break;
        for (const std::string& line : b.PageLines()) all.push_back(line);
    }
    // Every headword once, in order; none beginning with "<", banko once.
    EXPECT_EQ(std::count(all.begin(), all.end(), "banko"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "banko1"), 0);
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const std::string& w) { return w.starts_with("<"); }));
    // The list is in order, so a word repeated from one page to the next would stand right beside
    // itself.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_NE(all[i], all[i - 1]) << i;
    EXPECT_EQ(all.back(), "zebro");
    // The last page holds what is left and is not filled up from the page before.
    EXPECT_LT(b.PageLines().size(), 20u);
    // Up twice from the last page, then once more on the first page: the first page.
    b.UpClick();
    b.UpClick();
    b.UpClick();
    EXPECT_EQ(b.PageLines(), first);
    // The two keys do the same as the buttons: down by button and up by key ends on the first page
    // again.
    b.DownClick();
    b.WindowKeyDown(33, 0); // PageUp
    EXPECT_EQ(b.PageLines(), first);
}

// The Esperanto browser shows the Esperanto letters, whatever the fonts: the buttons Ĉ Ĝ Ĥ Ĵ Ŝ
// Ŭ after their plain letters, each jumping to the words with its letter.
TEST_F(DictBrowseTest, TheEsperantoBrowserShowsTheEsperantoLettersInAnyFont) {
    DictBrowse& b = Browse("ES");
    std::vector<std::string> captions;
    // The row of buttons has a fixed length and a language shows as many as it needs; the hidden
    // rest is skipped.
    for (const Button& k : b.LetterKnop)
        if (k.Visible) captions.push_back(k.Caption);
    EXPECT_EQ(captions, (Lines{"A", "B", "C", "Ĉ", "D", "E", "F", "G", "Ĝ", "H", "Ĥ", "I", "J", "Ĵ",
                               "K", "L", "M", "N", "O", "P", "R", "S", "Ŝ", "T", "U", "Ŭ", "V", "Z"}));
    // The button is labelled Ĉ but searches for Q, the letter under which "qevalo" is stored.
    EXPECT_EQ(b.SearchLetters[3], "Q");
    b.LetterKnopClick(3);
    EXPECT_TRUE(b.PageUtf8().starts_with("ĉevalo\r\n")) << b.PageUtf8();
    // A capital letter lands on the first word with that letter in lower case.
    b.LetterKnopClick(1);
    EXPECT_EQ(b.PageLines().front(), "banko");
    // Another font changes nothing of the letters.
    for (auto click : {&DictBrowse::KeyButtonSettingsClick, &DictBrowse::ListBoxSettingsClick}) {
        (b.*click)();
        auto* fonts = f.Prog.Windows.FindAs<Fonts>(WindowKind::Fonts);
        ASSERT_NE(fonts, nullptr);
        EXPECT_TRUE(fonts->Modal);
        fonts->cmbTypeface.ListIndex = 1;
        fonts->btnOkayClick();
    }
    EXPECT_EQ(b.LetterKnop[3].Caption, "Ĉ");
    EXPECT_EQ(b.LetterKnop[25].Caption, "Ŭ");
    b.LetterKnopClick(3);
    EXPECT_TRUE(b.PageUtf8().starts_with("ĉevalo\r\n")) << b.PageUtf8();
    // Ŭ is a letter of its own, after U: its button does not land on the words with u.
    b.LetterKnopClick(25);
    // Checks what must not come first, whichever word the button does land on.
    const std::string page = b.PageUtf8();
    EXPECT_FALSE(page.starts_with("u")) << page;
}

TEST_F(DictBrowseTest, LanguagesBrowseInTheirOwnCollation) {
    // In this order ch, ll and ñ are letters of their own, after c, l and n: "chico" comes after
    // "cuna" and "llama" after "luz", where plain letter order would put them before.
    DictBrowse& sp = Browse("SP");
    sp.WBeginGotFocus();
    EXPECT_EQ(sp.PageLines(), (Lines{"casa", "cuna", "chico", "lobo", "luz", "llama", "nada",
                                     "\xF1"
                                     "ame",
                                     "oso"}));
    // Finds a button by its label, so the test does not depend on the place of a letter in the
    // row; -1 means that no button has it.
    const auto button = [&](const std::string& caption) {
        for (int k = 0; k < DictBrowse::kLetterButtons; ++k)
            if (sp.LetterKnop[static_cast<std::size_t>(k)].Caption == caption) return k;
        return -1;
    };
    sp.LetterKnopClick(button("LL"));
    EXPECT_EQ(sp.PageLines().front(), "llama");
    sp.LetterKnopClick(button("Ñ"));
    EXPECT_EQ(sp.PageLines().front(), "\xF1"
                                      "ame");
    EXPECT_TRUE(sp.PageUtf8().starts_with("ñame"));
    // No word in the table begins with rr, and its button is there but disabled.
    EXPECT_FALSE(sp.LetterKnop[static_cast<std::size_t>(button("RR"))].Enabled);
    // Typing: "ch" lands on chico, not on cuna.
    sp.WBeginKeyPress('c');
    sp.WBeginKeyPress('h');
    EXPECT_EQ(sp.PageLines().front(), "chico");
    f.Prog.Windows.Unload(WindowKind::DictBrowse);

    DictBrowse& nl = Browse("NL");
    nl.WBeginGotFocus();
    EXPECT_EQ(nl.PageLines(), (Lines{"iets", "ijs", "ijzer", "inkt", "jas"}));
    // Two typed letters, i and j, have to find words stored with the one byte \xFD.
    nl.WBeginKeyPress('i');
    nl.WBeginKeyPress('j');
    EXPECT_EQ(nl.PageLines().front(), "ijs");
    // Esc in the field closes the browser.
    nl.WindowKeyDown(27, 0);
    EXPECT_EQ(f.Prog.Windows.Find(WindowKind::DictBrowse), nullptr);
}

TEST_F(DictBrowseTest, EveryLanguageHasItsButtons) {
    namespace bi = browse_internal;
    // Index counts from 0. Search is what the button looks for, which can differ from its label:
    // place 25 of ES is the plain U here with the search letter W, and the browser above labels
    // that place Ŭ.
    struct Case {
        const char* Code;
        std::size_t Count;
        int Index;
        const char* Caption;
        const char* Search;
        bool Enabled;
    } cases[] = {
        {"AL", 36, 3, "Ç", "\xC7", true},  {"DE", 29, 26, "Æ", "\xC6", true}, {"PL", 33, 25, "Ś", "@", true},
        {"PL", 33, 16, "Ł", "\xA3", true}, {"RU", 33, 27, "Ъ", "", false},    {"RU", 33, 6, "Ё", "\xCB", true},
        {"SP", 30, 16, "Ñ", "\xD1", true}, {"TU", 29, 11, "İ", "\xCD", true}, {"TU", 29, 10, "I", "I", false},
        {"YT", 24, 3, "CH'", "CH'", true}, {"EN", 26, 25, "Z", "Z", true},    {"ES", 28, 25, "U", "W", true},
    };
    for (const Case& c : cases) {
        const std::vector<bi::LetterButton> buttons = bi::LetterButtonsOf(c.Code, false);
        // Stops the test when the count is wrong, so that the index below stays inside the list.
        ASSERT_EQ(buttons.size(), c.Count) << c.Code;
        const bi::LetterButton& b = buttons[static_cast<std::size_t>(c.Index)];
        EXPECT_EQ(b.Caption, c.Caption) << c.Code;
        if (c.Enabled) {
            EXPECT_EQ(b.Search, c.Search) << c.Code << " " << c.Caption;
        }
        EXPECT_EQ(b.Enabled, c.Enabled) << c.Code << " " << c.Caption;
    }
}

TEST_F(DictBrowseTest, FontsAreChosenSavedAndReadBackPerLanguage) {
    DictBrowse& b = Browse("SP");
    b.ListBoxSettingsClick();
    auto* fonts = f.Prog.Windows.FindAs<Fonts>(WindowKind::Fonts);
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->Caption, "Fonts");
    EXPECT_EQ(fonts->cmbTypeface.Items, f.Shell.InstalledFonts);
    // The usual sizes, and the size being edited among them.
    EXPECT_EQ(fonts->cmbSize.Items,
              (std::vector<std::string>{"8", "9", "9.75", "10", "11", "12", "14", "16", "18", "20", "24", "28"}));
    EXPECT_EQ(fonts->cmbSize.Text(), "9.75");
    fonts->cmbTypeface.ListIndex = 1;
    // With 9.75 in the list, entry 6 is 14: 8, 9, 9.75, 10, 11, 12, 14.
    fonts->cmbSize.ListIndex = 6;
    fonts->chkBold.Value = true;
    fonts->btnOkayClick();
    EXPECT_EQ(f.Prog.Windows.Find(WindowKind::Fonts), nullptr);
    EXPECT_EQ(b.ListFont, (FontSetting{"DejaVu Serif", true, false, 14}));
    // Cancel changes nothing.
    b.KeyButtonSettingsClick();
    f.Prog.Windows.FindAs<Fonts>(WindowKind::Fonts)->chkItalic.Value = true;
    f.Prog.Windows.FindAs<Fonts>(WindowKind::Fonts)->btnCancelClick();
    EXPECT_FALSE(b.KeyFont.Italic);
    // Saving asks first; No stores nothing, Yes creates the language's record.
    b.SaveSettingsClick();
    EXPECT_EQ(f.Shell.LastMessage(), "Do you wish to save the currently used font settings for this language?");
    EXPECT_EQ(f.Shell.Messages.back().Buttons, MsgButtons::YesNo);
    // The answer is put ready before the click, because the question is asked and answered while
    // the click is handled.
    f.Shell.Answers.push_back(MsgResult::Yes);
    b.SaveSettingsClick();
    // Closing and opening again makes the browser read the fonts from the database, so the next
    // checks see what was stored and not what the window still held.
    f.Prog.Windows.Unload(WindowKind::DictBrowse);
    DictBrowse& again = Browse("SP");
    EXPECT_EQ(again.ListFont, (FontSetting{"DejaVu Serif", true, false, 14}));
    EXPECT_EQ(again.KeyFont, FontSetting{});
    // The dialog opens on the stored values.
    again.ListBoxSettingsClick();
    EXPECT_EQ(f.Prog.Windows.FindAs<Fonts>(WindowKind::Fonts)->cmbTypeface.Text(), "DejaVu Serif");
    EXPECT_EQ(f.Prog.Windows.FindAs<Fonts>(WindowKind::Fonts)->cmbSize.Text(), "14");
    EXPECT_TRUE(f.Prog.Windows.FindAs<Fonts>(WindowKind::Fonts)->chkBold.Value);
    f.Prog.Windows.FindAs<Fonts>(WindowKind::Fonts)->btnCancelClick();
    // A stored font that is gone from the desktop is named, and the designed font stays.
    f.Prog.Windows.Unload(WindowKind::DictBrowse);
    // The font disappears while the browser is closed, since the stored name is checked against
    // the installed fonts on opening.
    f.Shell.InstalledFonts = {"DejaVu Sans"};
    DictBrowse& third = Browse("SP");
    EXPECT_EQ(f.Shell.LastMessage(), "The font \"DejaVu Serif\" is not installed.");
    EXPECT_EQ(third.ListFont, FontSetting{});
}

// The desktop lists a family once per foundry and sometimes twice: the dialog offers it once.
// A stored size that is not one of the usual ones is offered among them.
TEST_F(DictBrowseTest, TheFontsDialogListsEachFamilyOnce) {
    // Two names differ in the text between brackets and one is repeated outright. Five entries
    // become three, each kept at the place where it first appears.
    f.Shell.InstalledFonts = {"DejaVu Sans", "Noto Sans [GOOG]", "DejaVu Serif", "Noto Sans [Monotype]", "DejaVu Sans"};
    DictBrowse& b = Browse("SP");
    b.ListFont = FontSetting{"Noto Sans", false, false, 13.5};
    b.ListBoxSettingsClick();
    auto* fonts = f.Prog.Windows.FindAs<Fonts>(WindowKind::Fonts);
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->cmbTypeface.Items, (std::vector<std::string>{"DejaVu Sans", "Noto Sans", "DejaVu Serif"}));
    EXPECT_EQ(fonts->cmbTypeface.Text(), "Noto Sans");
    EXPECT_EQ(fonts->cmbSize.Text(), "13.5");
    // The odd size 13.5 takes entry 5, after 8, 9, 10, 11 and 12, which puts 14 at entry 6. The
    // 9.75 of the designed font is not in this list, as it is not the size being edited.
    EXPECT_EQ(fonts->cmbSize.Items[6], "14");
    fonts->btnCancelClick();
}

TEST_F(DictBrowseTest, CopyPutsTheSelectionOnTheClipboard) {
    DictBrowse& b = Browse("SP");
    f.Shell.Clipboard = "old";
    // An empty selection leaves the clipboard as it was instead of clearing it.
    b.CopySelection("");
    EXPECT_EQ(f.Shell.Clipboard, "old");
    b.CopySelection("ñame");
    EXPECT_EQ(f.Shell.Clipboard, "ñame");
}

} // namespace
} // namespace wendra
