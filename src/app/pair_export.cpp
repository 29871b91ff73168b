#include "app/pair_export.h"

#include "app/console_shell.h"
#include "app/installation_check.h"
#include "app/main_win.h"
#include "app/user_data.h"
#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "entry/en_flexion.h"
#include "entry/esp_flexion_table.h"
#include "entry/flexion_form.h"
#include "entry/forms_text.h"
#include "entry/fr_flexion.h"
#include "entry/nl_flexion.h"
#include "export/dictionary_export.h"
#include "lookup/lookup_rules.h"
#include "lookup/lookup_service.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/output_file.h"
#include "platform/session.h"
#include "script/language_traits.h"
#include "script/letter_conversion.h"
#include "script/markup.h"
#include "script/script_state.h"
#include "script/scripts.h"
#include "script/unicode_text.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

namespace wendra {

namespace {

// The state of one open language pair: the session, the character tables and the language
// list (no glyph font, no window), and the lookup service.
struct PairRun {
    PairRun(Shell& shell, Environment& env) : S(shell, env), Data(S, Script) {}

    Session S;
    ScriptState Script{S};
    DataState Data;
    LookupService Service{Data};
};

// Opens `from`, `to` in `run`; false after writing the reason to `err`.
bool OpenPair(PairRun& run, ConsoleShell& shell, const std::string& from, const std::string& to, std::string& err) {
    ListBox fromList, toList;
    LoadLanguageTable(run.Data, fromList, toList);
    CheckCharacterList(run.S, 0);
    for (const std::string& code : {from, to}) {
        if (LanguageRowOf(run.Data, code) == 0) {
            err += "wendra: no language with the code \"" + code + "\" in " + run.S.DataDir + kLanguageListFile + "\n";
            return false;
        }
    }
    run.S.SourceCode = from;
    run.S.TargetCode = to;
    std::string currentFile;
    try {
        run.Service.Open(currentFile);
    } catch (const WendraError& e) {
        err += "wendra: " + (e.File().empty() ? currentFile : e.File()) + ": " + e.what() + "\n";
        return false;
    }
    if (shell.Ended()) {
        for (const auto& m : shell.Messages) err += "wendra: " + m + "\n";
        return false;
    }
    return true;
}

std::unique_ptr<PairRun> NewRun(ConsoleShell& shell, Environment& env, const std::string& dataDir) {
    auto run = std::make_unique<PairRun>(shell, env);
    run->S.DataDir = dataDir;
    ChooseUserFolders(run->S); // the user dictionaries of an installed program are in the user's folder
    run->S.ProgramTitle = kProgramTitle;
    run->S.Headless = true;
    return run;
}

// The forms of a table's lines, in UTF-8. A remark in brackets ("(archaic)") is no form; a
// line holds forms separated by commas, each a word alone or a word after a pronoun ("ik
// liep", "I ran"). A first word that opens two parts or more of the table is taken for a
// pronoun; one that opens a single part ("to run", "hebben gerend", "rent u") is not, and
// that part is left out rather than guessed.
void AddTableForms(ScriptState& script, const std::vector<std::string>& lines, std::vector<std::string>& out) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::map<std::string, int> firstWords;
    for (const std::string& line : lines) {
        std::string text;
        int depth = 0;
        for (char c : Utf8Of(script, MarkupToNumbers(line, kScriptLatin))) {
            if (c == '(') ++depth;
            if (depth == 0) text += c;
            if (c == ')' && depth > 0) --depth;
        }
        std::istringstream parts(text);
        for (std::string part; std::getline(parts, part, ',');) {
            std::istringstream words(part);
            std::vector<std::string> w;
            for (std::string word; words >> word;) w.push_back(word);
            if (w.size() == 1 && w[0].find('/') == std::string::npos) out.push_back(w[0]);
            if (w.size() == 2) {
                pairs.emplace_back(w[0], w[1]);
                ++firstWords[w[0]];
            }
        }
    }
    for (const auto& [first, form] : pairs)
        if (firstWords[first] >= 2) out.push_back(form);
}

// The inflected forms of the source's words: for Esperanto the regular tables of the
// headword, for a language with tables those of the word as a translation of each of its
// headwords, read through the tables of the pair from Esperanto into it (`reverse`).
class SourceForms {
public:
    SourceForms(PairRun& run, PairRun* reverse, std::string code) : run_(run), reverse_(reverse), code_(code) {}

