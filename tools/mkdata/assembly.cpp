/*
 * Turns a filled lexicon into the files of an installation: the Esperanto database, a place-name
 * dictionary, and a dictionary with its database for each requested language other than ES. The
 * completion functions come first in the flow: they fill in headwords and word classes that the
 * sources left open, and have to run before assembly, which takes the lexicon as const. Assembly
 * then works in two phases. A single-threaded one builds the Esperanto rows, their entry numbers
 * and the headword map; after it, independent writing tasks run on several threads and merely read
 * that shared state. The entry numbers tie the databases together, since each translation row
 * stores the number of its Esperanto row.
 */
#include "mkdata/assembly.h"
#include "data/sort_key.h"

#include "mkdata/dutch_types.h"
#include "mkdata/lexicon_source.h"
#include "mkdata/steps.h"
#include "mkdata/text_forms.h"
#include "mkdata/typed_forms.h"
#include "mkdata/utf8.h"

#include "data/dictionary_writer.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "data/sort_index.h"
#include "data/translation_key.h"
#include "platform/database.h"
#include "platform/installation_files.h"
#include "platform/text_order.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

namespace mkdata {

using wendra::CharNum;
using wendra::CharText;
using wendra::Database;
using wendra::FieldValue;
using wendra::Table;
namespace names = wendra::db; // the shared table, field and index names

// Derives Type and SubType from the spelling alone. The closed word lists are tested before the
// endings, because many of their members would also match an ending: "mia" gives {7, 3} here, but
// its final "a" would make it {1, 0}.
EsperantoClass EsperantoClassFromForm(const std::string& headword) {
    std::string w = headword;
    // Only one digit is taken off, and "0" is not among them. A headword that is nothing but "1"
    // becomes empty and is caught by the affix test below.
    if (!w.empty() && w.back() >= '1' && w.back() <= '9') w.pop_back();   // homonym digit
    if (w.find(' ') != std::string::npos) return {9, 0};                  // an expression
    // The empty test has to stand first, as front() and back() need at least one character.
    if (w.empty() || w.front() == '-' || w.back() == '-') return {10, 0}; // an affix
    static const std::set<std::string> kPersonal = {"mi", "vi", "li", "ŝi", "ĝi", "ni", "ili", "oni", "ci"};
    static const std::set<std::string> kPossessive = {"mia", "via",  "lia",  "ŝia", "ĝia",
                                                      "nia", "ilia", "onia", "sia", "cia"};
    static const std::set<std::string> kNumbers = {"nul", "unu", "du",  "tri", "kvar", "kvin", "ses",
                                                   "sep", "ok",  "naŭ", "dek", "cent", "mil"};
    if (w == "la") return {11, 0};
    if (w == "si") return {7, 4};
    if (kPersonal.count(w)) return {7, 0};
    if (kPossessive.count(w)) return {7, 3};
    if (kNumbers.count(w)) return {4, 0};
    // The first letter is tested as a decoded character, since letters such as "Ŝ" take two bytes
    // in UTF-8. A headword that cannot be decoded counts as not capitalised.
    auto decoded = DecodeUtf8(w);
    bool capital = decoded && !decoded->empty() && IsUpperLatin(decoded->front());
    // The word must be longer than the ending, so a bare "o" or "a" is not taken for a noun or an
    // adjective and falls through to {10, 0}.
    auto ends = [&](std::string_view e) { return w.size() > e.size() && w.ends_with(e); };
    // Three noun cases: a word in "oj" gives {0, 2} whatever its first letter, "Parizo" gives {0,
    // 0} as a proper name and "tablo" gives {0, 1}.
    if (ends("oj")) return {0, 2};
    if (ends("o")) return {0, capital ? 0 : 1};
    if (ends("aj") || ends("a")) return {1, 0};
    if (ends("e")) return {2, 0};
    if (ends("i")) return {3, 0};
    return {10, 0};
}

// The EsperantoFor calls are made for their effect on the lexicon, as their result is dropped. The
// class loop comes after them so that it also covers the entries they bring in. Language entries
// without translations ask for no headword.
void CompleteEsperanto(Lexicon& lex) {
    for (auto& [code, lang] : lex.Languages)
        for (const LanguageEntry& e : lang.Entries)
            if (!e.Translations.empty()) lex.EsperantoFor(e.Headword);
    for (const PlaceName& p : lex.PlaceNames) lex.EsperantoFor(p.Esperanto);
    for (EsperantoEntry& e : lex.Esperanto) {
        EsperantoClass c = EsperantoClassFromForm(e.Headword);
        // Without a Type, both values are taken from the form, so a SubType that stood there alone
        // is overwritten.
        if (!e.Type) {
            e.Type = c.Type;
            e.SubType = c.SubType;
        } else if (!e.SubType) {
            // A SubType has meaning only under its own Type. If the source says Type 1 for a word
            // in "-o", the form's SubType 1 belongs to Type 0 and is not used; the entry gets 0.
            e.SubType = *e.Type == c.Type ? c.SubType : 0;
        }
    }
}

namespace {

// Dutch nouns and verbs without a class get the one their form decides, if any. Returns how
// many did.
std::size_t CompleteDutchTypes(const Lexicon& lex, LanguageLexicon& dutch) {
    std::size_t classed = 0;
    for (LanguageEntry& e : dutch.Entries) {
        auto it = lex.EsperantoIndex.find(e.Headword);
        if (it == lex.EsperantoIndex.end()) continue;
        const EsperantoEntry& esp = lex.Esperanto[it->second];
        // An unset SubType also compares unequal to 0, so such a noun is treated as an ordinary
        // one. Running CompleteEsperanto first settles the SubType, and proper names are then kept
        // out reliably.
        const bool noun = esp.Type == 0 && esp.SubType != 0; // not a proper name
        if (!noun && esp.Type != 3) continue;
        for (Translation& t : e.Translations) {
            // A class given by a source is kept; the form decides only where there is none.
            if (t.Type) continue;
            auto c = DutchClassOfForm(t.Word, noun);
            if (!c) continue;
            t.Type = c->Type;
            // A GType that the source gave without a Type survives, and just the missing half is
            // filled in.
            if (t.GType.empty()) t.GType = c->GType;
            ++classed;
        }
    }
    return classed;
}

} // namespace

// Carries the class of the Esperanto headword over to its translations, so it relies on the
// classes that CompleteEsperanto fills in. The result counts the Dutch words alone; the other
// languages are changed without being counted.
std::size_t CompleteNationalTypes(Lexicon& lex) {
    std::size_t dutch = 0;
    for (auto& [code, lang] : lex.Languages) {
        // Dutch is done entirely by this call. The language test two lines down then passes over
        // it, because the mapping below covers just EN, FR, SP and CA.
        if (code == "NL") dutch = CompleteDutchTypes(lex, lang);
        bool english = code == "EN";
        if (!english && code != "FR" && code != "SP" && code != "CA") continue;
        for (LanguageEntry& e : lang.Entries) {
            auto it = lex.EsperantoIndex.find(e.Headword);
            if (it == lex.EsperantoIndex.end()) continue;
            const EsperantoEntry& esp = lex.Esperanto[it->second];
            if (!esp.Type) continue;
            std::optional<int> type;
            switch (*esp.Type) {
            // The same Esperanto noun gets different numbers per language: SubType 0 gives 1
            // everywhere, other nouns give 10 in English and 0 in French, Spanish and Catalan.
            case 0: type = esp.SubType == 0 ? 1 : english ? 10 : 0; break; // proper name, noun
            case 1: type = 30; break;                                      // adjective
            case 2:                                                        // adverb
                if (english) type = 36;
                break;
            case 3: type = english ? 42 : 40; break; // verb
            case 5: type = 60; break;                // preposition
            // The remaining Esperanto types, such as pronouns, numerals and affixes, have no
            // counterpart here. They leave `type` empty, as adverbs do outside English, and the
            // entry is skipped.
            default: break;
            }
            if (!type) continue;
            // Translations with a space stay without a type, because a phrase need not share the
            // word class of its headword: an adjective may be rendered as "made of wood".
            for (Translation& t : e.Translations)
                if (!t.Type && t.Word.find(' ') == std::string::npos) t.Type = type;
        }
    }
    return dutch;
}

namespace {

// The working form of one headword. Numbers comes from the headword, Letters from Numbers and Key
// from Letters, so they must be filled in that order. Entry points into the lexicon, which
// therefore has to stay unchanged while rows exist.
struct EsperantoRow {
    const EsperantoEntry* Entry;
    CharText Numbers;
    std::string Letters;
    std::string Key; // CWoord
    // Counted from 1 and set after sorting; 0 means not yet numbered.
    int Nummer = 0;
    int Languages = 0; // how many languages translate the headword
};

// A word of a language pointing at a headword whose translation line holds it.
struct IndexPointer {
    CharText Word;
    wendra::DictionaryWriter::EntryId Entry;
    int Position;  // of the word in the translation line, from 0
    int Languages; // of the headword (EsperantoRow::Languages)
    int Length;    // of the headword, in characters
};

// The order of a word's headwords: first those whose translation line begins with the word,
// then the commoner headword (the one more languages translate), then the one whose line has
// the word earlier, then the shorter headword; otherwise the order of the sources. "house"
// leads to domo ("house; villa; ...") before the verbs that have "house" as a sense too.
bool ComesFirst(const IndexPointer& a, const IndexPointer& b) {
    // Being first in the line outweighs everything else: position 0 under a headword with 3
    // languages comes before position 2 under one with 9.
    if ((a.Position == 0) != (b.Position == 0)) return a.Position == 0;
    // Among later positions the number of languages is compared before the exact place, so
    // position 4 with 9 languages comes before position 1 with 3.
    if (a.Languages != b.Languages) return a.Languages > b.Languages;
    if (a.Position != b.Position) return a.Position < b.Position;
    // Full ties give false both ways. The order of the sources is then kept by the stable sort
    // that uses this function, not by the function itself.
    return a.Length < b.Length;
}

// Keeps references to the lexicon, the character map and the options, so all three must outlive
// it. PrepareEsperanto must be called once, before Run: the tasks read the rows without a lock,
// which works because nothing changes them any more.
class Assembler {
public:
    Assembler(const Lexicon& lex, const CharMap& map, const AssemblyOptions& options)
        : lex_(lex), map_(map), opt_(options) {}

