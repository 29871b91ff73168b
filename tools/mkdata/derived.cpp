/*
 * Reads bilingual dictionaries in the dictd format and derives Esperanto-X word pairs by joining
 * an Esperanto-pivot lexicon with pivot-X and X-pivot dictionaries on the pivot word.
 * ReadBilingualDict loads an index and its text, ParseBilingualDict cuts the text into articles,
 * and the result is a BilingualDict of headwords with their words. DerivePairs turns two such
 * tables into links, filters the candidates one by one and then ranks them against each other.
 * AddDerivedPairs stores the survivors with a "via ..." remark, and that remark is how IsDerived
 * later tells them from curated translations. AddDerivedPlaceNames looks for the stored pairs, so
 * it has to run after AddDerivedPairs.
 */
#include "mkdata/derived.h"

#include "mkdata/dutch_spelling.h"
#include "mkdata/freedict.h"
#include "mkdata/steps.h"
#include "mkdata/text_trim.h"
#include "mkdata/usage_marks.h"

#include "platform/files.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace mkdata {

namespace {

// Changes A to Z alone. The bytes of a multi-byte UTF-8 letter pass through as they are, so "É"
// and "é" stay different in the keys built from this.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The tags of a text ("Aalen <neut>"): the text without them, and their class and gender.
DictWord TakeTags(std::string_view text) {
    DictWord w;
    std::string plain;
    while (!text.empty()) {
        std::size_t lt = text.find('<');
        // A '<' that is never closed is no tag: gt becomes npos and the rest of the text is kept
        // as written.
        std::size_t gt = lt == std::string_view::npos ? lt : text.find('>', lt);
        if (gt == std::string_view::npos) {
            plain += text;
            break;
        }
        plain += text.substr(0, lt);
        std::string_view tag = text.substr(lt + 1, gt - lt - 1);
        // The first tag that names a class decides it, and likewise for the gender below. Later
        // tags only fill what is still missing, so "<neut> <n, pl>" takes its gender from the
        // first tag.
        if (w.Class == PartOfSpeech::Unknown) w.Class = PartOfSpeechOfTag(tag);
        if (w.Gender.empty()) {
            if (tag.find("masc") != std::string_view::npos)
                w.Gender = "M";
            else if (tag.find("fem") != std::string_view::npos)
                w.Gender = "F";
            else if (tag.find("neut") != std::string_view::npos)
                w.Gender = "N";
        }
        // What follows a tag without a blank is an abbreviation of the word ("<fem>Antw.").
        std::size_t after = gt + 1;
        while (after < text.size() && text[after] != ' ' && text[after] != '<') ++after;
        text.remove_prefix(after);
    }
    // Cutting out "<neut>" leaves "Aalen " with its blank, so the trimming has to wait until the
    // pieces are joined.
    w.Word = std::string(TrimBlanks(plain));
    return w;
}

// Lines of an article that are not translations.
bool IsAnnotation(std::string_view line) {
    // Matched at the start of the line and by case. ParseArticle reads the label of "Note:" and
    // "Usage:" lines before it lets this test skip them.
    static constexpr std::string_view kStarts[] = {"Note:",   "see:",    "See:",   "Synonym",
                                                   "Antonym", "Example", "Usage:", "Plural"};
    for (std::string_view s : kStarts)
        if (line.starts_with(s)) return true;
    return false;
}

// Takes the sense number off a line: "2. wolf" gives "wolf" and "3." gives an empty view. Digits
// without a point after them belong to the word, so "1984" stays.
std::string_view StripNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i > 0 && i < s.size() && s[i] == '.') return TrimBlanks(s.substr(i + 1));
    return s;
}

// The first form of a Japanese headword line that is all kana ("溢れる /../, あぶれる /../"),
// romanised; empty when there is none.
std::string KanaHeadword(std::string_view line, BilingualDict& into) {
    // All forms of the line are collected, not just the kana one, because the reading found in one
    // form is then recorded for the others too.
    std::vector<std::string_view> forms;
    std::string reading;
    while (!line.empty()) {
        std::size_t comma = line.find(", ");
        std::string_view form = TrimBlanks(line.substr(0, comma));
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 2);
        // Several marks may stand in a row, so they are peeled off one at a time. A bracket that
        // is never closed leaves an empty form, which gives no reading.
        while (form.starts_with("[")) { // " [spec1] " priority marks
            std::size_t close = form.find(']');
            form = close == std::string_view::npos ? std::string_view() : TrimBlanks(form.substr(close + 1));
        }
        std::size_t ipa = form.find(" /");
        if (ipa != std::string_view::npos) form = TrimBlanks(form.substr(0, ipa));
        forms.push_back(form);
        // RomaniseKana returns an empty string for a form with a character that is not kana, so
        // "溢れる" is passed over and "あぶれる" supplies "abureru".
        if (reading.empty()) reading = RomaniseKana(form);
    }
    // Records every spelling under the one reading, which WithJapaneseReadings looks up for words
    // written in kanji. try_emplace keeps the reading of the earlier article when a spelling comes
    // back.
    if (!reading.empty())
        for (std::string_view f : forms) into.Readings.try_emplace(std::string(f), reading);
    return reading;
}

// The part of speech a bracketed label line names ("(Ichidan verb)", "(adverb (fukushi))").
PartOfSpeech LabelPartOfSpeech(std::string_view label) {
    // "adverb" contains "verb", so the label must be free of "adverb" to count as a verb. "(adverb
    // (fukushi))" fails here and is caught by the next test.
    if (label.find("verb") != std::string_view::npos && label.find("adverb") == std::string_view::npos)
        return PartOfSpeech::Verb;
    if (label.starts_with("(adverb")) return PartOfSpeech::Adverb;
    if (label.starts_with("(adjective")) return PartOfSpeech::Adjective;
    if (label.starts_with("(noun")) return PartOfSpeech::Noun;
    return PartOfSpeech::Unknown;
}

