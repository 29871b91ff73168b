/*
 * Compares the plurals and verb forms that Apertium gives with those the wendra rules make, and
 * edits the lexicon in place where they differ. English takes two steps: EnglishAnalysesWanted
 * lists the analyses to generate, and GeneratedForms pairs the answers with that same list to make
 * a lookup. ReadAnalyserForms builds the same kind of lookup from transducer paths.
 * AddInflectionForms then runs one pass per language; both passes decide through TrueForm, number
 * new rows through Keys, and leave translations that already have a KeyNo out of the irregular
 * classes.
 */
#include "mkdata/inflection_forms.h"

#include "entry/en_flexion_table.h"
#include "entry/fr_flexion_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>

namespace mkdata {

// The pointer leads into the map and holds only while that entry exists; null means the analysis
// is unknown.
const std::vector<std::string>* AnalyserForms::Of(const std::string& analysis) const {
    auto it = Forms.find(analysis);
    return it == Forms.end() ? nullptr : &it->second;
}

AnalyserForms ReadAnalyserForms(const std::vector<TransducerPath>& paths) {
    AnalyserForms out;
    for (const TransducerPath& p : paths) {
        // A '+' joins analyses and a space marks several words. An output with '#' is dropped as
        // well, so each key left is one plain analysis.
        if (p.Input.empty() || p.Output.find_first_of("#+ ") != std::string::npos) continue;
        if (p.Input.find_first_of(" '") != std::string::npos) continue;
        std::vector<std::string>& forms = out.Forms[p.Output];
        // Several paths may give the same pair. The linear search keeps the first-seen order,
        // which matters because TrueForm takes the first form that differs from the rule.
        if (std::find(forms.begin(), forms.end(), p.Input) == forms.end()) forms.push_back(p.Input);
    }
    return out;
}

AnalyserFiles AnalyserFiles::Installed(const std::string& root) {
    // The root is joined without a separator, so it must end in a slash.
    return {root + "apertium-eo-en/en-eo.automorf.bin", root + "apertium-eo-fr/fr-eo.automorf.bin",
            root + "apertium-eo-en/eo-en.autogen.bin"};
}

namespace {

// The lexicon does not say which of these tags Apertium uses for a verb, so all four are tried.
// EnglishVerbClass walks the same tags in the same order; a tag added here must be added there
// too.
constexpr std::array<const char*, 4> kEnglishVerbTags = {"<vblex>", "<vbhaver>", "<vbdo>", "<vbmod>"};
constexpr std::array<const char*, 4> kEnglishVerbForms = {"<past>", "<pp>", "<ger>", "<pres><p3><sg>"};

// A translation without a Type is neither noun nor verb. Both of these classes have an irregular
// partner in MarkEnglish: 0 becomes 9 and 10 becomes 19.
bool IsEnglishNoun(const Translation& t) { return t.Type && (*t.Type == 0 || *t.Type == 10); }
bool IsEnglishVerb(const Translation& t) { return t.Type && *t.Type >= 40 && *t.Type <= 46; }

} // namespace

std::vector<std::string> EnglishAnalysesWanted(const Lexicon& lex) {
    // The set drops duplicates, since one English word may translate many headwords, and fixes a
    // sorted order. The generator's answers must come back in that order.
    std::set<std::string> wanted;
    auto it = lex.Languages.find("EN");
    if (it == lex.Languages.end()) return {};
    for (const LanguageEntry& e : it->second.Entries)
        for (const Translation& t : e.Translations) {
            // Words with a KeyNo already have their irregular row, so nothing is asked for them.
            if (t.KeyNo || t.Word.empty() || t.Word.find(' ') != std::string::npos) continue;
            if (IsEnglishNoun(t)) wanted.insert(t.Word + "<n><pl>");
            // Each verb yields 4 tags times 4 forms, 16 analyses; those with a tag that does not
            // fit the verb are expected to come back empty.
            if (IsEnglishVerb(t))
                for (const char* tag : kEnglishVerbTags)
                    for (const char* form : kEnglishVerbForms) wanted.insert(t.Word + tag + form);
        }
    return {wanted.begin(), wanted.end()};
}

AnalyserForms GeneratedForms(const std::vector<std::string>& analyses, const std::vector<std::string>& forms) {
    AnalyserForms out;
    // Answers are matched by position alone. If the lists differ in length, the surplus of the
    // longer one is ignored.
    for (std::size_t i = 0; i < analyses.size() && i < forms.size(); ++i)
        if (!forms[i].empty()) out.Forms[analyses[i]] = {forms[i]};
    return out;
}

bool FrenchPluralMadeUp(const std::string& word, const std::string& plural) {
    // Only a plural that is the word plus one byte can be made up. "cheval" and "chevaux" pass the
    // length test (6 + 1 = 7) but fail the prefix test, so that plural is kept.
    if (word.empty() || plural.size() != word.size() + 1 || !plural.starts_with(word)) return false;
    const char last = word.back();
    // A French noun in -s, -x or -z does not change in the plural, so one extra byte is enough to
    // reject the form: "atlas" gives "atlass".
    if (last == 's' || last == 'x' || last == 'z') return true;
    static const std::set<std::string> kOux = {"bijou", "caillou", "chou", "genou", "hibou", "joujou", "pou"};
    // "bambou" with "bamboux" is rejected here, while "bijou" with "bijoux" is accepted through
    // the list.
    return plural.back() == 'x' && word.ends_with("ou") && !kOux.count(word);
}

namespace {

// A word with the ligatures written out: œils and oeils are one spelling.
std::string WithoutLigatures(std::string s) {
    for (auto [from, to] : {std::pair{"œ", "oe"}, std::pair{"Œ", "Oe"}, std::pair{"æ", "ae"}, std::pair{"Æ", "Ae"}})
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at))
            s.replace(at, std::string_view(from).size(), to);
    return s;
}