    void PrepareEsperanto() {
        std::size_t skipped = 0;
        std::vector<std::string> missing;
        for (const EsperantoEntry& e : lex_.Esperanto) {
            // A headword left out here gets no row. Place names on it are then skipped too, and
            // language entries on it are counted as headwords that are not Esperanto.
            if (!IsEsperantoHeadword(e.Headword) && !IsImportedHeadword(e.Headword)) {
                ++skipped;
                continue;
            }
            EsperantoRow row;
            row.Entry = &e;
            row.Numbers = EsperantoNumbers(map_, e.Headword, &missing);
            row.Letters = DatabaseLetters(row.Numbers);
            row.Key = wendra::EsperantoBrowseKey(row.Letters);
            rows_.push_back(std::move(row));
        }
        // Entry numbers follow the letters' index order, so that they read naturally.
        std::stable_sort(rows_.begin(), rows_.end(), [](const EsperantoRow& a, const EsperantoRow& b) {
            // Where the index comparison calls two spellings equal, their bytes decide, so the
            // numbering of such entries does not depend on the order of the sources.
            int c = wendra::CompareIndexText(a.Letters, b.Letters);
            return c != 0 ? c < 0 : a.Letters < b.Letters;
        });
        // Runs after the sort because both values depend on the final position: index 0 gets
        // number 1. From here on rows_ must not be reordered or extended, as the map holds indexes
        // into it. If a headword occurs twice, the later row is the one found.
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            rows_[i].Nummer = static_cast<int>(i + 1);
            byHeadword_[rows_[i].Entry->Headword] = i;
        }
        // Goes over the whole lexicon and not over the requested targets, so the ranking of
        // headwords is the same when just some languages are written. Entries are counted, which
        // equals the number of languages as long as each language has one entry per headword.
        for (const auto& [code, lang] : lex_.Languages)
            for (const LanguageEntry& e : lang.Entries)
                if (auto it = byHeadword_.find(e.Headword); it != byHeadword_.end() && !e.Translations.empty())
                    ++rows_[it->second].Languages;
        if (skipped) Say("Esperanto: " + std::to_string(skipped) + " headwords with digits or signs left out");
        if (!missing.empty()) Say("Esperanto: characters without a number: " + Sample(missing));
    }