// Turns one article into entries of `into`. The first line that is not blank is the headword, and
// the lines after it are translations, labels or notes. The words are gathered in a local list
// first, because a label found late in the article still applies to the earlier ones, and an
// article without a usable word must not leave an entry.
void ParseArticle(std::string_view whole, BilingualDict& into, HeadwordForm form) {
    bool ligature = false;
    // The views `text`, `head` and `line` point into this string, so it has to live until the end
    // of the function.
    const std::string letters = WithIjLetters(whole, &ligature);
    if (ligature) ++into.Ligatures;
    std::string_view text = letters;
    std::string_view head;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        head = TrimBlanks(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (!head.empty()) break;
    }
    DictWord headword = TakeTags(head);
    // For Japanese the headword becomes its romanised reading, and a line without a kana form
    // leaves it empty, which ends the article below. Otherwise the pronunciation is cut off: "wolf
    // /wʊlf/" becomes "wolf".
    if (form == HeadwordForm::JapaneseKana) {
        headword.Word = KanaHeadword(headword.Word, into);
    } else {
        std::size_t ipa = headword.Word.find(" /");
        if (ipa != std::string::npos) headword.Word.erase(ipa);
        headword.Word = std::string(TrimBlanks(headword.Word));
    }
    if (headword.Word.empty()) return;
    // A headword that is debris is counted under its kind and takes the whole article with it,
    // translations included.
    if (DebrisKind debris = ClassifyDebris(headword.Word); debris != DebrisKind::None) {
        into.Debris.Count(debris); // an example sentence as a headword
        return;
    }

    std::vector<DictWord> words;
    std::string articleMark; // a note or a gloss that labels the whole article
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = StripNumber(TrimBlanks(text.substr(0, nl)));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        // A note that UsageLabel makes nothing of leaves the mark empty, so a later note can still
        // set it. This must come before the annotation test, which skips the same lines.
        if ((line.starts_with("Note:") || line.starts_with("Usage:")) && articleMark.empty())
            articleMark = UsageLabel(line.substr(line.find(':') + 1));
        if (line.empty() || IsAnnotation(line)) continue;
        if (IsExampleLine(line)) {
            into.Debris.Count(DebrisKind::Sentence);
            continue;
        }
        // Empty lines were skipped above, so front() and back() have a character to read.
        if (line.front() == '{') continue;               // cross-references
        if (line.front() == '(' && line.back() == ')') { // a label, not a translation
            // A class from a tag on the headword line has priority, and after that the first label
            // that names one. It reaches the words read after this line through the inheritance
            // below.
            if (headword.Class == PartOfSpeech::Unknown) headword.Class = LabelPartOfSpeech(line);
            continue;
        }
        // Labels before the first word are the line's ("[ugs.] [pej.] crazy business, charade").
        std::string lineMark;
        // Walks over the leading brackets in `rest` only; `line` itself is split whole further
        // down. For "[ugs.] [pej.] crazy business" both brackets are passed and the first one that
        // UsageLabel knows gives the mark. An unclosed bracket ends the walk.
        for (std::string_view rest = line; !rest.empty() && (rest.front() == '[' || rest.front() == '(');) {
            std::size_t close = rest.find(rest.front() == '[' ? ']' : ')');
            if (close == std::string_view::npos) break;
            if (lineMark.empty()) lineMark = UsageLabel(rest.substr(1, close - 1));
            rest = TrimBlanks(rest.substr(close + 1));
        }
        for (const std::string& piece : SplitFreeDictTranslations(line, true)) {
            DictWord w = TakeTags(piece);
            std::string word, remark;
            SplitRemark(w.Word, word, remark);
            if (word.empty() || word.find(':') != std::string::npos) continue;
            // The remark of the word itself goes before the label of its line. When UsageLabel
            // does not recognise the remark, the line's label is used after all.
            w.Mark = remark.empty() ? lineMark : UsageLabel(remark);
            if (w.Mark.empty()) w.Mark = lineMark;
            // A labelled gloss ("alternative term for Russian (derogatory)") labels the article.
            if (!w.Mark.empty() && std::count(word.begin(), word.end(), ' ') >= 2 && articleMark.empty())
                articleMark = w.Mark;
            if (DebrisKind debris = ClassifyDebris(word); debris != DebrisKind::None) {
                into.Debris.Count(debris);
                continue;
            }
            // A translation without a class of its own inherits the headword's, as far as it is
            // known by now.
            if (w.Class == PartOfSpeech::Unknown) w.Class = headword.Class;
            w.Word = std::move(word);
            // Within an article the first occurrence of a word stays, with its class, gender and
            // mark.
            bool repeated =
                std::any_of(words.begin(), words.end(), [&](const DictWord& o) { return o.Word == w.Word; });
            if (!repeated) words.push_back(std::move(w));
        }
    }
    if (words.empty()) return;
    // Counts articles that gave at least one word. ReadBilingualDict weighs this number against
    // the bad index lines.
    ++into.Articles;
    // Fills in only words that have no mark yet. Marked is counted afterwards, so it includes the
    // words labelled here.
    if (!articleMark.empty())
        for (DictWord& w : words)
            if (w.Mark.empty()) w.Mark = articleMark;
    into.Marked += static_cast<std::size_t>(
        std::count_if(words.begin(), words.end(), [](const DictWord& w) { return !w.Mark.empty(); }));
    // A headword with neither class nor gender is left out, so that a later article of the same
    // headword can still supply them. Once recorded, the first article's data stay.
    if (headword.Class != PartOfSpeech::Unknown || !headword.Gender.empty())
        into.Heads.try_emplace(headword.Word, headword);
    // Articles with the same headword share one list. Words of a later article are appended behind
    // those of the earlier one, without repeats.
    auto& list = into.Entries[headword.Word];
    for (DictWord& w : words) {
        bool repeated = std::any_of(list.begin(), list.end(), [&](const DictWord& o) { return o.Word == w.Word; });
        if (!repeated) list.push_back(std::move(w));
    }
}

} // namespace

// A noun token does not end the search, while a verb, adjective or adverb token does. So "masc, n,
// sg" gives Noun after the whole tag is read, and "masc, adj" gives Adjective, because a gender
// may belong to an adjective as well.
PartOfSpeech PartOfSpeechOfTag(std::string_view tag) {
    // The tokens of a tag: "masc, n, sg" -> masc n sg.
    std::size_t i = 0;
    PartOfSpeech found = PartOfSpeech::Unknown;
    while (i < tag.size()) {
        while (i < tag.size() && (tag[i] == ',' || tag[i] == ' ' || tag[i] == '.')) ++i;
        std::size_t j = i;
        while (j < tag.size() && tag[j] != ',' && tag[j] != ' ' && tag[j] != '.') ++j;
        std::string_view t = tag.substr(i, j - i);
        i = j;
        if (t == "n" || t == "noun" || t == "masc" || t == "fem" || t == "neut" || t == "nm" || t == "nf")
            found = PartOfSpeech::Noun;
        else if (t == "v" || t == "vt" || t == "vi" || t == "verb" || t == "vr")
            return PartOfSpeech::Verb;
        else if (t == "adj" || t == "a")
            return PartOfSpeech::Adjective;
        else if (t == "adv")
            return PartOfSpeech::Adverb;
    }
    return found;
}

// Judges by the ending alone, after taking off a homonym digit: "hundoj2" becomes "hundoj", a
// noun. Phrases, words under three bytes and other endings, such as an accusative -n, give
// Unknown, which DerivePairs reads as "no objection".
PartOfSpeech EsperantoPartOfSpeech(const std::string& headword) {
    std::string w = headword;
    if (!w.empty() && w.back() >= '1' && w.back() <= '9') w.pop_back();
    if (w.size() < 3 || w.find(' ') != std::string::npos) return PartOfSpeech::Unknown;
    auto ends = [&](std::string_view e) { return w.ends_with(e); };
    if (ends("oj") || ends("o")) return PartOfSpeech::Noun;
    if (ends("aj") || ends("a")) return PartOfSpeech::Adjective;
    if (ends("i")) return PartOfSpeech::Verb;
    if (ends("e")) return PartOfSpeech::Adverb;
    return PartOfSpeech::Unknown;
}

// Sizes are in bytes, and a Cyrillic letter takes two. The bound e.size() + 2 therefore asks for
// at least two letters before the ending: "пить" has 8 bytes against 4 + 2 and passes. A word in
// -ость gives Unknown rather than Noun, so the class check of DerivePairs does not act on it.
PartOfSpeech RussianPartOfSpeech(std::string_view word) {
    for (std::string_view e : {"ть", "ться", "чь", "чься"})
        if (word.ends_with(e) && word.size() > e.size() + 2 && word.find(' ') == std::string_view::npos)
            return word.ends_with("ость") ? PartOfSpeech::Unknown : PartOfSpeech::Verb; // радость is a noun
    if (word.ends_with("ый") && word.find(' ') == std::string_view::npos) return PartOfSpeech::Adjective;
    return PartOfSpeech::Unknown;
}

// classOf is asked about the translations, not the headwords, so the dictionary must be one that
// translates into the language classOf knows. Classes that the dictionary gave are left alone.
void AddClassesFromForm(BilingualDict& dict, PartOfSpeech (*classOf)(std::string_view)) {
    for (auto& [head, words] : dict.Entries)
        for (DictWord& w : words)
            if (w.Class == PartOfSpeech::Unknown) w.Class = classOf(w.Word);
}

