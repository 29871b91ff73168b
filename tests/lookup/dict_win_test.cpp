/*
 * Drives the dictionary window through whole lookups and compares its public state and drawn
 * pixels with expected values. The tests pick a language pair through the main window, type a word
 * with Enter, and then read the answer, the three result slots, the messages and the windows that
 * opened. Main window, dictionary window and entry forms share one program object held by the
 * fixture, so a dictionary window is unloaded before another pair is opened. Slots and their
 * translations count from one, while the answer's results count from zero. Later tests compare the
 * window with its headless mode and with the lookup service used on its own.
 */
#include "lookup/dict_win.h"

#include "app/main_win.h"
#include "app/window_registry.h"
#include "entry/entry_forms.h"
#include "entry/esp_flexion.h"
#include "platform/errors.h"
#include "script/text_field.h"
#include "support/dict_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wendra {
namespace {

using test::Latin;
using test::LatinText;

// GoogleTest builds a new fixture object for each test, so files, loaded windows, recorded
// messages and beep counts do not carry over from one test to the next.
class DictWinTest : public ::testing::Test {
protected:
    // The main window has to be loaded before a test body runs, because Open fetches it from the
    // window list and uses the pointer without a check.
    DictWinTest() {
        test::WriteDictionaryInstallation(f);
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
    }

    // Chooses the pair in the main window and presses "&Dictionary".
    DictWin& Open(const std::string& from, const std::string& to) {
        auto* main = f.Prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
        // Language rows count from one and ListIndex from zero, so row 1 is chosen as index 0.
        main->VanTaal.ListIndex = LanguageRowOf(f.Prog.Data, from) - 1;
        main->NaarTaal.ListIndex = LanguageRowOf(f.Prog.Data, to) - 1;
        main->OpenDictionary();
        auto* d = f.Prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
        // An ASSERT cannot be used here, since it returns void from a function that must return a
        // reference. The last shell message is printed because it may tell why the window did not
        // open.
        EXPECT_NE(d, nullptr) << f.Shell.LastMessage();
        return *d;
    }

    // Types a word into the field and presses Enter.
    void Look(DictWin& d, const std::string& word) {
        // The focus is set first so that the characters go to the input field even when an earlier
        // step moved it, as opening an entry does.
        d.SetFocus(DictFocus::Input);
        d.TypeCharacters(Latin(word));
        // Key code 13 is Enter. The lookup is finished when this call returns, so callers read the
        // answer straight away.
        d.WindowKeyDown(13, 0);
    }

    // The word of the last lookup (the field's characters go to the result page's drawing).
    std::string Looked(const DictWin& d) const {
        // The characters are kept from index 1 on: a SearchLength of 5 for "hundo" takes elements
        // 1 to 5 and leaves out element 0.
        CharText t(d.SearchChars.begin() + 1, d.SearchChars.begin() + 1 + d.SearchLength);
        return LatinText(t);
    }

    // Gives one string per result, in result order. Translations within one result stay joined by
    // semicolons, so "dog;hound" is a single element, while homonyms give several elements.
    std::vector<std::string> Translations(const DictWin& d) const {
        std::vector<std::string> out;
        for (int k = 1; k <= static_cast<int>(d.Answer.Results.size()); ++k)
            out.push_back(LatinText(d.Answer.Results[k - 1].Translation));
        return out;
    }

