#pragma once
// Small dictionary file sets for tests, written with DictionaryWriter from plain ASCII texts.

#include "data/dictionary_writer.h"
#include "script/char_num.h"

#include <string>
#include <utility>
#include <vector>

namespace wendra::test {

// Character numbers of an ASCII text: A-Z 1-26, a-z 59-84, the digits 1-9 as the homonym digits
// 101-109, the blank 722, ";" 40, "?" 41; any other byte b becomes 400 + b.
CharText Chars(const std::string& ascii);
// The reverse of Chars for the characters it produces.
std::string Ascii(const CharText& text);

// One entry of a fixture: Esperanto headword, translation line, optional transcription, and the
// index words of the language that lead to it.
struct FixtureEntry {
    std::string Headword;
    std::string Translation;
    std::vector<std::string> Words = {};
    std::string Transcription = {};
};

// Writes the set directory + base + .VO0 ... from `entries`; returns the writer's figures.
DictionaryWriteStats WriteFixtureSet(const std::string& directory, const std::string& base,
                                     const std::vector<FixtureEntry>& entries, bool transcriptions = false);

} // namespace wendra::test
