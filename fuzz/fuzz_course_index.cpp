// Fuzz target for the course reader's index and contents files: the input is split into an
// index and a contents text (the first byte says where), read against a text of fixed size,
// and every index that is accepted must be written and read back unchanged.

#include "browse/course_form.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = std::min<std::size_t>(rest.size(), static_cast<std::size_t>(data[0]) * 4);
    const std::string index = rest.substr(0, split), contents = rest.substr(split);
    auto parsed = wendra::ParseCourseIndex(index, contents, 40, 5000);
    if (!parsed) return 0;
    auto again =
        wendra::ParseCourseIndex(wendra::CourseIndexBytes(*parsed), wendra::CourseContentsText(*parsed), 40, 5000);
    if (!again || again->Starts != parsed->Starts || again->Scripts != parsed->Scripts ||
        again->HeadingPages != parsed->HeadingPages || again->Bookmark != parsed->Bookmark ||
        again->Width != parsed->Width || again->Height != parsed->Height)
        std::abort();
    // A heading of printable characters comes back as it was (the writer makes a double quote
    // a single one, which the quoted text could not hold).
    for (std::size_t i = 0; i < parsed->Headings.size(); ++i) {
        bool plain = true;
        for (unsigned char c : parsed->Headings[i]) plain = plain && c >= 0x20 && c != '"';
        if (plain && !parsed->Headings[i].empty() && parsed->Headings[i].front() != ' ' &&
            parsed->Headings[i].back() != ' ' && again->Headings[i] != parsed->Headings[i])
            std::abort();
    }
    return 0;
}
