#include "app/lookup_command.h"

#include "app/command_options.h"
#include "app/console_shell.h"
#include "app/installation_check.h"
#include "app/locale_text.h"
#include "app/main_win.h"
#include "app/user_data.h"
#include "data/data_state.h"
#include "data/dictionary_files.h"
#include "data/dictionary_lookups.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "entry/forms_text.h"
#include "lookup/lookup_rules.h"
#include "lookup/lookup_service.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/installation_files.h"
#include "platform/json_writer.h"
#include "platform/session.h"
#include "script/language_traits.h"
#include "script/letter_conversion.h"
#include "script/markup.h"
#include "script/output_conversion.h"
#include "script/script_state.h"
#include "script/scripts.h"
#include "script/unicode_text.h"

#include <charconv>

namespace wendra {

namespace {

// A table of forms as it is printed: the word, its language and the lines in Unicode.
// One result of a word as it is printed.
struct PrintedResult {
    std::string Headword;
    std::vector<std::string> Translations;
    // False for a headword the target language lacks: printed as "?", with no translations.
    bool InTarget = true;
    // With the details (for JSON), when the headword has an entry: the remark of each part of
    // the translation line, empty ones included, and the part of speech.
    std::vector<std::string> Remarks;
    std::string PartOfSpeech;
    std::vector<FormsText> Forms; // with --forms
};

// What the lookup of one word gave.
struct WordLookup {
    std::string Word;
    bool Found = false;
    std::vector<std::string> Messages; // what the lookup said, in order (JSON shows the last)
    std::vector<PrintedResult> Results;
    // A pattern with more results than the limit shows: the results it has in all.
    std::int64_t Total = 0;
    std::string MatchedAs;                // the spelling found when the word was not found as typed
    std::string BaseForm;                 // the base form found for an inflected word of another language
    std::vector<std::string> Suggestions; // the words near one that nothing matched
};

const char* kUsage =
    "usage: wendra lookup [--json] [--forms] [--remarks] [--output latin|phonetic] [--limit N]\n"
    "                     [--data-dir DIR] FROM TO WORD...\n"
    "       (codes as in the language list, e.g. NL EN huis; a WORD with ? or * is a pattern, e.g. 'hund*',\n"
    "       of which at most N results are shown, 60 unless --limit says otherwise; a WORD - reads the\n"
    "       words from standard input, one a line)\n";

// The most results --limit may ask of a pattern.
constexpr int kMaxLimit = 1000000;

// How the command shows the translations: as stored, or in Latin or phonetic letters.
enum class OutputChoice { Stored, Latin, Phonetic };

// What the command needs of one run: the session, the script and data state (the character
// tables and the language list, no glyph font and no window), and the lookup service of the
// language pair.
struct LookupRun {
    LookupRun(Shell& shell, Environment& env) : S(shell, env), Data(S, Script) {}

