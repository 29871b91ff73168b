/*
 * Reads a dictionary in the dictd format, an index of positions beside one long body of articles,
 * and adds its Esperanto headwords with their English translations to a lexicon. ImportFreeDict
 * loads both files, the index cuts the body into articles, and each article is split into
 * headword, tag, senses, translations and remarks. Until an article is built the text is passed as
 * views into the loaded strings, which must therefore outlive the parsing. Unreadable index lines
 * are counted and skipped, while a damaged compressed file throws MkdataError.
 */
#include "mkdata/freedict.h"

#include "mkdata/steps.h"
#include "mkdata/text_trim.h"

#include "platform/files.h"

#include <zlib.h>

#include <cctype>
#include <unordered_set>

namespace mkdata {

namespace {

// Folds runs of blanks into one and trims.
std::string Squeeze(std::string_view s) {
    std::string out;
    bool blank = false;
    for (char c : s) {
        if (IsBlankChar(c)) {
            // A blank is only noted here and written when another character follows, so none is
            // left at either end: "  a   b " becomes "a b".
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// Returns 0 for anything but an opening bracket, which callers use as false. The angle bracket is
// absent because it counts as one only when tags are asked for.
char ClosingOf(char c) {
    switch (c) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    default: return 0;
    }
}

// Removes a leading sense number "12. ".
std::string_view StripSenseNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    // Digits, a full stop and a blank are all required: "12. dog" loses its number, while "3.5
    // litres" stays whole.
    if (i > 0 && i + 1 < s.size() && s[i] == '.' && s[i + 1] == ' ') return TrimBlanks(s.substr(i + 2));
    return s;
}

} // namespace

// Base 64 with the highest digit first and no padding: "Ck" is 2 * 64 + 36 = 164. Ten digits hold
// 60 bits, so the limit on length keeps the sum from overflowing.
std::optional<std::uint64_t> DecodeDictNumber(std::string_view text) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : text) {
        std::size_t d = kAlphabet.find(c);
        if (d == std::string_view::npos) return std::nullopt;
        v = v * 64 + d;
    }
    return v;
}

// Splits at commas and semicolons outside brackets: "dog (male, adult), hound; cur" gives three
// pieces, the first with its bracket intact. Empty pieces are dropped.
std::vector<std::string> SplitFreeDictTranslations(std::string_view line, bool tags) {
    std::vector<std::string> out;
    std::string closers; // stack of the closing brackets awaited
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        // A comma imagined after the end closes the last piece in the same way as the others.
        char c = i < line.size() ? line[i] : ',';
        if (char close = tags && c == '<' ? '>' : ClosingOf(c)) {
            closers += close;
        } else if (!closers.empty() && c == closers.back()) {
            closers.pop_back();
        } else if (closers.empty() && (c == ',' || c == ';')) {
            std::string piece = Squeeze(line.substr(start, i - start));
            if (!piece.empty()) out.push_back(std::move(piece));
            start = i + 1;
        }
        // An unbalanced bracket swallows the rest of the line: the final ',' then closes nothing
        // and the remainder is one piece.
        if (i == line.size() && !closers.empty()) {
            std::string piece = Squeeze(line.substr(start));
            if (!piece.empty()) out.push_back(std::move(piece));
        }
    }
    return out;
}

// Moves bracketed groups into the remark, brackets included: "dog (male) [zool.]" gives the word
// "dog" and the remark "(male) [zool.]". A text that is nothing but "(archaic)" gives the word
// "archaic" and no remark.
void SplitRemark(std::string_view text, std::string& word, std::string& remark) {
    std::string plain, remarks, inner;
    std::string closers;
    std::size_t groupStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (char close = ClosingOf(c)) {
            if (closers.empty()) groupStart = i;
            closers += close;
            continue;
        }
        if (!closers.empty()) {
            if (c == closers.back()) {
                closers.pop_back();
                if (closers.empty()) {
                    // Taken when the outermost bracket closes, so nested groups stay together as
                    // one.
                    std::string_view group = text.substr(groupStart, i + 1 - groupStart);
                    if (!remarks.empty()) remarks += ' ';
                    remarks += group;
                    inner += ' ';
                    inner += group.substr(1, group.size() - 2);
                }
            }
            continue;
        }
        plain += c;
    }
    if (!closers.empty()) { // unbalanced: the rest stays with the word
        plain += text.substr(groupStart);
    }
    word = Squeeze(plain);
    remark = Squeeze(remarks);
    if (word.empty()) { // the whole translation was bracketed: its content is the word
        word = Squeeze(inner);
        remark.clear();
    }
}

FreeDictArticle ParseFreeDictArticle(std::string_view text) {
    FreeDictArticle article;
    std::size_t nl = text.find('\n');
    std::string_view head = TrimBlanks(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);

    // The tag is removed before the pronunciation, whose test needs the slash to be the last
    // character of the headword line.
    if (head.size() >= 2 && head.back() == '>') {
        std::size_t lt = head.rfind('<');
        if (lt != std::string_view::npos) {
            article.Tag = std::string(head.substr(lt + 1, head.size() - lt - 2));
            head = TrimBlanks(head.substr(0, lt));
        }
    }
    std::size_t ipa = head.find(" /");
    if (ipa != std::string_view::npos && head.back() == '/') head = head.substr(0, ipa);
    article.Headword = Squeeze(head);

    // Senses: lines that do not start with a blank; indented lines continue the one before.
    std::vector<std::string> senses;
    // An empty line right after the headword marks an explanation. It must be noticed before the
    // loop, which skips empty lines. The senses then become the description and are still split
    // into translations.
    const bool explained = text.starts_with("\n");
    while (!text.empty()) {
        nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty()) continue;
        if (IsBlankChar(line.front()) && !senses.empty()) {
            senses.back() += ' ';
            senses.back() += trimmed;
        } else {
            senses.emplace_back(StripSenseNumber(trimmed));
        }
    }
    if (explained)
        for (const std::string& sense : senses)
            article.Description += (article.Description.empty() ? "" : "; ") + sense;
    for (const std::string& sense : senses) {
        for (const std::string& piece : SplitFreeDictTranslations(sense)) {
            Translation t;
            SplitRemark(piece, t.Word, t.Opm);
            if (t.Word.empty()) continue;
            // A word repeated in a later sense is dropped, so the remark of its first occurrence
            // is the one that stays.
            bool seen = false;
            for (const Translation& other : article.Translations) seen = seen || other.Word == t.Word;
            if (!seen) article.Translations.push_back(std::move(t));
        }
    }
    return article;
}