// The form of `analysis` that the rules would not make, or the regular one when the analyser
// has it; nullopt when the analyser does not know the word.
std::optional<std::string> TrueForm(const AnalyserForms& a, const std::string& analysis, const std::string& regular) {
    const std::vector<std::string>* forms = a.Of(analysis);
    if (!forms || forms->empty()) return std::nullopt;
    const std::string plain = WithoutLigatures(regular);
    // An irregular form wins even when the regular one is listed too: {"mouses", "mice"} against
    // "mouses" gives "mice".
    for (const std::string& f : *forms)
        if (WithoutLigatures(f) != plain) return f;
    // Returns the caller's own spelling, so a form that differs only in a ligature compares equal
    // to the regular one and causes no row.
    return regular;
}

// Keys of one table of one language: the next free KeyNo.
class Keys {
public:
    // Existing rows are read once, here. With keys 3 and 7 in the table the first Take gives 8;
    // rows added later are not seen, so one object must serve the whole pass.
    Keys(const LanguageLexicon& lang, const std::string& table) {
        for (const TableRow& r : lang.Rows) {
            if (r.Table != table) continue;
            for (const auto& [field, value] : r.Fields)
                if (field == "KeyNo") next_ = std::max(next_, std::atoi(value.c_str()) + 1);
        }
    }
    int Take() { return next_++; }

private:
    // Numbering starts at 1 in a table without rows; a KeyNo that is not a number counts as 0 and
    // leaves this unchanged.
    int next_ = 1;
};

// A TableRow still without its source place, which is added when the pass ends.
struct Row {
    std::string Table;
    std::vector<std::pair<std::string, std::string>> Fields;
};

