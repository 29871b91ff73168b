#pragma once
// The course reader: a language's course text (the part of its notes file after the first
// "#") shown page by page in the program's glyphs, with first, previous, next and last page
// buttons and a list of its headings.
//
// The pages depend on the size of the reading window, so they are laid out once for a size
// and kept in two files beside the notes file (file base + extension):
//
//   .IND  records of 4 bytes, little-endian signed integers; P = number of pages:
//           1            byte position (1-based) where the last page starts
//           2            P + 1
//           3 .. P+2     byte position where page k starts (record k + 2)
//           P+3, P+4     width and height (pixels) of the reading window the pages were laid
//                        out for
//           P+5 .. 2P+4  script in force where page k starts (record P + 4 + k)
//           2P+5         16-bit in its first two bytes: the page shown when the window was
//                        last closed (0 or absent: none)
//   .PAR  one line per heading: its raw markup as a quoted text, a comma, its page number.
//
// An index that does not fit the text or the window is laid out again; both files are
// written through a temporary file and renamed, the contents first, so that an index on disk
// is always a whole one.

#include "platform/controls.h"
#include "platform/window.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

struct DataState;

// What the two index files hold.
struct CourseIndex {
    std::vector<std::int64_t> Starts; // page k starts at Starts[k - 1]
    std::vector<int> Scripts;         // the script in force there
    int Width = 0, Height = 0;        // pixels
    int Bookmark = 0;
    std::vector<std::string> Headings; // raw markup
    std::vector<int> HeadingPages;
};

// Reads the index and contents files of a course text that starts at byte `textStart` of a
// notes file of `textSize` bytes. nullopt when they do not fit it: a size that is no whole
// number of records, a page count, start or script out of range, starts out of order, a
// contents line without its page.
std::optional<CourseIndex> ParseCourseIndex(std::string_view index, std::string_view contents, std::int64_t textStart,
                                            std::int64_t textSize, const std::string& contentsName = "");
std::string CourseIndexBytes(const CourseIndex& index);
std::string CourseContentsText(const CourseIndex& index);

class CourseForm : public Window {
public:
    // `infoLanguage`: the row (from 1) of the language table whose information window opened
    // the reader; 0 reads the source language's text.
    CourseForm(DataState& data, int& infoLanguage);

    ListBox Contents;
    Button CloseDoc, LPage, PPage, NPage, FPage;
    PictureBox LeesVenster;
    Label PageNum, Label2, CLabel;
    // The control that has the focus after a drawing ("NPage", "PPage", "FPage").
    std::string Focus;

    bool BuildingIndex = false;
    int PageNo = 0;
    int PageCount = 0;
    std::int64_t TextStart = 0;
    std::int64_t ReadPos = 0;
    std::int64_t PageStart = 0;
    std::vector<int> PageHeads;
    bool Shown = false;
    // Where each page starts and the script in force there (index 0 = page 1).
    std::vector<std::int64_t> PageStarts;
    std::vector<int> PageScripts;

    void Load() override;
    void Unload() override;
    void Activate() override { FirstDrawing(); }
    // The reading window has a new inner size (pixels): the first drawing, or a new layout.
    void Resize(int widthPixels, int heightPixels);
    // Shows the bookmarked page (or page 1) once the window is on the screen.
    void FirstDrawing();

    void FPageClick();
    void NPageClick();
    void PPageClick();
    void LPageClick();
    // A double click on line `index` (from 0) of the contents.
    void ContentsDblClick(int index);
    void CloseDocClick();

    const std::string& NotesPath() const { return notesPath_; }
    // The page index and contents this window writes: beside the notes in a data directory that
    // may be written, else in the cache folder.
    std::string IndexPath() const;
    std::string ContentsPath() const;

    struct Layout; // the reading state that carries from page to page

private:
    // Draws the page that starts at `start`; returns where the next one starts, or 0 at the
    // end of the text. While laying out, `layout` carries over and the headings are collected.
    std::int64_t DrawPage(std::int64_t start, Layout& layout, bool building);
    // Shows a page; `move` makes it the place the reader keeps through a new layout.
    void ShowPage(int page, bool move = true);
    // The page on which byte position `pos` lies.
    int PageAt(std::int64_t pos) const;
    void BuildIndex();
    // Lays the pages out for the reading window's present size.
    void LayOut();
    bool ReadIndex();
    void WriteIndex();
    void SetButtons();
    // The headings in the contents list, in Unicode.
    void ShowHeadings();

    DataState& data_;
    int& infoLanguage_;
    std::string notesPath_;
    std::string base_;           // the language directory and file base
    std::string indexBase_;      // where the page index is written, with the file base
    std::string text_;           // the whole notes file
    int width_ = 0, height_ = 0; // the reading window's size the pages are laid out for (pixels)
    int bookmark_ = 0;
    std::int64_t anchor_ = 0; // where the reader is in the text, kept through new layouts
    bool open_ = false;
    std::vector<std::string> headings_; // raw markup of each contents line
};

void RegisterCourseForm(DataState& data, int& infoLanguage);

} // namespace wendra
