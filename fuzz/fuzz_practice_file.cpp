// Fuzz target for the practice file and error file reader: any bytes read as a practice file
// and checked against a dictionary whose size the first byte gives; a sound file takes and
// loses entries and reads back the same; any bytes read as an error file take a wrong answer.

#include "data/practice_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::int64_t vo0Records = size ? 1 + data[0] * 40 : 1;
    wendra::PracticeRecords file = wendra::PracticeRecords::FromBytes(bytes);
    if (file.Bytes() != bytes) std::abort();
    const wendra::PracticeFileCheck check = wendra::CheckPracticeFile(file, vo0Records);
    if (check.State == wendra::PracticeFileState::Valid) {
        const std::int32_t count = wendra::PracticeItemCount(file);
        for (std::int64_t k = 3; k < 3 + count; ++k)
            if (!wendra::IsEntryRecord(file.Get(k), vo0Records)) std::abort();
        const int added = wendra::AddPracticeItems(file, {2, 3, 2});
        if (wendra::PracticeItemCount(file) != count + added) std::abort();
        wendra::DeletePracticeItems(file, {2, 3});
        const wendra::PracticeRecords again = wendra::PracticeRecords::FromBytes(file.Bytes());
        if (wendra::CheckPracticeFile(again, vo0Records).State == wendra::PracticeFileState::Damaged) std::abort();
    }
    wendra::PracticeRecords errors = wendra::PracticeRecords::FromBytes(bytes);
    wendra::AppendError(errors, 7);
    // However large its count, a wrong answer adds one record at most.
    if (wendra::ErrorCount(errors) < 1 || errors.Count() > static_cast<std::int64_t>(size / 4) + 2) std::abort();
    return 0;
}
