// The inflection forms opened as a user opens them: a lookup, the entry form of the picked
// translation, its Flexion button, with the word's record and its irregular-form tables read
// from the language database.

#include "app/main_win.h"
#include "app/window_registry.h"
#include "entry/en_flexion.h"
#include "entry/entry_forms.h"
#include "entry/fr_flexion.h"
#include "entry/nl_flexion.h"
#include "lookup/dict_win.h"
#include "platform/database.h"
#include "support/dict_fixture.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using test::Latin;
using Lines = std::vector<std::string>;

// gtest builds a new fixture for each test, so one test's edits to the databases never reach the
// next. The tests make those edits first and call OpenFlexionOfHundo afterwards, so the forms read
// the changed records.
class FlexionFormsTest : public ::testing::Test {
protected:
    FlexionFormsTest() { test::WriteDictionaryInstallation(f); }

    // Gives the translation `word` of `table` in `file` a word class and key.
    void SetClass(const std::string& file, const std::string& table, const std::string& word, std::optional<int> type,
                  const std::string& gType, std::optional<int> keyNo) {
        // Path() and the file name are joined without a separator, so Path() has to end in one.
        Database db = Database::Open(f.Dir.Path() + file);
        Table t = db.OpenTable(table);
        // There is no break after a match: each record with this headword is changed. A word that
        // isn't in the table changes nothing and reports nothing here; it shows only in the
        // expectations of the test.
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
            if (t.Field("XEntry").Text() != word) continue;
            t.Edit();
            // A missing type or key is written as a default FieldValue, which is not the same as
            // 0: the first Dutch test stores type 0 and no key.
            t.SetField("Type", type ? FieldValue(*type) : FieldValue());
            t.SetField("GType", FieldValue(gType));
            t.SetField("KeyNo", keyNo ? FieldValue(*keyNo) : FieldValue());
            t.Update();
        }
    }

    void AddIrregularNoun(const std::string& file, int key, const std::string& plural, const char* diminutive) {
        Database db = Database::Open(f.Dir.Path() + file);
        // Created on the first call only, so a second call adds its record to the same table.
        if (!db.HasTable("IrregularNouns"))
            db.CreateTable("IrregularNouns",
                           {FieldDef::Long("KeyNo"), FieldDef::Text("Meervoud"), FieldDef::Text("Verkleinvorm")},
                           {{"PrimaryKey", {"KeyNo"}, true, true}});
        Table t = db.OpenTable("IrregularNouns");
        t.AddNew();
        t.SetField("KeyNo", FieldValue(key));
        t.SetField("Meervoud", FieldValue(plural));
        // A null pointer stores a default FieldValue, while "/" is stored as text.
        t.SetField("Verkleinvorm", diminutive ? FieldValue(diminutive) : FieldValue());
        t.Update();
    }

    // Looks "hundo" up from Esperanto into `to` and presses Flexion in the entry of its first
    // translation.
    template <typename Form>
    Form* OpenFlexionOfHundo(const std::string& to, WindowKind entryKind, WindowKind flexionKind) {
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
        auto* main = f.Prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
        // The minus one turns the language's row into a list position: row 1 is ListIndex 0.
        main->VanTaal.ListIndex = LanguageRowOf(f.Prog.Data, "ES") - 1;
        main->NaarTaal.ListIndex = LanguageRowOf(f.Prog.Data, to) - 1;
        main->OpenDictionary();
        auto* d = f.Prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
        // ASSERT_NE returns void and can't be used in a function that returns a pointer; hence the
        // expectation followed by a return of nullptr, which the tests catch with their own
        // ASSERT_NE.
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        d->SetFocus(DictFocus::Input);
        d->TypeCharacters(Latin("hundo"));
        d->WindowKeyDown(13, 0);
        // Ten past the start of the first translation lands inside its text and not on its edge.
        d->SelectTranslation(0, d->Slots[1].TransStart[1] + 10);
        auto* entry = f.Prog.Windows.FindAs<EntryForm>(entryKind);
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        // OpenFlexion is called directly, not through the button, so a disabled button would go
        // unnoticed without this check.
        EXPECT_TRUE(entry->Fleksioj.Enabled);
        entry->OpenFlexion();
        return f.Prog.Windows.FindAs<Form>(flexionKind);
    }

    test::ProgramFixture f;
};