    // Holds the program, the recording shell and the installation directory. The windows belong to
    // the program's window list, so tests copy what they still need before they unload a window.
    test::ProgramFixture f;
};

TEST_F(DictWinTest, LoadSetsCaptionScriptsAndPracticeControls) {
    DictWin& d = Open("ES", "NL");
    EXPECT_EQ(d.Caption, "Dictionary Esperanto / Dutch");
    EXPECT_EQ(d.InvSchrift.Menu.Caption, "Esperanto");
    EXPECT_EQ(d.UitvSchrift.Menu.Caption, "Dutch");
    EXPECT_FALSE(d.SelPra.Enabled);
    // One expectation covers four controls: the OR is false only if each of them is disabled.
    EXPECT_FALSE(d.CurPFile.Enabled || d.NumEntries.Enabled || d.CurrFile.Enabled || d.Entries.Enabled);
    EXPECT_TRUE(d.BrowseBut.Enabled);
    // Script numbers start at 1. For Dutch output the comparison demands that Latin is enabled and
    // also that every other script is disabled.
    for (int s = 1; s <= kScriptCount; ++s)
        EXPECT_EQ(d.UitvSchrift.Items[static_cast<std::size_t>(s)].Enabled, s == kScriptLatin) << s;
    EXPECT_EQ(d.Focus, DictFocus::Input);
    EXPECT_EQ(d.VTaalInv.Pic.Tag, "A");
    // Opening the dictionary hides the main window but keeps it loaded; the last test checks that
    // it becomes visible again on closing.
    EXPECT_FALSE(f.Prog.Windows.Find(WindowKind::MainWin)->Visible);
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
}

// The conversion number depends on which other scripts the menu has enabled, not only on the
// script chosen. Latin gives 2 beside Cyrillic, 3 beside Thai and -1 beside Arabic, and Phonetic
// beside Thai gives 4.
TEST_F(DictWinTest, OutputScriptChoiceSetsTheConversion) {
    DictWin& d = Open("NL", "EN");
    // Only Latin for English; the Cyrillic, Thai and Persian rules are checked on the menu.
    d.UitvSchrift.Items[kScriptCyrillic].Enabled = true;
    d.ChooseOutputScript(kScriptLatin);
    EXPECT_EQ(d.OutputConversion, 2);
    EXPECT_TRUE(d.UitvSchrift.Items[kScriptLatin].Checked);
    // Each extra script is switched off before the next is switched on, so that only one of them
    // can decide the conversion.
    d.UitvSchrift.Items[kScriptCyrillic].Enabled = false;
    d.UitvSchrift.Items[kScriptThai].Enabled = true;
    d.ChooseOutputScript(kScriptLatin);
    EXPECT_EQ(d.OutputConversion, 3);
    d.ChooseOutputScript(kScriptPhonetic);
    EXPECT_EQ(d.OutputConversion, 4);
    // The check marks exclude each other: choosing Phonetic must take the mark from Latin.
    EXPECT_FALSE(d.UitvSchrift.Items[kScriptLatin].Checked);
    d.UitvSchrift.Items[kScriptThai].Enabled = false;
    d.UitvSchrift.Items[kScriptArabic].Enabled = true;
    d.ChooseOutputScript(kScriptLatin);
    EXPECT_EQ(d.OutputConversion, -1);
}

TEST_F(DictWinTest, AnInflectedEsperantoWordIsLookedUpAsItsBaseFormWithoutAMessage) {
    DictWin& d = Open("ES", "EN");
    Look(d, "hundojn");
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
    // The base form replaces the typed word in the window's own search characters, so the field no
    // longer holds "hundojn".
    EXPECT_EQ(Looked(d), "hundo");
    EXPECT_EQ(Translations(d), (std::vector<std::string>{"dog;hound"}));
    EXPECT_FALSE(d.NTaalDisp.Pic.IsBlank());
    // A past tense, an active and a passive participle and an imperative must all lead to the
    // infinitive "fari". They run in the same window, so this also covers repeated lookups without
    // reopening.
    for (const char* form : {"faris", "faranta", "farita", "faru"}) {
        d.NewWordClick();
        Look(d, form);
        EXPECT_EQ(Looked(d), "fari") << form;
        EXPECT_EQ(Translations(d), (std::vector<std::string>{"do;make"})) << form;
    }
    // Messages pile up during a test, so this single check after the loop covers all four forms.
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
}

TEST_F(DictWinTest, TheThreeMessages) {
    DictWin& d = Open("ES", "EN");
    Look(d, "xyzzy");
    // The wording depends on the source language: an unknown Esperanto word ends with this
    // message, an unknown Dutch word with the one checked below.
    EXPECT_EQ(f.Shell.LastMessage(), "No translations found.");
    EXPECT_EQ(f.Shell.Messages.back().Icon, MsgIcon::None);
    EXPECT_TRUE(d.NTaalDisp.Pic.IsBlank());
    f.Prog.Windows.Unload(WindowKind::DictWin);
    DictWin& n = Open("NL", "EN");
    Look(n, "qqq");
    EXPECT_EQ(f.Shell.LastMessage(), "Unable to translate this word into the destination language.");
}

TEST_F(DictWinTest, ACapitalisedWordIsFoundThroughTheOtherCase) {
    DictWin& d = Open("NL", "EN");
    Look(d, "Huis");
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
    // The ASSERT ends the test before Results[0] is read from an empty list.
    ASSERT_EQ(static_cast<int>(d.Answer.Results.size()), 1);
    // A Dutch to English lookup passes through Esperanto. The result keeps that middle word,
    // "domo", as its headword beside the English "house".
    EXPECT_EQ(LatinText(d.Answer.Results[0].Headword), "domo");
    EXPECT_EQ(Translations(d), (std::vector<std::string>{"house"}));
}

// Another program cuts the dictionary files short while the window has them open: the next
// lookup ends with the program's message naming the file and shows nothing it read from them.
TEST_F(DictWinTest, AFileCutShortUnderTheWindowGivesAMessageNotACrash) {
    DictWin& d = Open("NL", "EN");
    // This first lookup shows that the files are open and readable, so the later failure can only
    // come from cutting them short.
    Look(d, "huis");
    ASSERT_EQ(static_cast<int>(d.Answer.Results.size()), 1);
    // A match of rfind at position 0 means the name begins with "Dutch.". The .MDB database is
    // left whole, so the error must come from the other Dutch files.
    for (const auto& e : std::filesystem::directory_iterator(f.Dir.Path()))
        if (e.path().filename().string().rfind("Dutch.", 0) == 0 && e.path().extension() != ".MDB")
            std::filesystem::resize_file(e.path(), 0);
    // The exception is caught by hand because EXPECT_THROW checks only the type, and the number,
    // text and file name matter here too.
    try {
        Look(d, "huis");
        ADD_FAILURE() << "no error";
    } catch (const WendraError& e) {
        EXPECT_EQ(e.Number(), kErrDeviceIo);
        EXPECT_NE(std::string(e.what()).find("changed by another program while it was read"), std::string::npos)
            << e.what();
        EXPECT_NE(e.File().find("Dutch."), std::string::npos) << e.File();
    }
    // The result of the first lookup must be gone as well, or the page would still offer words
    // from files that can no longer be read.
    EXPECT_EQ(static_cast<int>(d.Answer.Results.size()), 0);
}

TEST_F(DictWinTest, NumberedHomonymsFollowThePlainWordInOrder) {
    DictWin& d = Open("ES", "EN");
    Look(d, "banko");
    // Homonyms are separate results, hence three elements rather than one joined string. Comparing
    // vectors also checks their order.
    EXPECT_EQ(Translations(d), (std::vector<std::string>{"bank", "shore", "sandbank"}));
}

TEST_F(DictWinTest, AVariantSpellingIsReplacedInTheField) {
    DictWin& d = Open("NL", "EN");
    Look(d, "hondt");
    EXPECT_EQ(Looked(d), "hond");
    EXPECT_EQ(Translations(d), (std::vector<std::string>{"dog;hound"}));
}

TEST_F(DictWinTest, AHeadwordMissingInTheTargetShowsAQuestionMark) {
    DictWin& d = Open("NL", "EN");
    Look(d, "water");
    // The word is not dropped when English lacks it: the result stays in the list with its
    // Esperanto headword, and only the translation becomes a question mark.
    ASSERT_EQ(static_cast<int>(d.Answer.Results.size()), 1);
    EXPECT_EQ(LatinText(d.Answer.Results[0].Headword), "akvo");
    EXPECT_EQ(d.Answer.Results[0].Translation.front(), kCharQuestionMark);
}

// A page has three slots. PageLines counts the results on the current page and ShownCount those
// shown so far, so seven results leave 4, then 1, then 0 to come, and the next-page button stays
// enabled until the last step.
TEST_F(DictWinTest, SevenResultsPageThreeThreeOne) {
    DictWin& d = Open("NL", "ES");
    Look(d, "ding");
    ASSERT_EQ(static_cast<int>(d.Answer.Results.size()), 7);
    EXPECT_EQ(d.PageLines, 3);
    EXPECT_TRUE(d.NewVocPage.Enabled);
    d.ShowNextPage();
    EXPECT_EQ(d.PageLines, 3);
    EXPECT_TRUE(d.NewVocPage.Enabled);
    d.ShowNextPage();
    EXPECT_EQ(d.PageLines, 1);
    EXPECT_FALSE(d.NewVocPage.Enabled);
    EXPECT_EQ(d.ShownCount, 7);
}

TEST_F(DictWinTest, OnlyTheDescribedTranslationIsUnderlinedAndClickable) {
    DictWin& d = Open("ES", "EN");
    Look(d, "granda");
    const ResultSlot& slot = d.Slots[1];
    ASSERT_EQ(slot.TransCount, 3);
    EXPECT_FALSE(slot.TransClickable[1]);
    EXPECT_TRUE(slot.TransClickable[2]);
    EXPECT_FALSE(slot.TransClickable[3]);
    // One yellow line under "large" at pen y + 23 pixels, none under the others.
    const int px = f.Prog.PixelSize;
    // At 15 twips a pixel this is (170 + 600) / 15 + 23 = 51 + 23 = 74, with the division rounded
    // down.
    const int y = (170 + 40 * px) / px + 23;
    // Counts the pixels in underline colour on row y between two positions given in twips. Both
    // ends are included, so neighbouring words need a margin at the edge they share.
    auto yellowIn = [&](int from, int to) {
        int n = 0;
        for (int x = from / px; x <= to / px; ++x) n += d.NTaalDisp.Pic.Point(x, y) == PaletteColour(14);
        return n;
    };
    EXPECT_GT(yellowIn(slot.TransStart[2], slot.TransEnd[2]), 0);
    // The range stops one pixel early, and the next one starts one pixel late, so that the line
    // under the middle word is not counted at its borders.
    EXPECT_EQ(yellowIn(slot.TransStart[1], slot.TransEnd[1] - px), 0);
    EXPECT_EQ(yellowIn(slot.TransStart[3] + px, slot.TransEnd[3]), 0);
    // No second line: the translation has no word class.
    EXPECT_NE(d.NTaalDisp.Pic.Point((slot.TransStart[2] + slot.TransEnd[2]) / 2 / px, y + 3), PaletteColour(14));
}

TEST_F(DictWinTest, TheFrenchEntryFormOpensWhereTheGermanOneDoesNot) {
    DictWin& fr = Open("ES", "FR");
    Look(fr, "hundo");
    ASSERT_TRUE(fr.Slots[1].TransClickable[1]);
    // The line argument counts from zero while Slots counts from one, so 0 means Slots[1]. Ten
    // twips past the start lies inside the word.
    fr.SelectTranslation(0, fr.Slots[1].TransStart[1] + 10);
    auto* form = f.Prog.Windows.FindAs<EntryForm>(WindowKind::FRForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption, "French dictionary");
    EXPECT_EQ(form->WordType.Caption, "masculine noun");
    EXPECT_EQ(LatinText(form->Word()), "chien");
    // The chosen word is also put in the program's shared entry state, not only in the form.
    EXPECT_EQ(f.Prog.Entry.TransWord, "chien");
    f.Prog.Windows.Unload(WindowKind::FRForm);
    f.Prog.Windows.Unload(WindowKind::DictWin);

    DictWin& du = Open("ES", "DU");
    Look(du, "hundo");
    // The German word is clickable too, so the check below tests that no form opens, not merely
    // that the click was ignored.
    ASSERT_TRUE(du.Slots[1].TransClickable[1]);
    du.SelectTranslation(0, du.Slots[1].TransStart[1] + 10);
    // Going through all loaded windows rules out an entry form of any language, not just a German
    // one.
    for (Window* w : f.Prog.Windows.Loaded())
        EXPECT_TRUE(w->Kind() == WindowKind::DictWin || w->Kind() == WindowKind::MainWin);
}

// The hit areas of the result page at 15 twips a pixel: two lines of 600 twips to a slot,
// beginning at y = 20 (ten pixels above the first pen line at 170).
struct HitCase {
    // Printed through SCOPED_TRACE, so that a failing row of the table can be told from the
    // others.
    const char* Where;
    int X, Y;
    PageHit::Line What;
    int Slot;
    // Distance in twips from the top of the hit line. For y = 700 in the first slot it is 700 - 20
    // - 600 = 80.
    int YInLine;
    bool OnHeadword;
    // Counts from one; 0 means that no translation with an entry or remark lies under the point.
    int Translation;
};

void ExpectHits(const DictWin& d, std::initializer_list<HitCase> cases) {
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.Where);
        const PageHit hit = d.HitTestResultPage(c.X, c.Y);
        EXPECT_EQ(hit.What, c.What);
        EXPECT_EQ(hit.Slot, c.Slot);
        // Outside the hit areas only the line kind and slot 0 are compared, so the remaining
        // columns of such a row have no effect.
        if (c.What == PageHit::Line::None) continue;
        EXPECT_EQ(hit.YInLine, c.YInLine);
        EXPECT_EQ(hit.LineHeight, 600);
        EXPECT_EQ(hit.OnHeadword, c.OnHeadword);
        EXPECT_EQ(hit.Translation, c.Translation);
    }
}

