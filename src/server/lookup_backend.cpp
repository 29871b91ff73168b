#include "server/lookup_backend.h"

#include "data/data_state.h"
#include "data/dictionary_files.h"
#include "data/dictionary_lookups.h"
#include "data/languages.h"
#include "entry/forms_text.h"
#include "lookup/lookup_rules.h"
#include "lookup/lookup_service.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/installation_files.h"
#include "platform/record_file.h"
#include "platform/session.h"
#include "platform/shell.h"
#include "script/char_info.h"
#include "script/script_state.h"
#include "script/scripts.h"
#include "script/unicode_text.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace wendra {

namespace {

// The server's Shell: messages are kept for the report of a failure, questions are answered
// "No", dialogs are cancelled.
class QuietShell : public Shell {
public:
    std::vector<std::string> Messages;

    MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon, const std::string&) override {
        // A server runs for long: the last few are kept, for the report of a failure.
        if (Messages.size() >= kKept) Messages.erase(Messages.begin());
        Messages.push_back(text);
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::No : MsgResult::Ok;
    }
    std::optional<std::string> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    void Beep() override {}
    void SetPointer(Pointer) override {}
    void DoEvents() override {}
    void ShowHelp(const std::string&, HelpCommand) override {}
    ScreenInfo Screen() override { return {}; }
    void EndProgram() override {}

    static constexpr std::size_t kKept = 8;

    std::string Reason(const std::string& fallback) const {
        std::string text;
        for (const std::string& m : Messages) text += (text.empty() ? "" : " ") + m;
        return text.empty() ? fallback : text;
    }
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool HasWildcard(const std::string& word) { return word.find_first_of("?*") != std::string::npos; }

} // namespace

// What a lookup of one language pair needs, as the command-line lookup has it: the session,
// the script and data state, and the service.
struct LookupBackend::PairRun {
    PairRun(Environment& env) : S(Shell, env), Script(S), Data(S, Script), Service(Data) {}

    QuietShell Shell;
    Session S;
    ScriptState Script;
    DataState Data;
    LookupService Service;
    std::size_t Db = 0;
};

// The place-name set with the state its lookups need.
struct LookupBackend::PlaceRun {
    PlaceRun(Environment& env) : S(Shell, env), Script(S), Data(S, Script) {}

    QuietShell Shell;
    Session S;
    ScriptState Script;
    DataState Data;
    PlaceNameFiles Files;
};

namespace {

// Opens the run's pair; throws std::runtime_error with the reason when it cannot.
void OpenPairRun(LookupBackend::PairRun& run, const LookupDictionaries& dictionaries, const std::string& from,
                 const std::string& to) {
    run.S.DataDir = dictionaries.DataDir();
    run.S.UserDir = dictionaries.UserDir();
    run.S.Headless = true;
    std::string currentFile;
    try {
        ListBox fromList, toList;
        LoadLanguageTable(run.Data, fromList, toList);
        run.S.SourceCode = from;
        run.S.TargetCode = to;
        run.Service.Open(currentFile);
    } catch (const ProgramEnd&) {
        throw std::runtime_error(run.Shell.Reason("the dictionaries of " + from + "-" + to + " could not be opened"));
    } catch (const WendraError& e) {
        const std::string file = e.File().empty() ? currentFile : e.File();
        throw std::runtime_error(std::string(e.what()) + (file.empty() ? "" : " (" + file + ")"));
    }
}

// The words of a dictionary file set in UTF-8: the index words (.ES0/.ES1) or the headwords
// of the entries (.VO0/.VO1, whose first record is reserved). A record that points outside its
// file ends the list.
void ReadWords(ScriptState& script, const std::string& base, bool index, WordList& words) {
    std::unique_ptr<ByteFile> records, texts;
    try {
        records = ByteFile::Open(base + (index ? kExtIndex : kExtEntries));
        texts = ByteFile::Open(base + (index ? kExtIndexWords : kExtHeadwords));
    } catch (const WendraError&) {
        return; // a language without such files has no words to match
    }
    const std::size_t length = index ? kIndexRecordLength : kEntryRecordLength;
    const std::int64_t count = RecordCountOf(*records, length);
    std::string last;
    for (std::int64_t n = index ? 1 : 2; n <= count; ++n) {
        const auto [pos, chars] = ReadWordPlace(*records, n, !index);
        if (!texts->Contains(pos, static_cast<std::int64_t>(chars) * 2)) break;
        std::string utf8 = Utf8Of(script, StoredToNumbers(ReadStoredText(*texts, pos, chars)));
        // The files are sorted: the same word twice lies side by side.
        if (utf8.empty() || utf8 == last) continue;
        words.Add(utf8);
        last = std::move(utf8);
    }
}

} // namespace

