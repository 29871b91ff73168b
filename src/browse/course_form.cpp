/*
 * Lays a course text out into pages, draws them and keeps the page table on disk. Load finds the
 * notes file and tries ReadIndex; when the window size differs from the stored one, LayOut runs
 * DrawPage over the whole text to find where pages start. ShowPage runs the same DrawPage for one
 * page, from the start and script recorded for it. Text positions count from 1, which leaves 0
 * free to mean the end. PageStarts, PageScripts and PageHeads are replaced together, while anchor_
 * carries the reader's place from one layout to the next.
 */
#include "browse/course_form.h"

#include "data/data_state.h"
#include "data/language_notes.h"
#include "data/languages.h"
#include "data/sort_key.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/items.h"
#include "platform/output_file.h"
#include "script/markup.h"
#include "script/text_field.h"
#include "script/unicode_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace wendra {

namespace {

constexpr int kBlankWidth = 6;            // pixels a blank takes in a word's width
constexpr int kPageBottomMargin = 500;    // twips: a page is full when the pen is this near the bottom
constexpr int kHeadingColour = 2;         // green
constexpr std::int64_t kMaxPages = 32000; // the bookmark is a 16-bit number

// Record 2 is bytes 4 to 7, and a record past the end reads as 0. The bytes 2C 01 00 00 give
// 0x012C, which is 300.
std::int32_t ReadInt32(const std::string& bytes, std::size_t record) {
    const std::size_t at = (record - 1) * 4;
    if (at + 4 > bytes.size()) return 0;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}

// Fills with zeros up to the record when the string is too short, so CourseIndexBytes may write
// its records in any order.
void PutInt32(std::string& bytes, std::size_t record, std::int64_t value) {
    const std::size_t at = (record - 1) * 4;
    if (bytes.size() < at + 4) bytes.resize(at + 4, '\0');
    const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace

// A character waiting in the word buffer with the script it was read in.
struct CourseWordChar {
    CharNum Char;
    int Script;
};

struct CourseForm::Layout {
    int Script = kScriptLatin;
    bool Heading = false;
    bool Escape = false;
    bool Literal = false;
    int Accent = 0;
    bool Quote = false;
    std::vector<CourseWordChar> Word;
    int WordWidth = 0;             // pixels
    std::int64_t WordStart = 0;    // where the bytes of the waiting word begin
    int WordScript = kScriptLatin; // the script in force there
    std::string HeadingRaw;
};

CourseForm::CourseForm(DataState& data, int& infoLanguage)
    : Window(WindowKind::CourseForm), data_(data), infoLanguage_(infoLanguage) {
    CloseDoc.Caption = "&Close";
    LPage.Caption = "&Last page";
    PPage.Caption = "&Previous page";
    NPage.Caption = "&Next page";
    FPage.Caption = "&First page";
    Label2.Caption = "Page:";
    CLabel.Caption = "Contents:";
    LeesVenster.Pic = Picture(560, 380, MakeRgb(255, 255, 255));
}

std::string CourseForm::IndexPath() const { return indexBase_ + kCourseIndexExt; }
std::string CourseForm::ContentsPath() const { return indexBase_ + kCourseContentsExt; }

// Leaves open_ false when the language has no file base or its notes cannot be read; FirstDrawing,
// ShowPage and Unload then leave the pages alone.
void CourseForm::Load() {
    PageNo = 0;
    data_.Script.CurrentScript = kScriptLatin;
    const auto& table = data_.Lang.LanguageTable;
    const int chosen = infoLanguage_ >= 1 && infoLanguage_ <= static_cast<int>(table.size()) ? infoLanguage_ : 0;
    std::string code = chosen ? table[static_cast<std::size_t>(chosen - 1)].Code : data_.S.SourceCode;
    const int row = LanguageRowOf(data_, code);
    std::string name = row > 0 ? data_.Lang.LanguageTable[static_cast<std::size_t>(row - 1)].Name : code;
    Caption = "MORE ABOUT " + UpperLatin1(name);
    const std::string fileBase = FileBaseOf(data_, code);
    PageNum.Caption = "  0";
    if (fileBase.empty()) return;
    base_ = LanguageDir(data_, fileBase) + fileBase;
    indexBase_ = data_.S.CacheDir.empty() ? base_ : data_.S.CacheDir + fileBase;
    notesPath_ = LanguageNotesPath(data_, fileBase);
    try {
        text_ = ReadTextFile(ResolvePath(notesPath_));
        TextStart = static_cast<std::int64_t>(ParseLanguageNotes(text_, notesPath_).CourseStart + 1);
    } catch (const WendraError&) {
        ReportMissingFile(data_.S, notesPath_);
        return;
    }
    // One past the last byte: DrawPage then finds nothing to read and returns 0, so the course
    // becomes a single empty page.
    if (TextStart <= 0) TextStart = static_cast<std::int64_t>(text_.size()) + 1; // no course text
    open_ = true;
    ReadPos = TextStart;
    anchor_ = TextStart;
    // The pages are laid out when the window has its size, unless the index holds them.
    if (!ReadIndex()) width_ = height_ = 0;
    SetButtons();
}

void CourseForm::Unload() {
    if (open_) {
        bookmark_ = PageNo;
        WriteIndex();
    }
    // Back to the language information window that opened the reader.
    if (data_.S.Windows.Find(WindowKind::LangInfo)) data_.S.Windows.Show(WindowKind::LangInfo);
}

void CourseForm::Resize(int widthPixels, int heightPixels) {
    widthPixels = std::max(widthPixels, 40);
    heightPixels = std::max(heightPixels, 40);
    if (widthPixels != LeesVenster.Pic.Width() || heightPixels != LeesVenster.Pic.Height())
        LeesVenster.Pic.Resize(widthPixels, heightPixels);
    if (!open_) return;
    if (Shown && (widthPixels != width_ || heightPixels != height_)) {
        LayOut();
        ShowPage(PageAt(anchor_), false);
        return;
    }
    FirstDrawing();
}

// Does its work once: Shown stops later calls from Activate and Resize, and BuildingIndex stops a
// call in the middle of a layout. Pages from ReadIndex are used only if made for exactly this
// width and height; without an index Load sets both to 0, which forces LayOut.
void CourseForm::FirstDrawing() {
    if (!open_ || Shown || BuildingIndex) return;
    if (LeesVenster.Pic.Width() != width_ || LeesVenster.Pic.Height() != height_) LayOut();
    ShowPage(PageAt(anchor_), false);
    Shown = true;
}

// Takes the last page that starts at or before `pos`, relying on ascending starts. With starts
// 100, 900 and 1700, position 950 is on page 2 and position 50 gives page 1.
int CourseForm::PageAt(std::int64_t pos) const {
    int page = 1;
    for (std::size_t k = 0; k < PageStarts.size(); ++k)
        if (PageStarts[k] <= pos) page = static_cast<int>(k) + 1;
    return page;
}

// The size is set first, as DrawPage takes its limits from it and WriteIndex stores it. Building
// draws the pages into the reading picture, so the caller has to follow with ShowPage, or the last
// page laid out stays in view.
void CourseForm::LayOut() {
    width_ = LeesVenster.Pic.Width();
    height_ = LeesVenster.Pic.Height();
    BuildIndex();
}

void CourseForm::SetButtons() {
    const bool pages = PageCount > 0;
    for (Button* b : {&LPage, &PPage, &NPage, &FPage}) b->Enabled = pages;
    Contents.Enabled = !Contents.Items.empty();
}

// With `move` false, anchor_ keeps its exact byte. After a resize the page may start at 900 while
// the reader's place is 950; storing 900 would let the place drift towards the front with each new
// size.
void CourseForm::ShowPage(int page, bool move) {
    if (!open_ || PageCount == 0) return;
    page = std::clamp(page, 1, PageCount);
    PageNo = page;
    if (move) anchor_ = PageStarts[static_cast<std::size_t>(page - 1)];
    Layout layout;
    layout.Script = PageScripts[static_cast<std::size_t>(page - 1)];
    DrawPage(PageStarts[static_cast<std::size_t>(page - 1)], layout, false);
    data_.S.Windows.Changed(*this);
}

void CourseForm::FPageClick() { ShowPage(1); }
void CourseForm::NPageClick() {
    if (PageNo < PageCount) ShowPage(PageNo + 1);
}
void CourseForm::PPageClick() {
    if (PageNo > 1) ShowPage(PageNo - 1);
}
void CourseForm::LPageClick() { ShowPage(PageCount); }

void CourseForm::ContentsDblClick(int index) {
    if (index < 0 || index >= static_cast<int>(PageHeads.size())) return;
    Contents.ListIndex = index;
    ShowPage(PageHeads[static_cast<std::size_t>(index)]);
}

void CourseForm::CloseDocClick() { data_.S.Windows.Unload(WindowKind::CourseForm); }

// Reads the markup byte by byte and gathers words in l.Word, which endWord places. It really draws
// even while building, because the pen position is what shows whether a page is full. The script
// state is shared with other windows, so pen, count and colour are set anew for each page.
std::int64_t CourseForm::DrawPage(std::int64_t start, Layout& l, bool building) {
    ScriptState& state = data_.Script;
    TextField& f = state.Field();
    FieldBusyScope busy(f);
    Picture& pic = LeesVenster.Pic;
    const int ps = std::max(1, data_.S.PixelSize);
    // The pen moves in twips, the window size is in pixels. With a PixelSize of 15, 560 by 380
    // pixels give limits of 8400 and 5700.
    const double rightLimit = static_cast<double>(width_) * ps;
    const double bottom = static_cast<double>(height_) * ps;
    const auto size = static_cast<std::int64_t>(text_.size());

    PageNum.Caption = std::to_string(PageNo);
    pic.Clear();
    f.PenX = 0;
    f.PenY = 0;
    f.CharCount = 0;
    f.MarkedRun = false;
    l.Quote = false;
    ReadPos = start;
    PageStart = start;
    f.TextColour = l.Heading ? kHeadingColour : 0;
    if (l.Word.empty()) {
        l.WordStart = ReadPos;
        l.WordScript = l.Script;
    }
    auto full = [&] { return f.PenY + kPageBottomMargin > bottom; };
    auto drawWord = [&] {
        for (const CourseWordChar& wc : l.Word) {
            state.CurrentScript = wc.Script;
            AppendChar(state, wc.Char, pic);
        }
        state.CurrentScript = l.Script;
        l.Word.clear();
        l.WordWidth = 0;
    };
    // Ends the waiting word; true when the page is full. A word that does not fit moves to a
    // new line, and when that line is below the page it waits for the next page.
    auto endWord = [&](bool lineBreak) {
        // The test on PenX guarantees progress: at the start of a line a word is drawn even if it
        // is too wide, so an overlong word cannot move from page to page for ever. At 15 twips a
        // pixel, a word of 30 pixels at PenX 8000 would end at 8450, beyond 8400, and moves down.
        if (!l.Word.empty() && f.PenX > 0 && f.PenX + static_cast<double>(l.WordWidth) * ps > rightLimit) {
            AppendChar(state, kCharLineBreak, pic);
            if (full()) return true;
        }
        drawWord();
        l.WordStart = ReadPos;
        l.WordScript = l.Script;
        return lineBreak && full();
    };
    auto pageEnd = [&](std::int64_t next) {
        DrawCaret(state, kErase, pic, CaretSideOf(state.CurrentScript));
        Focus = "NPage";
        f.TextColour = 0;
        return next;
    };

    while (ReadPos <= size) {
        const char c = text_[static_cast<std::size_t>(ReadPos - 1)];
        ++ReadPos;
        // The byte after a backslash names a script and is not text, so it is taken before the
        // tests for markup characters.
        if (l.Escape) {
            l.Escape = false;
            l.Script = ScriptOfEscape(c, l.Script);
            state.CurrentScript = l.Script;
            if (l.Heading && building) l.HeadingRaw += c;
            continue;
        }
        if (c == '/' && !l.Literal) {
            // A slash opens or closes a heading. The waiting word is drawn first, while the colour
            // is still that of plain text; if it does not fit, the next page starts at that word
            // and reads the slash again.
            if (!l.Heading) {
                if (endWord(false)) return pageEnd(l.WordStart);
                l.Heading = true;
                l.HeadingRaw.clear();
                f.TextColour = kHeadingColour;
            } else {
                l.Heading = false;
                f.TextColour = 0;
                if (building) {
                    headings_.push_back(l.HeadingRaw);
                    PageHeads.push_back(PageNo);
                }
                // Heading characters are drawn directly and bypass the word buffer, so the next
                // word has to be marked as beginning after the slash.
                l.WordStart = ReadPos;
                l.WordScript = l.Script;
            }
            continue;
        }
        if (l.Heading && building) l.HeadingRaw += c;
        if (c == '\\' && !l.Literal) {
            l.Escape = true;
            continue;
        }
        // A bar takes the markup meaning from the next byte: a slash, a backslash, an accent
        // prefix or a second bar after it is passed on as a character.
        if (c == '|' && !l.Literal) {
            l.Literal = true;
            continue;
        }
        if (!l.Literal && TakesAccents(l.Script) && AccentKindOfPrefix(c) != 0) {
            l.Accent = AccentKindOfPrefix(c);
            continue;
        }
        l.Literal = false;
        CharNum ch = kCharNotFound;
        if (c == '#') {
            int number = 0;
            // Takes five bytes after the number sign, fewer at the end of the text, and ignores
            // those that are not digits: #00123 gives 123. A result of 0 or above 32767, such as
            // #40000, gives kCharNotFound.
            for (int i = 0; i < 5 && ReadPos <= size; ++i, ++ReadPos) {
                const char d = text_[static_cast<std::size_t>(ReadPos - 1)];
                if (l.Heading && building) l.HeadingRaw += d;
                if (d >= '0' && d <= '9') number = number * 10 + (d - '0');
            }
            ch = number > 0 && number <= 32767 ? static_cast<CharNum>(number) : kCharNotFound;
        } else {
            ch = MarkupToNumber(static_cast<unsigned char>(c), l.Script, l.Accent, l.Quote);
        }
        if (ch <= 0) continue;
        state.CurrentScript = l.Script;
        if (l.Heading) {
            AppendChar(state, ch, pic);
            if (ch == kCharLineBreak && full()) return pageEnd(ReadPos);
            continue;
        }
        l.Word.push_back({ch, l.Script});
        // Three glyphs of 7 pixels and a blank make 3 * 9 + 6 = 33 pixels, or 495 twips at 15 a
        // pixel. The blank that ends a word counts towards its width, and a glyph that cannot be
        // loaded adds nothing.
        if (ch == kCharBlank)
            l.WordWidth += kBlankWidth;
        else if (LoadGlyph(state, ch))
            l.WordWidth += f.GlyphWidth + 2;
        if (ch == kCharBlank || ch == kCharLineBreak) {
            const bool lineBreak = ch == kCharLineBreak;
            if (endWord(lineBreak)) return pageEnd(lineBreak ? ReadPos : l.WordStart);
        }
    }
    // The end of the text: the last word too.
    if (endWord(false)) return pageEnd(l.WordStart);
    DrawCaret(state, kErase, pic, CaretSideOf(state.CurrentScript));
    Focus = building ? "FPage" : "PPage";
    f.TextColour = 0;
    return 0;
}

void CourseForm::ShowHeadings() {
    Contents.Clear();
    for (const std::string& h : headings_) Contents.AddItem(Utf8Of(data_.Script, MarkupToNumbers(h, kScriptLatin)));
}

// PageNo must be right during the loop, as DrawPage files headings under it; afterwards it goes
// back to the bookmark. One Layout runs through the pages, and its script at the top of each round
// is what ShowPage later starts from.
void CourseForm::BuildIndex() {
    BuildingIndex = true;
    PageStarts.clear();
    PageScripts.clear();
    PageHeads.clear();
    headings_.clear();
    Layout layout;
    std::int64_t start = TextStart;
    PageNo = 0;
    while (PageNo < kMaxPages) {
        ++PageNo;
        PageStarts.push_back(start);
        PageScripts.push_back(layout.Script);
        const std::int64_t next = DrawPage(start, layout, true);
        if (next == 0) break;
        // A word that did not fit is read again from its first byte on the next page, in the
        // script in force there, as a reader who turns to that page reads it.
        if (!layout.Word.empty()) layout.Script = layout.WordScript;
        layout.Word.clear();
        layout.WordWidth = 0;
        start = next;
    }
    PageCount = static_cast<int>(PageStarts.size());
    ShowHeadings();
    BuildingIndex = false;
    PageNo = std::min(bookmark_, PageCount);
    WriteIndex();
    SetButtons();
}

// The size is checked against the page count before the loop, since ReadInt32 would quietly give 0
// for a record that is not there. On nullopt ReadIndex returns false and the pages are laid out
// anew.
std::optional<CourseIndex> ParseCourseIndex(std::string_view bytes, std::string_view contents, std::int64_t textStart,
                                            std::int64_t textSize, const std::string& contentsName) {
    const std::string ind(bytes);
    if (ind.size() % 4 != 0 || ind.size() < 4 * 2) return std::nullopt;
    const std::int64_t pages = static_cast<std::int64_t>(ReadInt32(ind, 2)) - 1;
    // For 3 pages the fixed part is 2 * 3 + 4 = 10 records or 40 bytes: starts in records 3 to 5,
    // width and height in 6 and 7, scripts in 8 to 10. A bookmark would follow at offset 40.
    if (pages < 1 || pages > kMaxPages || ind.size() < static_cast<std::size_t>(2 * pages + 4) * 4) return std::nullopt;
    CourseIndex index;
    for (std::int64_t k = 1; k <= pages; ++k) {
        const std::int64_t s = ReadInt32(ind, static_cast<std::size_t>(k + 2));
        const int script = ReadInt32(ind, static_cast<std::size_t>(pages + 4 + k));
        // Starts must rise strictly, which PageAt depends on. One past the last byte is allowed,
        // as the single page of an empty course starts there.
        if (s < textStart || s > textSize + 1 || (!index.Starts.empty() && s <= index.Starts.back()))
            return std::nullopt;
        if (script < kScriptCyrillic || script > kScriptDevanagari) return std::nullopt;
        index.Starts.push_back(s);
        index.Scripts.push_back(script);
    }
    // The first page has to begin where the course text begins now; if the notes in front of it
    // have grown or shrunk, the index is rejected.
    if (index.Starts.front() != textStart || ReadInt32(ind, 1) != index.Starts.back()) return std::nullopt;
    index.Width = ReadInt32(ind, static_cast<std::size_t>(pages + 3));
    index.Height = ReadInt32(ind, static_cast<std::size_t>(pages + 4));
    if (index.Width <= 0 || index.Height <= 0) return std::nullopt;
    const std::size_t markAt = static_cast<std::size_t>(2 * pages + 4) * 4;
    if (ind.size() >= markAt + 2) {
        const int mark = static_cast<std::int16_t>(static_cast<unsigned char>(ind[markAt]) |
                                                   (static_cast<unsigned char>(ind[markAt + 1]) << 8));
        index.Bookmark = mark >= 1 && mark <= pages ? mark : 0;
    }
    try {
        ItemReader reader(std::string(contents), contentsName);
        while (!reader.AtEnd()) {
            std::string heading = reader.ReadString();
            const std::int64_t page = reader.ReadInt();
            if (page < 1 || page > pages) return std::nullopt;
            index.Headings.push_back(std::move(heading));
            index.HeadingPages.push_back(static_cast<int>(page));
        }
    } catch (const WendraError&) {
        return std::nullopt;
    }
    return index;
}

std::string CourseIndexBytes(const CourseIndex& index) {
    const std::size_t pages = index.Starts.size();
    std::string bytes;
    if (pages == 0) return bytes;
    PutInt32(bytes, 1, index.Starts.back());
    PutInt32(bytes, 2, static_cast<std::int64_t>(pages) + 1);
    for (std::size_t k = 1; k <= pages; ++k) {
        PutInt32(bytes, k + 2, index.Starts[k - 1]);
        PutInt32(bytes, pages + 4 + k, k - 1 < index.Scripts.size() ? index.Scripts[k - 1] : kScriptLatin);
    }
    PutInt32(bytes, pages + 3, index.Width);
    PutInt32(bytes, pages + 4, index.Height);
    // Written as a whole record although two bytes would hold it: the file size stays a multiple
    // of 4, as ParseCourseIndex demands, and the clamped value leaves the upper bytes zero.
    PutInt32(bytes, 2 * pages + 5, static_cast<std::int16_t>(std::clamp(index.Bookmark, 0, static_cast<int>(pages))));
    return bytes;
}

std::string CourseContentsText(const CourseIndex& index) {
    ItemWriter contents;
    for (std::size_t i = 0; i < index.Headings.size() && i < index.HeadingPages.size(); ++i) {
        // A quoted text cannot hold a double quote or a line end: they become ' and a blank.
        std::string heading = index.Headings[i];
        for (char& c : heading) c = c == '"' ? '\'' : c == '\r' || c == '\n' ? ' ' : c;
        contents.String(heading).Number(index.HeadingPages[i]).EndLine();
    }
    return contents.Text();
}

// The page members change only after both files have been parsed, so a false return leaves them as
// they were.
bool CourseForm::ReadIndex() {
    std::string bytes, contents;
    try {
        auto index = FindCaseInsensitive(IndexPath());
        auto par = FindCaseInsensitive(ContentsPath());
        // An installation may come with the index made: it serves until the cache has one.
        if ((!index || !par) && indexBase_ != base_) {
            // Both files are looked up here even if one of them was in the cache, so an index is
            // not paired with contents from another place.
            index = FindCaseInsensitive(base_ + kCourseIndexExt);
            par = FindCaseInsensitive(base_ + kCourseContentsExt);
        }
        if (!index || !par) return false;
        bytes = ReadTextFile(*index);
        contents = ReadTextFile(*par);
    } catch (const WendraError&) {
        return false;
    }
    std::optional<CourseIndex> index =
        ParseCourseIndex(bytes, contents, TextStart, static_cast<std::int64_t>(text_.size()), ContentsPath());
    if (!index) return false;
    PageStarts = std::move(index->Starts);
    PageScripts = std::move(index->Scripts);
    PageCount = static_cast<int>(PageStarts.size());
    headings_ = std::move(index->Headings);
    PageHeads = std::move(index->HeadingPages);
    ShowHeadings();
    bookmark_ = index->Bookmark;
    PageNo = bookmark_;
    ReadPos = PageNo > 0 ? PageStarts[static_cast<std::size_t>(PageNo - 1)] : TextStart;
    anchor_ = ReadPos;
    width_ = index->Width;
    height_ = index->Height;
    return true;
}

void CourseForm::WriteIndex() {
    if (PageCount == 0) return;
    CourseIndex index{PageStarts, PageScripts, width_, height_, bookmark_, headings_, PageHeads};
    try {
        // The contents first: an index on disk always has its contents.
        WriteOutputFile(ContentsPath(), CourseContentsText(index));
        WriteOutputFile(IndexPath(), CourseIndexBytes(index));
    } catch (const WendraError&) {
        // A data directory that cannot be written: the pages are laid out again next time.
    }
}

// The factory captures both arguments by reference, so they must outlive the registration; Load
// reads infoLanguage when the window opens, not when it is registered.
void RegisterCourseForm(DataState& data, int& infoLanguage) {
    data.S.Windows.Register(WindowKind::CourseForm,
                            [&data, &infoLanguage] { return std::make_unique<CourseForm>(data, infoLanguage); });
}

} // namespace wendra
