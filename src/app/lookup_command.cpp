#include "app/lookup_command.h"

#include "app/console_shell.h"
#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "data/languages.h"
#include "entry/pos_labels.h"
#include "lookup/dict_win.h"
#include "lookup/internal/letters.h"
#include "platform/controls.h"
#include "platform/errors.h"

namespace wendra {

using lookup_internal::NumbersOfUtf8;
using lookup_internal::Utf8Of;

namespace {

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

struct PrintedResult {
    std::string Headword;
    std::vector<std::string> Translations;
    std::vector<std::string> Remarks;
    std::string PartOfSpeech;
};

const char* kUsage = "usage: wendra lookup [--json] FROM TO WORD...   (codes as in the language list, e.g. NL EN huis)\n";

// Looks every word up in a program set up for the command; the exit status.
int LookUpWords(Program& program, ConsoleShell& shell, const std::vector<std::string>& rest, bool json,
                std::string& out, std::string& err) {
    int status = 1;
    try {
        ListBox from, to;
        LoadLanguageTable(program, from, to);
        // The words are typed into the window's field, which draws them with the glyph font.
        program.GlyphFile = RecordFile::Open(program.DataDir + "UTEXT.TEK", 49, RecordFile::Mode::Read);
        program.Lang.SourceCode = rest[0];
        program.Lang.TargetCode = rest[1];
        for (const std::string& code : {rest[0], rest[1]}) {
            if (LanguageRowOf(program, code) == 0) {
                err += "wendra: no language with the code \"" + code + "\" in " + program.DataDir + "VORTARO.GEG\n";
                return 2;
            }
        }
        auto* dict = static_cast<DictWin*>(program.Windows.Load(WindowKind::DictWin));
        if (!dict) {
            for (const auto& m : shell.Messages) err += m + "\n";
            return 2;
        }
        if (json) out += "[";
        bool firstWord = true;
        for (std::size_t w = 2; w < rest.size(); ++w) {
            const std::string& word = rest[w];
            std::size_t before = shell.Messages.size();
            dict->SetFocus(DictFocus::Input);
            dict->TypeCharacters(NumbersOfUtf8(program, word));
            if (program.Field.CharCount > 0) dict->LookUpWord();
            std::vector<std::string> messages(shell.Messages.begin() + static_cast<std::ptrdiff_t>(before),
                                              shell.Messages.end());
            for (const auto& m : messages) err += m + "\n";

            std::vector<PrintedResult> results;
            const ResultList& r = dict->Set.Results;
            bool found = messages.empty() && r.ResultCount > 0;
            if (found) {
                // The word looked up last: the typed one, its standard spelling or its base form.
                CharText typed(dict->SearchChars.begin() + 1, dict->SearchChars.begin() + 1 + dict->SearchLength);
                for (int k = 1; k <= r.Stored(); ++k) {
                    PrintedResult pr;
                    const CharText& head = program.Lookup.LookupMode == kLookupFromEsperanto
                                               ? typed
                                               : r.ResultHeadwords[static_cast<std::size_t>(k)];
                    pr.Headword = Utf8Of(program, head);
                    for (const CharText& t : SplitTranslations(r.ResultTranslations[static_cast<std::size_t>(k)]))
                        if (!t.empty()) pr.Translations.push_back(Utf8Of(program, t));
                    if (json) {
                        std::string letters = lookup_internal::LettersOf(head);
                        if (SeekEsperantoEntry(dict->Tables.EspTable, letters)) {
                            pr.PartOfSpeech = EspLabelOf(static_cast<int>(dict->Tables.EspTable.Field("Type").AsLong()),
                                                         static_cast<int>(dict->Tables.EspTable.Field("SubType").AsLong()));
                            std::int64_t number = dict->Tables.EspTable.Field("Nummer").AsLong();
                            for (const CharText& t : SplitTranslations(r.ResultTranslations[static_cast<std::size_t>(k)])) {
                                std::string remark;
                                try {
                                    if (dict->Tables.TransTableOpen &&
                                        SeekTranslation(dict->Tables.TransTable, number, lookup_internal::LettersOf(t)) &&
                                        dict->Tables.TransTable.HasField("Opm"))
                                        remark = dict->Tables.TransTable.Field("Opm").AsText();
                                } catch (const WendraError&) {
                                }
                                pr.Remarks.push_back(remark);
                            }
                        }
                    }
                    results.push_back(std::move(pr));
                }
                status = 0;
            }
            if (json) {
                out += firstWord ? "\n" : ",\n";
                out += "  {\"word\": " + JsonString(word) + ", \"found\": " + (found ? "true" : "false");
                if (!messages.empty()) out += ", \"message\": " + JsonString(messages.back());
                out += ", \"results\": [";
                for (std::size_t i = 0; i < results.size(); ++i) {
                    const auto& pr = results[i];
                    out += i ? ", " : "";
                    out += "{\"headword\": " + JsonString(pr.Headword) + ", \"translations\": [";
                    for (std::size_t t = 0; t < pr.Translations.size(); ++t)
                        out += (t ? ", " : "") + JsonString(pr.Translations[t]);
                    out += "], \"remarks\": [";
                    for (std::size_t t = 0; t < pr.Remarks.size(); ++t)
                        out += (t ? ", " : "") + JsonString(pr.Remarks[t]);
                    out += "], \"partOfSpeech\": " + JsonString(pr.PartOfSpeech) + "}";
                }
                out += "]}";
            } else {
                for (const auto& pr : results) {
                    out += pr.Headword + "\t";
                    for (std::size_t t = 0; t < pr.Translations.size(); ++t) out += (t ? "; " : "") + pr.Translations[t];
                    out += "\n";
                }
            }
            firstWord = false;
            dict->SetFocus(DictFocus::Other);
        }
        if (json) out += "\n]\n";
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
    bool json = false;
    std::vector<std::string> rest;
    for (const auto& a : args) {
        if (a == "--json") json = true;
        else rest.push_back(a);
    }
    if (rest.size() < 3) {
        err += kUsage;
        return 2;
    }
    ConsoleShell shell;
    shell.Quiet = true;
    Program program(shell, env);
    program.DataDir = DataDirFrom(env.Get("WDR"), env.ProgramDir());
    program.ProgramTitle = "Wendra 4.2";
    program.Headless = true;
    RegisterWindows(program);
    int status = LookUpWords(program, shell, rest, json, out, err);
    if (whenDone) whenDone(status);
    return status;
}

} // namespace wendra
