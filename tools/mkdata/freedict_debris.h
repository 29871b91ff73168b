#pragma once
// What a FreeDict article carries besides translations and what must not become one: example
// sentences ("Er vergöttert seinen Vater." - He adores his father.), pronunciations in IPA
// between slashes, the pieces of a tag that a comma inside it split ("abblocken <v"), and the
// parts of compounds that stand for a word ("Algen…" for alga).

#include <cstddef>
#include <string_view>

namespace mkdata {

enum class DebrisKind { None, Sentence, Pronunciation, Tag, Fragment };

// The kind of debris a translation is, or None for a word or a short phrase.
DebrisKind ClassifyDebris(std::string_view text);

// Whether a line of an article is an example ("\"in answer to\"  - als Antwort auf").
bool IsExampleLine(std::string_view trimmedLine);

struct DebrisCounts {
    std::size_t Sentences = 0, Pronunciations = 0, Tags = 0, Fragments = 0;
    void Count(DebrisKind kind);
    std::size_t Total() const { return Sentences + Pronunciations + Tags + Fragments; }
};

} // namespace mkdata
