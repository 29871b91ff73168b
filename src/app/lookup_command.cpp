#include "app/lookup_command.h"

#include "app/console_shell.h"
#include "app/installation_check.h"
#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "data/dictionary_files.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "entry/en_flexion.h"
#include "entry/esp_flexion_table.h"
#include "entry/fr_flexion.h"
#include "entry/nl_flexion.h"
#include "entry/pos_labels.h"
#include "lookup/dict_win.h"
#include "lookup/lookup_rules.h"
#include "lookup/pattern_search.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/installation_files.h"
#include "platform/json_writer.h"
#include "script/letter_conversion.h"
#include "script/markup.h"
#include "script/output_conversion.h"
#include "script/scripts.h"
#include "script/unicode_text.h"

namespace wendra {

namespace {

// A table of forms as it is printed: the word, its language and the lines in Unicode.
struct FormsTable {
    std::string Word;
    std::string Language;
    std::vector<std::string> Lines;
};

// One result of a word as it is printed.
struct PrintedResult {
    std::string Headword;
    std::vector<std::string> Translations;
    // With the details (for JSON), when the headword has an entry: the remark of each part of
    // the translation line, empty ones included, and the part of speech.
    std::vector<std::string> Remarks;
    std::string PartOfSpeech;
    std::vector<FormsTable> Forms; // with --forms
};

// What the lookup of one word gave.
struct WordLookup {
    std::string Word;
    bool Found = false;
    std::vector<std::string> Messages; // what the lookup said, in order (JSON shows the last)
    std::vector<PrintedResult> Results;
};

const char* kUsage =
    "usage: wendra lookup [--json] [--forms] [--remarks] [--output latin|phonetic] FROM TO WORD...\n"
    "       (codes as in the language list, e.g. NL EN huis; a WORD with ? or * is a pattern, e.g. 'hund*')\n";

constexpr const char* kMsgNoPatternMatch = "There were no words found with this pattern.";

// How the command shows the translations: as stored, or in Latin or phonetic letters.
enum class OutputChoice { Stored, Latin, Phonetic };

// The characters of a command-line word: "?" and "*" are the two wildcards, the text between
// them is read as Unicode.
CharText WordChars(ScriptState& script, const std::string& word) {
    CharText chars;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= word.size(); ++i) {
        if (i < word.size() && word[i] != '?' && word[i] != '*') continue;
        if (i > start) {
            const CharText part = NumbersOfUtf8(script, word.substr(start, i - start));
            chars.insert(chars.end(), part.begin(), part.end());
        }
        if (i < word.size()) chars.push_back(word[i] == '?' ? kCharAnySingle : kCharAnySequence);
        start = i + 1;
    }
    return chars;
}

// The remark of a translation of the entry `number`; empty when it has none.
std::string RemarkOf(ScriptState& script, DictTables& tables, const std::string& code, std::int64_t number,
                     const CharText& translation) {
    try {
        Table* remarks = tables.Remarks();
        if (remarks && SeekTranslation(*remarks, number, code, translation) && remarks->HasField(db::kOpm))
            return RemarkText(script, remarks->Field(db::kOpm).AsText());
    } catch (const WendraError&) {}
    return {};
}

// The part of speech of the headword and the remarks of the translation line, when the
// headword has an entry in the Esperanto table.
void AddDetails(ScriptState& script, DictTables& tables, const std::string& code, PrintedResult& result,
                const CharText& head, const CharText& line) {
    if (!SeekEsperantoEntry(tables.EspTable, NumbersToLetters(head))) return;
    Table& esp = tables.EspTable;
    result.PartOfSpeech =
        EspLabelOf(static_cast<int>(esp.Field(db::kType).AsLong()), static_cast<int>(esp.Field(db::kSubType).AsLong()));
    const std::int64_t number = esp.Field(db::kNummer).AsLong();
    for (const CharText& t : SplitTranslations(line))
        result.Remarks.push_back(RemarkOf(script, tables, code, number, t));
}

// A table's lines in Unicode, without the blanks that end some of them.
FormsTable PrintedTable(ScriptState& script, const std::string& word, const std::string& language,
                        const std::vector<std::string>& lines) {
    FormsTable t{word, language, {}};
    for (const std::string& line : lines) {
        std::string text = Utf8Of(script, MarkupToNumbers(line, kScriptLatin));
        while (!text.empty() && text.back() == ' ') text.pop_back();
        t.Lines.push_back(std::move(text));
    }
    return t;
}

// The table of a translation in the target language, or nullopt for a language without
// tables and a word that has nothing beyond itself.
std::optional<InflectionTable> TranslationTable(const std::string& code, Database& db, const std::string& markup,
                                                const TranslationClass& c) {
    InflectionTable t;
    if (code == "NL")
        t = BuildNLTableFromDatabase(db, markup, c);
    else if (code == "FR")
        t = BuildFRTableFromDatabase(db, markup, c);
    else if (code == "EN")
        t = BuildENTableFromDatabase(db, markup, c);
    else
        return std::nullopt;
    if (t.Kind == -1) return std::nullopt;
    return t;
}

// The tables of forms of a result: the Esperanto headword's, then each translation's.
void AddForms(Program& program, DictTables& tables, PrintedResult& result, const CharText& head, const CharText& line) {
    const std::string letters = NumbersToLetters(head);
    if (!SeekEsperantoEntry(tables.EspTable, letters)) return;
    Table& esp = tables.EspTable;
    const int type = static_cast<int>(esp.Field(db::kType).AsLong());
    const int subType = static_cast<int>(esp.Field(db::kSubType).AsLong());
    const std::int64_t number = esp.Field(db::kNummer).AsLong();
    FlexionTable own = BuildFlexionTable(EsperantoLetterCodeToMarkup(letters), type, subType);
    if (!own.Lines.empty()) result.Forms.push_back(PrintedTable(program.Script, result.Headword, "ES", own.Lines));
    if (!tables.TransTableOpen) return;
    for (const CharText& t : SplitTranslations(line)) {
        if (t.empty() || !SeekTranslation(tables.TransTable, number, program.TargetCode, t)) continue;
        std::string markup;
        for (CharNum c : t) markup += TextToMarkup(NumberToLetter(c));
        const TranslationClass c = ReadTranslationClass(tables.TransTable);
        if (auto table = TranslationTable(program.TargetCode, tables.TargetDb, markup, c))
            result.Forms.push_back(
                PrintedTable(program.Script, Utf8Of(program.Script, t), program.TargetCode, table->Lines));
    }
}

// The Esperanto headword of result k of a lookup from Esperanto: the headword of the entry it
// was read from (the typed word, the word with its other initial, a numbered homonym), or
// `typed` for a result without one (a user dictionary's or a place name's).
CharText EsperantoHeadwordOf(const DictionarySet& set, int k, const CharText& typed) {
    const std::int32_t record = set.Results.ResultRecords[static_cast<std::size_t>(k) + 1];
    if (record <= 0 || !set.Target.VO0 || !set.Target.VO1) return typed;
    try {
        return StoredToNumbers(RecordText(*set.Target.VO0, *set.Target.VO1, SearchedFile::Entries, record));
    } catch (const WendraError&) {
        return typed;
    }
}

// Result k of the window's lookup. `typed` is the word looked up last: the typed one, its
// standard spelling or its base form.
PrintedResult CollectResult(Program& program, DictWin& dict, int k, const CharText& typed, bool details, bool forms) {
    const ResultList& r = dict.Set.Results;
    const auto i = static_cast<std::size_t>(k);
    const CharText head = program.Data.Lookup.LookupMode == kLookupFromEsperanto
                              ? EsperantoHeadwordOf(dict.Set, k, typed)
                              : r.ResultHeadwords[i];
    PrintedResult result;
    result.Headword = Utf8Of(program.Script, head);
    // The line goes through the output conversion whole, as the result page draws it.
    const CharText line = dict.OutputConversion == 0
                              ? r.ResultTranslations[i]
                              : ConvertLineForOutput(dict.OutputState, dict.OutputConversion, program.TargetCode,
                                                     r.ResultTranslations[i]);
    for (const CharText& t : SplitTranslations(line))
        if (!t.empty()) result.Translations.push_back(Utf8Of(program.Script, t));
    if (details) AddDetails(program.Script, dict.Tables, program.TargetCode, result, head, r.ResultTranslations[i]);
    if (forms) {
        try {
            AddForms(program, dict.Tables, result, head, r.ResultTranslations[i]);
        } catch (const WendraError&) {} // a damaged record: the result without its tables
    }
    return result;
}

// From Esperanto a pattern is matched against the Esperanto headwords of the target's files,
// and tried with the other case of its first letter when nothing fits.
void SearchEsperantoPattern(Program& program, ConsoleShell& shell, DictWin& dict, const CharText& chars) {
    const bool transcription = TranscriptionUsed(program.Data, dict.Set);
    PatternSearchHeadwords(dict.Set, chars, transcription);
    CharText word = chars;
    if (dict.Set.Results.ResultCount == ResultList::kNoPatternMatch) {
        if (auto other = OtherCase(chars[0])) {
            word[0] = *other;
            PatternSearchHeadwords(dict.Set, word, transcription);
        }
    }
    if (dict.Set.Results.ResultCount == ResultList::kNoPatternMatch) {
        shell.MsgBox(kMsgNoPatternMatch, MsgButtons::Ok, MsgIcon::None, program.ProgramTitle);
        return;
    }
    dict.SearchChars.assign(1, kNoChar);
    dict.SearchChars.insert(dict.SearchChars.end(), word.begin(), word.end());
    dict.SearchLength = static_cast<int>(word.size());
    dict.Searched = true;
}

// Types the word into the window's field, looks it up and collects what the window found.
WordLookup CollectWord(Program& program, ConsoleShell& shell, DictWin& dict, const std::string& word, bool details,
                       bool forms) {
    WordLookup w;
    w.Word = word;
    const std::size_t before = shell.Messages.size();
    const CharText chars = WordChars(program.Script, word);
    dict.SetFocus(DictFocus::Input);
    dict.TypeCharacters(chars);
    if (program.Script.Field.CharCount > 0 && program.Data.Lookup.LookupMode == kLookupFromEsperanto &&
        AnalysePattern(chars).IsPattern)
        SearchEsperantoPattern(program, shell, dict, chars);
    else if (program.Script.Field.CharCount > 0)
        dict.LookUpWord();
    w.Messages.assign(shell.Messages.begin() + static_cast<std::ptrdiff_t>(before), shell.Messages.end());
    if (program.Script.Field.CharCount == 0) w.Messages.push_back("There is no word to look up in \"" + word + "\".");
    const ResultList& r = dict.Set.Results;
    w.Found = w.Messages.empty() && r.ResultCount > 0;
    if (w.Found) {
        const CharText typed(dict.SearchChars.begin() + 1, dict.SearchChars.begin() + 1 + dict.SearchLength);
        for (int k = 1; k <= r.Stored(); ++k)
            w.Results.push_back(CollectResult(program, dict, k, typed, details, forms));
    }
    dict.SetFocus(DictFocus::Other);
    return w;
}

void WriteStrings(JsonWriter& json, const std::vector<std::string>& items) {
    json.BeginArray();
    for (const auto& s : items) json.String(s);
    json.EndArray();
}

void WriteJsonWord(JsonWriter& json, const WordLookup& w) {
    json.BeginObject();
    json.Name("word");
    json.String(w.Word);
    json.Name("found");
    json.Bool(w.Found);
    if (!w.Messages.empty()) {
        json.Name("message");
        json.String(w.Messages.back());
    }
    json.Name("results");
    json.BeginArray();
    for (const auto& result : w.Results) {
        json.BeginObject();
        json.Name("headword");
        json.String(result.Headword);
        json.Name("translations");
        WriteStrings(json, result.Translations);
        json.Name("remarks");
        WriteStrings(json, result.Remarks);
        json.Name("partOfSpeech");
        json.String(result.PartOfSpeech);
        if (!result.Forms.empty()) {
            json.Name("forms");
            json.BeginArray();
            for (const FormsTable& t : result.Forms) {
                json.BeginObject();
                json.Name("word");
                json.String(t.Word);
                json.Name("language");
                json.String(t.Language);
                json.Name("lines");
                WriteStrings(json, t.Lines);
                json.EndObject();
            }
            json.EndArray();
        }
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

// Each result on a line: the headword, a tab and the translations separated by "; ", with
// `remarks` each followed by its remark ("Tulpe (via English)").
void WriteTextWord(std::string& out, const WordLookup& w, bool remarks) {
    for (const auto& result : w.Results) {
        out += result.Headword;
        out += '\t';
        for (std::size_t t = 0; t < result.Translations.size(); ++t) {
            if (t) out += "; ";
            out += result.Translations[t];
            const std::string remark = remarks && t < result.Remarks.size() ? result.Remarks[t] : std::string();
            if (!remark.empty())
                out += remark.front() == '(' || remark.front() == '[' ? " " + remark : " (" + remark + ")";
        }
        out += '\n';
        // The tables under the result: the word and its language, then the lines indented.
        for (const FormsTable& t : result.Forms) {
            out += "  " + t.Word + " (" + t.Language + ")\n";
            for (const std::string& line : t.Lines)
                if (!line.empty()) out += "    " + line + "\n";
        }
    }
}

// Opens the dictionary window for the language pair `from`, `to`; null after writing the
// reason to `err`.
DictWin* OpenDictionary(Program& program, ConsoleShell& shell, const std::string& from, const std::string& to,
                        std::string& err) {
    ListBox fromList, toList;
    LoadLanguageTable(program.Data, fromList, toList);
    // The words are typed into the window's field, which draws them with the glyph font.
    OpenRequiredFiles(program);
    program.SourceCode = from;
    program.TargetCode = to;
    if (from == to) {
        err += "wendra: You must select two different languages.\n";
        return nullptr;
    }
    for (const std::string& code : {from, to}) {
        if (LanguageRowOf(program.Data, code) == 0) {
            err +=
                "wendra: no language with the code \"" + code + "\" in " + program.DataDir + kLanguageListFile + "\n";
            return nullptr;
        }
    }
    auto* dict = static_cast<DictWin*>(program.Windows.Load(WindowKind::DictWin));
    if (!dict) {
        for (const auto& m : shell.Messages) err += m + "\n";
        return nullptr;
    }
    dict->ResultsOnly = true;
    return dict;
}

// Looks every word up in a program set up for the command; the exit status.
int LookUpWords(Program& program, ConsoleShell& shell, const std::vector<std::string>& rest, bool json, bool forms,
                bool remarks, OutputChoice output, std::string& out, std::string& err) {
    int status = 1;
    try {
        DictWin* dict = OpenDictionary(program, shell, rest[0], rest[1], err);
        if (!dict) return 2;
        if (output != OutputChoice::Stored) {
            const int script = output == OutputChoice::Latin ? kScriptLatin : kScriptPhonetic;
            if (dict->UitvSchrift.Items[static_cast<std::size_t>(script)].Enabled)
                dict->ChooseOutputScript(script);
            else
                err += std::string("wendra: the translations into ") + rest[1] + " are not offered in " +
                       (output == OutputChoice::Latin ? "Latin" : "phonetic") + " letters; they are shown as stored\n";
        }
        JsonWriter writer(out);
        if (json) writer.BeginArray(true);
        for (std::size_t i = 2; i < rest.size(); ++i) {
            const WordLookup w = CollectWord(program, shell, *dict, rest[i], json || remarks, forms);
            for (const auto& m : w.Messages) err += m + "\n";
            if (w.Found) status = 0;
            if (json)
                WriteJsonWord(writer, w);
            else
                WriteTextWord(out, w, remarks);
        }
        if (json) {
            writer.EndArray();
            out += '\n';
        }
    } catch (const ProgramEnd&) {
        for (const auto& m : shell.Messages) err += m + "\n";
        return 2;
    } catch (const WendraError& e) {
        err += std::string("wendra: ") + e.what() + "\n";
        return 2;
    }
    return status;
}

} // namespace

int RunLookupCommand(const std::vector<std::string>& args, Environment& env, std::string& out, std::string& err,
                     const std::function<void(int status)>& whenDone) {
    bool json = false, forms = false, remarks = false;
    OutputChoice output = OutputChoice::Stored;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            json = true;
        } else if (a == "--forms") {
            forms = true;
        } else if (a == "--remarks") {
            remarks = true;
        } else if (a == "--output" || a.starts_with("--output=")) {
            const std::string value = a == "--output" ? (i + 1 < args.size() ? args[++i] : "") : a.substr(9);
            if (value == "latin") {
                output = OutputChoice::Latin;
            } else if (value == "phonetic") {
                output = OutputChoice::Phonetic;
            } else {
                err += "wendra: --output takes latin or phonetic\n";
                err += kUsage;
                return 2;
            }
        } else {
            rest.push_back(a);
        }
    }
    if (rest.size() < 3) {
        err += kUsage;
        return 2;
    }
    ConsoleShell shell;
    shell.Quiet = true;
    Program program(shell, env);
    program.DataDir = DataDirFrom(env.Get("WDR"), env.ProgramDir());
    program.ProgramTitle = kProgramTitle;
    program.Headless = true;
    RegisterWindows(program);
    int status = LookUpWords(program, shell, rest, json, forms, remarks, output, out, err);
    if (whenDone) whenDone(status);
    return status;
}

} // namespace wendra
