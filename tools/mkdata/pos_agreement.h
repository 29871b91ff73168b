#pragma once
// Parts of speech of derived pairs beyond the tags of the dictionaries. The Esperanto ending
// (or the class a source gives the Esperanto word) says what the Esperanto word is; where the
// form of the X word says it is something else, the pair is a wrong sense of the pivot word
// (konsterniĝi "to alarm" and будильник "alarm clock").

#include "mkdata/derived.h"
#include "mkdata/lexicon.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

// Whether a Russian word or phrase starts with an infinitive: every Russian infinitive ends in
// -ть, -ти or -чь, with -ся or -сь after it when reflexive (the nouns in -ость are none).
bool IsRussianInfinitive(std::string_view phrase);

// The part of speech of an Esperanto headword: its class in `lex` where a source gives one,
// else its ending.
PartOfSpeech EsperantoClassOf(const Lexicon& lex, const std::string& headword);

// Drops the pairs of language `code` whose X word cannot be of the Esperanto word's part of
// speech, and returns how many it dropped. Russian: an Esperanto verb with a word that is no
// infinitive, and an Esperanto noun, adjective or adverb with an infinitive.
std::size_t DropClassClashes(const std::string& code, const Lexicon& lex, std::vector<DerivedPair>& pairs);

} // namespace mkdata