namespace {

// The code point of the first letter when it is a two-byte one (Latin, Greek, Cyrillic); 0 else.
char32_t FirstTwoByteLetter(std::string_view w) {
    if (w.size() < 2) return 0;
    unsigned char c = static_cast<unsigned char>(w[0]);
    // Lead bytes 0xC3 to 0xD3 cover U+00C0 to U+04FF. "É" is C3 89, which gives 0xC0 | 0x09 =
    // 0xC9. The second byte is taken as it comes, so the text has to be valid UTF-8.
    if (c < 0xC3 || c > 0xD3) return 0;
    return ((c & 0x1F) << 6) | (static_cast<unsigned char>(w[1]) & 0x3F);
}

} // namespace

// Looks at the first letter only. This is not the opposite of IsSmall: digits, kana and other
// signs without case are neither, and callers choose between the two tests with that in mind.
bool IsCapitalised(std::string_view w) {
    w = TrimBlanks(w);
    if (w.empty()) return false;
    unsigned char c = static_cast<unsigned char>(w[0]);
    if (c >= 'A' && c <= 'Z') return true;
    char32_t cp = FirstTwoByteLetter(w);
    // U+00D7 is the multiplication sign, which sits among the capital letters of this block.
    if (cp >= 0xC0 && cp <= 0xDE) return cp != 0xD7;    // À to Þ
    // In this range capitals and small letters mostly alternate: Ĉ is U+0108 and ĉ is U+0109.
    if (cp >= 0x100 && cp <= 0x17F) return cp % 2 == 0; // Ā, Ĉ, Ŝ ... (even)
    if (cp == 0x386 || (cp >= 0x388 && cp <= 0x38F) || (cp >= 0x391 && cp <= 0x3A9)) return true; // Greek
    if (cp >= 0x400 && cp <= 0x42F) return true;                                                  // Cyrillic
    return false;
}

bool IsSmall(std::string_view w) {
    w = TrimBlanks(w);
    if (w.empty()) return false;
    unsigned char c = static_cast<unsigned char>(w[0]);
    if (c >= 'a' && c <= 'z') return true;
    char32_t cp = FirstTwoByteLetter(w);
    // U+00F7 is the division sign, the counterpart of U+00D7 among the capitals.
    if (cp >= 0xDF && cp <= 0xFF) return cp != 0xF7;
    if (cp >= 0x100 && cp <= 0x17F) return cp % 2 == 1;
    if (cp >= 0x3AC && cp <= 0x3CE) return true; // Greek
    if (cp >= 0x430 && cp <= 0x45F) return true; // Cyrillic
    return false;
}

// The lexicon's translations and the words of both dictionaries must go through the same key
// function, or the join in DerivePairs finds no match.
std::string PivotKey(std::string_view word) { return Lower(TrimBlanks(word)); }

std::string EnglishKey(std::string_view word) {
    std::string key = Lower(TrimBlanks(word));
    // Makes "to run" and "run" the same key, so a source that writes verbs with "to" still meets
    // one that does not.
    if (key.starts_with("to ")) key.erase(0, 3);
    return key;
}

// Each index line is headword, offset and length, separated by tabs. The headword column serves
// only to recognise the "00" header entries; the real headword is read from the article. A line
// that cannot be used counts in BadLines, while a repeated offset is skipped without being
// counted.
BilingualDict ParseBilingualDict(std::string_view index, std::string_view dict, const std::string& name,
                                 HeadwordForm form) {
    BilingualDict out;
    out.Name = name;
    std::unordered_set<std::uint64_t> seen; // offsets: an article listed under several headwords
    while (!index.empty()) {
        std::size_t nl = index.find('\n');
        std::string_view line = index.substr(0, nl);
        index = nl == std::string_view::npos ? std::string_view() : index.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::size_t t1 = line.find('\t');
        // Passing npos along when the first tab is missing keeps the one test below enough for
        // both tabs.
        std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string_view::npos) {
            ++out.BadLines;
            continue;
        }
        // These entries describe the dictionary itself and hold no words.
        if (line.starts_with("00database") || line.starts_with("00-database")) continue;
        auto offset = DecodeDictNumber(line.substr(t1 + 1, t2 - t1 - 1));
        auto length = DecodeDictNumber(line.substr(t2 + 1));
        // The offset is compared first, because the sizes are unsigned: with 100 bytes of text and
        // an offset of 120, the subtraction would wrap to a huge number and let the length
        // through.
        if (!offset || !length || *offset > dict.size() || *length > dict.size() - *offset) {
            ++out.BadLines;
            continue;
        }
        if (!seen.insert(*offset).second) continue;
        ParseArticle(dict.substr(*offset, *length), out, form);
    }
    return out;
}

namespace {

bool IsSenseNumber(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    return i > 0 && i < line.size() && line[i] == '.';
}

// A FreeDict dictionary made from Wiktionary (WikDict) has under the headword a line of
// translations, or numbered lines of them, each sense followed by a gloss in the headword's
// language ("loup" / "волк" / "Mammifère canidé"). The glosses are blanked where they stand,
// so that the index still points at the articles.
void BlankWikDictGlosses(std::string_view index, std::string& dict) {
    while (!index.empty()) {
        std::size_t nl = index.find('\n');
        std::string_view line = index.substr(0, nl);
        index = nl == std::string_view::npos ? std::string_view() : index.substr(nl + 1);
        // The header entries are left as they are; they are no articles, and their later lines
        // would be taken for glosses.
        if (line.starts_with("00")) continue;
        std::size_t t1 = line.find('\t');
        std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string_view::npos) continue;
        auto offset = DecodeDictNumber(line.substr(t1 + 1, t2 - t1 - 1));
        auto length = DecodeDictNumber(TrimBlanks(line.substr(t2 + 1)));
        // The same bounds as in ParseBilingualDict. They matter more here, since the text between
        // pos and end is written to.
        if (!offset || !length || *offset > dict.size() || *length > dict.size() - *offset) continue;
        std::size_t pos = *offset, end = *offset + *length;
        int lineNo = 0;
        while (pos < end) {
            // For the last line of an article, find gives a newline beyond the article or npos,
            // and min brings it back to the article's end.
            std::size_t eol = std::min(dict.find('\n', pos), end);
            std::string_view text = TrimBlanks(std::string_view(dict).substr(pos, eol - pos));
            // Overwrites with as many blanks as there were bytes and leaves the newlines, so no
            // offset or length in the index changes.
            auto blank = [&](std::size_t from, std::size_t to) {
                std::fill(dict.begin() + static_cast<std::ptrdiff_t>(from),
                          dict.begin() + static_cast<std::ptrdiff_t>(to), ' ');
            };
            // The counter rises only on lines that are not blank. In "loup" / "волк" / "Mammifère
            // canidé" the lines are 1, 2 and 3: the headword and the first translations stay, the
            // third is blanked. A line that starts with a sense number is kept wherever it stands.
            if (!text.empty() && ++lineNo > 2 && !IsSenseNumber(text)) {
                blank(pos, eol);
            } else if (lineNo > 1) { // "жить 2.": the number of the next gloss
                // `text` is a view into `dict`, so the difference of the pointers is its place
                // there, and `stop` falls right behind the last character that is not blank.
                std::size_t stop = static_cast<std::size_t>(text.data() - dict.data()) + text.size();
                std::size_t i = stop;
                if (i > pos && dict[i - 1] == '.') {
                    --i;
                    while (i > pos && dict[i - 1] >= '0' && dict[i - 1] <= '9') --i;
                    // Needs at least one digit before the point and a blank before the digits.
                    // "жить 2." loses " 2.", while "etc." has no digit and stays.
                    if (i < stop - 1 && i > pos && dict[i - 1] == ' ') blank(i - 1, stop);
                }
            }
            pos = eol + 1;
        }
    }
}

} // namespace