TEST_F(DictWinTest, AClickOnTheResultPageHitsTheHeadwordOrTranslationOfItsSlot) {
    using L = PageHit::Line;
    DictWin& d = Open("NL", "EN");
    Look(d, "hond");
    // The page the table is written for: "hundo" up to x = 740 with an entry, below it "dog"
    // (100 to 400, with an entry in English.MDB) and "hound" (640 to 1240, without).
    const ResultSlot& slot = d.Slots[1];
    // These conditions pin down the layout the table is computed from. If the widths change, the
    // test stops here instead of failing row after row with misleading numbers.
    ASSERT_TRUE(slot.HeadwordClickable);
    ASSERT_EQ(slot.HeadwordEnd, 740);
    ASSERT_EQ(slot.TransCount, 2);
    ASSERT_EQ(slot.TransStart[1], 100);
    ASSERT_EQ(slot.TransEnd[1], 400);
    ASSERT_TRUE(slot.TransClickable[1]);
    ASSERT_FALSE(slot.TransClickable[2]);
    // The headword counts only in the lower 300 twips of its line and left of its end: 739 hits,
    // 740 does not. A translation counts over the full line height with both ends included. A slot
    // is 1200 twips high, so the second starts at 1220, the third at 2420, and the areas end at
    // 3619. Empty slots still report their line, but no word.
    ExpectHits(d, {
                      {"above the hit areas", 300, 19, L::None, 0, 0, false, 0},
                      {"top of the headword line", 300, 20, L::Headword, 1, 0, false, 0},
                      {"upper half of the headword line", 300, 319, L::Headword, 1, 299, false, 0},
                      {"lower half, on the headword", 300, 320, L::Headword, 1, 300, true, 0},
                      {"last twip of the headword", 739, 400, L::Headword, 1, 380, true, 0},
                      {"past the headword", 740, 400, L::Headword, 1, 380, false, 0},
                      {"on dog", 200, 700, L::Translation, 1, 80, false, 1},
                      {"first twip of dog", 100, 1000, L::Translation, 1, 380, false, 1},
                      {"last twip of dog", 400, 1000, L::Translation, 1, 380, false, 1},
                      {"between dog and hound", 500, 1000, L::Translation, 1, 380, false, 0},
                      {"on hound, which has no entry", 800, 1000, L::Translation, 1, 380, false, 0},
                      {"bottom of the translation line", 200, 1219, L::Translation, 1, 599, false, 1},
                      {"the empty second slot", 300, 1600, L::Headword, 2, 380, false, 0},
                      {"the empty third slot", 300, 3619, L::Translation, 3, 599, false, 0},
                      {"below the third slot", 300, 3620, L::None, 0, 0, false, 0},
                  });

    f.Prog.Windows.Unload(WindowKind::DictWin);
    DictWin& p = Open("NL", "ES");
    Look(p, "ding"); // kato, arbo and libro on the first page
    // The widths differ on purpose of the rows below: x = 650 lies past "arbo", which ends at 620,
    // but on "libro", which ends at 710. This shows that each slot is tested against its own
    // headword.
    ASSERT_EQ(p.Slots[2].HeadwordEnd, 620);
    ASSERT_EQ(p.Slots[3].HeadwordEnd, 710);
    ExpectHits(p, {
                      {"upper half of the second headword line", 300, 1300, L::Headword, 2, 80, false, 0},
                      {"on arbo", 300, 1600, L::Headword, 2, 380, true, 0},
                      {"past arbo", 650, 1600, L::Headword, 2, 380, false, 0},
                      {"on libro", 650, 2800, L::Headword, 3, 380, true, 0},
                      {"under libro, boek has no entry", 300, 3100, L::Translation, 3, 80, false, 0},
                  });
}

