#pragma once
// The lookup flags of a run: the mode of the open dictionary set and the switches that the
// lookups, the dictionary window, the export and the practice window read and set.

namespace wendra {

enum LookupModeValue : int {
    kLookupModeNone = 0, // no dictionary set opened yet
    kLookupFromEsperanto = 1,
    kLookupIntoEsperanto = 2, // target Esperanto, or source and target the same language
    kLookupBetweenLanguages = 3,
};

// The run-wide lookup flags (DataState::Lookup).
struct LookupFlags {
    LookupModeValue LookupMode = kLookupModeNone;
    bool IntoEsperanto = false;
    bool TranscriptionOpen = false;
    // Set while a word list is exported or a practice session runs: no ambiguity filter and
    // no transcription.
    bool BatchReading = false;
    bool TargetIsEsperanto = false; // the target chosen by the user is Esperanto
    bool SourceUserDictOpen = false;
    bool TargetUserDictOpen = false;
    bool UitvLatijns = false;  // Latin output script chosen in the dictionary window
    bool UitvPhonetic = false; // phonetic output script chosen
    // The place-name set was found empty; later place-name lookups find nothing (kNotFound) at once.
    bool PlaceNamesEmpty = false;
    bool EsperantoPlaceNamesEmpty = false;
    // Set by an "OpenDict" command: the dictionary window looks up the word on the clipboard
    // when it is next activated.
    bool PendingDdeLookup = false;
    // Set by the pattern search's Break button and by closing its progress window; cleared
    // when a pattern search starts.
    bool PatternBreak = false;
};

} // namespace wendra