    // Runs the writing tasks on a small pool of threads and returns when all of them have ended.
    // The tasks can run in any order, as each writes files of its own.
    void Run(const std::vector<LanguageTarget>& languages) {
        std::vector<std::function<void()>> tasks;
        tasks.push_back([this] { WriteEsperantoDatabase(); });
        tasks.push_back([this] { WriteToponyms(); });
        for (const LanguageTarget& t : languages) {
            // Esperanto has its own task above and is no translation language.
            if (t.Code == "ES") continue;
            tasks.push_back([this, t] { WriteLanguage(t); });
        }
        std::atomic<std::size_t> next{0};
        std::exception_ptr failure;
        std::mutex failureMutex;
        auto worker = [&] {
            while (true) {
                // The atomic increment hands each index to exactly one worker. A thread that
                // finishes a short task simply takes the next, which evens out languages of
                // different size.
                std::size_t i = next++;
                if (i >= tasks.size()) return;
                // An exception that left a thread function would end the program, so it is stored
                // instead. The first one is kept and later ones are dropped; the remaining tasks
                // still run.
                try {
                    tasks[i]();
                } catch (...) {
                    std::lock_guard<std::mutex> lock(failureMutex);
                    if (!failure) failure = std::current_exception();
                }
            }
        };
        // At least one worker and no more than there are tasks; a Threads value of 0 gives 1. With
        // Threads 8 and one language there are 3 tasks, so 3 workers: two new threads and the
        // calling one, which is why the loop starts at 1.
        int n = std::max(1, std::min<int>(opt_.Threads, static_cast<int>(tasks.size())));
        std::vector<std::thread> threads;
        for (int i = 1; i < n; ++i) threads.emplace_back(worker);
        worker();
        // After the joins no worker is left that could write `failure`, so it can be read without
        // the mutex.
        for (auto& t : threads) t.join();
        if (failure) std::rethrow_exception(failure);
    }

private:
    // Called from the worker threads without a lock, so with more than one worker the Report
    // callback must cope with simultaneous calls.
    void Say(const std::string& line) const {
        if (opt_.Report) opt_.Report(line);
    }

    // Shows at most 12 items and, when there are more, the total: 13 items give the first 12 and
    // "... (13)".
    static std::string Sample(const std::vector<std::string>& items) {
        std::string out;
        for (std::size_t i = 0; i < items.size() && i < 12; ++i) out += (i ? " " : "") + items[i];
        if (items.size() > 12) out += " ... (" + std::to_string(items.size()) + ")";
        return out;
    }