// Prefers the compressed text and falls back to the plain one. Failure gives nullopt, with the
// reason in `warning` if the caller passed one, so a returned dictionary has at least one entry.
std::optional<BilingualDict> ReadBilingualDict(const std::string& base, std::string* warning, HeadwordForm form) {
    std::string indexPath = base + ".index";
    std::string dictPath = base + ".dict.dz";
    bool compressed = true;
    if (!wendra::IsRegularFile(dictPath)) {
        dictPath = base + ".dict";
        compressed = false;
    }
    auto fail = [&](const std::string& why) -> std::optional<BilingualDict> {
        if (warning) *warning = why;
        return std::nullopt;
    };
    if (!wendra::IsRegularFile(indexPath)) return fail(indexPath + " not found");
    if (!wendra::IsRegularFile(dictPath)) return fail(base + ".dict.dz not found");
    std::string index, dict;
    try {
        index = wendra::ReadTextFile(indexPath);
        dict = compressed ? ReadGzipFile(dictPath) : wendra::ReadTextFile(dictPath);
    } catch (const std::exception& e) {
        return fail(dictPath + ": " + e.what());
    }
    // The maker's name is looked for in the first 4000 bytes only. The glosses must be gone before
    // parsing, because ParseArticle would take them for translations.
    if (dict.substr(0, 4000).find("WikDict") != std::string::npos) BlankWikDictGlosses(index, dict);
    // Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole base becomes the
    // name.
    std::string name = base.substr(base.find_last_of('/') + 1);
    BilingualDict d = ParseBilingualDict(index, dict, name, form);
    if (d.Entries.empty()) return fail(indexPath + " holds no readable article");
    // An index whose lines mostly point outside the text belongs to another file.
    if (d.BadLines > d.Articles) return fail(indexPath + ": " + std::to_string(d.BadLines) + " unreadable lines");
    return d;
}

// Returns an empty string as soon as something is not readable kana, so callers also use it as the
// test for an all-kana word. "きょう" runs ki, then small yo turns it into "kyo", then u after o
// lengthens it to "kyō".
std::string RomaniseKana(std::string_view utf8) {
    // The syllables of the hiragana from U+3041; katakana are the same 0x60 higher. "" marks a
    // small vowel, "*" the small tsu, "y" + vowel the small ya, yu, yo.
    static constexpr const char* kSyllables[] = {
        "",    "a",  "",    "i",  "",   "u",  "",   "e",  "",   "o",  "ka", "ga", "ki", "gi", "ku", "gu",  "ke",
        "ge",  "ko", "go",  "sa", "za", "si", "zi", "su", "zu", "se", "ze", "so", "zo", "ta", "da", "ti",  "zi",
        "*",   "tu", "zu",  "te", "de", "to", "do", "na", "ni", "nu", "ne", "no", "ha", "ba", "pa", "hi",  "bi",
        "pi",  "hu", "bu",  "pu", "he", "be", "pe", "ho", "bo", "po", "ma", "mi", "mu", "me", "mo", "ya*", "ya",
        "yu*", "yu", "yo*", "yo", "ra", "ri", "ru", "re", "ro", "",   "wa", "i",  "e",  "o",  "n",  "vu"};
    static constexpr std::size_t kCount = sizeof kSyllables / sizeof kSyllables[0];
    std::string out;
    bool doubleNext = false;
    bool afterN = false; // the last syllable was the syllable n
    // This is the last byte, not the last letter. After a long vowel such as "ō" it is the tail of
    // a two-byte letter and equals no plain vowel, so a vowel is not lengthened twice.
    auto lastVowel = [&]() -> char { return out.empty() ? 0 : out.back(); };
    // Replaces the plain vowel at the end of `out` by its long form. False means there is none to
    // lengthen: nothing written yet, an n, or a vowel that is long already.
    auto lengthen = [&](char vowel) {
        static constexpr std::pair<char, const char*> kMacron[] = {
            {'a', "ā"}, {'i', "ī"}, {'u', "ū"}, {'e', "ē"}, {'o', "ō"}};
        for (auto [v, m] : kMacron)
            if (v == vowel) {
                out.pop_back();
                out += m;
                return true;
            }
        return false;
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c0 = static_cast<unsigned char>(utf8[i]);
        // Kana are three bytes in UTF-8 and begin with 0xE3. A blank, a Latin letter or a sequence
        // cut short makes the whole word unreadable here.
        if (c0 != 0xE3 || i + 2 >= utf8.size()) return {};
        char32_t cp = ((c0 & 0x0F) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6) |
                      (static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
        i += 3;
        // The long mark lies outside the table, so it is handled before the lookup. It needs a
        // plain vowel before it.
        if (cp == 0x30FC) { // the long mark
            if (!lengthen(lastVowel())) return {};
            afterN = false;
            continue;
        }
        // Moves katakana onto the hiragana table: ヴ, U+30F4, becomes U+3094, the last entry "vu".
        // The two signs after it in the range land beyond kCount and are refused.
        if (cp >= 0x30A1 && cp <= 0x30F6) cp -= 0x60;
        if (cp < 0x3041 || cp - 0x3041 >= kCount) return {};
        std::string_view syllable = kSyllables[cp - 0x3041];
        if (syllable.empty()) return {}; // a small vowel
        if (syllable == "*") {
            doubleNext = true;
            continue;
        }
        if (syllable.ends_with('*')) { // small ya, yu, yo after a syllable in -i
            // "ki" followed by small yo: the i becomes y, and syllable[1], the "o" of "yo*", is
            // added, giving "kyo". Without a syllable in -i before it the sign cannot be read.
            if (out.size() < 2 || out.back() != 'i') return {};
            out.back() = 'y';
            out += syllable[1];
            continue;
        }
        const bool vowel =
            syllable.size() == 1 && std::string_view("aiueo").find(syllable[0]) != std::string_view::npos;
        if (vowel) {
            char last = lastVowel();
            // A repeated vowel and a u after o lengthen the vowel before them; "ii" and "ei" are
            // written out. After the syllable n or a small tsu the vowel must not merge, so those
            // cases go on to the code below.
            if (!doubleNext && !afterN &&
                ((syllable[0] == last && last != 'i') || (syllable[0] == 'u' && last == 'o'))) {
                lengthen(last);
                continue;
            }
        }
        // Keeps the syllable n apart from na, ni or nya: しんや gives "sin'ya", not "sinya". It has
        // to be decided before afterN is set for the new syllable.
        if (afterN && (vowel || syllable[0] == 'y')) out += '\'';
        afterN = syllable == "n";
        // The small tsu doubles the next consonant: がっこう goes "ga", "gak", "gakko" and ends as
        // "gakkō". A vowel or the syllable n cannot be doubled, so the word is refused.
        if (doubleNext) {
            if (vowel || syllable == "n") return {};
            out += syllable[0];
            doubleNext = false;
        }
        out += syllable;
    }
    // A small tsu at the end of the word still waits for a consonant that does not come.
    if (doubleNext) return {};
    return out;
}

// Rewrites the Japanese words in the romanised form that ParseArticle gives to kana headwords, so
// that both directions name an X word alike and can meet in one link. The copied counts still
// describe `toJapanese`, although words without a reading are dropped here.
BilingualDict WithJapaneseReadings(const BilingualDict& toJapanese, const BilingualDict& readings) {
    BilingualDict out;
    out.Name = toJapanese.Name;
    out.Articles = toJapanese.Articles;
    out.BadLines = toJapanese.BadLines;
    out.Marked = toJapanese.Marked;
    out.Heads = toJapanese.Heads;
    for (const auto& [head, words] : toJapanese.Entries) {
        std::vector<DictWord> read;
        for (const DictWord& w : words) {
            std::string roman = RomaniseKana(w.Word);
            // Not all kana, so the spelling is looked up among the headword forms of the other
            // dictionary. Without a reading there the word is left out.
            if (roman.empty()) {
                auto it = readings.Readings.find(w.Word);
                if (it == readings.Readings.end()) continue;
                roman = it->second;
            }
            // Different spellings with one reading become a single word, which keeps the class,
            // gender and mark of the first.
            bool repeated = std::any_of(read.begin(), read.end(), [&](const DictWord& o) { return o.Word == roman; });
            if (!repeated) read.push_back(DictWord{roman, w.Class, w.Gender, w.Mark});
        }
        if (!read.empty()) out.Entries.emplace(head, std::move(read));
    }
    return out;
}

namespace {

// What is known about one pivot word and one X word, merged from both dictionaries. Forward and
// Back together on one link mean that the two directions confirm each other.
struct Link {
    bool Forward = false; // English-X gives it
    bool Back = false;    // X-English gives it
    PartOfSpeech Class = PartOfSpeech::Unknown;
    std::string Gender;
    bool Plain = false; // a word written small gives it (not only a capitalised one)
};

using LinkTable = std::unordered_map<std::string, std::map<std::string, Link>>;

// The first known value stays and later sources only fill gaps, so class and gender may come from
// different dictionary words.
void Note(Link& l, const DictWord& w) {
    if (l.Class == PartOfSpeech::Unknown) l.Class = w.Class;
    if (l.Gender.empty()) l.Gender = w.Gender;
}

// The links of the English words that Esperanto-English knows (`known`) to X words, from
// either dictionary. Whether a small dictionary word gives a link, or only a capitalised one:
// "archangel" reaches Архангельск only through "Archangel", the town (see ConfirmationRule::Case).
LinkTable LinksOf(const BilingualDict* toX, const BilingualDict* fromX,
                  const std::unordered_map<std::string, int>& known, PivotKeyFunction keyOf) {
    LinkTable links;
    if (toX)
        for (const auto& [head, words] : toX->Entries) {
            // Headwords that differ only in case fall on the same key and share a row, which is
            // why the flags below are combined instead of overwritten.
            std::string key = keyOf(head);
            if (!known.count(key)) continue; // no Esperanto word could reach it
            auto& row = links[key];
            for (const DictWord& w : words) {
                Link& l = row[w.Word];
                l.Forward = true;
                // One headword that is not capitalised is enough to make the link plain for good.
                l.Plain = l.Plain || !IsCapitalised(head);
                Note(l, w);
            }
        }
    if (fromX)
        for (const auto& [head, words] : fromX->Entries) {
            auto h = fromX->Heads.find(head);
            DictWord x{head, h == fromX->Heads.end() ? PartOfSpeech::Unknown : h->second.Class,
                       h == fromX->Heads.end() ? std::string() : h->second.Gender};
            for (const DictWord& w : words) {
                // When the X headword has no class of its own it borrows the first one found among
                // its translations. `x` keeps it for the words that follow.
                if (x.Class == PartOfSpeech::Unknown) x.Class = w.Class;
                std::string key = keyOf(w.Word);
                if (!known.count(key)) continue;
                // The key is the translated word and the column is the headword, so this lands on
                // the same Link that the forward dictionary filled.
                Link& l = links[key][head];
                l.Back = true;
                l.Plain = l.Plain || !IsCapitalised(w.Word);
                Note(l, x);
            }
        }
    return links;
}

} // namespace

namespace {

// Whether the Esperanto root `whole` is `part` followed by another root that `roots` knows,
// with a blank, a hyphen or a joining vowel between them ("papili" + "kraŭl"): `part` is the
// modifier, not the head (veselkapitano is a captain, papilikraŭlo no butterfly). Suffixes and
// short roots do not make a compound here ("sign" + "al", "astronomi" + "ist", "Meksik" +
// "land"): a derivation keeps the sense of its root.
bool IsCompoundOf(std::string_view part, std::string_view whole, const std::unordered_set<std::string>& roots) {
    static constexpr std::string_view kSuffixes[] = {"estr", "land", "uj", "ing", "ebl", "end", "ind", "ist", "ism"};
    auto known = [&](std::string_view rest) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '-')) rest.remove_prefix(1);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '-')) rest.remove_suffix(1);
        // A leading vowel is dropped only if the rest is not a root as it stands, so a second root
        // that itself begins with o, a, i or e is not cut.
        if (!rest.empty() && std::string_view("oaie").find(rest.front()) != std::string_view::npos &&
            !roots.count(std::string(rest)))
            rest.remove_prefix(1); // a joining vowel: papil-o-kraŭlo
        // Counted in bytes. A remainder under four bytes is treated as a suffix or short root, not
        // as the head of a compound.
        if (rest.size() < 4) return false;
        for (std::string_view s : kSuffixes)
            if (rest == s) return false;
        return roots.count(std::string(rest)) > 0;
    };
    // "sign" and "signal" differ by two bytes and end here, before the set of roots is asked.
    // "papili" and "papilikraŭl" go on with "kraŭl".
    if (part.size() < 3 || whole.size() < part.size() + 4) return false;
    return whole.starts_with(part) && known(whole.substr(part.size()));
}

