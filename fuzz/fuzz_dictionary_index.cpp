// Fuzz target for the index file reader: the word search on .ES0/.ES1, the pointers of .ES2 and
// the entries they lead to (.VO0/.VO1/.VO2), as the national word lookup does it, followed by
// the translation step through the same entry files.

#include "data/dictionary_lookups.h"
#include "data/dictionary_set.h"

#include "dictionary_fuzz_input.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendra;
    fuzz::FuzzInput in = fuzz::SplitFuzzInput(data, size, 6);
    fuzz::FuzzProgram run;
    Program& program = run.Prog;
    program.Data.Lookup.LookupMode = (in.Flags & 1) ? kLookupBetweenLanguages : kLookupIntoEsperanto;
    DictionarySet set;
    set.Source.ES0 = std::move(in.Files[0]);
    set.Source.ES1 = std::move(in.Files[1]);
    set.Source.ES2 = std::move(in.Files[2]);
    set.Source.VO0 = std::move(in.Files[3]);
    set.Source.VO1 = std::move(in.Files[4]);
    set.Source.VO2 = std::move(in.Files[5]);
    try {
        if (program.Data.Lookup.LookupMode == kLookupIntoEsperanto) {
            LookupNationalWord(program.Data.Lookup, set, in.Key);
        } else {
            // The source's entry files stand in for the target's.
            set.Target.VO0 = fuzz::CopyOf(*set.Source.VO0);
            set.Target.VO1 = fuzz::CopyOf(*set.Source.VO1);
            set.Target.VO2 = fuzz::CopyOf(*set.Source.VO2);
            LookupViaEsperanto(program.Data.Lookup, set, in.Key);
        }
    } catch (const WendraError&) {
        // Records outside their files are reported to the caller.
    }
    return 0;
}
