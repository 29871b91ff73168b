#pragma once
// The dictzip layout of a compressed dictionary text (the .dz of StarDict and dictd): a gzip
// member whose text is deflated in chunks of kDictZipChunkLength bytes, each ended by a full
// flush so that a reader can inflate any chunk alone, and whose header carries the extra field
// "RA" with the chunk table:
//
//   1f 8b 08 FEXTRA|FNAME mtime(4) 02 03   XLEN(2)
//   'R' 'A' LEN(2) VER=1(2) CHLEN(2) CHCNT(2) CHCNT x compressed size of the chunk(2)
//   the file name, NUL     the deflated chunks     CRC-32(4) ISIZE(4)
//
// All numbers are little-endian. The compression is zlib's.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wendra {

inline constexpr std::size_t kDictZipChunkLength = 58315;

// The dictzip file of `text`; `name` goes into the header's file name field when not empty.
// Throws std::length_error when the text needs more chunks than the header can list.
std::string DictZip(std::string_view text, std::string_view name = {}, std::uint32_t mtime = 0);

} // namespace wendra
