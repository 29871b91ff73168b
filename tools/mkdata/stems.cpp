/*
 * Builds, for each language, a table that leads from written forms to the dictionary words they
 * belong to. BuildStems runs one job per language: an Apertium transducer is walked and its pairs
 * filtered by FormTable, or a Hunspell dictionary is cut down to the lexicon's words and expanded.
 * Both kinds write the same line format, a form followed by its lemmas, separated by tabs. A job
 * that fails yields a warning, and the other languages still get their tables.
 */
#include "mkdata/stems.h"

#include "lookup/base_forms.h"
#include "mkdata/apertium.h"
#include "mkdata/hunspell_forms.h"
#include "mkdata/steps.h"
#include "platform/files.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <future>

namespace mkdata {

// The file names are appended directly, so `root` must end with a separator. A dictionary counts
// as installed only when both its files exist.
std::vector<HunspellDict> InstalledHunspellDicts(const std::string& root) {
    const std::vector<HunspellDict> all = {
        {"DU", root + "de_DE.aff", root + "de_DE.dic"},
        {"NL", root + "nl.aff", root + "nl.dic"},
        {"RU", root + "ru_RU.aff", root + "ru_RU.dic"},
        // Not Greek: Debian's el_GR lists each form as a word of its own, without affixes that
        // would lead it to its base form.
    };
    std::vector<HunspellDict> out;
    for (const HunspellDict& d : all)
        if (wendra::IsRegularFile(d.Aff) && wendra::IsRegularFile(d.Dic)) out.push_back(d);
    return out;
}

std::set<std::string> NationalWords(const Lexicon& lex, const std::string& code) {
    std::set<std::string> words;
    const auto it = lex.Languages.find(code);
    if (it == lex.Languages.end()) return words;
    for (const LanguageEntry& e : it->second.Entries)
        for (const Translation& t : e.Translations)
            if (!t.Word.empty()) words.insert(t.Word);
    return words;
}

namespace {

// Which lemma of a form comes first: a noun's, then an adjective's, then any other.
int WordClassRank(const LemmaTags& analysis) {
    if (analysis.Tags.empty()) return 2;
    const std::string& tag = analysis.Tags.front();
    return tag == "n" ? 0 : tag == "adj" ? 1 : 2;
}

} // namespace

// Keeps a pair only when it leads from a single written word to a different word of the lexicon.
// The checks come before the map is touched, so no form is stored without a lemma.
void FormTable::Add(const std::string& written, const std::string& analysis) {
    if (written.empty() || written.find_first_of(" '\t\n") != std::string::npos) return;
    if (written.front() == '-' || written.back() == '-') return; // a part of a compound
    if (analysis.find_first_of("#+ ") != std::string::npos) return;
    LemmaTags split = SplitLemma(analysis);
    if (split.Lemma.empty() || split.Lemma == written || !words_.count(split.Lemma)) return;
    const int rank = WordClassRank(split);
    std::vector<std::pair<int, std::string>>& of = lemmas_[written];
    for (auto& [r, lemma] : of)
        if (lemma == split.Lemma) {
            // The same lemma may arrive under several analyses, and the best rank stays: first as
            // a verb with 2, then as a noun with 0, it ends at 0.
            r = std::min(r, rank);
            return;
        }
    of.emplace_back(rank, std::move(split.Lemma));
}

std::string FormTable::Text() const {
    std::string text;
    for (const auto& [form, of] : lemmas_) {
        text += form;
        std::vector<std::pair<int, std::string>> ranked = of;
        // The sort is stable, so lemmas of equal rank stay in the order they were added.
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : ranked) text += '\t' + entry.second;
        text += '\n';
    }
    return text;
}

namespace {

// The word of a .dic line: up to its flags ("/", not escaped) or its morphological fields.
std::string DicWord(const std::string& line) {
    // "Haus/EPSR" gives "Haus", and "km\/h/X" gives "km/h", because the escaped slash belongs to
    // the word.
    std::string word;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\' && i + 1 < line.size() && line[i + 1] == '/') {
            word += '/';
            ++i;
            continue;
        }
        if (c == '/' || c == '\t' || c == ' ') break;
        word += c;
    }
    return word;
}

} // namespace

// The comparison is exact, byte for byte, so the text must already be in UTF-8 like the lexicon's
// words. Kept lines retain their flags, which Hunspell needs to build the forms.
std::string HunspellSubset(const std::string& dicText, const std::set<std::string>& words) {
    std::string kept;
    std::size_t count = 0, pos = 0;
    bool first = true;
    while (pos < dicText.size()) {
        std::size_t end = dicText.find('\n', pos);
        if (end == std::string::npos) end = dicText.size();
        std::string line = dicText.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The old count no longer fits the shortened list; a new one is put in front at the end.
        if (first) { // the count of the entries
            first = false;
            continue;
        }
        if (line.empty() || !words.count(DicWord(line))) continue;
        kept += line + '\n';
        ++count;
    }
    return std::to_string(count) + '\n' + kept;
}

// Takes the first line that begins with "SET "; without one the text is taken to be UTF-8.
std::string AffixEncoding(const std::string& affText) {
    std::size_t pos = 0;
    while (pos < affText.size()) {
        std::size_t end = affText.find('\n', pos);
        if (end == std::string::npos) end = affText.size();
        const std::string line = affText.substr(pos, end - pos);
        pos = end + 1;
        if (line.rfind("SET ", 0) == 0) {
            std::string enc = line.substr(4);
            while (!enc.empty() && (enc.back() == '\r' || enc.back() == ' ')) enc.pop_back();
            return enc;
        }
    }
    return "UTF-8";
}