    // Null for a headword without a row. The pointer stays valid because rows_ no longer grows
    // once PrepareEsperanto is done.
    const EsperantoRow* RowOf(const std::string& headword) const {
        auto it = byHeadword_.find(headword);
        return it == byHeadword_.end() ? nullptr : &rows_[it->second];
    }

    // A new database at `path`: built beside it and renamed over it when complete.
    struct NewDatabase {
        std::string Path, Temp;
        Database Db;
        explicit NewDatabase(const std::string& path) : Path(path), Temp(path + ".new") {
            std::error_code ec;
            // Clears what an interrupted run may have left under the temporary name. The error
            // code is ignored, since usually there is nothing to remove.
            std::filesystem::remove(Temp, ec);
            Db = Database::Create(Temp);
        }
        void Finish() {
            // The file is closed before it is renamed, so that the new name holds the complete
            // database. A closed Db is also the destructor's sign that there is no unfinished
            // build to clear away.
            Db.Close();
            std::error_code ec;
            std::filesystem::rename(Temp, Path, ec);
            if (ec) throw MkdataError("cannot rename " + Temp + ": " + ec.message());
        }
        ~NewDatabase() {
            // Still open means that Finish was not reached, for example because of an exception.
            // The half-built file is removed and the earlier database at Path stays as it was.
            if (Db.IsOpen()) {
                Db.Close();
                std::error_code ec;
                std::filesystem::remove(Temp, ec);
            }
        }
    };

    static FieldValue TextOrNull(const std::string& s) { return s.empty() ? FieldValue() : FieldValue(s); }
    static FieldValue IntOrNull(const std::optional<int>& v) { return v ? FieldValue(*v) : FieldValue(); }

    // A word of a language in character numbers, in the forms typing gives.
    CharText Word(const std::string& code, const std::string& utf8, std::vector<std::string>* missing = nullptr) const {
        // Translation lines, index words, database keys and the national alternative spellings all
        // get their numbers here, so the dictionary and the database agree on how a word is
        // written.
        return TypedForms(code, map_.ToNumbers(utf8, CharMap::PreferredRanges(code), missing));
    }

    // The 8-bit form of a text of a language's database.
    // The translation's key (XEntry), as the program seeks it.
    static std::string DatabaseText(const std::string& code, const CharText& text) {
        return wendra::TranslationKey(code, text);
    }

    // An alternative spelling is sought with the display text of the typed word: Cyrillic
    // for a Cyrillic-script language, else Western. Japanese standard spellings write the
    // long vowels with the circumflex letters, which the lookup turns back into macrons.
    static std::string AltSpellingKey(const std::string& code, const CharText& text) {
        bool cyrillic = wendra::PrimaryScript(code) == wendra::kScriptCyrillic;
        return DatabaseLetters(text, cyrillic ? wendra::DisplayEncoding::Cyrillic : wendra::DisplayEncoding::Western);
    }
    static std::string StandardSpellingText(const std::string& code, CharText text) {
        if (wendra::TraitsOf(code).StandardSpellings == wendra::SpellingCode::Japanese) {
            static constexpr std::pair<CharNum, CharNum> kMacronToCircumflex[] = {
                {273, 163}, {274, 165}, {275, 168}, {276, 170}, {277, 172},
                {280, 175}, {281, 177}, {282, 180}, {283, 182}, {284, 184}};
            // `text` is a copy, so the caller's word is unchanged. The inner loop can go on after
            // a replacement, because no number of the right-hand column occurs in the left-hand
            // one and a character is never replaced twice.
            for (CharNum& n : text)
                for (auto [macron, circumflex] : kMacronToCircumflex)
                    if (n == macron) n = circumflex;
        }
        return AltSpellingKey(code, text);
    }