LookupDictionaries::LookupDictionaries(std::string dataDir, Environment& env)
    : dataDir_(std::move(dataDir)), env_(env) {
    QuietShell shell;
    Session s(shell, env);
    ScriptState script(s);
    DataState data(s, script);
    s.DataDir = dataDir_;
    s.Headless = true;
    try {
        ListBox fromList, toList;
        LoadLanguageTable(data, fromList, toList);
    } catch (const ProgramEnd&) {
        throw std::runtime_error(shell.Reason("the language list could not be read"));
    } catch (const WendraError& e) {
        throw std::runtime_error(e.what());
    }
    const MasterListCheck check = CheckMasterList(s, 0);
    if (check.Missing || check.BadRecord != 0)
        throw std::runtime_error("the character list " + dataDir_ + kMasterListFile + " is missing or damaged");
    const std::vector<LanguageRow>& rows = data.Lang.LanguageTable;
    // Two codes that differ only in letter case would give one name: the second is left out.
    std::map<std::string, std::string> lowered;
    std::vector<const LanguageRow*> languages;
    for (const LanguageRow& row : rows) {
        if (lowered.emplace(Lower(row.Code), row.Code).second) languages.push_back(&row);
        fileBases_[row.Code] = LanguageDir(s, row.FileBase) + row.FileBase;
    }
    for (const LanguageRow* from : languages) {
        for (const LanguageRow* to : languages) {
            if (from == to) continue;
            databases_.push_back({Lower(from->Code) + "-" + Lower(to->Code), from->Name + "-" + to->Name});
            pairs_.push_back({from->Code, to->Code, from->Name, to->Name});
        }
    }
    databases_.push_back({kPlacesDatabase, "Place names in Esperanto"});
    pairs_.push_back({});
}

std::shared_ptr<const WordList> LookupDictionaries::WordsOf(std::size_t db) {
    const Pair& pair = pairs_[db];
    // From Esperanto the words are the target's headwords; otherwise the source's words,
    // whatever the target.
    const bool places = pair.From.empty();
    const bool fromEsperanto = pair.From == kEsperantoCode;
    const std::string key = places ? std::string(kPlaceNameBase) : fromEsperanto ? "ES>" + pair.To : pair.From;
    std::lock_guard lock(wordsLock_);
    auto it = words_.find(key);
    if (it != words_.end()) return it->second;
    QuietShell shell;
    Session s(shell, env_);
    s.DataDir = dataDir_;
    ScriptState script(s);
    auto list = std::make_shared<WordList>();
    if (places) {
        ReadWords(script, dataDir_ + kPlaceNameBase, true, *list);
        ReadWords(script, dataDir_ + kPlaceNameBase, false, *list);
    } else {
        ReadWords(script, fileBases_[fromEsperanto ? pair.To : pair.From], !fromEsperanto, *list);
    }
    words_.emplace(key, list);
    return list;
}

LookupBackend::LookupBackend(LookupDictionaries& dictionaries, std::size_t openPairs)
    : dictionaries_(dictionaries), openPairs_(std::max<std::size_t>(openPairs, 1)) {}

LookupBackend::~LookupBackend() = default;

LookupBackend::PairRun& LookupBackend::Open(std::size_t db) {
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if ((*it)->Db != db) continue;
        open_.splice(open_.begin(), open_, it);
        return *open_.front();
    }
    auto run = std::make_unique<PairRun>(dictionaries_.Env());
    const LookupDictionaries::Pair& pair = dictionaries_.PairOf(db);
    OpenPairRun(*run, dictionaries_, pair.From, pair.To);
    run->Db = db;
    open_.push_front(std::move(run));
    // The pair used longest ago closes, which bounds the files and memory a client can make
    // the server hold.
    while (open_.size() > openPairs_) open_.pop_back();
    return *open_.front();
}

std::string LookupBackend::Info(std::size_t db) {
    const LookupDictionaries::Pair& pair = dictionaries_.PairOf(db);
    const std::size_t words = dictionaries_.WordsOf(db)->size();
    if (pair.From.empty())
        return "Place names: the Esperanto name of a place, found by its name in any language or in Esperanto.\n" +
               std::to_string(words) + " names.";
    std::string text = pair.FromName + " into " + pair.ToName;
    if (pair.From != kEsperantoCode && pair.To != kEsperantoCode) text += " through Esperanto";
    text += ": each Esperanto headword of the word with its part of speech and its translations, with their\n"
            "remarks, and the tables of forms where the languages have them.\n";
    text += std::to_string(words) + (pair.From == kEsperantoCode ? " Esperanto headwords." : " words.");
    return text;
}

std::vector<std::string> LookupBackend::Match(std::size_t db, MatchStrategy strategy, const std::string& word,
                                              std::size_t limit) {
    return MatchWords(*dictionaries_.WordsOf(db), strategy, word, limit);
}