    std::vector<std::string> operator()(const ExportedWord& w) {
        std::vector<std::string> out;
        try {
            for (const ExportedResult& r : w.Results) {
                if (code_ == kEsperantoCode)
                    AddEsperanto(w, r, out);
                else if (reverse_)
                    AddNational(w, r, out);
            }
        } catch (const WendraError&) {} // a damaged record: the word without its forms
        return out;
    }

private:
    void AddEsperanto(const ExportedWord& w, const ExportedResult& r, std::vector<std::string>& out) {
        Table& esp = run_.Service.Tables.EspTable;
        const std::string letters = NumbersToLetters(w.Chars);
        if (r.Headword != w.Word || !esp.IsOpen() || !SeekEsperantoEntry(esp, letters)) return;
        const int type = static_cast<int>(esp.Field(db::kType).AsLong());
        const int subType = static_cast<int>(esp.Field(db::kSubType).AsLong());
        AddTableForms(run_.Script, BuildFlexionTable(EsperantoLetterCodeToMarkup(letters), type, subType).Lines, out);
    }

    void AddNational(const ExportedWord& w, const ExportedResult& r, std::vector<std::string>& out) {
        DictTables& t = reverse_->Service.Tables;
        if (!t.TransTableOpen || !SeekEsperantoEntry(t.EspTable, NumbersToLetters(r.HeadwordChars))) return;
        const std::int64_t number = t.EspTable.Field(db::kNummer).AsLong();
        if (!SeekTranslation(t.TransTable, number, code_, w.Chars)) return;
        std::string markup;
        for (CharNum c : w.Chars) markup += TextToMarkup(NumberToLetter(c));
        if (auto table = NationalInflectionTable(code_, t.TargetDb, markup, ReadTranslationClass(t.TransTable)))
            AddTableForms(run_.Script, table->Lines, out);
    }

    PairRun& run_;
    PairRun* reverse_;
    std::string code_;
};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The directory of the dictionary files, made when missing.
bool PrepareDirectory(const std::string& dir, std::string& err) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        err += "wendra: " + dir + " is not a directory that can be written\n";
        return false;
    }
    return true;
}

void WriteFormat(const std::string& format, const std::string& out, const std::string& base,
                 const std::vector<ExportedWord>& words, const DictionaryInfo& info) {
    if (format == "csv") {
        WriteOutputFile(out, CsvOf(words));
        return;
    }
    const std::string prefix = (std::filesystem::path(out) / base).string();
    const std::vector<DictionaryEntry> entries = DictionaryEntriesOf(words);
    if (format == "stardict") {
        const StarDictFiles f = StarDictOf(entries, info);
        WriteOutputFile(prefix + ".idx", f.Idx);
        WriteOutputFile(prefix + ".dict.dz", f.DictDz);
        WriteOutputFile(prefix + ".syn", f.Syn);
        WriteOutputFile(prefix + ".ifo", f.Ifo); // last: a reader finds the dictionary by it
        return;
    }
    const DictdFiles f = DictdOf(entries, info);
    WriteOutputFile(prefix + ".dict.dz", f.DictDz);
    WriteOutputFile(prefix + ".index", f.Index);
}

} // namespace

bool IsPairExportFormat(const std::string& format) {
    return format == "stardict" || format == "dictd" || format == "csv";
}

int RunPairExport(const std::string& from, const std::string& to, const std::string& format, const std::string& out,
                  const std::string& dataDir, Environment& env, std::string& err) {
    if (from.empty() || to.empty() || from == to) {
        err += "wendra: the " + format + " export takes two different languages\n";
        return 2;
    }
    ConsoleShell shell;
    shell.Quiet = true;
    std::unique_ptr<PairRun> run = NewRun(shell, env, dataDir);
    try {
        if (!OpenPair(*run, shell, from, to, err)) return 2;
        // The tables of the source's translations, for the forms of its words.
        // Its own shell: a pair that does not open only leaves the words without their forms.
        ConsoleShell reverseShell;
        reverseShell.Quiet = true;
        std::unique_ptr<PairRun> reverse;
        if (from != kEsperantoCode && TraitsOf(from).Inflection != InflectionKind::None) {
            reverse = NewRun(reverseShell, env, dataDir);
            std::string ignored;
            try {
                if (!OpenPair(*reverse, reverseShell, kEsperantoCode, from, ignored)) reverse.reset();
            } catch (const ProgramEnd&) {
                reverse.reset();
            }
        }
        if (format != "csv" && !PrepareDirectory(out, err)) return 1;
        SourceForms forms(*run, reverse.get(), from);
        const std::vector<ExportedWord> words = CollectPairWords(
            run->Service, run->Script, to == kEsperantoCode, format == "csv" ? WordFormsProvider() : std::ref(forms));
        const std::string base = "wendra-" + Lower(from) + "-" + Lower(to);
        const DictionaryInfo info{
            "Wendra " + from + "-" + to,
            "The " + from + "-" + to + " dictionary of " + kProgramTitle + ", translated through Esperanto.", ""};
        WriteFormat(format, out, base, words, info);
    } catch (const ProgramEnd&) {
        for (const auto& m : shell.Messages) err += "wendra: " + m + "\n";
        return 2;
    } catch (const std::exception& e) {
        err += std::string("wendra: the export could not be written to ") + out + ": " + e.what() + "\n";
        return 1;
    }
    return 0;
}

} // namespace wendra