// An Esperanto word without its ending and homonym digit ("papilikraŭlo" -> "papilikraŭl").
std::string_view EsperantoRoot(std::string_view w) {
    // The order follows the word from its end: "hundoj2" loses the digit, then j, then o, and
    // leaves "hund". The result is a view into the argument, which must outlive it.
    if (!w.empty() && w.back() >= '1' && w.back() <= '9') w.remove_suffix(1);
    if (w.ends_with('j')) w.remove_suffix(1);
    if (!w.empty() && std::string_view("oaie").find(w.back()) != std::string_view::npos) w.remove_suffix(1);
    return w;
}

} // namespace

// Tells whether a capitalised Esperanto name stands against an X word written small. The tests
// before the last ones are exceptions that answer false. DerivePairs asks this only for pairs that
// capitalised dictionary words alone lead to.
bool NamesClash(NameCase rule, const std::string& esperanto, const std::string& x) {
    if (rule == NameCase::None || !IsCapitalised(esperanto)) return false;
    // Acronyms (PC, KD), the months and days some sources capitalise, and the words derived
    // from names (Parizano, Biblia) are written small in many languages.
    if (esperanto.size() > 1 && IsCapitalised(esperanto.substr(1))) return false;
    if (EsperantoPartOfSpeech(esperanto) != PartOfSpeech::Noun &&
        EsperantoPartOfSpeech(esperanto) != PartOfSpeech::Unknown)
        return false;
    // The months and days without their first letter (Januaro, Ĵaŭdo).
    static constexpr std::string_view kCalendar[] = {"anuar",  "ebruar",  "art",    "pril",   "aj",     "uni", "uli",
                                                     "ŭgust",  "eptembr", "ktobr",  "ovembr", "ecembr", "und", "ard",
                                                     "erkred", "aŭd",     "endred", "abat",   "imanĉ"};
    const std::string_view root = EsperantoRoot(esperanto);
    // The first letter is cut by its byte length, one for "Januar" and two for "Ĵaŭd", which
    // leaves "anuar" and "aŭd" as the table has them. The root keeps at least its capital, since
    // only small vowels are taken off as endings, so root[0] can be read.
    const std::size_t first = static_cast<unsigned char>(root[0]) < 0x80 ? 1 : 2;
    if (root.size() > first &&
        std::find(std::begin(kCalendar), std::end(kCalendar), root.substr(first)) != std::end(kCalendar))
        return false;
    if (root.ends_with("an") || root.ends_with("ism") || root.ends_with("ist")) return false;
    if (esperanto == "Esperanto" || esperanto == "Latino") return false;
    // A name: no word of the X word capitalised ("mer d'Irlande" is a name, "ад" is not).
    std::size_t start = 0;
    // Each part between blanks, apostrophes and hyphens is tested, and one capitalised part is
    // enough: "mer d'Irlande" passes through "Irlande". Two separators in a row give an empty
    // part, which counts as not capitalised.
    while (start < x.size()) {
        std::size_t end = x.find_first_of(" '-", start);
        if (end == std::string::npos) end = x.size();
        if (IsCapitalised(std::string_view(x).substr(start, end - start))) return false;
        start = end + 1;
    }
    // Asks for a small letter and not merely for the absence of a capital, so an X word in a
    // script without case does not clash.
    return IsSmall(x);
}