std::string ToUtf8(const std::string& text, const std::string& encoding) {
    if (encoding == "UTF-8" || encoding == "utf-8") return text;
    // iconv knows ISO8859-7 as ISO-8859-7.
    std::string from = encoding;
    // "ISO8859-7" keeps its "-7" behind the new prefix.
    if (from.rfind("ISO8859", 0) == 0) from = "ISO-8859" + from.substr(7);
    iconv_t cd = iconv_open("UTF-8", from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) throw MkdataError("the encoding " + encoding + " is unknown");
    // A UTF-8 character takes at most four bytes, so four for each input byte leave room to
    // convert everything in one call.
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = iconv(cd, &in, &inLeft, &to, &outLeft);
    // Closed before the result is tested, so that the converter is released when the error is
    // thrown as well.
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) throw MkdataError("a text is not in " + encoding);
    // iconv has counted outLeft down; what remains is unused padding.
    out.resize(out.size() - outLeft);
    return out;
}

std::string AffixInUtf8(const std::string& affText, const std::string& encoding) {
    std::string text = ToUtf8(affText, encoding);
    // The SET line must name the new encoding, or Hunspell would read the converted text by the
    // old one. Searching with the newline in front finds it only at the start of a line, and the
    // newline itself is then skipped so that it survives the replacement.
    const std::size_t set = text.rfind("SET ", 0) == 0 ? 0 : text.find("\nSET ");
    if (set == std::string::npos) return "SET UTF-8\n" + text;
    const std::size_t start = set == 0 ? 0 : set + 1;
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    return text.replace(start, end - start, "SET UTF-8");
}

// A language code may occur only once across both lists, because each job writes the table named
// after its code and the jobs run at the same time.
void BuildStems(const std::string& outDir, const Lexicon& lex, const std::vector<StemAnalyser>& analysers,
                const std::vector<HunspellDict>& hunspell, const std::function<void(const std::string&)>& say,
                const std::function<void(const std::string&)>& warn) {
    const std::string dir = outDir + wendra::kStemsFolder;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec); // no file of an earlier build stays behind
    std::filesystem::create_directories(dir, ec);
    struct Written {
        std::string Code, Report, Warning;
    };
    std::vector<std::future<Written>> jobs;
    // The jobs share the lexicon and the folder name by reference and only read them. Both outlive
    // the jobs, since each future is waited for before the function returns.
    for (const StemAnalyser& a : analysers)
        jobs.push_back(std::async(std::launch::async, [&lex, &dir, a] {
            Written w{a.Code, {}, {}};
            try {
                const std::set<std::string> words = NationalWords(lex, a.Code);
                FormTable table(words);
                WalkTransducerPaths(RunLtPrint(a.Bin),
                                    [&](const std::string& in, const std::string& out) { table.Add(in, out); });
                wendra::WriteFileAtomically(dir + a.Code + wendra::kFormTableExt, table.Text());
                w.Report = std::to_string(table.Forms()) + " written forms from " + a.Bin;
            } catch (const std::exception& e) {
                w.Warning = e.what();
            }
            return w;
        }));
    for (const HunspellDict& d : hunspell)
        jobs.push_back(std::async(std::launch::async, [&lex, &dir, d] {
            Written w{d.Code, {}, {}};
            // Working copies carry the language code, so parallel jobs do not touch each other's
            // files.
            const std::string aff = dir + d.Code + ".aff", dic = dir + d.Code + ".dic";
            try {
                // The dictionary cut down to the installation's words, in UTF-8, read by
                // Hunspell for the forms of those words; only their table stays.
                const std::string affText = wendra::ReadTextFile(d.Aff);
                // The affix file states the encoding for the word list too, so it has to be read
                // first.
                const std::string encoding = AffixEncoding(affText);
                const std::string subset =
                    HunspellSubset(ToUtf8(wendra::ReadTextFile(d.Dic), encoding), NationalWords(lex, d.Code));
                wendra::WriteFileAtomically(aff, AffixInUtf8(affText, encoding));
                wendra::WriteFileAtomically(dic, subset);
                std::map<std::string, std::vector<std::string>> lemmas;
                for (auto& [form, word] : HunspellForms(aff, dic)) {
                    // Lemmas keep the order in which Hunspell's forms arrive, without repeats;
                    // there is no ranking by word class here.
                    std::vector<std::string>& of = lemmas[form];
                    if (std::find(of.begin(), of.end(), word) == of.end()) of.push_back(std::move(word));
                }
                std::string text;
                for (const auto& [form, of] : lemmas) {
                    text += form;
                    for (const std::string& lemma : of) text += '\t' + lemma;
                    text += '\n';
                }
                wendra::WriteFileAtomically(dir + d.Code + wendra::kFormTableExt, text);
                // The first line of the subset is its word count, which serves for the report.
                w.Report = std::to_string(lemmas.size()) + " written forms of " + subset.substr(0, subset.find('\n')) +
                           " words of " + d.Dic;
            } catch (const std::exception& e) {
                w.Warning = e.what();
            }
            // Placed after the catch, so the working copies go away on failure too. The error-code
            // overloads do not throw when a file was never written.
            std::error_code removed;
            std::filesystem::remove(aff, removed);
            std::filesystem::remove(dic, removed);
            return w;
        }));
    // Results are collected in the order the jobs were started, and on the calling thread.
    // Messages thus come in a fixed order, and the two callbacks need no locking.
    for (auto& job : jobs) {
        const Written w = job.get();
        if (!w.Warning.empty())
            warn("stems " + w.Code + ": " + w.Warning + ", skipped");
        else
            say("stems " + w.Code + ": " + w.Report);
    }
}

} // namespace mkdata
