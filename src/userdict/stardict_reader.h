#pragma once
// Reads the words and definitions of a StarDict dictionary (NAME.ifo with NAME.idx and
// NAME.dict or NAME.dict.dz beside it), checking every part: the .ifo's first line and its
// counts, the .idx's size against idxfilesize, every record within the .dict. A file that is
// not a StarDict dictionary is refused whole.

#include <string>
#include <vector>

namespace wendra {

struct StarDictWord {
    std::string Word;
    std::string Definition; // the first text field of the entry (m, t, x, g, h or l), as stored
};

struct StarDictRead {
    std::vector<StarDictWord> Words;
    std::string Refusal; // why the file is not a dictionary that can be read; empty when read
};

// `path` is the .ifo (or a name beside it: NAME.idx, NAME.dict.dz).
StarDictRead ReadStarDict(const std::string& path);

// The same for the three files' contents (the text already inflated); `base` names them in
// the refusal.
StarDictRead ParseStarDict(const std::string& ifo, const std::string& idx, const std::string& dict,
                           const std::string& base);

// Whether the path names a part of a StarDict dictionary by its extension.
bool IsStarDictPath(const std::string& path);

} // namespace wendra
