// Fuzz target for the StarDict reader of the user dictionary import: the input is cut into the
// .ifo, the .idx and the text of a dictionary at the first two bytes 0xFF (a valid .ifo opens
// the input so that the reader gets past its first checks now and then).

#include "userdict/stardict_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\xff');
    const std::size_t second = first == std::string::npos ? std::string::npos : input.find('\xff', first + 1);
    const std::string ifo = input.substr(0, first);
    const std::string idx = first == std::string::npos ? "" : input.substr(first + 1, second - first - 1);
    const std::string dict = second == std::string::npos ? "" : input.substr(second + 1);
    wendra::ParseStarDict(ifo, idx, dict, "fuzz");
    wendra::ParseStarDict("StarDict's dict ifo file\nwordcount=1\nidxfilesize=" + std::to_string(idx.size()) +
                              "\nsametypesequence=m\n",
                          idx, dict, "fuzz");
    return 0;
}