TEST_F(DictWinTest, APressOnTheResultPageOpensTheEntryUnderIt) {
    DictWin& d = Open("NL", "EN");
    Look(d, "hond");
    // Over "dog": the hand and its remark; over the headword: the hand, and the remark goes.
    d.ResultPageMoved(200, 1000);
    EXPECT_EQ(d.CurrentPointer, Pointer::Hand);
    EXPECT_TRUE(d.lblOpm.Visible);
    EXPECT_EQ(d.lblOpm.Caption, "informal: pooch");
    d.ResultPageMoved(300, 400);
    EXPECT_EQ(d.CurrentPointer, Pointer::Hand);
    EXPECT_FALSE(d.lblOpm.Visible);
    d.ResultPageMoved(300, 3700);
    EXPECT_EQ(d.CurrentPointer, Pointer::Normal);

    // The headword line of an empty slot only beeps.
    int beeps = f.Shell.Beeps;
    // With one result on the page, y = 1600 falls in the headword line of the unused second slot.
    d.ResultPagePressed(300, 1600);
    EXPECT_EQ(f.Shell.Beeps, beeps + 1);
    EXPECT_EQ(f.Prog.Windows.Find(WindowKind::EspDefFrm), nullptr);

    d.ResultPagePressed(300, 400);
    auto* entry = f.Prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(d.EspWordIndex, 1);
    EXPECT_EQ(LatinText(entry->Word()), "hundo");
    // Copied as shown: the word, its part of speech and the description.
    EXPECT_EQ(entry->CopyText(), "hundo\tnoun\nbesto kiu bojas\n");
    // After the entry opens, the focus is on the new-word button and no longer in the input field.
    EXPECT_EQ(d.Focus, DictFocus::NewWord);
    f.Prog.Windows.Unload(WindowKind::EspDefFrm);

    // The point (200, 700) is "dog" in the first slot, so line and translation index both become 1
    // and the English form opens instead of the Esperanto one.
    d.ResultPagePressed(200, 700);
    auto* english = f.Prog.Windows.FindAs<EntryForm>(WindowKind::ENForm);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(LatinText(english->Word()), "dog");
    EXPECT_EQ(d.TransLineIndex, 1);
    EXPECT_EQ(d.TransIndex, 1);
}