// The archaic forms of the few verbs that do not follow the rule.
struct Archaic {
    const char *Lemma, *Thou, *Eth, *ThouPast;
};
constexpr std::array<Archaic, 6> kArchaic{{{"have", "hast", "hath", "hadst"},
                                           {"do", "dost", "doth", "didst"},
                                           {"shall", "shalt", "shall", "shouldst"},
                                           {"will", "wilt", "will", "wouldst"},
                                           {"can", "canst", "can", "couldst"},
                                           {"be", "art", "is", "wast"}}};

std::string ThouPast(const std::string& past) {
    if (past.empty()) return past;
    return past.back() == 'e' || past.back() == 'd' ? past + "st" : past + "est"; // madest, hadst, wentest
}

// The analysis prefix of an English verb: lexical verbs first, then have and do.
std::optional<std::string> EnglishVerbClass(const AnalyserForms& a, const std::string& w) {
    // The past tense serves as the probe: the first tag with a known past form wins, and a verb
    // without one under any tag counts as unknown.
    for (const char* tag : {"<vblex>", "<vbhaver>", "<vbdo>", "<vbmod>"})
        if (a.Of(w + tag + "<past>")) return w + tag;
    return std::nullopt;
}

struct Mark {
    int Type;
    int KeyNo;
};

// The written forms of the analyser that are forms of another word: "went", "been", "children".
std::set<std::string> FormsOfOtherWords(const AnalyserForms& analyser) {
    std::set<std::string> out;
    for (const auto& [analysis, forms] : analyser.Forms) {
        // The lemma is the text before the first tag: "go" in "go<vblex><past>".
        const std::string lemma = analysis.substr(0, analysis.find('<'));
        for (const std::string& f : forms)
            if (f != lemma) out.insert(f);
    }
    // A word that is also a lemma of its own ("left", "saw") keeps its class.
    for (const auto& [analysis, forms] : analyser.Forms) out.erase(analysis.substr(0, analysis.find('<')));
    return out;
}

