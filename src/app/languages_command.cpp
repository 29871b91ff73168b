/*
 * Lists the installed languages by loading the language table into a session that has no window
 * and turning each row into a LanguageListing. Headword counts come from the Esperanto database or
 * from the size of a language's index file, and a count that cannot be had becomes 0 without
 * stopping the list. The result is built whole in UTF-8, as JSON or as tab-separated lines, and
 * converted to the locale's character set in one last step. A list that cannot be loaded gives
 * status 2 and leaves the output empty.
 */
#include "app/languages_command.h"

#include "app/command_options.h"
#include "app/console_shell.h"
#include "app/locale_text.h"
#include "app/render_command.h"
#include "data/data_state.h"
#include "data/database_names.h"
#include "data/dictionary_files.h"
#include "data/languages.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/environment.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/json_writer.h"
#include "platform/session.h"
#include "script/script_state.h"

#include <cstdio>
#include <filesystem>

namespace wendra {

namespace {

const char* kUsage = "usage: wendra languages [--json] [--data-dir DIR]\n"
                     "       (each language of the installation: its code, name, script and headwords)\n";

// A name of the language list (8-bit, Western) in UTF-8.
std::string Utf8OfLatin1(const std::string& text) {
    std::string out;
    for (char ch : text) {
        // Plain char may be signed; 0xE9 would then be negative and pass the ASCII test below.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Two bytes hold every value from 0x80 to 0xFF: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80
            // | 0x29 = 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The records of `file` (found ignoring case) of `recordLength` bytes, or 0 when it is missing.
std::int64_t RecordsIn(const std::string& file, std::size_t recordLength) {
    EntryKind kind = EntryKind::None;
    const std::optional<std::string> path = FindCaseInsensitive(file, &kind);
    if (!path || kind != EntryKind::File) return 0;
    std::error_code ec;
    // With the error code the call reports a failure instead of throwing, and the count falls back
    // to 0. The division drops an incomplete last record.
    const std::uintmax_t size = std::filesystem::file_size(*path, ec);
    return ec ? 0 : static_cast<std::int64_t>(size / recordLength);
}

// Only Esperanto needs its database opened; for another language the index is measured and not
// read. The code must be tested first, as the two kinds of file are found by different paths.
std::int64_t HeadwordsOf(DataState& data, const std::string& code) {
    if (code == kEsperantoCode) {
        const std::string path = EsperantoDatabasePath(data);
        if (!FindCaseInsensitive(path)) return 0;
        try {
            Database db = Database::Open(path, false, true);
            return db.OpenTable(db::kEsperanto, true).RecordCount();
        } catch (const WendraError&) {
            return 0; // a damaged database: no count rather than no list
        }
    }
    // The base names both the language's folder and the index file in it.
    const std::string base = FileBaseOf(data, code);
    return RecordsIn(LanguageDir(data, base) + base + kExtIndex, kIndexRecordLength);
}

// The languages of the list in `dataDir`; false after writing why to `err`.
bool ReadListings(Environment& env, const std::string& dataDir, std::vector<LanguageListing>& listings,
                  std::string& err) {
    // The quiet shell collects the messages, which the handler for ProgramEnd copies to `err`. It
    // is declared first because the session refers to it, and the script and data states refer to
    // the session in turn.
    ConsoleShell shell;
    shell.Quiet = true;
    Session session(shell, env);
    session.DataDir = dataDir;
    session.ProgramTitle = kProgramTitle;
    session.Headless = true;
    ScriptState script(session);
    DataState data(session, script);
    try {
        // The loader wants two list boxes to fill; the command reads the table alone.
        ListBox fromList, toList;
        LoadLanguageTable(data, fromList, toList);
    } catch (const ProgramEnd&) {
        for (const auto& m : shell.Messages) err += "wendra: " + m + "\n";
        return false;
    }
    // Rows keep the order of the table. The name is converted here, so that a listing holds UTF-8
    // throughout.
    for (const LanguageRow& row : data.Lang.LanguageTable)
        listings.push_back(
            {row.Code, Utf8OfLatin1(row.Name), ScriptName(PrimaryScript(row.Code)), HeadwordsOf(data, row.Code)});
    return true;
}

} // namespace

int RunLanguagesCommand(const std::vector<std::string>& args, Environment& env, std::string& out, std::string& err) {
    // Starts above the character codes, so that it cannot be taken for the 'h' of --help.
    enum { kJson = 1000 };
    const option longOptions[] = {
        {"json", no_argument, nullptr, kJson}, kDataDirLongOption, {"help", no_argument, nullptr, 'h'}, {}};
    const CommandOptions read = ReadCommandOptions("languages", args, "h", longOptions);
    if (!read.Error.empty()) {
        err += read.Error + "\n" + kUsage;
        return 2;
    }
    bool json = false;
    for (const auto& [code, value] : read.Options) {
        // Help ends the command before the operands are looked at: --help with a stray word still
        // prints the usage and returns 0.
        if (code == 'h') {
            out += kUsage;
            return 0;
        }
        if (code == kJson) json = true;
    }
    if (!read.Operands.empty()) {
        err += "wendra languages: unexpected argument \"" + read.Operands[0] + "\"\n" + kUsage;
        return 2;
    }
    std::vector<LanguageListing> listings;
    if (!ReadListings(env, CommandDataDir(read, env), listings, err)) return 2;
    std::string text;
    if (json) {
        // The writer appends to `text`, which therefore has to outlive it and is complete only
        // after EndArray.
        JsonWriter writer(text);
        writer.BeginArray(true);
        for (const LanguageListing& l : listings) {
            writer.BeginObject();
            writer.Name("code");
            writer.String(l.Code);
            writer.Name("name");
            writer.String(l.Name);
            writer.Name("script");
            writer.String(l.Script);
            writer.Name("headwords");
            writer.Number(l.Headwords);
            writer.EndObject();
        }
        writer.EndArray();
        text += '\n';
    } else {
        for (const LanguageListing& l : listings)
            text += l.Code + '\t' + l.Name + '\t' + l.Script + '\t' + std::to_string(l.Headwords) + '\n';
    }
    const LocaleText locale(LocaleCodeset(env));
    out += json ? locale.JsonForLocale(text) : locale.FromUtf8(text);
    return 0;
}

CliCommand LanguagesCommand() {
    return {"languages [--json]", "list the installed languages: code, name, script and headwords",
            [](const std::vector<std::string>& args) {
                SystemEnvironment env;
                std::string out, err;
                const int status = RunLanguagesCommand(args, env, out, err);
                // Written by length after the run has ended, with messages kept off standard
                // output so that a script reads only the list there.
                std::fwrite(out.data(), 1, out.size(), stdout);
                std::fwrite(err.data(), 1, err.size(), stderr);
                return status;
            }};
}

} // namespace wendra
