#pragma once
// Feminine nouns of the Apertium dictionaries. A pair whose Esperanto side is a noun tagged
// feminine ("patro<n><f>" for "mère", "reĝo<n><f>" for "queen") names the feminine of the
// Esperanto word, which Esperanto forms with -ino: the national word belongs under patrino,
// never under patro. French, Spanish and Catalan often give the masculine lemma with the
// feminine tag ("époux<n><f>"); its written feminine ("épouse") comes from the language's own
// generator.

#include "mkdata/apertium.h"
#include "mkdata/derived.h"
#include "mkdata/lexicon.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

// The Esperanto feminine of a noun: "patro" -> "patrino", "reĝoj" -> "reĝinoj"; "" for a word
// that is not a noun in -o or already ends in -ino.
std::string FeminineEsperanto(std::string_view base);

// Whether an Esperanto side names the feminine of its lemma: a noun tagged <f> whose lemma
// is not itself the -ino word.
bool NamesFeminine(const LemmaTags& eo);

// The analysis of the feminine singular of a national side, for the generator: "époux<n><f>"
// gives "époux<n><f><sg>", "fils# du ciel<n><f>" gives "fils<n><f><sg># du ciel".
std::string FeminineAnalysis(std::string_view side);

struct FeminineCounts {
    std::size_t Pairs = 0;     // feminine pairs of the source
    std::size_t Added = 0;     // added under the -ino word
    std::size_t NoWord = 0;    // dropped: the Esperanto dictionary has no -ino word
    std::size_t Generated = 0; // national words written as the generator gives the feminine
};

// The Esperanto headwords that the sources know (with a translation in some language, or
// described), taken before the feminine pairs add their own.
std::set<std::string> KnownHeadwords(const Lexicon& lex);

// Adds the feminine pairs of language `code` under their -ino words. `generated` holds the
// generator's form for each pair ("" = keep the lemma). A pair whose -ino word is not in
// `known` is dropped: an -ino word is only as sure as the dictionaries that list it.
FeminineCounts AddFeminineNouns(const std::string& code, const std::vector<FeminineNoun>& nouns,
                                const std::vector<std::string>& generated, const std::set<std::string>& known,
                                Lexicon& lex);

// German words derived through a pivot that are the feminine of a masculine noun of the
// German dictionary (Expertin beside Experte, Begleiterin beside Begleiter: "-in" on the
// masculine, or on it without its final e) belong under the Esperanto -ino word like the
// Apertium feminines: the pair moves there when `known` has it, and is dropped otherwise.
// `heads` is the German-English dictionary, whose headwords carry their genders.
struct DerivedFeminineCounts {
    std::size_t Moved = 0, Dropped = 0;
};
DerivedFeminineCounts MoveDerivedFeminines(const std::string& code, const BilingualDict* heads,
                                           const std::set<std::string>& known, std::vector<DerivedPair>& pairs);

} // namespace mkdata
