#pragma once
// The files of a dictionary for other programs, built from entries of UTF-8 text:
//
// StarDict (sdcv, GoldenDict, KOReader):
//   NAME.ifo      "StarDict's dict ifo file", then key=value lines: version=2.4.2, bookname,
//                 wordcount, synwordcount, idxfilesize, sametypesequence=m (plain text), description
//   NAME.idx      per entry: the word, NUL, the offset and the size of its text in .dict, each
//                 4 bytes big-endian; sorted by the words compared ASCII case-insensitively,
//                 ties by their bytes
//   NAME.dict.dz  the texts one after the other, in the dictzip layout
//   NAME.syn      per other form of a word: the form, NUL, the number of the entry in .idx
//                 (4 bytes big-endian), sorted as the .idx
//
// dictd (the DICT server):
//   NAME.index    per line: the key, a tab, the offset and the length of its text in .dict in
//                 dictd's base 64 (A-Z a-z 0-9 + /, most significant digit first), sorted by the
//                 keys' bytes; a key is the word in small letters, without the marks dictd
//                 leaves out of a search (anything not a letter, a digit or a blank). The forms
//                 of a word are further keys to its text.
//   NAME.dict.dz  the texts, each opening with the word on a line of its own and the
//                 definition indented below, after the headers 00-database-utf8,
//                 00-database-short (the name SHOW DB lists), 00-database-info and
//                 00-database-url.
//
// CSV (RFC 4180): fields separated by commas, a field that holds a comma, a double quote, a
// carriage return or a line feed in double quotes with its quotes doubled, each record ended
// by CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace wendra {

// One word of the dictionary: its text (lines ended by '\n') and the other forms that lead
// to it (inflected forms, other spellings).
struct DictionaryEntry {
    std::string Word;
    std::string Text;
    std::vector<std::string> Forms;
};

struct DictionaryInfo {
    std::string Name;        // shown by the programs as the dictionary's title
    std::string Description; // one paragraph
    std::string Url;
};

struct StarDictFiles {
    std::string Ifo, Idx, DictDz, Syn;
};

struct DictdFiles {
    std::string Index, DictDz;
};

StarDictFiles StarDictOf(const std::vector<DictionaryEntry>& entries, const DictionaryInfo& info);
DictdFiles DictdOf(const std::vector<DictionaryEntry>& entries, const DictionaryInfo& info);

// The order of StarDict's .idx and .syn: true when `a` comes before `b`.
bool StarDictBefore(std::string_view a, std::string_view b);
// The key dictd searches a word by.
std::string DictdKey(std::string_view word);
// dictd's base-64 number.
std::string DictdNumber(std::size_t value);

// One CSV record, CR LF included.
std::string CsvRecord(const std::vector<std::string>& fields);

} // namespace wendra
