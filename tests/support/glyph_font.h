#pragma once
// A small glyph font for tests and benchmarks: glyphs given as text pictures, written as a
// glyph font file of 49-byte records (record n is the glyph of character number n).
//
//   TestGlyphFont font;
//   font.Add(59, {".###",
//                 ".#.#",
//                 ".###"});        // width 3: the glyph's columns are 2 .. 4
//   font.Open(program, dir.File("UTEXT.TEK"));

#include "app/program.h"
#include "platform/record_file.h"
#include "script/glyph_record.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wendra::test {

class TestGlyphFont {
public:
    static constexpr int kRecordLength = kGlyphRecordLength;

    // Rows from the top of the cell; '#' sets a pixel, column 1 is the first character of a row.
    // A width below 0 takes the rightmost set column - 1 (column 1 is never drawn).
    TestGlyphFont& Add(CharNum c, const std::vector<std::string>& rows, int width = -1) {
        GlyphRecord glyph;
        int widest = 0;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t col = 0; col < rows[r].size(); ++col) {
                if (rows[r][col] != '#') continue;
                widest = std::max(widest, static_cast<int>(col) + 1);
                glyph.Set(static_cast<int>(col) + 1, static_cast<int>(r) + 1);
            }
        glyph.Width = width >= 0 ? width : std::max(0, widest - 1);
        auto bytes = EncodeGlyphRecord(glyph);
        records_[c] = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
        return *this;
    }
    // A record of raw bytes (for layouts no text picture can make).
    TestGlyphFont& AddRaw(CharNum c, std::vector<std::uint8_t> record) {
        record.resize(kRecordLength, 0);
        records_[c] = std::move(record);
        return *this;
    }

    bool Has(CharNum c) const { return records_.count(c) > 0; }

    // The file: records 1 .. the highest character added, empty where nothing was added.
    std::vector<std::uint8_t> Bytes() const {
        int last = records_.empty() ? 0 : records_.rbegin()->first;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(last) * kRecordLength, 0);
        for (const auto& [c, record] : records_)
            std::copy(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c - 1) * kRecordLength);
        return bytes;
    }
    void Write(const std::string& path) const {
        auto bytes = Bytes();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Writes the font and opens it.
    std::unique_ptr<RecordFile> WriteAndOpen(const std::string& path) const {
        Write(path);
        return RecordFile::Open(path, kRecordLength, RecordFile::Mode::Read);
    }
    // Writes the font and opens it as the program's glyph font.
    void Open(Program& program, const std::string& path) const { program.Script.GlyphFile = WriteAndOpen(path); }

private:
    std::map<int, std::vector<std::uint8_t>> records_;
};

} // namespace wendra::test