    Session S;
    ScriptState Script{S};
    DataState Data;
    LookupService Service{Data};
    OutputChoice Output = OutputChoice::Stored;
    int OutputConversion = 0;
    OutputConversionState OutputState;
    bool Details = false;
    bool Remarks = false; // each translation with its remark in the text output
    bool Forms = false;
    int Limit = kMaxResults; // the results a pattern shows at most
};

// Result `r` as it is printed.
PrintedResult CollectResult(LookupRun& run, LookupResult& r) {
    PrintedResult result;
    result.Headword = Utf8Of(run.Script, r.Headword);
    // The line goes through the output conversion whole, as the result page draws it.
    const CharText line = run.OutputConversion == 0 ? r.Translation
                                                    : ConvertLineForOutput(run.OutputState, run.OutputConversion,
                                                                           run.S.TargetCode, r.Translation);
    result.InTarget = !IsNotFoundMark(r.Translation);
    for (const CharText& t : SplitTranslations(line))
        if (!t.empty() && result.InTarget) result.Translations.push_back(Utf8Of(run.Script, t));
    if (run.Details) {
        run.Service.FillDetails(r);
        if (r.HasEntry) {
            result.PartOfSpeech = r.PartOfSpeech;
            result.Remarks = r.Remarks;
        }
    }
    if (run.Forms) {
        try {
            result.Forms = FormsOf(run.Script, run.S.TargetCode, run.Service.Tables, r.Headword, r.Translation, true);
        } catch (const WendraError&) {} // a damaged record: the result without its tables
    }
    return result;
}

// Looks one word up and collects what the lookup gave.
WordLookup CollectWord(LookupRun& run, const std::string& word) {
    WordLookup w;
    w.Word = word;
    const CharText chars = run.Service.WordOfUtf8(word);
    if (chars.empty()) {
        w.Messages.push_back("There is no word to look up in \"" + word + "\".");
        return w;
    }
    LookupOptions options;
    options.Details = run.Details;
    options.PatternLimit = run.Limit;
    options.CountPatternMatches = true;
    options.Suggest = true;
    LookupAnswer answer = run.Service.LookUp(chars, options);
    w.Found = answer.Found();
    if (!w.Found) {
        w.Messages.push_back(answer.Message);
        for (const CharText& s : answer.Suggestions) w.Suggestions.push_back(Utf8Of(run.Script, s));
        return w;
    }
    if (answer.Folded) w.MatchedAs = Utf8Of(run.Script, answer.MatchedAs);
    if (answer.Pattern && answer.PatternTotal > static_cast<std::int64_t>(answer.Results.size()))
        w.Total = answer.PatternTotal;
    if (!answer.NationalBaseForm.empty()) w.BaseForm = Utf8Of(run.Script, answer.NationalBaseForm);
    for (LookupResult& r : answer.Results) w.Results.push_back(CollectResult(run, r));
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
    if (!w.MatchedAs.empty()) {
        json.Name("matchedAs");
        json.String(w.MatchedAs);
    }
    if (w.Total > 0) {
        json.Name("total");
        json.Number(w.Total);
    }
    if (!w.BaseForm.empty()) {
        json.Name("baseForm");
        json.String(w.BaseForm);
    }
    if (!w.Suggestions.empty()) {
        json.Name("suggestions");
        WriteStrings(json, w.Suggestions);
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
        json.Name("inTarget");
        json.Bool(result.InTarget);
        if (!result.Forms.empty()) {
            json.Name("forms");
            json.BeginArray();
            for (const FormsText& t : result.Forms) {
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
        out += result.InTarget ? "\t" : "\t?";
        for (std::size_t t = 0; t < result.Translations.size(); ++t) {
            if (t) out += "; ";
            out += result.Translations[t];
            const std::string remark = remarks && t < result.Remarks.size() ? result.Remarks[t] : std::string();
            if (!remark.empty())
                out += remark.front() == '(' || remark.front() == '[' ? " " + remark : " (" + remark + ")";
        }
        out += '\n';
        // The tables under the result: the word and its language, then the lines indented.
        for (const FormsText& t : result.Forms) {
            out += "  " + t.Word + " (" + t.Language + ")\n";
            for (const std::string& line : t.Lines)
                if (!line.empty()) out += "    " + line + "\n";
        }
    }
}

// Opens the language pair `from`, `to` for the command; false after writing the reason to `err`.
bool OpenPair(LookupRun& run, ConsoleShell& shell, const std::string& from, const std::string& to, std::string& err) {
    ListBox fromList, toList;
    LoadLanguageTable(run.Data, fromList, toList);
    // The words are read and written through the master list; no glyph is drawn.
    CheckCharacterList(run.S, 0);
    // One language twice is the lookup into Esperanto within it, as in the dictionary window.
    if (from == kEsperantoCode && to == kEsperantoCode) {
        err += "wendra: You cannot select Esperanto here.\n";
        return false;
    }
    run.S.SourceCode = from;
    run.S.TargetCode = to;
    for (const std::string& code : {from, to}) {
        if (LanguageRowOf(run.Data, code) == 0) {
            err += "wendra: no language with the code \"" + code + "\" in " + run.S.DataDir + kLanguageListFile + "\n";
            return false;
        }
    }
    std::string currentFile;
    try {
        run.Service.Open(currentFile);
    } catch (const WendraError& e) {
        if (e.Number() == kErrDialogCancelled) return false;
        ReportErrorAndEnd(run.S, e.File().empty() ? currentFile : e.File(), e.Number());
    }
    if (shell.Ended()) {
        for (const auto& m : shell.Messages) err += m + "\n";
        return false;
    }
    // Warnings of the opening (a user dictionary left out) are said; the lookup goes on.
    for (const auto& m : shell.Messages) err += "wendra: " + m + "\n";
    shell.Messages.clear();
    return true;
}

// The output script asked for, where the target offers it.
void ChooseOutput(LookupRun& run, const std::string& to, std::string& err) {
    if (run.Output == OutputChoice::Stored) return;
    const int script = run.Output == OutputChoice::Latin ? kScriptLatin : kScriptPhonetic;
    run.Data.Lang.ClearScriptAvailable();
    EnableScripts(run.Data, kTargetSide, to);
    const ScriptFlags& offered = run.Data.Lang.ScriptAvailable[kTargetSide];
    if (offered[static_cast<std::size_t>(script)] && script != kScriptHebrew) {
        run.OutputConversion = ChooseOutputConversion(run.Data.Lookup, offered, script);
        return;
    }
    err += std::string("wendra: the translations into ") + to + " are not offered in " +
           (run.Output == OutputChoice::Latin ? "Latin" : "phonetic") + " letters; they are shown as stored\n";
}

// Looks every word up between `from` and `to`; the exit status. `flush`, when given, takes away
// what has been written after each word.
int LookUpWords(LookupRun& run, ConsoleShell& shell, const std::string& from, const std::string& toCode,
                const std::vector<std::string>& words, bool json, std::string& out, std::string& err,
                const std::function<void(std::string& out, std::string& err)>& flush) {
    int status = 1;
    try {
        const std::string to = from == toCode ? kEsperantoCode : toCode;
        if (!OpenPair(run, shell, from, to, err)) return 2;
        ChooseOutput(run, to, err);
        JsonWriter writer(out);
        if (json) writer.BeginArray(true);
        for (const std::string& word : words) {
            const WordLookup w = CollectWord(run, word);
            for (const auto& m : w.Messages) err += m + "\n";
            if (!w.MatchedAs.empty()) err += w.Word + ": shown for " + w.MatchedAs + "\n";
            if (w.Total > 0)
                err += w.Word + ": " + std::to_string(w.Results.size()) + " of " + std::to_string(w.Total) +
                       " shown (--limit N shows more)\n";
            if (!w.BaseForm.empty()) err += w.Word + ": shown for " + w.BaseForm + "\n";
            for (std::size_t s = 0; s < w.Suggestions.size(); ++s)
                err += (s == 0 ? "Did you mean: " : ", ") + w.Suggestions[s] +
                       (s + 1 == w.Suggestions.size() ? "?\n" : "");
            // Success is a translation in the target language, not a headword without one.
            for (const auto& result : w.Results)
                if (result.InTarget) status = 0;
            if (json)
                WriteJsonWord(writer, w);
            else
                WriteTextWord(out, w, run.Remarks);
            if (flush) flush(out, err);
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

// The words to look up: the operands after the two codes, each "-" replaced by the lines of
// `input` (blank ones left out, a carriage return before the line end dropped), all in UTF-8.
std::vector<std::string> WordsToLookUp(const std::vector<std::string>& operands, std::FILE* input,
                                       const LocaleText& text) {
    std::vector<std::string> words;
    for (std::size_t i = 2; i < operands.size(); ++i) {
        if (operands[i] != "-") {
            words.push_back(text.ToUtf8(operands[i]));
            continue;
        }
        std::string line;
        auto take = [&] {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) words.push_back(text.ToUtf8(line));
            line.clear();
        };
        for (int c; input && (c = std::getc(input)) != EOF;) {
            if (c == '\n')
                take();
            else
                line += static_cast<char>(c);
        }
        take();
    }
    return words;
}

// The whole number of --limit, or 0 when it is none from 1 to kMaxLimit.
int LimitOf(const std::string& value) {
    int limit = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), limit);
    if (ec != std::errc() || end != value.data() + value.size() || limit < 1 || limit > kMaxLimit) return 0;
    return limit;
}

} // namespace

int RunLookupCommand(const std::vector<std::string>& args, Environment& env, std::string& out, std::string& err,
                     const std::function<void(int status)>& whenDone,
                     const std::function<void(std::string& out, std::string& err)>& flush, std::FILE* input) {
    bool json = false, forms = false, remarks = false;
    int limit = kMaxResults;
    OutputChoice output = OutputChoice::Stored;
    enum { kJson = 1000, kForms, kRemarks, kOutput, kLimit };
    const option longOptions[] = {
        {"json", no_argument, nullptr, kJson},         {"forms", no_argument, nullptr, kForms},
        {"remarks", no_argument, nullptr, kRemarks},   {"output", required_argument, nullptr, kOutput},
        {"limit", required_argument, nullptr, kLimit}, kDataDirLongOption,
        {"help", no_argument, nullptr, 'h'},           {nullptr, 0, nullptr, 0}};
    const CommandOptions read = ReadCommandOptions("lookup", args, "h", longOptions);
    if (!read.Error.empty()) {
        err += read.Error + "\n" + kUsage;
        return 2;
    }
    for (const auto& [code, value] : read.Options) {
        switch (code) {
        case 'h': out += kUsage; return 0;
        case kJson: json = true; break;
        case kForms: forms = true; break;
        case kRemarks: remarks = true; break;
        case kOutput:
            if (value == "latin") {
                output = OutputChoice::Latin;
            } else if (value == "phonetic") {
                output = OutputChoice::Phonetic;
            } else {
                err += "wendra: --output takes latin or phonetic\n";
                err += kUsage;
                return 2;
            }
            break;
        case kLimit:
            limit = LimitOf(value);
            if (limit == 0) {
                err += "wendra: --limit takes a whole number from 1 to " + std::to_string(kMaxLimit) + "\n";
                err += kUsage;
                return 2;
            }
            break;
        }
    }
    const std::vector<std::string>& rest = read.Operands;
    if (rest.size() < 3) {
        err += kUsage;
        return 2;
    }
    const LocaleText text(LocaleCodeset(env));
    const std::vector<std::string> words = WordsToLookUp(rest, input, text);
    ConsoleShell shell;
    shell.Quiet = true;
    LookupRun run(shell, env);
    run.S.DataDir = CommandDataDir(read, env);
    ChooseUserFolders(run.S); // the user dictionaries of an installed program are in the user's folder
    run.S.ProgramTitle = kProgramTitle;
    run.S.Headless = true;
    run.Output = output;
    run.Details = json || remarks;
    run.Remarks = remarks;
    run.Forms = forms;
    run.Limit = limit;
    // What this run adds to `out` and `err` goes out in the locale's character set: the text past the
    // marks is converted before each flush and at the end.
    std::size_t outMark = out.size(), errMark = err.size();
    const auto toLocale = [&] {
        if (text.PassesThrough()) return;
        const std::string added = out.substr(outMark);
        out.resize(outMark);
        out += json ? text.JsonForLocale(added) : text.FromUtf8(added);
        const std::string messages = err.substr(errMark);
        err.resize(errMark);
        err += text.FromUtf8(messages);
        outMark = out.size();
        errMark = err.size();
    };
    std::function<void(std::string&, std::string&)> localeFlush;
    if (flush) {
        localeFlush = [&](std::string& o, std::string& e) {
            toLocale();
            flush(o, e);
            outMark = o.size();
            errMark = e.size();
        };
    }
    int status = LookUpWords(run, shell, rest[0], rest[1], words, json, out, err, localeFlush);
    toLocale();
    if (whenDone) whenDone(status);
    return status;
}

} // namespace wendra