// Here `a` holds the generated forms and `analyser` the written ones. With an empty `analyser` no
// word loses its class.
void MarkEnglish(LanguageLexicon& lang, const AnalyserForms& a, const AnalyserForms& analyser, InflectionCounts& n) {
    const std::set<std::string> formsOfOthers = FormsOfOtherWords(analyser);
    Keys nounKeys(lang, "IrregularNouns"), verbKeys(lang, "IrregVerbs");
    std::map<std::string, int> nounKey, verbKey; // each word's row once
    std::vector<Row> rows;
    for (LanguageEntry& e : lang.Entries) {
        for (Translation& t : e.Translations) {
            // A KeyNo marks a curated word or one from an earlier run, so running the pass again
            // does not give it a second row.
            if (!t.Type || t.KeyNo || t.Word.find(' ') != std::string::npos) continue;
            const std::string& w = t.Word;
            if (*t.Type == 0 || *t.Type == 10) {
                const std::string regular = wendra::EnglishPlural(w);
                std::optional<std::string> plural = TrueForm(a, w + "<n><pl>", regular);
                if (!plural && a.Of(w + "<n><sp>")) plural = w; // sheep
                // Reached only when no plural is known, so a noun with a plural of its own keeps
                // its class even if it is also a form of another word.
                if (!plural && formsOfOthers.count(w)) {        // "children" is the plural of child
                    t.Type.reset();
                    ++n.EnglishForms;
                    continue;
                }
                // An unknown word is treated like a regular one: class and key stay as they are.
                if (!plural || *plural == regular) continue;
                // The 0 is a placeholder. The first occurrence of a word takes a key and makes the
                // row; later ones, under other headwords, share that key.
                auto [it, added] = nounKey.try_emplace(w, 0);
                if (added) {
                    it->second = nounKeys.Take();
                    rows.push_back({"IrregularNouns", {{"KeyNo", std::to_string(it->second)}, {"Meervoud", *plural}}});
                    ++n.EnglishNouns;
                }
                t.Type = *t.Type == 0 ? 9 : 19;
                t.KeyNo = it->second;
            } else if (*t.Type >= 40 && *t.Type <= 46) {
                // Handled before the lookup, so "be" gets class 46 but no KeyNo and no IrregVerbs
                // row.
                if (w == "be") {
                    t.Type = 46; // the fixed table
                    continue;
                }
                std::optional<std::string> cls = EnglishVerbClass(a, w);
                if (!cls && formsOfOthers.count(w)) { // "been", "went": forms of be and go
                    t.Type.reset();
                    ++n.EnglishForms;
                    continue;
                }
                if (!cls) continue;
                const wendra::ENRegularVerb r = wendra::EnglishRegularVerb(w);
                const std::string past = TrueForm(a, *cls + "<past>", r.Ed).value_or(r.Ed);
                // A missing participle falls back to the true past, not to the regular -ed form,
                // so an irregular past carries over to it.
                const std::string pp = TrueForm(a, *cls + "<pp>", r.Ed).value_or(past);
                const std::string ing = TrueForm(a, *cls + "<ger>", r.Ing).value_or(r.Ing);
                const std::string third = TrueForm(a, *cls + "<pres><p3><sg>", r.S).value_or(r.S);
                // One differing form is enough to make the verb irregular; its row then holds all
                // forms, the regular ones included.
                if (past == r.Ed && pp == r.Ed && ing == r.Ing && third == r.S) continue;
                auto [it, added] = verbKey.try_emplace(w, 0);
                if (added) {
                    it->second = verbKeys.Take();
                    // The past with "thou" is built from the true past, so "went" gives "wentest".
                    // The table below then replaces all three archaic forms for its lemmas: "have"
                    // gets "hast", "hath" and "hadst".
                    std::string thou = r.Est, eth = r.Eth, thouPast = ThouPast(past);
                    for (const Archaic& x : kArchaic)
                        if (w == x.Lemma) {
                            thou = x.Thou;
                            eth = x.Eth;
                            thouPast = x.ThouPast;
                        }
                    rows.push_back({"IrregVerbs",
                                    {{"KeyNo", std::to_string(it->second)},
                                     {"SingPresent", w},
                                     {"2ndSingPresent", thou},
                                     {"3rdSingPresent", third},
                                     {"3rdSingPresent2", eth},
                                     {"1stSingPast", past},
                                     {"2ndSingPast", thouPast},
                                     {"SingPast", past},
                                     {"PresentPart", ing},
                                     {"PastPart", pp}}});
                    ++n.EnglishVerbs;
                }
                t.Type = 46;
                t.KeyNo = it->second;
            }
        }
    }
    for (Row& r : rows) lang.Rows.push_back({std::move(r.Table), std::move(r.Fields), {"apertium-eo-en generator", 0}});
}

// The analyser's gender tags that fit a gender code.
std::vector<std::string> FrenchGenderTags(const std::string& gType) {
    // Both cases are accepted because MarkFrench may have lower-cased the code just before. Any
    // other code tries every gender.
    if (gType == "M" || gType == "m") return {"<m>", "<mf>"};
    if (gType == "F" || gType == "f") return {"<f>", "<mf>"};
    return {"<m>", "<f>", "<mf>"};
}