std::vector<FreeDictArticle> ReadFreeDictArticles(std::string_view index, std::string_view dict, std::size_t* skipped) {
    std::vector<FreeDictArticle> out;
    // Holds article texts, so several index lines that lead to the same text give one article.
    // Such repeats are not counted as unreadable.
    std::unordered_set<std::string_view> seen;
    std::size_t bad = 0;
    while (!index.empty()) {
        std::size_t nl = index.find('\n');
        std::string_view line = index.substr(0, nl);
        index = nl == std::string_view::npos ? std::string_view() : index.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::size_t t1 = line.find('\t');
        std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string_view::npos) {
            ++bad;
            continue;
        }
        std::string_view headword = line.substr(0, t1);
        if (headword.starts_with("00database") || headword.starts_with("00-database")) continue;
        auto offset = DecodeDictNumber(line.substr(t1 + 1, t2 - t1 - 1));
        auto length = DecodeDictNumber(line.substr(t2 + 1));
        // The offset is tested first, so that the subtraction cannot wrap below zero; comparing
        // offset plus length with the size could overflow instead.
        if (!offset || !length || *offset > dict.size() || *length > dict.size() - *offset) {
            ++bad;
            continue;
        }
        std::string_view text = dict.substr(*offset, *length);
        if (!seen.insert(text).second) continue;
        FreeDictArticle article = ParseFreeDictArticle(text);
        if (article.Headword.empty() || article.Translations.empty()) {
            ++bad;
            continue;
        }
        out.push_back(std::move(article));
    }
    if (skipped) *skipped = bad;
    return out;
}

std::string ReadGzipFile(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) throw MkdataError("cannot open " + path);
    // zlib accepts a buffer size only before the first read.
    gzbuffer(f, 1 << 17);
    std::string out;
    char buf[1 << 16];
    while (true) {
        int n = gzread(f, buf, sizeof buf);
        if (n < 0) {
            int err = 0;
            // Copied into a string before gzclose, which frees the memory of the message.
            std::string what = gzerror(f, &err);
            gzclose(f);
            throw MkdataError(path + ": " + what);
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    // A file cut off in the middle does not make gzread fail: it returns the data it has and then
    // 0, and the error shows here as Z_BUF_ERROR. Without this test half a dictionary would pass
    // as a whole one.
    int err = Z_OK;
    std::string what = gzerror(f, &err);
    int closed = gzclose(f);
    if ((err != Z_OK && err != Z_STREAM_END) || (closed != Z_OK && closed != Z_BUF_ERROR))
        throw MkdataError(path + ": damaged compressed file" + (what.empty() ? "" : " (" + what + ")"));
    return out;
}

// Returns false with a message when files are missing or hold no article, which lets the caller go
// on without FreeDict; read errors throw. The uncompressed body is used when there is no .dict.dz.
bool ImportFreeDict(const std::string& base, Lexicon& into, std::string* message) {
    std::string indexPath = base + ".index";
    std::string dictPath = base + ".dict.dz";
    bool compressed = true;
    if (!wendra::IsRegularFile(dictPath)) {
        dictPath = base + ".dict";
        compressed = false;
    }
    if (!wendra::IsRegularFile(indexPath) || !wendra::IsRegularFile(dictPath)) {
        if (message) *message = "FreeDict files " + base + ".{index,dict.dz} not found";
        return false;
    }
    std::string index = wendra::ReadTextFile(indexPath);
    std::string dict = compressed ? ReadGzipFile(dictPath) : wendra::ReadTextFile(dictPath);
    std::size_t skipped = 0;
    std::vector<FreeDictArticle> articles = ReadFreeDictArticles(index, dict, &skipped);
    if (articles.empty()) {
        if (message) *message = "FreeDict files " + base + " hold no readable article";
        return false;
    }
    LanguageLexicon& english = into.Language("EN");
    for (FreeDictArticle& a : articles) {
        if (a.Tag == "v") {
            EsperantoEntry& e = into.EsperantoFor(a.Headword);
            // Fills the type only where the entry has none, and the description below likewise, so
            // what the lexicon already says is kept.
            if (!e.Type) e.Type = 3;
        }
        if (!a.Description.empty()) {
            EsperantoEntry& e = into.EsperantoFor(a.Headword);
            if (e.Descr.empty()) e.Descr = a.Description;
        }
        for (Translation& t : a.Translations) {
            // Set before the translation is moved into the lexicon, since it can no longer be
            // changed through t afterwards.
            t.Place = SourcePlace{"freedict-epo-eng", 0};
            english.AddTranslation(a.Headword, std::move(t));
        }
    }
    if (message)
        *message = "FreeDict: " + std::to_string(articles.size()) + " articles" +
                   (skipped ? ", " + std::to_string(skipped) + " unreadable index lines" : "");
    return true;
}

} // namespace mkdata
