#pragma once
// The user dictionary of a language: a database (language code + two case digits + ".MDB" in
// the language's directory) with the table UserDict, pairs of an Esperanto word and its
// translation. The Esperanto word is kept in the Esperanto letter code of the Esperanto table;
// the translation in a lossless text of its character numbers: each character as its Western
// letter where that letter reads back as the same character, otherwise "#" and its number in
// five digits (so Greek, Thai or Hebrew words keep every character).

#include "platform/database.h"
#include "script/char_num.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wendra {

// The stored text of a translation and back.
std::string UserDictText(std::span<const CharNum> text);
CharText UserDictNumbers(std::string_view stored);
// The stored text of an Esperanto word and back.
std::string UserDictEsperanto(std::span<const CharNum> word);
CharText UserDictEsperantoNumbers(std::string_view stored);

class UserDictionary {
public:
    // Opens the file at `path`; false when it does not exist. Throws WendraError when it is not
    // a user dictionary.
    bool Open(const std::string& path);
    // Creates the file with its table and indexes, and opens it.
    void Create(const std::string& path);
    void Close();
    bool IsOpen() const { return table_.IsOpen(); }
    const std::string& Path() const { return path_; }
    // The database, for a transaction around many changes.
    Database& Db() { return db_; }

    std::int64_t Count();
    // The stored translation of an Esperanto word, or nullopt.
    std::optional<CharText> Find(std::span<const CharNum> esperanto);
    // Whether the word, or one that differs from it only in letter case, has an entry: the
    // index does not tell them apart, so storing the word would replace that entry.
    bool HoldsInAnyCase(std::span<const CharNum> esperanto);
    // Stores the pair: replaces the word's translation when it has one, else adds it. True when
    // it was added.
    bool Store(std::span<const CharNum> esperanto, std::span<const CharNum> translation);
    // Deletes the word's entry; false when it has none.
    bool Delete(std::span<const CharNum> esperanto);
    // Every entry in the order of the Esperanto words.
    std::vector<std::pair<CharText, CharText>> Entries();
    // Deletes the entries whose Esperanto word `exists` no longer knows; the number deleted.
    template <class Exists> std::int64_t Purge(Exists exists);

private:
    Database db_;
    Table table_;
    std::string path_;
};

template <class Exists> std::int64_t UserDictionary::Purge(Exists exists) {
    std::vector<std::string> gone;
    table_.SetIndex("Esperanto");
    for (table_.MoveFirst(); !table_.Eof(); table_.MoveNext()) {
        if (!table_.HasCurrent()) continue;
        std::string word = table_.Field("Esperanto").AsText();
        if (!exists(word)) gone.push_back(std::move(word));
    }
    for (const auto& word : gone) {
        table_.Seek("=", FieldValue(word));
        if (!table_.NoMatch() && table_.HasCurrent()) table_.Delete();
    }
    return static_cast<std::int64_t>(gone.size());
}

// The lock file that an old engine left beside a database: the name with "LDB" for its last
// three characters.
std::string LockFileOf(const std::string& path);

} // namespace wendra