bool WinsOver(const DerivedPair& winner, const DerivedPair& loser,
              const std::unordered_set<std::string>& esperantoRoots) {
    // The same pivot words: the simple Esperanto word wins over its compound, whose sense the
    // X dictionaries do not give under the shared pivot word.
    std::set<std::string> a(winner.Via.begin(), winner.Via.end()), b(loser.Via.begin(), loser.Via.end());
    return !a.empty() && a == b &&
           IsCompoundOf(EsperantoRoot(winner.Esperanto), EsperantoRoot(loser.Esperanto), esperantoRoots);
}

namespace {

// A pair that passed the rules of one pair, and the English words that confirm it.
struct KeptPair {
    DerivedPair Pair;
    // The number of pivot words in Pair.Via, by which pairs are ranked.
    int Senses;
};

// The pairs among the best of their X word that a simpler Esperanto word takes from its
// compound (see ConfirmationRule::NarrowerWins).
std::vector<bool> LosingCompounds(const std::vector<KeptPair>& kept,
                                  const std::unordered_map<std::string, int>& bestOfX, const LanguageLexicon& english) {
    std::unordered_set<std::string> roots;
    // The second part of a compound has to be a root of this lexicon: "papilikraŭlo" loses to
    // "papilio" only if "kraŭl" comes from one of its headwords.
    for (const LanguageEntry& e : english.Entries) roots.insert(std::string(EsperantoRoot(e.Headword)));
    std::unordered_map<std::string, std::vector<std::size_t>> ofX; // the best pairs of each X word
    // Only pairs that share the highest count for their X word are compared. at() relies on
    // DerivePairs having entered a best count for each pair it kept.
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i].Senses == bestOfX.at(kept[i].Pair.X.Word)) ofX[kept[i].Pair.X.Word].push_back(i);
    // Runs parallel to `kept`, index by index. A compound is longer than its part, so two pairs
    // cannot both lose to each other.
    std::vector<bool> loses(kept.size(), false);
    for (const auto& [x, list] : ofX)
        for (std::size_t a : list)
            for (std::size_t b : list)
                if (kept[a].Pair.Esperanto != kept[b].Pair.Esperanto && WinsOver(kept[b].Pair, kept[a].Pair, roots))
                    loses[a] = true;
    return loses;
}

} // namespace

// Works in two passes. The first applies the rules that look at a single pair and notes the best
// count for each X word; the second compares the pairs that are left, which needs those counts to
// be complete. Either dictionary may be null, which makes the derivation one-way.
std::vector<DerivedPair> DerivePairs(const LanguageLexicon& english, const BilingualDict* toX,
                                     const BilingualDict* fromX, const ConfirmationRule& rule, DerivationCounts* counts,
                                     PivotKeyFunction keyOf) {
    // The counters are added to and not reset, so a caller may sum several runs in one
    // DerivationCounts.
    DerivationCounts local;
    DerivationCounts& n = counts ? *counts : local;
    const bool oneWay = !toX || !fromX;
    // With one dictionary no link can be confirmed from the other side, so that demand is dropped
    // and OneWayMinShare stands in for MinShare.
    const bool needsBothWays = rule.SingleNeedsBothWays && !oneWay;
    const double minShare = oneWay ? rule.OneWayMinShare : rule.MinShare;
    // How many Esperanto words each English word translates.
    std::unordered_map<std::string, int> esperantoCount;
    for (const LanguageEntry& e : english.Entries) {
        // The set counts an entry once for a pivot word, even if two of its translations fold to
        // the same key.
        std::set<std::string> keys;
        for (const Translation& t : e.Translations) keys.insert(keyOf(t.Word));
        for (const std::string& k : keys) ++esperantoCount[k];
    }
    LinkTable links = LinksOf(toX, fromX, esperantoCount, keyOf); // English key -> X word -> link
    // How many English words lead to each X word; only those that Esperanto-English knows
    // could be shared, so only they are in the table and count.
    std::unordered_map<std::string, int> englishOfX;
    for (const auto& [key, row] : links)
        for (const auto& [x, link] : row) ++englishOfX[x];

    // Every pair that passes the rules of one pair; then the ranking between pairs.
    std::vector<KeptPair> kept;
    std::unordered_map<std::string, int> bestOfX;
    for (const LanguageEntry& e : english.Entries) {
        std::vector<std::string> keys;
        bool namePivot = false; // a capitalised English word of the entry ("Frenchman")
        for (const Translation& t : e.Translations) {
            std::string k = keyOf(t.Word);
            namePivot = namePivot || IsCapitalised(t.Word);
            // Repeated keys would raise both the number of shared words and the total in the share
            // below.
            if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(std::move(k));
        }
        struct Candidate {
            std::vector<std::string> Via;
            // Points into `links`, whose elements stay in place while the table is only looked up.
            const Link* First = nullptr;
            bool BothWays = false;
            bool ThroughName = true; // only capitalised dictionary words lead there
        };
        std::map<std::string, Candidate> candidates;
        // Keeps the order in which the X words were first met, which the map sorts away and which
        // decides between equals at the end.
        std::vector<std::string> order;
        for (const std::string& k : keys) {
            auto row = links.find(k);
            if (row == links.end()) continue;
            for (const auto& [x, link] : row->second) {
                auto [it, added] = candidates.try_emplace(x);
                if (added) order.push_back(x);
                Candidate& c = it->second;
                c.Via.push_back(k);
                // The first link serves until one with a known class comes along; gender is then
                // taken from that same link.
                if (!c.First || (link.Class != PartOfSpeech::Unknown && c.First->Class == PartOfSpeech::Unknown))
                    c.First = &link;
                // Both directions must hold for the same pivot word. Forward through one word and
                // back through another does not count.
                c.BothWays = c.BothWays || (link.Forward && link.Back);
                c.ThroughName = c.ThroughName && !link.Plain;
            }
        }
        const PartOfSpeech esperantoClass = EsperantoPartOfSpeech(e.Headword);
        for (const std::string& x : order) {
            const Candidate& c = candidates[x];
            // From here each candidate ends in just one of the other counters: it is rejected
            // below, or it reaches `kept` and is later counted as Narrower, NotBest or Kept.
            ++n.Candidates;
            if (static_cast<int>(c.Via.size()) < rule.MinSenses) {
                // A candidate is created together with its first pivot word, so Via is not empty.
                const std::string& k = c.Via.front();
                // One side being unique is enough here, while onBothSides asks for both. A pivot
                // word with one Esperanto word but three X words is unambiguous, yet does not
                // replace the confirmation from both directions.
                const bool unambiguous = esperantoCount[k] == 1 || links[k].size() == 1;
                const bool onBothSides = esperantoCount[k] == 1 && links[k].size() == 1;
                const bool bothWays = c.BothWays || !needsBothWays || (rule.OneWayWhenUnambiguous && onBothSides);
                if (!bothWays || (rule.SingleNeedsUnambiguous && !unambiguous)) {
                    ++n.OneSense;
                    continue;
                }
            }
            // Twice the shared words over the sum of both sides, so 1.0 means that both words have
            // the same pivot words. With 3 keys, an X word that 2 pivot words lead to and both of
            // them shared, it is 2 * 2 / (3 + 2) = 0.8.
            double share = 2.0 * static_cast<double>(c.Via.size()) / static_cast<double>(keys.size() + englishOfX[x]);
            if (share < minShare) {
                ++n.FewShared;
                continue;
            }
            PartOfSpeech xClass = c.First->Class;
            // An unknown class on either side lets the pair pass; only two known and different
            // classes reject it.
            if (rule.CheckWordClass && esperantoClass != PartOfSpeech::Unknown && xClass != PartOfSpeech::Unknown &&
                esperantoClass != xClass) {
                ++n.ClassDiffers;
                continue;
            }
            // A common word does not take a capitalised word that only a name leads to.
            const bool place = rule.Case == NameCase::CommonSmall && c.ThroughName && !namePivot &&
                               !IsCapitalised(e.Headword) && IsCapitalised(x);
            if (place || (c.ThroughName && NamesClash(rule.Case, e.Headword, x))) {
                ++n.NameClash;
                continue;
            }
            int senses = static_cast<int>(c.Via.size());
            // Only pairs that passed all the rules raise the best count, so a rejected pair cannot
            // push out another.
            int& best = bestOfX[x];
            best = std::max(best, senses);
            kept.push_back({DerivedPair{e.Headword, DictWord{x, xClass, c.First->Gender}, c.Via}, senses});
        }
    }
    const std::vector<bool> narrower =
        rule.NarrowerWins ? LosingCompounds(kept, bestOfX, english) : std::vector<bool>(kept.size(), false);
    std::vector<DerivedPair> out;
    // Pairs of one headword lie next to each other, because they were added entry by entry. Each
    // round handles one such group and moves on to its end.
    for (std::size_t i = 0; i < kept.size();) {
        std::size_t end = i;
        int best = 0;
        while (end < kept.size() && kept[end].Pair.Esperanto == kept[i].Pair.Esperanto)
            best = std::max(best, kept[end++].Senses);
        std::vector<KeptPair*> chosen;
        for (std::size_t j = i; j < end; ++j) {
            KeptPair& k = kept[j];
            if (narrower[j]) {
                ++n.Narrower;
                continue;
            }
            // The pair must have the highest count among those of its headword and among those of
            // its X word. Ties pass: with counts 3, 3 and 2 both threes stay, unless another
            // headword reaches the X word with 4.
            if (rule.MutualBest && (k.Senses < best || k.Senses < bestOfX[k.Pair.X.Word])) {
                ++n.NotBest;
                continue;
            }
            chosen.push_back(&k);
        }
        // The sort is stable, so pairs with equal counts keep the order in which they were found,
        // and the limit below cuts the later ones.
        std::stable_sort(chosen.begin(), chosen.end(),
                         [](const KeptPair* a, const KeptPair* b) { return a->Senses > b->Senses; });
        for (std::size_t j = 0; j < chosen.size(); ++j) {
            // A limit of 0 means no limit.
            if (rule.MaxPerEntry > 0 && static_cast<int>(j) >= rule.MaxPerEntry) {
                ++n.NotBest;
                continue;
            }
            ++n.Kept;
            // Empties the pair in `kept`. That is allowed because the loop goes on at `end` and
            // does not read this group again.
            out.push_back(std::move(chosen[j]->Pair));
        }
        i = end;
    }
    return out;
}

