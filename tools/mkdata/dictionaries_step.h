#pragma once
// The dictionaries step with its packaged sources named, so that a build can use other files
// or none (a fixture installation built from curated word lists alone).

#include "mkdata/apertium.h"
#include "mkdata/derived.h"
#include "mkdata/inflection_forms.h"
#include "mkdata/standard_names.h"
#include "mkdata/stems.h"
#include "mkdata/steps.h"

#include <optional>
#include <string>
#include <vector>

namespace mkdata {

struct DictionarySources {
    std::string FreeDictBase;             // "" = no FreeDict
    std::vector<ApertiumPair> Apertium;   // empty = no Apertium
    std::vector<DerivedLanguage> Derived; // languages derived through a pivot; empty = none
    AnalyserFiles Analysers;              // irregular English and French forms; "" = none
    std::optional<NameSources> Names;     // CLDR and iso-codes; none = no such names
    // The base forms of inflected words (the stems folder): the analysers of the Apertium
    // pairs when on, and the Hunspell dictionaries.
    bool Stems = false;
    std::vector<HunspellDict> Hunspell;

    // The Debian packages' files.
    static DictionarySources Installed();
};

void BuildDictionaries(const Context& ctx, const DictionarySources& sources);

} // namespace mkdata
