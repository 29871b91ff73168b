/*
 * Writes a small installation to disk for tests, from word tables held in memory. Each language
 * gets dictionary files, with headwords and translations in CharNum text, and a database with
 * descriptions and remarks. The Esperanto headwords tie these together: the files are built around
 * the headword itself, the database rows refer to it by its Nummer. AddTranslationRemark opens an
 * existing database, so one of the other functions has to have written it before.
 */
#include "support/dict_fixture.h"

#include "data/dictionary_writer.h"
#include "data/sort_index.h"
#include "platform/database.h"

#include <filesystem>
#include <map>

namespace wendra::test {

// Capitals take the codes 1 to 26, small letters 59 to 84 and the digits 1 to 9 the codes 101 to
// 109, so "c" becomes 59 + 2 = 61. A character without a rule here, "0" among them, becomes a
// question mark rather than an error.
CharText Latin(const std::string& text) {
    CharText out;
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            out.push_back(static_cast<CharNum>(59 + (c - 'a')));
        else if (c >= 'A' && c <= 'Z')
            out.push_back(static_cast<CharNum>(1 + (c - 'A')));
        else if (c >= '1' && c <= '9')
            out.push_back(static_cast<CharNum>(100 + (c - '0'))); // homonym digits
        else if (c == ' ')
            out.push_back(kCharBlank);
        else if (c == ';')
            out.push_back(kCharSemicolon);
        else if (c == '-')
            out.push_back(kCharHyphen);
        else
            out.push_back(kCharQuestionMark);
    }
    return out;
}

// Goes back by the same ranges, so 61 is "c" and 102 is "2". A code outside them reads as "?",
// which makes an unexpected character visible in a comparison.
std::string LatinText(const CharText& text) {
    std::string out;
    for (CharNum c : text) {
        if (c >= 59 && c <= 84)
            out += static_cast<char>('a' + (c - 59));
        else if (c >= 1 && c <= 26)
            out += static_cast<char>('A' + (c - 1));
        else if (c >= 101 && c <= 109)
            out += static_cast<char>('0' + (c - 100));
        else if (c == kCharBlank)
            out += ' ';
        else if (c == kCharSemicolon)
            out += ';';
        else
            out += '?';
    }
    return out;
}