// Gives the numbers for two ratios: Correct out of Judged says how many derived pairs the
// reference confirms, Found out of Reference how many of its pairs were derived. Words are
// compared in lower case, Esperanto headwords as they are.
Measurement MeasurePairs(const std::vector<DerivedPair>& derived, const LanguageLexicon& reference,
                         const LanguageLexicon& english) {
    std::unordered_map<std::string, std::set<std::string>> gold;
    std::unordered_set<std::string> vocabulary; // the X words the reference knows at all
    for (const LanguageEntry& e : reference.Entries)
        for (const Translation& t : e.Translations) {
            gold[e.Headword].insert(Lower(t.Word));
            vocabulary.insert(Lower(t.Word));
        }
    std::unordered_set<std::string> derivedKeys;
    Measurement m;
    for (const DerivedPair& p : derived) {
        std::string word = Lower(p.X.Word);
        derivedKeys.insert(p.Esperanto + '\t' + word);
        auto g = gold.find(p.Esperanto);
        // A pair is judged only if the reference has both the headword and, somewhere, the X word.
        // Otherwise its silence would count as an error.
        if (g == gold.end() || g->second.empty() || !vocabulary.count(word)) continue;
        ++m.Judged;
        if (g->second.count(word)) ++m.Correct;
    }
    for (const auto& [esperanto, words] : gold) {
        auto e = english.EntryIndex.find(esperanto);
        // Reference pairs whose Esperanto word has no pivot translation could not have been
        // derived, so they do not lower the ratio.
        if (e == english.EntryIndex.end() || english.Entries[e->second].Translations.empty()) continue;
        for (const std::string& w : words) {
            ++m.Reference;
            if (derivedKeys.count(esperanto + '\t' + w)) ++m.Found;
        }
    }
    return m;
}

namespace {

// DerivedRemark writes these names and IsDerived reads them back. A pivot code missing here
// appears in the remark as the bare code, which IsDerived does not recognise, so its pairs would
// pass for curated ones.
constexpr std::pair<std::string_view, std::string_view> kPivotNames[] = {
    {"EN", "English"}, {"FR", "French"}, {"SP", "Spanish"}, {"DU", "German"}};

std::string PivotName(const std::string& code) {
    for (auto [c, name] : kPivotNames)
        if (c == code) return std::string(name);
    return code;
}

} // namespace

std::string DerivedRemark(const std::string& pivotCode) { return "via " + PivotName(pivotCode); }

std::string DerivedRemark(const std::vector<std::string>& pivotCodes) {
    std::string out = "via";
    // The first name follows a blank, the last one " and ", those between a comma. One code gives
    // "via English", since the test for the first comes before the test for the last.
    for (std::size_t i = 0; i < pivotCodes.size(); ++i)
        out += (i == 0 ? " " : i + 1 == pivotCodes.size() ? " and " : ", ") + PivotName(pivotCodes[i]);
    return out;
}

bool IsDerived(const Translation& t) {
    // "via English", "via English and French", "via English, French and Spanish".
    std::string_view rest(t.Opm);
    if (!rest.starts_with("via ")) return false;
    rest.remove_prefix(4);
    // Reads a name and then a separator in turn, and the remark must fit to its end or to "; ". So
    // "via English" and "via English; vulgar" are derived, while "via Englishman" stops at "man"
    // and is not.
    while (true) {
        bool named = false;
        for (auto [c, name] : kPivotNames)
            if (rest.starts_with(name)) {
                rest.remove_prefix(name.size());
                named = true;
                break;
            }
        if (!named) return false;
        if (rest.empty() || rest.starts_with("; ")) return true; // "via English; vulgar"
        if (rest.starts_with(", "))
            rest.remove_prefix(2);
        else if (rest.starts_with(" and "))
            rest.remove_prefix(5);
        else
            return false;
    }
}