    void WriteAltSpellings(Database& db, const std::vector<AltSpelling>& alts, const std::string& code,
                           const std::string& what) {
        // Esperanto shares this function but converts its words with EsperantoNumbers instead of
        // the typed forms of a language.
        const bool esperanto = code == "ES";
        db.CreateTable(names::kAltSpellings,
                       {wendra::FieldDef::Text(names::kAltSpelling), wendra::FieldDef::Text(names::kStandaardSpelling)},
                       {{names::kPrimaryKey, {names::kAltSpelling}, true, true}});
        Table t = db.OpenTable(names::kAltSpellings);
        auto less = [](const std::string& a, const std::string& b) { return wendra::CompareIndexText(a, b) < 0; };
        // Repeats are judged by the index comparison and not byte by byte, because the table's
        // primary key must not receive two keys that the index takes for equal. The first spelling
        // in the list wins.
        std::set<std::string, decltype(less)> seen(less);
        std::size_t dropped = 0, unwritable = 0;
        for (const AltSpelling& a : alts) {
            CharText variant = esperanto ? EsperantoNumbers(map_, a.Variant) : Word(code, a.Variant);
            CharText standard = esperanto ? EsperantoNumbers(map_, a.Standard) : Word(code, a.Standard);
            std::string key = AltSpellingKey(code, variant);
            // The lookup seeks the display text of the typed word. Where the encoding has no
            // code for a letter it reads "?", so such a row would match every word of the same
            // length and replace it; it is left out.
            std::size_t unknown = 0;
            // Compares key and variant by position, which relies on the key having one byte per
            // character. A "?" that the variant itself contains is legitimate; any other marks a
            // letter without a code.
            for (std::size_t i = 0; i < key.size(); ++i)
                if (key[i] == '?' && variant[i] != wendra::kCharQuestionMark) ++unknown;
            if (unknown) {
                ++unwritable;
                continue;
            }
            // Empty keys are tested first, so they never enter the set; they are counted together
            // with the repeats.
            if (key.empty() || !seen.insert(key).second) {
                ++dropped;
                continue;
            }
            t.AddNew();
            t.SetField(names::kAltSpelling, key);
            // Only the standard spelling goes through the circumflex conversion; the variant is
            // stored exactly as the lookup key.
            t.SetField(names::kStandaardSpelling, StandardSpellingText(code, standard));
            t.Update();
        }
        if (dropped) Say(what + ": " + std::to_string(dropped) + " repeated alternative spellings left out");
        if (unwritable)
            Say(what + ": " + std::to_string(unwritable) +
                " alternative spellings left out: the display encoding has no codes for their letters");
    }