// A language whose translation table is not checked by edition still shows its remarks
// ("via English" of a derived line), though no entry form opens from its words.
TEST_F(DictWinTest, RemarksShowForALanguageWithoutAnEdition) {
    // The main window is unloaded before the language is added and shown again afterwards, so that
    // its lists are built with the new row that Open selects.
    f.Prog.Windows.Unload(WindowKind::MainWin);
    test::AddUneditedLanguage(f);
    f.Prog.Windows.Show(WindowKind::MainWin);
    DictWin& d = Open("ES", "XX");
    // The translation table counts as not open here, so the remark checked below has to be shown
    // without it.
    EXPECT_FALSE(d.Tables.TransTableOpen);
    Look(d, "hundo");
    const ResultSlot& slot = d.Slots[1];
    ASSERT_EQ(Translations(d), std::vector<std::string>{"hunt;dogge"});
    EXPECT_TRUE(slot.TransClickable[1]);  // hunt has a remark
    EXPECT_FALSE(slot.TransClickable[2]); // dogge has none
    d.ResultPageMoved(slot.TransStart[1] + 10, 1000);
    EXPECT_EQ(d.CurrentPointer, Pointer::Hand);
    ASSERT_TRUE(d.lblOpm.Visible);
    EXPECT_EQ(d.lblOpm.Caption, "via English");
    // No underline: the word has no entry to open, and a press opens nothing.
    const int px = f.Prog.PixelSize;
    const int y = (170 + 40 * px) / px + 23;
    for (int x = slot.TransStart[1] / px; x < slot.TransEnd[1] / px - 5; ++x)
        EXPECT_NE(d.NTaalDisp.Pic.Point(x, y), PaletteColour(14)) << x;
    // Clickable does not imply an entry: a remark alone makes the word react to the pointer, and
    // pressing it must leave the set of windows unchanged.
    d.SelectTranslation(0, slot.TransStart[1] + 10);
    for (Window* w : f.Prog.Windows.Loaded())
        EXPECT_TRUE(w->Kind() == WindowKind::DictWin || w->Kind() == WindowKind::MainWin);
}