void AddDerivedPairs(const std::vector<DerivedPair>& pairs, const CharMap& map, LanguageLexicon& into,
                     DerivationCounts& counts, const std::string& remark) {
    const CharMap::Ranges prefer = CharMap::PreferredRanges(into.Code);
    // The curated list is the authority on its Esperanto words and on its X words alike: a
    // word it pairs already gets no further pairs through a pivot; nor does one an earlier
    // pivot gave.
    std::set<std::string> taken, takenWords, curated, curatedWords;
    // The sets describe the lexicon before this call and are not updated below. So several pairs
    // of this run may go to one Esperanto word, while words filled by an earlier run are closed.
    for (const LanguageEntry& e : into.Entries) {
        if (!e.Translations.empty()) taken.insert(e.Headword);
        for (const Translation& t : e.Translations) {
            takenWords.insert(t.Word);
            if (IsDerived(t)) continue;
            curated.insert(e.Headword);
            curatedWords.insert(t.Word);
        }
    }
    std::set<std::string> takenSeen;
    std::vector<std::string> missing;
    for (const DerivedPair& p : pairs) {
        if (taken.count(p.Esperanto) || takenWords.count(p.X.Word)) {
            bool byCurated = curated.count(p.Esperanto) || curatedWords.count(p.X.Word);
            // Counts Esperanto words and not pairs: the first blocked pair of a word decides
            // between Curated and Earlier, and its further pairs are not counted.
            if (takenSeen.insert(p.Esperanto).second) ++(byCurated ? counts.Curated : counts.Earlier);
            continue;
        }
        missing.clear();
        // `missing` is cleared for each word because it collects the characters that the map
        // cannot turn into numbers. One such character is enough to leave the word out.
        wendra::CharText numbers = map.ToNumbers(p.X.Word, prefer, &missing);
        if (!missing.empty() || numbers.empty()) {
            ++counts.Unwritable;
            continue;
        }
        Translation t;
        t.Word = p.X.Word;
        t.Opm = remark;
        t.GType = p.X.Gender;
        into.AddTranslation(p.Esperanto, std::move(t));
    }
}

// Removes derived translations that are capitalised place names from headwords that are not
// capitalised. Curated translations stay. An entry that loses its last translation stays as well,
// so the positions in EntryIndex remain right.
std::size_t DropPlacesOfCommonWords(const Lexicon& lex, LanguageLexicon& into) {
    std::unordered_set<std::string> places;
    for (const PlaceName& p : lex.PlaceNames)
        if (p.Code == into.Code && IsCapitalised(p.Name)) places.insert(p.Name);
    std::size_t dropped = 0;
    for (LanguageEntry& e : into.Entries) {
        if (IsCapitalised(e.Headword)) continue;
        auto& ts = e.Translations;
        const std::size_t before = ts.size();
        ts.erase(std::remove_if(ts.begin(), ts.end(),
                                [&](const Translation& t) { return IsDerived(t) && places.count(t.Word); }),
                 ts.end());
        dropped += before - ts.size();
    }
    return dropped;
}

std::size_t AddDerivedPlaceNames(const std::vector<DerivedPair>& pairs, const LanguageLexicon& into, Lexicon& lex) {
    std::size_t added = 0;
    for (const DerivedPair& p : pairs) {
        auto esp = lex.EsperantoIndex.find(p.Esperanto);
        // Only words that the main lexicon marks as toponyms become place names.
        if (esp == lex.EsperantoIndex.end() || !lex.Esperanto[esp->second].Toponym) continue;
        auto entry = into.EntryIndex.find(p.Esperanto);
        if (entry == into.EntryIndex.end()) continue;
        const auto& ts = into.Entries[entry->second].Translations;
        // The pair is looked up in `into`, because AddDerivedPairs may have refused it. A curated
        // translation with the same word does not count either, as it lacks the remark.
        bool kept =
            std::any_of(ts.begin(), ts.end(), [&](const Translation& t) { return t.Word == p.X.Word && IsDerived(t); });
        if (!kept) continue; // left to the curated list or not writable
        // Via must hold at least one word, as it does in pairs from DerivePairs. What is stored is
        // the folded key of the first pivot word, not its spelling in the dictionary.
        lex.PlaceNames.push_back(PlaceName{p.Esperanto, p.X.Word, into.Code, SourcePlace{"via " + p.Via.front(), 0}});
        ++added;
    }
    return added;
}

NameCase NameCaseOf(const DerivedLanguage& d) {
    // RomaniseKana writes small letters only, so with a case rule each Japanese name would look
    // like a clash with its Esperanto word.
    if (d.FromXHeadwords == HeadwordForm::JapaneseKana || d.Code == "SA") return NameCase::None;
    // German writes common nouns with a capital, so a capitalised X word says nothing about being
    // a place there, and the CommonSmall rule cannot be used.
    return d.Code == "DU" ? NameCase::NamesOnly : NameCase::CommonSmall;
}

std::vector<DerivedLanguage> DefaultDerivedLanguages(const std::string& dictdDir, const std::string& transDeEn) {
    // The directory is joined without a separator, so it must end with one.
    auto base = [&](const char* name) { return dictdDir + "freedict-" + name; };
    // German-English of FreeDict and of Richter's dictionary, read as one (the direction after "#").
    const std::string engDeu = base("eng-deu") + "+" + transDeEn + "#en-de";
    const std::string deuEng = base("deu-eng") + "+" + transDeEn + "#de-en";
    // An empty name stands for a direction that is not there, the one-way case of DerivePairs. The
    // order of the rows matters when results go into one lexicon: AddDerivedPairs gives nothing
    // more to words that an earlier pivot filled, so English goes before French, and French before
    // Spanish.
    return {
        {"FR", base("eng-fra"), base("fra-eng"), true},
        {"SP", base("eng-spa"), base("spa-eng"), true},
        // The same with English-X alone, as Russian is derived.
        {"FR", base("eng-fra"), "", true},
        {"SP", base("eng-spa"), "", true},
        {"DU", engDeu, deuEng, false},
        {"NL", base("eng-nld"), base("nld-eng"), false},
        {"NG", base("eng-ell"), base("ell-eng"), false},
        {"RU", base("eng-rus"), "", false, HeadwordForm::AsWritten, "EN", RussianPartOfSpeech},
        {"IG", base("eng-gle"), base("gle-eng"), false},
        {"JA", base("eng-jpn"), base("jpn-eng"), false, HeadwordForm::JapaneseKana},
        // Through French: measured on English, then the words English leaves out.
        {"EN", base("fra-eng"), base("eng-fra"), true, HeadwordForm::AsWritten, "FR"},
        {"NL", base("fra-nld"), base("nld-fra"), false, HeadwordForm::AsWritten, "FR"},
        {"DU", base("fra-deu"), base("deu-fra"), false, HeadwordForm::AsWritten, "FR"},
        {"NG", base("fra-ell"), base("ell-fra"), false, HeadwordForm::AsWritten, "FR"},
        {"RU", base("fra-rus"), "", false, HeadwordForm::AsWritten, "FR", RussianPartOfSpeech},
        {"JA", base("fra-jpn"), base("jpn-fra"), false, HeadwordForm::JapaneseKana, "FR"},
        // Through Spanish.
        {"DU", base("spa-deu"), base("deu-spa"), false, HeadwordForm::AsWritten, "SP"},
        {"NL", "", base("nld-spa"), false, HeadwordForm::AsWritten, "SP"},
        {"NG", "", base("ell-spa"), false, HeadwordForm::AsWritten, "SP"},
        // Through German, once German is derived.
        {"SA", "", base("san-deu"), false, HeadwordForm::AsWritten, "DU"},
    };
}

} // namespace mkdata