TEST_F(FlexionFormsTest, ADutchNounShowsItsFormsAndNamesThem) {
    SetClass("Dutch.MDB", "Dutch", "hond", 0, "M", std::nullopt);
    auto* flex = OpenFlexionOfHundo<NLFlexion>("NL", WindowKind::NLForm, WindowKind::NLFlexion);
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(flex->Caption, "Flexion");
    EXPECT_EQ(flex->NLTableKind, kNLNoun);
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(flex->FlexTable.Lines, (Lines{"hond", "honden", "", "hondje", "hondjes"}));
    EXPECT_FALSE(flex->NLParadigmas.Pic.IsBlank());
    EXPECT_TRUE(f.Prog.Entry.FlexionShown);
    EXPECT_TRUE(f.Shell.Messages.empty());
    const auto& tops = f.Prog.Data.Script.Field().LineTops;
    ASSERT_GE(tops.size(), 6u);
    // LineTops is used from index 1, so the middle between tops[4] and tops[5] lies in the fourth
    // line, "hondje". One below tops[1] is in "hond", and -1 is above the table, where the
    // description goes blank.
    flex->PointerMoved((tops[4] + tops[5]) / 2.0);
    EXPECT_EQ(flex->ItemDescr.Caption, " singular diminutive");
    flex->PointerMoved(tops[1] + 1.0);
    EXPECT_EQ(flex->ItemDescr.Caption, " singular");
    flex->PointerMoved(-1);
    EXPECT_EQ(flex->ItemDescr.Caption, " ");
}

// The word has key 1, but no AddIrregularNoun call supplies a record. The form must fall back to
// the bare word without a message to the user.
TEST_F(FlexionFormsTest, AnIrregularDutchNounWithoutItsTableShowsTheWordAlone) {
    SetClass("Dutch.MDB", "Dutch", "hond", 9, "M", 1);
    auto* flex = OpenFlexionOfHundo<NLFlexion>("NL", WindowKind::NLForm, WindowKind::NLFlexion);
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(flex->NLTableKind, kNLWordOnly);
    EXPECT_EQ(flex->FlexTable.Lines, Lines{"hond"});
    EXPECT_TRUE(f.Shell.Messages.empty());
}

// Key 1 is a decoy: a form that took the first record instead of the one with the word's key would
// show "kinderen". The record holds no plural of the diminutive, so "hondjes" must come from the
// form itself.
TEST_F(FlexionFormsTest, AnIrregularDutchNounTakesItsRecord) {
    SetClass("Dutch.MDB", "Dutch", "hond", 9, "M", 2);
    AddIrregularNoun("Dutch.MDB", 1, "kinderen", "/");
    AddIrregularNoun("Dutch.MDB", 2, "honden", "hondje");
    auto* flex = OpenFlexionOfHundo<NLFlexion>("NL", WindowKind::NLForm, WindowKind::NLFlexion);
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(flex->FlexTable.Lines, (Lines{"hond", "honden", "", "hondje", "hondjes"}));
}

// The stored plural is "chiens" without an article; "le" and "les" are added by the form. Without
// a diminutive the table has two lines.
TEST_F(FlexionFormsTest, AFrenchNounShowsItsArticleAndPlural) {
    SetClass("French.MDB", "French", "chien", 9, "M", 4);
    AddIrregularNoun("French.MDB", 4, "chiens", nullptr);
    auto* flex = OpenFlexionOfHundo<FRFlexion>("FR", WindowKind::FRForm, WindowKind::FRFlexion);
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(flex->FRTableKind, kFRSingularPlural);
    EXPECT_EQ(flex->FlexTable.Lines, (Lines{"le chien", "les chiens"}));
    EXPECT_FALSE(flex->FRParadigmas.Pic.IsBlank());
}

TEST_F(FlexionFormsTest, AnEnglishNounShowsItsCasesAndNumbers) {
    auto* flex = OpenFlexionOfHundo<ENFlexion>("EN", WindowKind::ENForm, WindowKind::ENFlexion);
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(flex->ENTableKind, kENCaseNumber);
    EXPECT_EQ(flex->FlexTable.Lines, (Lines{"dog", "dogs", "", "dog's", "dogs'"}));
    const auto& tops = f.Prog.Data.Script.Field().LineTops;
    ASSERT_GE(tops.size(), 6u);
    // No top is read beyond the fifth line, so its lower edge is worked out from the height of the
    // fourth: with tops 40 and 50 the pointer goes to 59, just inside "dogs'".
    flex->PointerMoved((tops[5] + tops[5] - tops[4]) - 1.0);
    EXPECT_EQ(flex->ItemDescr.Caption, " genitive, plural");
    // Closing the form lets the entry form fill itself again.
    f.Prog.Windows.Unload(WindowKind::ENFlexion);
    f.Prog.Windows.Unload(WindowKind::ENForm);
    EXPECT_FALSE(f.Prog.Entry.FlexionShown);
}

} // namespace
} // namespace wendra