// The remark label opens just below the translation line, not over the word it explains.
TEST_F(DictWinTest, TheRemarkLabelLeavesTheWordInView) {
    DictWin& d = Open("NL", "EN");
    Look(d, "hond");
    d.ResultPageMoved(200, 1000); // over "dog"
    ASSERT_TRUE(d.lblOpm.Visible);
    const Picture& page = d.NTaalDisp.Pic;
    // Falls back to 15 twips a pixel, because px is used as a divisor below.
    const int px = f.Prog.PixelSize > 0 ? f.Prog.PixelSize : 15;
    const ResultSlot& slot = d.Slots[1];
    int lowestInk = -1; // the word's lowest drawn row, its underlines included
    // Rows are scanned downwards and each row with ink overwrites the last, so the lowest one
    // remains. At 15 twips a pixel that is rows 0 to 79, which stay within the first slot.
    for (int y = 0; y < 1200 / px; ++y)
        for (int x = slot.TransStart[1] / px; x <= slot.TransEnd[1] / px; ++x)
            if (page.Point(x, y) != page.Background()) lowestInk = y;
    ASSERT_GT(lowestInk, 0) << "the word is drawn";
    // The label's position is in twips and is turned into pixels before it is compared with the
    // drawn row.
    EXPECT_GT(d.RemarkTop / px, lowestInk);
    EXPECT_LT(d.RemarkTop / px, lowestInk + 10) << "and the label is near it";
    EXPECT_EQ(d.RemarkLeft, 100);
}