    void WriteEsperantoDatabase() {
        NewDatabase out(opt_.OutDir + wendra::kEsperantoDatabaseFile);
        Database& db = out.Db;
        // Declared after `out`, so when an exception passes through, the transaction is destroyed
        // before the database it belongs to is closed.
        wendra::Transaction tx(db);
        db.CreateTable(names::kEsperanto,
                       {wendra::FieldDef::Text(names::kEntry), wendra::FieldDef::Long(names::kNummer),
                        wendra::FieldDef::Integer(names::kType), wendra::FieldDef::Integer(names::kSubType),
                        wendra::FieldDef::Memo(names::kDescr), wendra::FieldDef::Text(names::kCWoord),
                        wendra::FieldDef::Long(names::kVolgorde)},
                       {{names::kEntry, {names::kEntry}, false, false},
                        {names::kPrimaryKey, {names::kNummer}, true, true},
                        {names::kCWoord, {names::kCWoord}, false, false},
                        {names::kVolgorde, {names::kVolgorde}, false, true}});
        // Ranks in the order of the browse keys.
        std::vector<std::size_t> order(rows_.size());
        // Positions are sorted in place of the rows themselves, because the other threads are
        // reading rows_ and its order matches the entry numbers.
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return wendra::CompareIndexText(rows_[a].Key, rows_[b].Key) < 0;
        });
        std::vector<int> rank(rows_.size());
        // Turns the sorted list round: with order {2, 0, 1} the ranks are {1, 2, 0}, so row 2
        // comes first. Ranks start at 0, unlike the entry numbers.
        for (std::size_t r = 0; r < order.size(); ++r) rank[order[r]] = static_cast<int>(r);
        {
            // The braces end the life of the Table before the next table is created and before the
            // commit.
            Table t = db.OpenTable(names::kEsperanto);
            // The field positions are looked up once, so that the loop does not search for seven
            // names in every row.
            int entry = t.FieldIndex(names::kEntry), nummer = t.FieldIndex(names::kNummer),
                type = t.FieldIndex(names::kType), sub = t.FieldIndex(names::kSubType),
                descr = t.FieldIndex(names::kDescr), key = t.FieldIndex(names::kCWoord),
                volgorde = t.FieldIndex(names::kVolgorde);
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                const EsperantoRow& r = rows_[i];
                t.AddNew();
                t.SetField(entry, r.Letters);
                t.SetField(nummer, r.Nummer);
                t.SetField(type, IntOrNull(r.Entry->Type));
                t.SetField(sub, IntOrNull(r.Entry->SubType));
                t.SetField(descr, r.Entry->Descr.empty() ? FieldValue()
                                                         : FieldValue(MarkupOf(map_.ToNumbers(r.Entry->Descr))));
                t.SetField(key, r.Key);
                t.SetField(volgorde, rank[i]);
                t.Update();
            }
        }
        db.CreateTable(names::kAmbig,
                       {wendra::FieldDef::Text(names::kWord), wendra::FieldDef::Text(names::kCaseFlag, 1),
                        wendra::FieldDef::Memo(names::kDef)},
                       {{names::kPrimaryKey, {names::kWord, names::kCaseFlag}, true, true}});
        {
            Table t = db.OpenTable(names::kAmbig);
            std::set<std::string> seen;
            for (const AmbigRow& a : lex_.Ambig) {
                std::string word = DatabaseLetters(EsperantoNumbers(map_, a.Word));
                auto decoded = DecodeUtf8(a.Word);
                // The flag tells a capitalised word from a lower-case one; a word that cannot be
                // decoded counts as lower-case.
                std::string flag = decoded && !decoded->empty() && IsUpperLatin(decoded->front()) ? "j" : "n";
                std::string lowered;
                for (char c : word) lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // Word and flag form the primary key, so repeats must be dropped before they reach
                // the table. Case is ignored within one flag: "Polo" and "polo" both stay as
                // "polo/j" and "polo/n", while a "POLO" after "Polo" is left out.
                if (!seen.insert(lowered + "/" + flag).second) continue;
                t.AddNew();
                t.SetField(names::kWord, word);
                t.SetField(names::kCaseFlag, flag);
                t.SetField(names::kDef, TextOrNull(a.Def));
                t.Update();
            }
        }
        WriteAltSpellings(db, lex_.EsperantoAltSpellings, "ES", "Esperanto");
        // Just the structure of this table is created; no rows are added to it here.
        db.CreateTable(
            names::kLangConfig,
            {wendra::FieldDef::Text(names::kLangName), wendra::FieldDef::Text(names::kBrowseFontName),
             wendra::FieldDef::Boolean(names::kBrowseFontBold), wendra::FieldDef::Boolean(names::kBrowseFontItalic),
             wendra::FieldDef::Double(names::kBrowseFontSize), wendra::FieldDef::Text(names::kKeyFontName),
             wendra::FieldDef::Boolean(names::kKeyFontBold), wendra::FieldDef::Boolean(names::kKeyFontItalic),
             wendra::FieldDef::Double(names::kKeyFontSize)},
            {{names::kPrimaryKey, {names::kLangName}, true, true}});
        // The commit has to come before Finish, which closes the database and puts it in its final
        // place.
        tx.Commit();
        out.Finish();
        // The last two figures are the sizes of the lexicon's lists, so they include repeats that
        // were not written.
        Say(std::string(wendra::kEsperantoDatabaseFile) + ": " + std::to_string(rows_.size()) + " entries, " +
            std::to_string(lex_.Ambig.size()) + " ambiguous words, " +
            std::to_string(lex_.EsperantoAltSpellings.size()) + " alternative spellings");
    }

    void WriteToponyms() {
        wendra::DictionaryWriter writer;
        // Keeps the place names in the order first seen, which the unordered map does not
        // preserve.
        std::vector<std::string> order;
        std::unordered_map<std::string, std::vector<const PlaceName*>> names;
        for (const PlaceName& p : lex_.PlaceNames) {
            auto& list = names[p.Esperanto];
            if (list.empty()) order.push_back(p.Esperanto);
            // A name that several languages share is listed once. The first language to give it
            // stays, and its code decides how the name is converted below.
            bool repeated =
                std::any_of(list.begin(), list.end(), [&](const PlaceName* q) { return q->Name == p.Name; });
            if (!repeated) list.push_back(&p);
        }
        for (const std::string& esperanto : order) {
            if (!RowOf(esperanto)) continue;
            CharText line;
            std::vector<CharText> words;
            for (const PlaceName* p : names[esperanto]) {
                CharText w = Word(p->Code, p->Name);
                if (w.empty()) continue;
                // Number 40 separates the names within the line: two names become w1, 40, w2. None
                // is put before the first or after the last.
                if (!line.empty()) line.push_back(40);
                line.insert(line.end(), w.begin(), w.end());
                words.push_back(std::move(w));
            }
            auto id = writer.AddEntry(EsperantoNumbers(map_, esperanto), line);
            for (const CharText& w : words) writer.AddIndexWord(w, id);
        }
        auto stats = writer.Write(opt_.OutDir, wendra::kPlaceNameBase);
        Say(std::string(wendra::kPlaceNameBase) + ": " + std::to_string(stats.Entries) + " place names, " +
            std::to_string(stats.IndexWords) + " names");
    }

    // Writes the dictionary files first and collects the database rows on the way, then builds the
    // database from them. Both come from one pass over the entries, so they hold the same
    // translations.
    void WriteLanguage(const LanguageTarget& target) {
        static const LanguageLexicon kEmpty;
        auto found = lex_.Languages.find(target.Code);
        // A target that the lexicon does not know still gets its files, without entries. The empty
        // lexicon is static so that the reference remains valid.
        const LanguageLexicon& lang = found == lex_.Languages.end() ? kEmpty : found->second;
        const CharMap::Ranges prefer = CharMap::PreferredRanges(target.Code);
        const bool transcribed = wendra::TranscriptionKind(target.Code) == 2;
        const std::string what = target.FileBase + " (" + target.Code + ")";

        wendra::DictionaryWriter writer;
        std::vector<std::string> missing;
        // One database row per translation, whereas the dictionary has one entry per headword. T
        // points into the lexicon, so descriptions and remarks are not copied.
        struct Row {
            int Nummer;
            const Translation* T;
            std::string Word;
        };
        std::vector<Row> dbRows;
        std::vector<IndexPointer> pointers;
        std::size_t unknownHeadwords = 0;
        for (const LanguageEntry& e : lang.Entries) {
            if (e.Translations.empty()) continue;
            const EsperantoRow* esp = RowOf(e.Headword);
            if (!esp) {
                ++unknownHeadwords;
                continue;
            }
            CharText line, transcription;
            std::vector<CharText> words;
            for (const Translation& t : e.Translations) {
                CharText w = Word(target.Code, t.Word, &missing);
                // A word that converts to nothing is left out of the line, the transcription, the
                // database and the index alike, which keeps their positions in step.
                if (w.empty()) continue;
                if (!line.empty()) line.push_back(40);
                line.insert(line.end(), w.begin(), w.end());
                if (transcribed) {
                    if (!transcription.empty()) transcription.push_back(40);
                    // A missing transcription is filled with a question mark so that the n-th
                    // transcription still belongs to the n-th word: with three words of which the
                    // second is transcribed, the line reads ?, 40, tr, 40, ?.
                    CharText tr = t.Transcription.empty() ? CharText{wendra::kCharQuestionMark}
                                                          : map_.ToNumbers(t.Transcription, {}, &missing);
                    transcription.insert(transcription.end(), tr.begin(), tr.end());
                }
                // The key must be built before the next line moves `w` away.
                dbRows.push_back({esp->Nummer, &t, DatabaseText(target.Code, w)});
                words.push_back(std::move(w));
            }
            if (words.empty()) continue;
            auto id = writer.AddEntry(esp->Numbers, line, transcription);
            // Index words can be recorded only now, as they need the id that AddEntry returned. k
            // is the position among the words actually kept, which is what ComesFirst compares.
            for (std::size_t k = 0; k < words.size(); ++k)
                pointers.push_back({std::move(words[k]), id, static_cast<int>(k), esp->Languages,
                                    static_cast<int>(esp->Numbers.size())});
        }
        // A word's headwords are looked up in the order they are added.
        std::stable_sort(pointers.begin(), pointers.end(), ComesFirst);
        // The sort above ran over the pointers of all words together; what counts is the relative
        // order of those that share a word.
        for (const IndexPointer& p : pointers) writer.AddIndexWord(p.Word, p.Entry);
        wendra::DictionaryWriteOptions fileOptions;
        fileOptions.Transcriptions = transcribed;
        auto stats = writer.Write(opt_.OutDir, target.FileBase, fileOptions);

        NewDatabase out(opt_.OutDir + target.FileBase + wendra::kDatabaseExt);
        Database& db = out.Db;
        wendra::Transaction tx(db);
        // The table carries the name of the file base. The index on number and key serves the way
        // from a headword to its translations, the one on the key alone the way back from a word.
        db.CreateTable(target.FileBase,
                       {wendra::FieldDef::Long(names::kNummer), wendra::FieldDef::Text(names::kXEntry),
                        wendra::FieldDef::Memo(names::kOmschr), wendra::FieldDef::Memo(names::kOpm),
                        wendra::FieldDef::Integer(names::kType), wendra::FieldDef::Text(names::kGType, 1),
                        wendra::FieldDef::Long(names::kKeyNo)},
                       {{names::kIndex1, {names::kNummer, names::kXEntry}, false, false},
                        {names::kXEntry, {names::kXEntry}, false, false}});
        {
            Table t = db.OpenTable(target.FileBase);
            int nummer = t.FieldIndex(names::kNummer), xentry = t.FieldIndex(names::kXEntry),
                omschr = t.FieldIndex(names::kOmschr), opm = t.FieldIndex(names::kOpm),
                type = t.FieldIndex(names::kType), gtype = t.FieldIndex(names::kGType),
                keyNo = t.FieldIndex(names::kKeyNo);
            for (const Row& r : dbRows) {
                t.AddNew();
                t.SetField(nummer, r.Nummer);
                t.SetField(xentry, r.Word);
                t.SetField(omschr, r.T->Omschr.empty() ? FieldValue()
                                                       : FieldValue(MarkupOf(map_.ToNumbers(r.T->Omschr, prefer))));
                // Markup, as the description: the 8-bit letters of the database encoding lack
                // brackets and the letters of other scripts.
                t.SetField(opm, r.T->Opm.empty() ? FieldValue()
                                                 : FieldValue(MarkupOf(map_.ToNumbers(r.T->Opm, prefer, &missing))));
                t.SetField(type, IntOrNull(r.T->Type));
                t.SetField(gtype, TextOrNull(r.T->GType));
                t.SetField(keyNo, IntOrNull(r.T->KeyNo));
                t.Update();
            }
        }
        WriteAltSpellings(db, lang.AltSpellings, target.Code, what);
        WriteExtraTables(db, lang, prefer, what);
        int day = 0, month = 0, year = 0;
        const std::string& edition = lang.Edition.empty() ? opt_.DefaultEdition : lang.Edition;
        // The edition is written day-month-year and handed on as year, month, day: "31-12-2001"
        // becomes 2001, 12, 31. If fewer than three numbers are read, the exception comes before
        // the commit and the unfinished database is removed.
        if (std::sscanf(edition.c_str(), "%d-%d-%d", &day, &month, &year) != 3)
            throw MkdataError(what + ": bad edition " + edition);
        wendra::CreateVersionTable(db, year, month, day, false);
        tx.Commit();
        bool indexed = false;
        // The sort index is built after the commit, while the database is still open. Where
        // DatabaseEdition gives nothing for the language, no index is built and the report line
        // lacks ", sorted".
        if (!wendra::HasOwnTraits(target.Code)) {
            // A language added by data alone: its file base names the sorted table.
            wendra::IndexLanguageTable(db, target.FileBase, target.Code);
            indexed = true;
        } else if (auto info = wendra::DatabaseEdition(target.Code)) {
            if (info->TableName == target.FileBase) {
                wendra::IndexLanguageDatabase(db, target.Code);
                indexed = true;
            } else if (opt_.Warn) {
                // The sort index is built on the table the registry names, lookups read the table
                // named by the file base: with two names the database could not be sorted.
                opt_.Warn(what + ": the file base should be the table name \"" + info->TableName +
                          "\"; the database has no sort index");
            }
        }
        out.Finish();

        std::string line = what + ": " + std::to_string(stats.Entries) + " headwords, " +
                           std::to_string(stats.IndexWords) + " index words, " + std::to_string(dbRows.size()) +
                           " translations" + (indexed ? ", sorted" : "");
        if (stats.CutTexts) line += ", " + std::to_string(stats.CutTexts) + " translation lines cut at 255";
        if (stats.DroppedPointers) line += ", " + std::to_string(stats.DroppedPointers) + " pointers dropped";
        if (unknownHeadwords) line += ", " + std::to_string(unknownHeadwords) + " headwords not Esperanto";
        Say(line);
        if (!missing.empty()) Say(what + ": characters without a number: " + Sample(missing));
    }

    void WriteExtraTables(Database& db, const LanguageLexicon& lang, const CharMap::Ranges& prefer,
                          const std::string& what) {
        // The rows of all extra tables stand mixed in one list and each names its table, so the
        // table names are gathered first, in the order they appear.
        std::vector<std::string> tables;
        for (const TableRow& r : lang.Rows)
            if (std::find(tables.begin(), tables.end(), r.Table) == tables.end()) tables.push_back(r.Table);
        for (const std::string& name : tables) {
            // The fields in the order first seen; KeyNo first.
            std::vector<std::string> fields{names::kKeyNo};
            // The columns are the union over all rows of the table: rows with fields a, b and b, c
            // give KeyNo, a, b, c. A field that a row lacks is simply not set.
            for (const TableRow& r : lang.Rows)
                if (r.Table == name)
                    for (const auto& f : r.Fields)
                        if (std::find(fields.begin(), fields.end(), f.first) == fields.end()) fields.push_back(f.first);
            std::vector<wendra::FieldDef> defs;
            for (const std::string& f : fields)
                defs.push_back(f == names::kKeyNo ? wendra::FieldDef::Long(f) : wendra::FieldDef::Text(f));
            // A table that cannot be created is reported and passed over, and the others are still
            // written. Exceptions of other kinds end the task and reach Run.
            try {
                db.CreateTable(name, defs, {{names::kPrimaryKey, {names::kKeyNo}, true, true}});
            } catch (const wendra::WendraError& e) {
                Say(what + ": table " + name + " left out: " + e.what());
                continue;
            }
            Table t = db.OpenTable(name);
            int sequence = 0;
            for (const TableRow& r : lang.Rows) {
                if (r.Table != name) continue;
                ++sequence;
                t.AddNew();
                bool keyed = false;
                for (const auto& [field, value] : r.Fields) {
                    if (field == names::kKeyNo) {
                        // std::stoi throws when the value does not start with a number or is out
                        // of range, which stops the whole language and not just this row.
                        t.SetField(field, std::stoi(value));
                        keyed = true;
                    } else {
                        t.SetField(field, MarkupOf(map_.ToNumbers(value, prefer)));
                    }
                }
                // The sequence also counts rows that bring their own key, so an unkeyed third row
                // gets 3. In a table that mixes both kinds, the given keys must not coincide with
                // such positions, as KeyNo is the primary key.
                if (!keyed) t.SetField(names::kKeyNo, sequence); // Prefixes: the file order
                t.Update();
            }
        }
    }

    const Lexicon& lex_;
    const CharMap& map_;
    const AssemblyOptions& opt_;
    std::vector<EsperantoRow> rows_;
    // Maps a headword to its index in rows_, which is one less than its entry number.
    std::unordered_map<std::string, std::size_t> byHeadword_;
};

} // namespace

// Expects the lexicon to be completed already, as classes still unset are written as null. An
// exception from a task is thrown on only after all tasks have ended, so files finished by then
// remain in the output directory.
void AssembleInstallation(const Lexicon& lex, const CharMap& map, const std::vector<LanguageTarget>& languages,
                          const AssemblyOptions& options) {
    Assembler a(lex, map, options);
    a.PrepareEsperanto();
    a.Run(languages);
}

} // namespace mkdata
