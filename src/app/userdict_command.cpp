/*
 * Imports word pairs into the user dictionary of one language, or writes that dictionary out as
 * TSV. RunUserDictCommand sets up a quiet, headless session, chooses the folders and hands over to
 * Import or Export. Both first ask UserDictPathOf for the path, which loads the language table
 * they depend on. Errors thrown on the way are turned into messages and an exit status in one
 * place at the end.
 */
#include "app/userdict_command.h"

#include "app/command_options.h"
#include "app/console_shell.h"
#include "app/installation_check.h"
#include "app/main_win.h"
#include "app/user_data.h"
#include "data/data_state.h"
#include "data/database_names.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/session.h"
#include "script/script_state.h"
#include "userdict/user_dict_import.h"

namespace wendra {

namespace {

const char* kUsage = "usage: wendra userdict import LANG FILE   (TSV or CSV of Esperanto word, translation; or a\n"
                     "                                         StarDict dictionary from Esperanto: its .ifo)\n"
                     "       wendra userdict export LANG OUT    (TSV, UTF-8, as the import reads it)\n"
                     "       --data-dir DIR uses the data installation in DIR\n";

// The members are built in the order they are declared, and Data takes references to S and Script,
// so both must stay above it.
struct UserDictRun {
    UserDictRun(Shell& shell, Environment& env) : S(shell, env), Data(S, Script) {}
    Session S;
    ScriptState Script{S};
    DataState Data;
};

// The user dictionary's path for `code`; empty after writing the reason to `err`.
std::string UserDictPathOf(UserDictRun& run, const std::string& code, std::string& err) {
    // Needed only as arguments: LoadLanguageTable takes two lists, and nothing here reads them.
    ListBox fromList, toList;
    LoadLanguageTable(run.Data, fromList, toList);
    CheckCharacterList(run.S, 0);
    // The table has to be loaded before this lookup, where row 0 means the code is unknown.
    // Esperanto is refused because the pairs run from Esperanto to another language.
    if (code == kEsperantoCode || LanguageRowOf(run.Data, code) == 0) {
        err += "wendra: no language with the code \"" + code + "\" in " + run.S.DataDir + kLanguageListFile + "\n";
        return "";
    }
    const std::string path = UserDictionaryPath(run.Data, code);
    if (path.empty()) err += "wendra: the language " + code + " has no place for a user dictionary\n";
    return path;
}

// The file's pairs into the user dictionary of `code`, made when it does not exist yet.
int Import(UserDictRun& run, const std::string& code, const std::string& file, std::string& out, std::string& err) {
    const std::string path = UserDictPathOf(run, code, err);
    if (path.empty()) return 2;
    // The file is read in full before the dictionary is opened or created, so a refused file
    // leaves the dictionary untouched.
    const ImportFile pairs = ReadImportFile(run.Script, file);
    if (!pairs.Refusal.empty()) {
        err += "wendra: " + pairs.Refusal + "; nothing was imported\n";
        return 1;
    }
    // Malformed lines are reported but do not stop the import; the remaining pairs are still
    // stored.
    for (const std::string& m : pairs.Malformed) err += "wendra: " + file + ": " + m + "\n";
    // The Esperanto database is opened before the user dictionary, so when that fails no empty
    // dictionary is left behind.
    Database espDb = Database::Open(EsperantoDatabasePath(run.Data), false, true);
    Table espTable = espDb.OpenTable(db::kEsperanto, true);
    espTable.SetIndex(db::kEntry);
    UserDictionary dict;
    // The first import for a language creates its dictionary; later ones add to the existing file.
    if (!dict.Open(path)) dict.Create(path);
    const ImportReport report = StoreImportedPairs(dict, espTable, pairs);
    dict.Close();
    out += ImportSummary(report) + "\n";
    return 0;
}

int Export(UserDictRun& run, const std::string& code, const std::string& file, std::string& err) {
    const std::string path = UserDictPathOf(run, code, err);
    if (path.empty()) return 2;
    UserDictionary dict;
    // Unlike Import, this does not create a missing dictionary, since there would be nothing to
    // write.
    if (!dict.Open(path)) {
        err += "wendra: the user dictionary " + path + " does not exist\n";
        return 1;
    }
    // The whole text is built before the writer is called, so an error while reading the
    // dictionary leaves an existing OUT as it was.
    WriteFileAtomically(file, UserDictTsv(run.Script, dict));
    return 0;
}

} // namespace

int RunUserDictCommand(const std::vector<std::string>& args, Environment& env, std::string& out, std::string& err) {
    const option longOptions[] = {{"help", no_argument, nullptr, 'h'}, kDataDirLongOption, {nullptr, 0, nullptr, 0}};
    const CommandOptions read = ReadCommandOptions("userdict", args, "h", longOptions);
    if (!read.Error.empty()) {
        err += read.Error + "\n" + kUsage;
        return 2;
    }
    // Looked at before the operands are counted, so --help works without any. A faulty option is
    // reported first, even when --help is also given.
    for (const auto& [code, value] : read.Options) {
        if (code == 'h') {
            out += kUsage;
            return 0;
        }
    }
    const std::vector<std::string>& rest = read.Operands;
    if (rest.size() != 3 || (rest[0] != "import" && rest[0] != "export")) {
        err += kUsage;
        return 2;
    }
    ConsoleShell shell;
    shell.Quiet = true;
    UserDictRun run(shell, env);
    // Must come before ChooseUserFolders, which tests whether this directory can be written.
    run.S.DataDir = CommandDataDir(read, env);
    ChooseUserFolders(run.S); // the user dictionaries of an installed program are in the user's folder
    run.S.ProgramTitle = kProgramTitle;
    run.S.Headless = true;
    try {
        // Only an import writes to these folders, so an export does not create them. A note from
        // here is passed on but does not stop the run; if the folder is really unusable, the
        // import fails later with its own error.
        if (rest[0] == "import") {
            // An installed program's user dictionaries live in the user's own folder, made here.
            const std::string note = PrepareUserFolders(run.S);
            if (!note.empty()) err += "wendra: " + note + "\n";
        }
        return rest[0] == "import" ? Import(run, rest[1], rest[2], out, err) : Export(run, rest[1], rest[2], err);
    } catch (const ProgramEnd&) {
        // The shell is quiet, so the messages that explain the end of the program were collected
        // in it and are passed on here. Status 2 marks an installation error, 1 a failed import or
        // export.
        for (const auto& m : shell.Messages) err += "wendra: " + m + "\n";
        return 2;
    } catch (const WendraError& e) {
        // The file name is put in front only when the error carries one.
        err += "wendra: " + (e.File().empty() ? std::string() : e.File() + ": ") + e.what() + "; nothing was changed\n";
        return 1;
    } catch (const std::exception& e) {
        err += std::string("wendra: ") + e.what() + "; nothing was changed\n";
        return 1;
    }
}

} // namespace wendra