namespace {

// One result as the text of a definition: the headword with its part of speech, then the
// translations, each with its remark, then the tables of forms.
void AppendResult(LookupBackend::PairRun& run, LookupResult& r, std::string& text) {
    ScriptState& script = run.Script;
    run.Service.FillDetails(r);
    text += "\n" + Utf8Of(script, r.Headword);
    if (r.HasEntry && !r.PartOfSpeech.empty()) text += " (" + r.PartOfSpeech + ")";
    if (r.PlaceName) text += " (place name)";
    if (IsNotFoundMark(r.Translation)) {
        text += "\n    (no translation in this language)";
        return;
    }
    const std::vector<CharText> parts = SplitTranslations(r.Translation);
    std::string line;
    for (std::size_t t = 0; t < parts.size(); ++t) {
        if (parts[t].empty()) continue;
        if (!line.empty()) line += "; ";
        line += Utf8Of(script, parts[t]);
        const std::string remark = r.HasEntry && t < r.Remarks.size() ? r.Remarks[t] : std::string();
        if (!remark.empty())
            line += remark.front() == '(' || remark.front() == '[' ? " " + remark : " (" + remark + ")";
    }
    if (!line.empty()) text += "\n    " + line;
    if (r.PlaceName || r.FromUserDict) return;
    std::vector<FormsText> forms;
    try {
        forms = FormsOf(script, run.S.TargetCode, run.Service.Tables, r.Headword, r.Translation);
    } catch (const WendraError&) {} // a damaged record: the result without its tables
    for (const FormsText& f : forms) {
        text += "\n    forms of " + f.Word + " (" + f.Language + "):";
        for (const std::string& l : f.Lines) text += "\n        " + l;
    }
}

} // namespace

std::vector<DictDefinition> LookupBackend::Define(std::size_t db, const std::string& word) {
    // Patterns belong to MATCH; a definition is of one word.
    if (HasWildcard(word)) return {};
    if (dictionaries_.PairOf(db).From.empty()) return DefinePlace(word);
    PairRun& run = Open(db);
    try {
        return DefineIn(run, word);
    } catch (const WendraError& e) {
        Forget(db);
        throw std::runtime_error(std::string("the dictionaries of ") + dictionaries_.Databases()[db].Name +
                                 " could not be read: " + e.what());
    } catch (const ProgramEnd&) {
        Forget(db);
        throw std::runtime_error("the dictionaries of " + dictionaries_.Databases()[db].Name + " could not be read");
    }
}

void LookupBackend::Forget(std::size_t db) {
    // A pair that failed is opened afresh the next time.
    open_.remove_if([db](const std::unique_ptr<PairRun>& run) { return run->Db == db; });
}

std::vector<DictDefinition> LookupBackend::DefineIn(PairRun& run, const std::string& word) {
    const CharText chars = run.Service.WordOfUtf8(word);
    if (chars.empty()) return {};
    LookupOptions options;
    options.Details = true;
    LookupAnswer answer = run.Service.LookUp(chars, options);
    if (!answer.Found() || answer.Results.empty()) return {};
    DictDefinition d;
    d.Word = answer.Folded ? Utf8Of(run.Script, answer.MatchedAs) : word;
    d.Text = d.Word;
    if (answer.Folded) d.Text += " (for " + word + ")";
    if (answer.BaseForm) d.Text += " (base form " + Utf8Of(run.Script, answer.Word) + ")";
    for (LookupResult& r : answer.Results) AppendResult(run, r, d.Text);
    return {d};
}

std::vector<DictDefinition> LookupBackend::DefinePlace(const std::string& word) {
    if (!places_) {
        places_ = std::make_unique<PlaceRun>(dictionaries_.Env());
        places_->S.DataDir = dictionaries_.DataDir();
        places_->S.Headless = true;
    }
    PlaceRun& run = *places_;
    run.Script.CurrentScript = kScriptLatin;
    const CharText chars = NumbersOfUtf8(run.Script, word);
    if (chars.empty()) return {};
    DictDefinition d;
    d.Word = word;
    d.Text = word;
    try {
        // The names of a place in its languages, one after the other.
        auto names = [&](const CharText& line) {
            std::string text;
            for (const CharText& name : SplitTranslations(line))
                if (!name.empty()) text += (text.empty() ? "" : "; ") + Utf8Of(run.Script, name);
            return text;
        };
        for (const ResultRow& row : LookupPlaceName(run.Data.Lookup, run.S.DataDir, chars, &run.Files))
            d.Text += "\n" + Utf8Of(run.Script, row.Headword) + "\n    " + names(row.Translation);
        if (auto text = LookupEsperantoPlaceName(run.Data.Lookup, run.S.DataDir, chars, &run.Files))
            d.Text += "\n" + word + " (Esperanto)\n    " + names(*text);
    } catch (const WendraError&) {
        return {}; // a damaged place-name set finds nothing
    } catch (const ProgramEnd&) {
        return {};
    }
    if (d.Text == word) return {};
    return {d};
}

} // namespace wendra
