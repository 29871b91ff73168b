/*
 * Keeps pairs of an Esperanto word and its translation in a table of a database file, found
 * through an index on the Esperanto word. Open or Create has to come first, because it selects the
 * index that the seeks depend on. A successful seek leaves its record current, and the caller then
 * reads, edits or deletes that record. Storing and seeking convert the Esperanto word with the
 * same function, so the texts they compare agree, while translations go through an escaped text
 * that restores the same character numbers.
 */
#include "data/user_dict.h"

#include "data/esperanto_db.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "script/letter_conversion.h"

#include <charconv>
#include <cstdio>

namespace wendra {

namespace {

constexpr char kEscape = '#';
constexpr std::size_t kEscapeDigits = 5;

// The exact seek of a stored Esperanto word: the index ignores case, so "Domo" and "domo"
// compare equal; only the record holding exactly the word counts.
bool SeekWord(Table& table, const std::string& word) {
    // On success the record stays current, and Find, Store and Delete work on it without seeking
    // again.
    table.Seek("=", FieldValue(word));
    return !table.NoMatch() && table.HasCurrent() && table.Field(db::kUserEsperanto).AsText() == word;
}

} // namespace

std::string UserDictText(std::span<const CharNum> text) {
    std::string out;
    for (CharNum n : text) {
        const std::string letter = NumberToLetter(n);
        const unsigned char c = static_cast<unsigned char>(letter[0]);
        // The letter is written only if reading it gives the same number back. The escape sign is
        // excluded even when it would, since a bare "#" before five digits would be read as a
        // number.
        if (letter.size() == 1 && c != kEscape && LetterToNumber(c) == n) {
            out += letter;
        } else {
            char buf[8];
            // The mask turns a negative number into its unsigned 16-bit value, -1 into 65535, so
            // five digits are enough. With the escape sign and the closing zero that makes seven
            // of the eight bytes.
            std::snprintf(buf, sizeof buf, "%c%05d", kEscape, static_cast<int>(n) & 0xffff);
            out += buf;
        }
    }
    return out;
}

CharText UserDictNumbers(std::string_view stored) {
    CharText out;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(stored[i]);
        // Five characters must follow the sign: "#00937" has size 6 and 0 + 5 < 6 holds, but
        // "#0093" fails and its "#" is read as an ordinary letter.
        if (c == kEscape && i + kEscapeDigits < stored.size()) {
            int value = 0;
            const char* first = stored.data() + i + 1;
            auto [p, ec] = std::from_chars(first, first + kEscapeDigits, value);
            if (ec == std::errc() && p == first + kEscapeDigits) {
                out.push_back(static_cast<CharNum>(static_cast<std::uint16_t>(value)));
                // This moves to the last digit, and the loop's own step then goes past it.
                i += kEscapeDigits;
                continue;
            }
        }
        out.push_back(LetterToNumber(c));
    }
    return out;
}

std::string UserDictEsperanto(std::span<const CharNum> word) { return NumbersToEsperantoLetters(word); }

CharText UserDictEsperantoNumbers(std::string_view stored) { return EsperantoLettersToNumbers(stored); }

std::string LockFileOf(const std::string& path) {
    // "NL00.MDB" gives "NL00.LDB"; a path shorter than three characters comes back unchanged.
    return path.size() >= 3 ? path.substr(0, path.size() - 3) + "LDB" : path;
}

bool UserDictionary::Open(const std::string& path) {
    // The previous dictionary is closed even when the new file turns out not to exist; path_ then
    // still holds the earlier path.
    Close();
    if (!FileExists(path)) return false;
    db_ = Database::Open(path);
    table_ = db_.OpenTable(db::kUserDict);
    table_.SetIndex(db::kUserEsperanto);
    path_ = path;
    return true;
}

void UserDictionary::Create(const std::string& path) {
    Close();
    db_ = CreateUserDictionary(path);
    table_ = db_.OpenTable(db::kUserDict);
    table_.SetIndex(db::kUserEsperanto);
    path_ = path;
}

void UserDictionary::Close() {
    table_.Close();
    db_.Close();
}

std::int64_t UserDictionary::Count() { return table_.IsOpen() ? table_.RecordCount() : 0; }

std::optional<CharText> UserDictionary::Find(std::span<const CharNum> esperanto) {
    if (!table_.IsOpen() || !SeekWord(table_, UserDictEsperanto(esperanto))) return std::nullopt;
    return UserDictNumbers(table_.Field(db::kVertaling).AsText());
}

// Accepts whatever record the index matches, without the comparison of exact text that SeekWord
// adds.
bool UserDictionary::HoldsInAnyCase(std::span<const CharNum> esperanto) {
    if (!table_.IsOpen()) return false;
    table_.Seek("=", FieldValue(UserDictEsperanto(esperanto)));
    return !table_.NoMatch() && table_.HasCurrent();
}

// The dictionary must be open. The result tells whether the exact spelling was new, not whether
// the number of entries grew.
bool UserDictionary::Store(std::span<const CharNum> esperanto, std::span<const CharNum> translation) {
    const std::string word = UserDictEsperanto(esperanto);
    const bool added = !SeekWord(table_, word);
    if (added) {
        // A word that differs only in case from a stored one replaces it: the index is unique
        // without regard to case.
        table_.Seek("=", FieldValue(word));
        // With "Domo" stored, storing "domo" deletes "Domo", adds "domo" and returns true, and the
        // count stays the same.
        if (!table_.NoMatch() && table_.HasCurrent()) table_.Delete();
        table_.AddNew();
    } else {
        table_.Edit();
    }
    table_.SetField(db::kUserEsperanto, FieldValue(word));
    table_.SetField(db::kVertaling, FieldValue(UserDictText(translation)));
    table_.Update();
    return added;
}

bool UserDictionary::Delete(std::span<const CharNum> esperanto) {
    if (!table_.IsOpen() || !SeekWord(table_, UserDictEsperanto(esperanto))) return false;
    table_.Delete();
    return true;
}

std::vector<std::pair<CharText, CharText>> UserDictionary::Entries() {
    std::vector<std::pair<CharText, CharText>> out;
    if (!table_.IsOpen()) return out;
    // The order comes from the index selected at opening. The walk moves the current record, which
    // does no harm to the other methods because they seek first.
    for (table_.MoveFirst(); !table_.Eof(); table_.MoveNext()) {
        if (!table_.HasCurrent()) continue;
        out.emplace_back(UserDictEsperantoNumbers(table_.Field(db::kUserEsperanto).AsText()),
                         UserDictNumbers(table_.Field(db::kVertaling).AsText()));
    }
    return out;
}

} // namespace wendra
