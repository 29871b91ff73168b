// Fuzz target for the entry file reader: the headword search on .VO0/.VO1 and the reading of
// translations (.VO2) and transcriptions (.TR0/.TR1), as the Esperanto word lookup does it.

#include "data/dictionary_lookups.h"
#include "data/dictionary_set.h"

#include "dictionary_fuzz_input.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendra;
    fuzz::FuzzInput in = fuzz::SplitFuzzInput(data, size, 5);
    fuzz::FuzzProgram run;
    Program& program = run.Prog;
    program.Data.Lookup.LookupMode = kLookupFromEsperanto;
    program.Data.Lookup.UitvLatijns = (in.Flags & 1) != 0;
    program.Data.Lookup.BatchReading = (in.Flags & 2) != 0;
    DictionarySet set;
    set.TargetTranscriptionKind = (in.Flags & 4) ? 2 : 0;
    set.Target.VO0 = std::move(in.Files[0]);
    set.Target.VO1 = std::move(in.Files[1]);
    set.Target.VO2 = std::move(in.Files[2]);
    set.Target.TR0 = std::move(in.Files[3]);
    set.Target.TR1 = std::move(in.Files[4]);
    try {
        LookupEsperantoWord(program.Data.Lookup, set, in.Key);
    } catch (const WendraError&) {
        // A record outside its file is reported to the caller; that is the expected outcome.
    }
    return 0;
}
