/*
 * Stores headwords in first-seen order in vectors and finds them again through maps that hold
 * their positions. The lookup functions append a row and its index together, so entries must be
 * added through them or the two drift apart. Merging uses the same functions, which lets rows from
 * several sources fold by one rule: what is already there wins and only gaps are filled.
 */
#include "mkdata/lexicon.h"

namespace mkdata {

LanguageEntry& LanguageLexicon::EntryFor(const std::string& headword) {
    // With three entries stored, a new headword gets index 3, the slot push_back then fills. For a
    // known headword the stored index stays.
    auto [it, added] = EntryIndex.try_emplace(headword, Entries.size());
    if (added) Entries.push_back(LanguageEntry{headword, {}});
    // The reference holds only until another new headword makes the vector grow.
    return Entries[it->second];
}

bool LanguageLexicon::AddTranslation(const std::string& headword, Translation translation) {
    LanguageEntry& entry = EntryFor(headword);
    for (Translation& t : entry.Translations) {
        if (t.Word != translation.Word) continue;
        if (t.Transcription.empty()) t.Transcription = std::move(translation.Transcription);
        if (t.Opm.empty()) t.Opm = std::move(translation.Opm);
        if (t.Omschr.empty()) t.Omschr = std::move(translation.Omschr);
        if (!t.Type) t.Type = translation.Type;
        if (t.GType.empty()) t.GType = std::move(translation.GType);
        if (!t.KeyNo) t.KeyNo = translation.KeyNo;
        return false;
    }
    entry.Translations.push_back(std::move(translation));
    return true;
}

LanguageLexicon& Lexicon::Language(const std::string& code) {
    LanguageLexicon& l = Languages[code];
    l.Code = code;
    return l;
}

EsperantoEntry& Lexicon::EsperantoFor(const std::string& headword) {
    auto [it, added] = EsperantoIndex.try_emplace(headword, Esperanto.size());
    if (added) Esperanto.push_back(EsperantoEntry{headword, {}, {}, {}, false, {}});
    return Esperanto[it->second];
}

void Lexicon::Merge(Lexicon&& other) {
    for (EsperantoEntry& e : other.Esperanto) {
        EsperantoEntry& mine = EsperantoFor(e.Headword);
        // A subtype belongs to its type: it is taken only with the type or for the same type.
        if (!mine.Type) {
            mine.Type = e.Type;
            mine.SubType = e.SubType;
        } else if (!mine.SubType && e.Type == mine.Type) {
            // Type 3 without a subtype takes subtype 2 from a row of type 3, but not from one of
            // type 4.
            mine.SubType = e.SubType;
        }
        if (mine.Descr.empty()) mine.Descr = std::move(e.Descr);
        mine.Toponym = mine.Toponym || e.Toponym;
        if (mine.Place.File.empty()) mine.Place = std::move(e.Place);
    }
    for (AmbigRow& a : other.Ambig) Ambig.push_back(std::move(a));
    for (AltSpelling& a : other.EsperantoAltSpellings) EsperantoAltSpellings.push_back(std::move(a));
    for (PlaceName& p : other.PlaceNames) PlaceNames.push_back(std::move(p));
    for (auto& [code, lang] : other.Languages) {
        LanguageLexicon& mine = Language(code);
        // An entry without translations is not carried over.
        for (LanguageEntry& e : lang.Entries)
            for (Translation& t : e.Translations) mine.AddTranslation(e.Headword, std::move(t));
        for (AltSpelling& a : lang.AltSpellings) mine.AltSpellings.push_back(std::move(a));
        for (TableRow& r : lang.Rows) mine.Rows.push_back(std::move(r));
        if (mine.Edition.empty()) mine.Edition = lang.Edition;
    }
}

} // namespace mkdata