TEST_F(DictWinTest, EnterInAnEmptyFieldStartsNoLookup) {
    DictWin& d = Open("ES", "EN");
    d.WindowKeyDown(13, 0);
    EXPECT_FALSE(d.Searched);
    EXPECT_TRUE(f.Shell.Messages.empty());
    // The Enter button follows the field's contents on the timer, not on the keystroke, so the
    // test triggers a tick before each look at it.
    d.TimerTick();
    EXPECT_FALSE(d.EnterWord.Enabled);
    d.TypeCharacters(Latin("a"));
    d.TimerTick();
    EXPECT_TRUE(d.EnterWord.Enabled);
}

TEST_F(DictWinTest, TheTypedEsperantoWordOpensItsEntryAndInflection) {
    DictWin& d = Open("ES", "EN");
    Look(d, "domo");
    EXPECT_TRUE(d.InputFound);
    d.ClickInputField();
    auto* form = f.Prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->WordType.Caption, "noun");
    EXPECT_TRUE(form->Fleksioj.Enabled);
    EXPECT_FALSE(form->DefKader.Pic.IsBlank()); // the description
    form->OpenFlexion();
    auto* flex = f.Prog.Windows.FindAs<EspFlexion>(WindowKind::EspFlexion);
    ASSERT_NE(flex, nullptr);
    // The lines are compared exactly, with their trailing spaces and the empty line between
    // singular and plural.
    EXPECT_EQ(flex->FlexTable.Lines, (std::vector<std::string>{"domo", "domon ", "", "domoj ", "domojn "}));
    EXPECT_FALSE(flex->ShowFlex.Pic.IsBlank());
    flex->PointerMoved(-1);
    EXPECT_EQ(flex->ItemDescr.Caption, " ");
    // Reactivating the entry form after its inflection form does not draw the word again.
    f.Prog.Windows.Unload(WindowKind::EspFlexion);
    // A copy, not a reference: Activate works on the form's own picture, and a reference would
    // compare that picture with itself.
    Picture before = form->WordBox.Pic;
    form->Activate();
    EXPECT_EQ(form->WordBox.Pic.Pixels(), before.Pixels());
    f.Prog.Windows.Unload(WindowKind::EspDefFrm);
    EXPECT_FALSE(f.Prog.Entry.FlexionShown);
    // A word not found only beeps.
    d.NewWordClick();
    Look(d, "xyzzy");
    // The count is taken after the failed lookup, so that only a beep from the click on the field
    // is measured.
    int beeps = f.Shell.Beeps;
    d.ClickInputField();
    EXPECT_EQ(f.Shell.Beeps, beeps + 1);
}