void MarkFrench(LanguageLexicon& lang, const AnalyserForms& a, InflectionCounts& n) {
    Keys keys(lang, "IrregularNouns");
    std::map<std::string, int> nounKey;
    std::vector<Row> rows;
    for (LanguageEntry& e : lang.Entries) {
        for (Translation& t : e.Translations) {
            if (!t.Type || *t.Type > 29) continue;
            // Elision comes before the key and space checks, so curated nouns and multi-word
            // entries get the lower-case code as well. Once lowered, a code no longer matches and
            // is not counted again.
            if ((t.GType == "M" || t.GType == "F" || t.GType == "X") && FrenchElides(t.Word)) {
                t.GType[0] = static_cast<char>(t.GType[0] - 'A' + 'a');
                ++n.FrenchElided;
            }
            if (*t.Type != 0 || t.KeyNo || t.Word.find(' ') != std::string::npos) continue;
            const std::string& w = t.Word;
            const std::string regular = wendra::FrenchPlural(w);
            std::optional<std::string> plural;
            for (const std::string& g : FrenchGenderTags(t.GType)) {
                if (a.Of(w + "<n>" + g + "<sp>")) plural = w; // the same in both numbers
                // A listed plural overrides the unchanged form set above. The first gender tag
                // that yields either one ends the search.
                if (auto p = TrueForm(a, w + "<n>" + g + "<pl>", regular)) plural = p;
                if (plural) break;
            }
            // A rejected plural leaves the noun in class 0, so the rule's plural stands.
            if (plural && FrenchPluralMadeUp(w, *plural)) {
                ++n.FrenchMadeUp;
                continue;
            }
            if (!plural || *plural == regular) continue;
            auto [it, added] = nounKey.try_emplace(w, 0);
            if (added) {
                it->second = keys.Take();
                rows.push_back({"IrregularNouns", {{"KeyNo", std::to_string(it->second)}, {"Meervoud", *plural}}});
                ++n.FrenchNouns;
            }
            t.Type = 9;
            t.KeyNo = it->second;
        }
    }
    for (Row& r : rows) lang.Rows.push_back({std::move(r.Table), std::move(r.Fields), {"apertium-fr-eo analyser", 0}});
}

} // namespace

bool FrenchElides(const std::string& word) {
    if (word.empty()) return false;
    // Words with an aspirated h take "le" and "la": le héros, la hache.
    static const std::set<std::string> kAspirated = {
        "hache",    "haie",     "haine",        "hall",      "halte",   "hamac",   "hameau",       "hanche",
        "handicap", "hangar",   "hareng",       "haricot",   "harpe",   "hasard",  "hausse",       "haut",
        "hauteur",  "hérisson", "héron",        "héros",     "hêtre",   "hibou",   "hiérarchie",   "hockey",
        "homard",   "honte",    "hors-d'œuvre", "housse",    "hublot",  "huit",    "hurlement",    "hutte",
        "hollande", "hongrie",  "harem",        "hamburger", "hamster", "hérault", "hennissement", "héraut",
        "huée",     "hêtraie",  "houx",         "houle"};
    const unsigned char c = static_cast<unsigned char>(word[0]);
    if (std::string("aeiouAEIOU").find(static_cast<char>(c)) != std::string::npos) return true;
    // The lookup compares the whole word byte for byte, case and accents included; an h word that
    // is not listed elides.
    if (c == 'h' || c == 'H') return !kAspirated.count(word);
    // Accented vowels, œ and æ in UTF-8: à â æ é è ê ë î ï ô œ û ù ü and their capitals.
    static const std::array<const char*, 26> kVowels = {"à", "â", "æ", "é", "è", "ê", "ë", "î", "ï",
                                                        "ô", "œ", "û", "ù", "ü", "À", "Â", "Æ", "É",
                                                        "È", "Ê", "Ë", "Î", "Ï", "Ô", "Œ", "Û"};
    // These letters take more than one byte in UTF-8, so they are compared as prefixes, not by
    // first byte.
    for (const char* v : kVowels)
        if (word.starts_with(v)) return true;
    return false;
}

InflectionCounts AddInflectionForms(Lexicon& lex, const AnalyserForms& english, const AnalyserForms& french,
                                    const AnalyserForms& englishAnalyser) {
    InflectionCounts n;
    // Without generated forms the English pass is skipped entirely, so no word loses its class
    // either.
    if (!english.Empty() && lex.Languages.count("EN")) MarkEnglish(lex.Language("EN"), english, englishAnalyser, n);
    // French runs even with no forms, because elision depends only on the spelling.
    if (lex.Languages.count("FR")) MarkFrench(lex.Language("FR"), french, n);
    return n;
}

} // namespace mkdata
