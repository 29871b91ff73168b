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

// Whether a single Russian word has the form of an adjective in its dictionary form: -ый, -ий,
// -ой, or in the feminine -ая, -яя ("белый", "синий", "беременная"); a few nouns end so too
// (гений, герой), so only a word that cannot be one is certain: a single word without these
// endings is no adjective.
bool IsRussianAdjectiveForm(std::string_view word);

// Drops the pairs of language `code` whose X word cannot be of the Esperanto word's part of
// speech, and returns how many it dropped. Russian: an Esperanto verb with a word that is no
// infinitive, an Esperanto noun, adjective or adverb with an infinitive, an Esperanto
// adjective with a single word that has no adjective ending, an Esperanto noun with a word in
// -ческий or -ный, and a common Esperanto word with a name (a Russian word with a capital).
bool StartsWithCapital(std::string_view utf8); // Latin, Esperanto or Cyrillic capital

std::size_t DropClassClashes(const std::string& code, const Lexicon& lex, std::vector<DerivedPair>& pairs);

} // namespace mkdata