TEST_F(DictWinTest, HeadlessTheWindowLooksUpAndPlacesTheResultsAsOnScreenWithoutPixels) {
    struct Case {
        const char* From;
        const char* To;
        const char* Word;
    };
    // Mode 1 with underlines and a remark mark, mode 3 through a standard spelling, mode 2.
    for (const Case c : {Case{"ES", "EN", "hundo"}, Case{"NL", "EN", "hondt"}, Case{"EN", "ES", "dog"}}) {
        // Each case runs on screen first, to give the expected values, and then headless with the
        // same pair and word.
        f.Prog.Headless = false;
        DictWin& s = Open(c.From, c.To);
        Look(s, c.Word);
        // Results, slots and page width are copied because this window is unloaded before the
        // headless one opens.
        const std::vector<LookupResult> screenResults = s.Answer.Results;
        const auto screenSlots = s.Slots;
        const int screenWidth = s.NTaalDisp.Pic.Width();
        EXPECT_FALSE(s.NTaalDisp.Pic.IsBlank()) << c.Word;
        f.Prog.Windows.Unload(WindowKind::DictWin);

        f.Prog.Headless = true;
        // The run on screen may have left a keyboard map in the shared program. Without this reset
        // the check that headless mode loads none would say nothing.
        f.Prog.Script.Keyboard.Map = KeyMap{};
        DictWin& h = Open(c.From, c.To);
        Look(h, c.Word);
        EXPECT_FALSE(f.Prog.Script.Keyboard.Map.Loaded()) << "no keyboard map";
        // Two empty answers would agree with each other, so an empty one has to fail here.
        ASSERT_GT(static_cast<int>(h.Answer.Results.size()), 0) << c.Word;
        ASSERT_EQ(h.Answer.Results.size(), screenResults.size()) << c.Word;
        for (std::size_t k = 0; k < screenResults.size(); ++k) {
            EXPECT_EQ(h.Answer.Results[k].Headword, screenResults[k].Headword) << c.Word;
            EXPECT_EQ(h.Answer.Results[k].Translation, screenResults[k].Translation) << c.Word;
        }
        for (std::size_t i = 1; i <= 3; ++i) {
            EXPECT_EQ(h.Slots[i].HeadwordEnd, screenSlots[i].HeadwordEnd) << c.Word;
            EXPECT_EQ(h.Slots[i].HeadwordClickable, screenSlots[i].HeadwordClickable) << c.Word;
            EXPECT_EQ(h.Slots[i].TransStart, screenSlots[i].TransStart) << c.Word;
            EXPECT_EQ(h.Slots[i].TransEnd, screenSlots[i].TransEnd) << c.Word;
            EXPECT_EQ(h.Slots[i].TransClickable, screenSlots[i].TransClickable) << c.Word;
        }
        // The pictures stay blank yet keep the width they have on screen, and the slot positions
        // above match, so the layout is still measured when nothing is drawn.
        EXPECT_TRUE(h.NTaalDisp.Pic.IsBlank() && h.VTaalInv.Pic.IsBlank()) << c.Word;
        EXPECT_EQ(h.NTaalDisp.Pic.Width(), screenWidth);
        EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
        f.Prog.Windows.Unload(WindowKind::DictWin);
    }
}

// The lookup service alone (as the command line uses it) finds what the window finds, through
// standard spellings, base forms, homonyms and the other case too.
TEST_F(DictWinTest, TheServiceAloneFindsWhatTheWindowFinds) {
    struct Case {
        const char* From;
        const char* To;
        const char* Word;
    };
    // Covers plain and inflected words, variant spellings, homonyms, several results, both
    // directions and, with "xyzzy" and "qqq", both ways of finding nothing.
    const Case cases[] = {{"ES", "EN", "hundo"}, {"ES", "EN", "hundojn"}, {"ES", "EN", "hunddo"},
                          {"ES", "EN", "banko"}, {"ES", "EN", "xyzzy"},   {"NL", "EN", "hondt"},
                          {"NL", "EN", "ding"},  {"EN", "ES", "dog"},     {"NL", "EN", "qqq"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        DictWin& s = Open(c.From, c.To);
        Look(s, c.Word);
        const std::vector<LookupResult> screen = s.Answer.Results;
        const std::string screenWord = Looked(s), screenMessage = f.Shell.LastMessage();
        f.Prog.Windows.Unload(WindowKind::DictWin);
        // The shell outlives the window, so its messages are cleared after the last one was
        // copied; otherwise the next case would pick up an old message.
        f.Shell.Messages.clear();

        // Without the main window nobody sets the language pair, so the codes are put in the
        // program directly before the service opens its files.
        f.Prog.SourceCode = c.From;
        f.Prog.TargetCode = c.To;
        LookupService service(f.Prog.Data);
        std::string currentFile;
        service.Open(currentFile);
        LookupOptions options;
        options.EsperantoPatterns = false;
        const LookupAnswer answer = service.LookUp(Latin(c.Word), options);
        EXPECT_EQ(LatinText(answer.Word), screenWord);
        // For a word that was found the expected text is empty, which also demands that the window
        // showed no message for it.
        EXPECT_EQ(answer.Found() ? "" : answer.Message, screenMessage);
        ASSERT_EQ(answer.Results.size(), screen.size());
        for (std::size_t k = 0; k < screen.size(); ++k) {
            EXPECT_EQ(answer.Results[k].Headword, screen[k].Headword);
            EXPECT_EQ(answer.Results[k].Translation, screen[k].Translation);
        }
        f.Shell.Messages.clear();
    }
}

TEST_F(DictWinTest, ClosingShowsTheMainWindowAgain) {
    Open("NL", "EN");
    f.Prog.Windows.Unload(WindowKind::DictWin);
    // Unloading the dictionary is enough to bring the main window back; the test does not show it
    // itself.
    EXPECT_TRUE(f.Prog.Windows.Find(WindowKind::MainWin)->Visible);
}

} // namespace
} // namespace wendra