namespace {

struct EspEntry {
    const char* Entry;
    // Nummer is given by hand and must differ from row to row, because the language databases
    // refer to a headword by this number alone. The rows need not be in numeric order.
    int Nummer, Type, SubType;
    const char* Descr; // nullptr: Null
};

// The Esperanto headwords of the fixture.
const EspEntry kEsperanto[] = {
    {"Hundo", 17, 0, 0, nullptr}, // a capitalised neighbour, before hundo in the index
    {"hundo", 1, 0, 1, "besto kiu bojas"},
    {"fari", 2, 3, 2, nullptr},
    {"banko", 3, 0, 1, nullptr},
    {"banko1", 4, 0, 1, nullptr},
    {"banko2", 5, 0, 1, nullptr},
    {"domo", 6, 0, 1, "konstruajxo por logxi"},
    {"granda", 7, 1, 0, nullptr},
    {"ami", 8, 3, 2, nullptr},
    {"kato", 9, 0, 1, nullptr},
    {"Londono", 10, 0, 0, nullptr},
    {"arbo", 11, 0, 1, nullptr},
    {"libro", 12, 0, 1, nullptr},
    {"pomo", 13, 0, 1, nullptr},
    {"akvo", 14, 0, 1, nullptr},
    {"bela", 15, 1, 0, nullptr},
    {"iri", 16, 3, 1, nullptr},
    {"flughaveno", 18, 0, 1, nullptr}, // an h of its own after g: no h-system text
};

struct Translation {
    const char* Esperanto;
    const char* Line; // translations separated by ";"
};

// akvo is here but not in the English table, and flughaveno the other way round, so a word may
// lack its counterpart in either direction.
const Translation kDutch[] = {
    {"hundo", "hond"}, {"fari", "doen;maken"}, {"banko", "bank"},     {"banko1", "oever"}, {"banko2", "zandbank"},
    {"domo", "huis"},  {"granda", "groot"},    {"ami", "liefhebben"}, {"kato", "kat"},     {"arbo", "boom"},
    {"libro", "boek"}, {"pomo", "appel"},      {"akvo", "water"},     {"bela", "mooi"},    {"iri", "gaan"},
};

const Translation kEnglish[] = {
    {"hundo", "dog;hound"},
    {"fari", "do;make"},
    {"banko", "bank"},
    {"banko1", "shore"},
    {"banko2", "sandbank"},
    {"domo", "house"},
    {"granda", "big;large;great"},
    {"ami", "love"},
    {"kato", "cat"},
    {"arbo", "tree"},
    {"libro", "book"},
    {"pomo", "apple"},
    {"bela", "beautiful"},
    {"iri", "go"},
    {"flughaveno", "airport"},
    // no English for akvo: a headword missing in the target
};

const Translation kFrench[] = {
    {"hundo", "chien"},
    {"domo", "maison"},
    {"kato", "chat"},
    {"granda", "grand"},
};

// The capitals are part of the data: Latin gives "H" and "h" different codes, so "Hund" is stored
// as a German noun is written.
const Translation kGerman[] = {
    {"hundo", "Hund"},
    {"domo", "Haus"},
    {"kato", "Katze"},
};

int NummerOf(const std::string& esperanto) {
    // Compares exactly, letter case included: "Hundo" gives 17 and "hundo" gives 1. An unknown
    // headword gives 0, a number no entry has, so a misspelt one yields a row that belongs to no
    // headword instead of an error.
    for (const auto& e : kEsperanto)
        if (esperanto == e.Entry) return e.Nummer;
    return 0;
}

// Splits a line at ";".
std::vector<std::string> Parts(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The last part is stored before the loop ends, so a line without ";" gives one part and an
    // empty line one empty part. In "doen;maken" the ";" is at 4, and the second part starts at 5.
    for (;;) {
        std::size_t pos = line.find(';', start);
        out.push_back(line.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    return out;
}

// `extra` adds index words that point at further entries: word -> Esperanto headwords.
void WriteFiles(const std::string& dir, const std::string& base, const std::vector<Translation>& rows,
                const std::map<std::string, std::vector<std::string>>& extra = {}) {
    DictionaryWriter w;
    // Remembers the writer's id for each headword, so that `extra` can name its entries by
    // headword.
    std::map<std::string, DictionaryWriter::EntryId> ids;
    for (const auto& t : rows) {
        auto id = w.AddEntry(Latin(t.Esperanto), Latin(t.Line));
        ids[t.Esperanto] = id;
        // The entry keeps the undivided line, while each part becomes an index word for it:
        // "doen;maken" makes one entry that is found under both words.
        for (const auto& part : Parts(t.Line)) w.AddIndexWord(Latin(part), id);
    }
    // Has to follow the loop above. at() throws for a headword that is not among `rows`, so every
    // headword named in `extra` needs a translation in the same table.
    for (const auto& [word, heads] : extra)
        for (const auto& h : heads) w.AddIndexWord(Latin(word), ids.at(h));
    w.Write(dir, base);
}

// One row of a language database. The headword is stored as its Nummer; a null Omschr or Opm and
// an empty Type are stored as Null.
struct TransRow {
    const char* Esperanto;
    const char* Word;
    const char* Omschr;
    const char* Opm;
    std::optional<int> Type;
    // Passed on without the null check that the two texts get, so a word without a value has ""
    // here.
    const char* GType;
};

// Keeps Null and empty text apart: nullptr gives a Null field, "" a field holding an empty string.
FieldValue TextOrNull(const char* s) { return s ? FieldValue(s) : FieldValue(); }

void WriteLanguageDb(const std::string& path, const std::string& table, const std::string& code,
                     const std::vector<TransRow>& rows, const std::map<std::string, std::string>& spellings,
                     bool sorted = true) {
    Database db = Database::Create(path);
    db.CreateTable(table,
                   {FieldDef::Long("Nummer"), FieldDef::Text("XEntry"), FieldDef::Memo("Omschr"), FieldDef::Memo("Opm"),
                    FieldDef::Integer("Type"), FieldDef::Text("GType", 1), FieldDef::Long("KeyNo")},
                   {{"Index1", {"Nummer", "XEntry"}, false, false}, {"XEntry", {"XEntry"}, false, false}});
    db.CreateTable("AltSpellings", {FieldDef::Text("Spelling"), FieldDef::Text("StandaardSpelling")},
                   {{"PrimaryKey", {"Spelling"}, true, true}});
    {
        // Both tables live in an inner block, so they are gone before the version table is made
        // and the index step opens its work on the database. KeyNo is defined above, but these
        // rows leave it unset.
        Table t = db.OpenTable(table);
        for (const auto& r : rows) {
            t.AddNew();
            t.SetField("Nummer", FieldValue(NummerOf(r.Esperanto)));
            t.SetField("XEntry", FieldValue(r.Word));
            t.SetField("Omschr", TextOrNull(r.Omschr));
            t.SetField("Opm", TextOrNull(r.Opm));
            t.SetField("Type", r.Type ? FieldValue(*r.Type) : FieldValue());
            t.SetField("GType", FieldValue(r.GType));
            t.Update();
        }
        Table a = db.OpenTable("AltSpellings");
        for (const auto& [variant, standard] : spellings) {
            a.AddNew();
            a.SetField("Spelling", FieldValue(variant));
            a.SetField("StandaardSpelling", FieldValue(standard));
            a.Update();
        }
    }
    CreateVersionTable(db, 2026, 12, 1);
    // Comes after all rows are in, since a row added later is not covered by this call.
    // AddUneditedLanguage passes false to get a database without this step.
    if (sorted) IndexLanguageTable(db, table, code);
}

} // namespace

void WriteDictionaryInstallation(ProgramFixture& f) {
    // Comes first because the steps below add to this installation and may replace files in it.
    f.WriteInstallation();
    // File names are appended directly, so the path has to end in a separator.
    const std::string dir = f.Dir.Path();
    // The script tables of the build: the glyph font (so that words take room on the page),
    // the master list, the accent tables and the keyboard maps.
    std::error_code ec;
    // With an error code given, a build directory that cannot be opened makes the loop empty
    // instead of throwing, and a failed copy is passed over in the same way.
    for (const auto& e : std::filesystem::directory_iterator(WENDRA_BIN_DIR, ec)) {
        std::string ext = e.path().extension().string();
        std::string name = e.path().filename().string();
        if (ext == ".KMP" || ext == ".DIA" || name == "UTEXT.TEK" || name == "ALLCHAR.GEG")
            std::filesystem::copy_file(e.path(), dir + name, std::filesystem::copy_options::overwrite_existing, ec);
    }

    Database esp = Database::Create(dir + "ESPERANT.MDB");
    esp.CreateTable("Esperanto",
                    {FieldDef::Text("Entry"), FieldDef::Long("Nummer"), FieldDef::Integer("Type"),
                     FieldDef::Integer("SubType"), FieldDef::Memo("Descr")},
                    {{"Entry", {"Entry"}, false, false}, {"Nummer", {"Nummer"}, true, true}});
    // Ambig and LangConfig get no rows here; a test finds the tables present but empty.
    esp.CreateTable("Ambig", {FieldDef::Text("Word"), FieldDef::Text("CaseFlag", 1), FieldDef::Memo("Def")},
                    {{"PrimaryKey", {"Word", "CaseFlag"}, true, true}});
    esp.CreateTable("AltSpellings", {FieldDef::Text("Spelling"), FieldDef::Text("StandaardSpelling")},
                    {{"PrimaryKey", {"Spelling"}, true, true}});
    esp.CreateTable("LangConfig", {FieldDef::Text("LangName"), FieldDef::Text("BrowseFontName")},
                    {{"PrimaryKey", {"LangName"}, true, true}});
    {
        // The inner block ends the use of both tables before the database is closed below.
        Table t = esp.OpenTable("Esperanto");
        for (const auto& e : kEsperanto) {
            t.AddNew();
            t.SetField("Entry", FieldValue(e.Entry));
            t.SetField("Nummer", FieldValue(e.Nummer));
            t.SetField("Type", FieldValue(e.Type));
            t.SetField("SubType", FieldValue(e.SubType));
            t.SetField("Descr", TextOrNull(e.Descr));
            t.Update();
        }
        Table a = esp.OpenTable("AltSpellings");
        a.AddNew();
        // A variant that leads to an existing headword, as "hondt" leads to "hond" in the Dutch
        // database.
        a.SetField("Spelling", FieldValue("hunddo"));
        a.SetField("StandaardSpelling", FieldValue("hundo"));
        a.Update();
    }
    esp.Close();

    // The files under the Esperanto name are filled from the English rows, so akvo and Londono
    // have no entry in them although the database lists both.
    WriteFiles(dir, "Esperant", {std::begin(kEnglish), std::end(kEnglish)});
    // "ding" stands for seven headwords, enough for three result pages.
    WriteFiles(dir, "Dutch", {std::begin(kDutch), std::end(kDutch)},
               {{"ding", {"kato", "arbo", "libro", "pomo", "akvo", "bela", "iri"}}});
    WriteFiles(dir, "English", {std::begin(kEnglish), std::end(kEnglish)});
    WriteFiles(dir, "French", {std::begin(kFrench), std::end(kFrench)});
    WriteFiles(dir, "German", {std::begin(kGerman), std::end(kGerman)});

    // The databases cover fewer words than the files. Dutch has rows for hundo and domo only, so
    // "kat" can be found in the files but has no details here.
    WriteLanguageDb(dir + "Dutch.MDB", "Dutch", "NL",
                    {{"hundo", "hond", "huisdier", nullptr, 1, "M"}, {"domo", "huis", nullptr, nullptr, 1, "N"}},
                    {{"hondt", "hond"}});
    // The row for granda belongs to "large", the second of its three translations in the files, so
    // details have to be found by word as well as by number. Its Type is Null, while the other
    // rows have one.
    WriteLanguageDb(dir + "English.MDB", "English", "EN",
                    {{"granda", "large", "of great size", nullptr, std::nullopt, ""},
                     {"hundo", "dog", nullptr, "informal: pooch", 10, ""},
                     {"banko1", "shore", nullptr, "[of a river]", 10, ""},
                     {"domo", "house", "a building", nullptr, 10, ""}},
                    {});
    WriteLanguageDb(dir + "French.MDB", "French", "FR", {{"hundo", "chien", "animal", nullptr, 1, "M"}}, {});
    WriteLanguageDb(dir + "German.MDB", "German", "DU", {{"hundo", "Hund", "Tier", nullptr, 1, "M"}}, {});
}

void AddUneditedLanguage(ProgramFixture& f) {
    const std::string dir = f.Dir.Path();
    // Starts from the default list each time, so the list handed over does not contain a language
    // that AddWelsh added earlier, and the same holds the other way round.
    std::vector<LanguageLine> languages = DefaultLanguages();
    languages.push_back({"Testish", "XX", "Testish"});
    f.WriteLanguageList(languages);
    // Two translations, but only "hunt" gets a database row below; "dogge" exists in the files
    // alone.
    const Translation rows[] = {{"hundo", "hunt;dogge"}};
    WriteFiles(dir, "Testish", {std::begin(rows), std::end(rows)});
    // The final false leaves out the index step, which sets this language apart from the others.
    WriteLanguageDb(dir + "Testish.MDB", "Testish", "XX", {{"hundo", "hunt", nullptr, "via English", std::nullopt, ""}},
                    {}, false);
}

void AddWelsh(ProgramFixture& f) {
    const std::string dir = f.Dir.Path();
    std::vector<LanguageLine> languages = DefaultLanguages();
    languages.push_back({"Welsh", "CY", "Welsh"});
    f.WriteLanguageList(languages);
    // Every word here also has a database row below, unlike in the larger languages, and only
    // "cath" has a remark. The database goes through the index step by default.
    const Translation rows[] = {
        {"hundo", "ci"}, {"kato", "cath"}, {"arbo", "coeden"}, {"libro", "llyfr"}, {"pomo", "afal"},
    };
    WriteFiles(dir, "Welsh", {std::begin(rows), std::end(rows)});
    WriteLanguageDb(dir + "Welsh.MDB", "Welsh", "CY",
                    {{"hundo", "ci", nullptr, nullptr, std::nullopt, ""},
                     {"kato", "cath", nullptr, "the animal", std::nullopt, ""},
                     {"arbo", "coeden", nullptr, nullptr, std::nullopt, ""},
                     {"libro", "llyfr", nullptr, nullptr, std::nullopt, ""},
                     {"pomo", "afal", nullptr, nullptr, std::nullopt, ""}},
                    {});
}

void AddTranslationRemark(ProgramFixture& f, const std::string& fileBase, const std::string& esperanto,
                          const std::string& word, const std::string& remark) {
    // `fileBase` serves as file name and as table name, which works because the databases above
    // are written with the two alike.
    Database db = Database::Open(f.Dir.Path() + fileBase + ".MDB");
    Table t = db.OpenTable(fileBase);
    t.AddNew();
    // The number comes from the fixture's own headwords, so `esperanto` has to be spelt as in
    // kEsperanto, homonym digit included.
    t.SetField("Nummer", FieldValue(NummerOf(esperanto)));
    t.SetField("XEntry", FieldValue(word));
    // Only these three fields are set, and the index step is not run again, so the row joins the
    // table as a late addition outside the order made earlier.
    t.SetField("Opm", FieldValue(remark));
    t.Update();
}

} // namespace wendra::test
