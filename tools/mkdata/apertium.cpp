/*
 * Turns Apertium's compiled dictionaries into entries of the lexicon. RunLtPrint gets the text
 * dump of a binary, and the walk functions parse that text into sections of states and arcs, prune
 * what would make the paths endless or useless, and give out each remaining path as an input and
 * an output string. AddApertiumPaths then splits both sides into lemma and tags, derives the word
 * classes from the tags, and files the result in the lexicon or, for pronouns and feminine nouns,
 * in the caller's ApertiumHeld. The steps share no state; the caller passes the result of one to
 * the next.
 */
#include "mkdata/apertium.h"

#include "mkdata/gender.h"
#include "mkdata/lexicon_source.h"
#include "mkdata/pronouns.h"
#include "mkdata/steps.h"
#include "mkdata/utf8.h"

#include "platform/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <functional>
#include <map>
#include <unordered_map>

// POSIX leaves the declaration of environ to the program; it hands the child our own environment.
extern char** environ;

namespace mkdata {

namespace {

// `To` is the dense index within the section, not the number in the dump. `In` and `Out` are
// already unescaped, so an empty string is an arc that reads or writes nothing.
struct Arc {
    std::uint32_t To;
    std::string In, Out;
};

// One section of the dump: arcs by state and the final states. The dump's state numbers are
// mapped to dense indices in the order they appear, so that a stray large number costs one
// entry, not a table up to it; the start state 0 is always index 0.
struct Section {
    // Arcs, Final and Used run in parallel, one entry per index, and start with the entry of state
    // 0. Whatever adds a state must extend all three.
    std::vector<std::vector<Arc>> Arcs = std::vector<std::vector<Arc>>(1);
    std::vector<bool> Final{false};
    std::vector<bool> Used{false}; // the state appears in the dump
    std::unordered_map<std::uint32_t, std::uint32_t> Index{{0, 0}};

    // Gives the dense index of a dump state, adding it when new: states seen as 0, 7, 900000
    // become 0, 1, 2. It may move the vectors, so references into Arcs do not outlast a call.
    std::uint32_t Grow(std::uint32_t state) {
        auto [it, added] = Index.try_emplace(state, static_cast<std::uint32_t>(Arcs.size()));
        if (added) {
            Arcs.emplace_back();
            Final.push_back(false);
            Used.push_back(false);
        }
        Used[it->second] = true;
        return it->second;
    }
};

// Accepts a field that is a number from its first to its last character and below 50,000,000; an
// empty field fails. `out` may have been changed even when the result is false.
bool ParseNumber(std::string_view s, std::uint32_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out < 50'000'000;
}

// The dump spells the empty symbol, the blank and the tab as names, because tabs separate its
// fields.
std::string Unescape(std::string_view symbol) {
    if (symbol == "@0@") return {};
    if (symbol == "@_SPACE_@") return " ";
    if (symbol == "@_TAB_@") return "\t";
    return std::string(symbol);
}

// A line "--" starts a new section. Four or more fields make an arc (from, to, input, output), one
// or two a final state; lines of three fields or with a bad number are passed over. Anything after
// the fourth field, such as a weight, is not used.
std::vector<Section> ParseSections(std::string_view text) {
    std::vector<Section> sections(1);
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (line == "--") {
            sections.emplace_back();
            continue;
        }
        std::string_view fields[5];
        int n = 0;
        while (n < 5) {
            std::size_t tab = line.find('\t');
            fields[n++] = line.substr(0, tab);
            if (tab == std::string_view::npos) break;
            line = line.substr(tab + 1);
        }
        Section& sec = sections.back();
        std::uint32_t from = 0, to = 0;
        if (n >= 4 && ParseNumber(fields[0], from) && ParseNumber(fields[1], to)) {
            // Both states are grown before Arcs is indexed, since the second Grow may move the
            // vector.
            std::uint32_t f = sec.Grow(from);
            std::uint32_t t = sec.Grow(to);
            sec.Arcs[f].push_back(Arc{t, Unescape(fields[2]), Unescape(fields[3])});
        } else if (n <= 2 && ParseNumber(fields[0], from)) {
            sec.Final[sec.Grow(from)] = true;
        }
    }
    return sections;
}

// States that lie on a cycle (in a strongly connected component of two or more states, or with
// an arc to themselves), by Tarjan's algorithm without recursion.
std::vector<bool> StatesOnCycles(const Section& sec) {
    const std::size_t n = sec.Arcs.size();
    constexpr std::uint32_t kUnvisited = UINT32_MAX;
    std::vector<std::uint32_t> index(n, kUnvisited), low(n, 0);
    std::vector<bool> onStack(n, false), onCycle(n, false);
    std::vector<std::uint32_t> stack;
    std::vector<std::pair<std::uint32_t, std::size_t>> work; // state, next arc
    std::uint32_t counter = 0;
    for (std::uint32_t root = 0; root < n; ++root) {
        if (index[root] != kUnvisited) continue;
        work.push_back({root, 0});
        while (!work.empty()) {
            // `v` and `next` refer into `work`, so after the push_back below they may dangle; the
            // loop is left at once and the top is fetched afresh. When the child is done, `next`
            // goes on where it stopped.
            auto& [v, next] = work.back();
            if (next == 0 && index[v] == kUnvisited) {
                index[v] = low[v] = counter++;
                stack.push_back(v);
                onStack[v] = true;
            }
            bool descended = false;
            while (next < sec.Arcs[v].size()) {
                std::uint32_t w = sec.Arcs[v][next++].To;
                // A loop to itself is marked here, because a component of one state is not marked
                // when it is closed.
                if (w == v) onCycle[v] = true;
                if (index[w] == kUnvisited) {
                    work.push_back({w, 0});
                    descended = true;
                    break;
                }
                if (onStack[w]) low[v] = std::min(low[v], index[w]);
            }
            if (descended) continue;
            // A copy, as `v` goes away with the pop_back while its low value is still needed for
            // the parent.
            std::uint32_t done = v;
            // `done` is the root of its component, which is everything on the stack from `done`
            // upward. If 3, 5 and 8 lie there, size is 3 and all of them are on a cycle.
            if (low[done] == index[done]) {
                std::size_t size = 0;
                std::size_t top = stack.size();
                while (true) {
                    std::uint32_t w = stack[--top];
                    onStack[w] = false;
                    ++size;
                    if (w == done) break;
                }
                if (size > 1)
                    for (std::size_t k = top; k < stack.size(); ++k) onCycle[stack[k]] = true;
                stack.resize(top);
            }
            work.pop_back();
            // Stands in for the return from a recursive call: the parent takes over the lowest
            // index its child could reach.
            if (!work.empty()) low[work.back().first] = std::min(low[work.back().first], low[done]);
        }
    }
    return onCycle;
}

// One ASCII letter or digit, or one code point from U+00C0 up, which leaves out signs such as «
// (U+00AB). Text that does not decode counts as no letter.
bool IsSingleLetterOrDigit(const std::string& s) {
    if (s.size() == 1) return std::isalnum(static_cast<unsigned char>(s[0])) != 0;
    auto cps = DecodeUtf8(s);
    return cps && cps->size() == 1 && (*cps)[0] >= 0xC0;
}

// Walks the paths of a section, each given to `emit` (false stops the walk).
void WalkSection(const Section& sec, TransducerWalkStats& stats, bool keepFans,
                 const std::function<bool(const std::string&, const std::string&)>& emit) {
    const std::size_t n = sec.Arcs.size();
    if (n == 0) return;
    std::vector<bool> onCycle = StatesOnCycles(sec);

    // The arcs the walk may follow.
    std::vector<std::vector<const Arc*>> kept(n);
    // Arcs are sorted out by the first reason that fits, so each is counted once. Any arc of a
    // cycle leads to a state on it, so dropping the arcs into such states leaves a graph without
    // cycles, on which the walk must end.
    for (std::size_t s = 0; s < n; ++s) {
        // Counts, for each target state, the arcs from this state that copy one letter or digit.
        // Ten arcs 0 to 9 to the same state give it 10, and once the count reaches kFanThreshold
        // they are all dropped, unless fans are kept.
        std::map<std::uint32_t, int> identityFan;
        for (const Arc& a : sec.Arcs[s])
            if (a.In == a.Out && IsSingleLetterOrDigit(a.In)) ++identityFan[a.To];
        for (const Arc& a : sec.Arcs[s]) {
            ++stats.Arcs;
            if (onCycle[a.To]) {
                ++stats.CycleArcs;
            } else if (a.In == "<re>" || a.Out == "<re>") {
                ++stats.RegexArcs;
            } else if (!keepFans && a.In == a.Out && IsSingleLetterOrDigit(a.In) &&
                       identityFan[a.To] >= kFanThreshold) {
                ++stats.FanArcs;
            } else {
                // The pointer stays valid because the section is const and outlives the walk.
                kept[s].push_back(&a);
            }
        }
    }

    // States from which a final state can be reached over the kept arcs.
    std::vector<std::vector<std::uint32_t>> reverse(n);
    for (std::uint32_t s = 0; s < n; ++s)
        for (const Arc* a : kept[s]) reverse[a->To].push_back(s);
    std::vector<bool> alive(n, false);
    std::vector<std::uint32_t> queue;
    for (std::uint32_t s = 0; s < n; ++s)
        if (sec.Final[s]) {
            alive[s] = true;
            queue.push_back(s);
        }
    // Searches backward from the final states. Without it the walk would spend its time on
    // branches that end nowhere, many of them cut short by the arcs dropped above.
    while (!queue.empty()) {
        std::uint32_t v = queue.back();
        queue.pop_back();
        for (std::uint32_t u : reverse[v])
            if (!alive[u]) {
                alive[u] = true;
                queue.push_back(u);
            }
    }
    for (std::size_t s = 0; s < n; ++s) {
        // State 0 has an entry even in an empty section, so states are counted by whether the dump
        // names them.
        if (sec.Used[s]) ++stats.States;
        if (sec.Used[s] && !alive[s]) ++stats.DeadStates;
    }
    if (!alive[0]) return;

    // Every path from the start state to a final state; the kept graph has no cycles.
    struct Frame {
        // InLen and OutLen are the lengths of the two strings on arrival at State. One pair of
        // strings serves the whole walk, and cutting them back to these lengths undoes what an
        // earlier sibling added.
        std::uint32_t State;
        std::size_t Next;
        std::size_t InLen, OutLen;
    };
    std::vector<Frame> frames{{0, 0, 0, 0}};
    std::string in, out1;
    if (sec.Final[0] && !emit(in, out1)) return;
    while (!frames.empty()) {
        Frame& f = frames.back();
        if (f.Next >= kept[f.State].size()) {
            frames.pop_back();
            continue;
        }
        const Arc* a = kept[f.State][f.Next++];
        if (!alive[a->To]) continue;
        // With InLen 3 and "kato" left from the last arc, the string is cut to "kat" before this
        // arc's symbol goes on.
        in.resize(f.InLen);
        out1.resize(f.OutLen);
        in += a->In;
        out1 += a->Out;
        if (sec.Final[a->To]) {
            if (!emit(in, out1)) return;
            ++stats.Paths;
        }
        // A final state is followed further too, as a longer path may run through it. `f` is not
        // used after this push, which may move the frames.
        frames.push_back({a->To, 0, in.size(), out1.size()});
    }
}

} // namespace

// `maxPaths` holds for all sections together. Truncated is set when one path more arrives: with a
// limit of 2, two paths are complete and the third stops the walk. `stats` may be null.
std::vector<TransducerPath> WalkTransducerText(std::string_view text, TransducerWalkStats* stats,
                                               std::size_t maxPaths) {
    TransducerWalkStats local;
    std::vector<TransducerPath> out;
    auto keep = [&](const std::string& in, const std::string& o) {
        if (out.size() >= maxPaths) {
            local.Truncated = true;
            return false;
        }
        out.push_back({in, o});
        return true;
    };
    for (const Section& sec : ParseSections(text)) {
        WalkSection(sec, local, false, keep);
        if (local.Truncated) break;
    }
    if (stats) *stats = local;
    return out;
}

// Hands over the paths one by one without storing or limiting them, and keeps the fans of letters
// and digits that WalkTransducerText drops.
void WalkTransducerPaths(std::string_view text,
                         const std::function<void(const std::string&, const std::string&)>& visit) {
    TransducerWalkStats stats;
    auto each = [&](const std::string& in, const std::string& out) {
        visit(in, out);
        return true;
    };
    for (const Section& sec : ParseSections(text)) WalkSection(sec, stats, true, each);
}

bool LemmaTags::Has(std::string_view tag) const { return std::find(Tags.begin(), Tags.end(), tag) != Tags.end(); }

// Splits "take# off<vblex><inf>" into the lemma "take off" and the tags vblex and inf. Text after
// a tag still joins the lemma; a "<" without its ">" ends the reading, and the rest is dropped.
LemmaTags SplitLemma(std::string_view path) {
    LemmaTags out;
    std::size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '<') {
            std::size_t close = path.find('>', i);
            if (close == std::string_view::npos) break;
            out.Tags.emplace_back(path.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        out.Lemma += path[i] == '#' ? ' ' : path[i];
        ++i;
    }
    // Blanks at the ends or doubled (a "#" before a blank) are not part of the lemma.
    std::string squeezed;
    for (char c : out.Lemma) {
        if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
        squeezed += c;
    }
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    out.Lemma = std::move(squeezed);
    return out;
}

bool IsInternalLemma(const std::string& lemma) { return lemma.find('_') != std::string::npos || lemma == "prpers"; }

// `root` is put directly before the folder names, so it must end with a separator. The flag after
// each path says which side is Esperanto: true for eo-en, false for the files that have eo second.
std::vector<ApertiumPair> DefaultApertiumPairs(const std::string& root) {
    return {
        {"EN", root + "apertium-eo-en/eo-en.autobil.bin", true, "", "apertium-eo-en",
         root + "apertium-eo-en/eo-en.autogen.bin"},
        {"FR", root + "apertium-eo-fr/fr-eo.autobil.bin", false, root + "apertium-eo-fr/fr-eo.automorf.bin",
         "apertium-eo-fr"},
        {"SP", root + "apertium-es-eo/es-eo.autobil.bin", false, root + "apertium-es-eo/es-eo.automorf.bin",
         "apertium-eo-es"},
        {"CA", root + "apertium-ca-eo/ca-eo.autobil.bin", false, root + "apertium-ca-eo/ca-eo.automorf.bin",
         "apertium-eo-ca"},
    };
}

// Returns everything lt-print writes for the file, and throws MkdataError when the pipe, the start
// or the program itself fails. Its error output goes to /dev/null.
std::string RunLtPrint(const std::string& binPath) {
    int fds[2];
    if (pipe(fds) != 0) throw MkdataError("cannot create a pipe for lt-print");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order added: the pipe must become standard output before
    // its original ends are closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "lt-print", flag = "-H", file = binPath;
    char* argv[] = {program.data(), flag.data(), file.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "lt-print", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // As long as the parent held the writing end open, read would not report the end of the
    // output.
    close(fds[1]);
    // posix_spawnp returns the error number itself, so strerror gets `rc` and not errno.
    if (rc != 0) {
        close(fds[0]);
        throw MkdataError("cannot run lt-print: " + std::string(std::strerror(rc)));
    }
    std::string out;
    char buf[1 << 16];
    while (true) {
        // The output is read to its end before waitpid; a child blocked on a full pipe would
        // otherwise not exit, and both would wait.
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw MkdataError("lt-print failed on " + binPath);
    return out;
}

// The first matching tag decides, so the order counts: np comes before n, and "la" before the
// other determiners. Type stays empty when nothing matches. A noun tagged pl gives 0 with subtype
// 2, "<det><pos>" gives 7 with subtype 3.
WordClass EsperantoClassFromTags(const LemmaTags& eo) {
    WordClass c;
    auto set = [&](int type, int subType) {
        c.Type = type;
        c.SubType = subType;
    };
    if (eo.Has("np"))
        set(0, 0);
    else if (eo.Has("n"))
        set(0, eo.Has("pl") ? 2 : 1);
    else if (eo.Has("num"))
        set(4, eo.Has("ord") ? 2 : 0);
    else if (eo.Has("adj"))
        set(1, 0);
    else if (eo.Has("adv") || eo.Has("preadv"))
        set(2, 0);
    else if (eo.Has("vbtr"))
        set(3, 2);
    else if (eo.Has("vbntr"))
        set(3, 1);
    else if (eo.Has("vblex") || eo.Has("vbser") || eo.Has("vaux") || eo.Has("vbmod") || eo.Has("vbhaver") ||
             eo.Has("vbtr_ntr"))
        set(3, 0);
    else if (eo.Has("pr"))
        set(5, 0);
    else if (eo.Has("ij"))
        set(6, 0);
    else if (eo.Has("cnjcoo") || eo.Has("cnjsub") || eo.Has("cnjadv"))
        set(8, 0);
    else if (eo.Has("det") && eo.Lemma == "la")
        set(11, 0);
    else if (eo.Has("prn") || eo.Has("det")) {
        // Esperanto uses mi, vi, ni also as reflexives; only the third person has si.
        bool firstOrSecond = eo.Has("p1") || eo.Has("p2");
        // A reflexive of the first or second person falls through to the last test:
        // "<prn><ref><p1>" gives 0, "<prn><ref><p3>" gives 4.
        int sub = 6; // a pronoun of no listed kind
        if (eo.Has("pos"))
            sub = 3;
        else if (eo.Has("ref") && !firstOrSecond)
            sub = 4;
        else if (eo.Has("dem"))
            sub = 5;
        else if (eo.Has("itg"))
            sub = 1;
        else if (eo.Has("rel"))
            sub = 2;
        else if (eo.Has("prn") && (firstOrSecond || eo.Has("p3") || eo.Has("subj") || eo.Has("pers")))
            sub = 0;
        set(7, sub);
    }
    return c;
}

// English returns early and has no GType. For the other languages the gender is read first and
// dropped at the end when the word proves to be no noun.
WordClass NationalClassFromTags(const std::string& code, const LemmaTags& w) {
    WordClass c;
    if (code == "EN") {
        if (w.Has("np"))
            c.Type = 1;
        else if (w.Has("n"))
            c.Type = 10;
        else if (w.Has("num"))
            c.Type = w.Has("ord") ? 51 : 50;
        else if (w.Has("adj"))
            c.Type = 30;
        else if (w.Has("adv") || w.Has("preadv"))
            c.Type = 36;
        else if (w.Has("vblex") || w.Has("vbser") || w.Has("vaux") || w.Has("vbmod") || w.Has("vbhaver"))
            c.Type = 42;
        else if (w.Has("pr"))
            c.Type = 60;
        else if (w.Has("det") && (w.Lemma == "a" || w.Lemma == "an"))
            c.Type = 61;
        else if (w.Has("det") && w.Lemma == "the")
            c.Type = 62;
        return c;
    }
    // French, Spanish, Catalan: nouns with their gender, adjectives, verbs, prepositions.
    bool plural = w.Has("pl");
    // Case carries meaning here: a masculine or common plural is "P", a feminine plural "p".
    // "<n><f><pl>" gives type 0 with "p".
    if (w.Has("m"))
        c.GType = plural ? "P" : "M";
    else if (w.Has("f"))
        c.GType = plural ? "p" : "F";
    else if (w.Has("mf"))
        c.GType = plural ? "P" : "X";
    if (w.Has("np"))
        c.Type = 1;
    else if (w.Has("n"))
        c.Type = 0;
    else if (w.Has("adj"))
        c.Type = 30;
    else if (w.Has("vblex") || w.Has("vbser") || w.Has("vaux") || w.Has("vbmod") || w.Has("vbhaver"))
        c.Type = 40;
    else if (w.Has("pr"))
        c.Type = 60;
    // Type 0 is a real class, so absence is tested on the optional and not on the value.
    // "<adj><f>" has type 30 and loses its "F".
    if (!c.Type || *c.Type > 29) c.GType.clear(); // genders belong to nouns only
    return c;
}

namespace {

// Keeps out lemmas made of digits or signs alone, such as "3" or "%", and text that does not
// decode.
bool HasLetter(const std::string& s) {
    auto cps = DecodeUtf8(s);
    if (!cps) return false;
    return std::any_of(cps->begin(), cps->end(),
                       [](char32_t c) { return (c < 0x80 && std::isalpha(static_cast<int>(c))) || c >= 0xC0; });
}

} // namespace

// `held` may be null; what would go there is then dropped without a count. Each path ends in one
// of the early exits or in AddTranslation on the last line.
void AddApertiumPaths(const ApertiumPair& pair, const std::vector<TransducerPath>& paths, Lexicon& into,
                      ApertiumHeld* held) {
    LanguageLexicon& lang = into.Language(pair.Code);
    const std::string sourceName = "apertium-" + pair.Code;
    for (const TransducerPath& p : paths) {
        LemmaTags eo = SplitLemma(pair.EsperantoFirst ? p.Input : p.Output);
        LemmaTags other = SplitLemma(pair.EsperantoFirst ? p.Output : p.Input);
        if (eo.Lemma.empty() || other.Lemma.empty() || !HasLetter(eo.Lemma) || !HasLetter(other.Lemma)) continue;
        // Tested before the internal lemmas, because a path caught here is handed on whole, while
        // the next test would just count it.
        if (IsPronounLemma(eo) || IsPronounLemma(other)) {
            if (held) held->Pronouns.push_back(p);
            continue;
        }
        if (IsInternalLemma(eo.Lemma) || IsInternalLemma(other.Lemma)) {
            if (held) ++held->InternalLemmas;
            continue;
        }
        if (!IsImportedHeadword(eo.Lemma)) continue;
        // A noun under a personal pronoun's headword (Spanish "mi", the note) is another word.
        if (eo.Has("n") && IsPersonalPronoun(eo.Lemma)) {
            if (held) ++held->InternalLemmas;
            continue;
        }
        // A place on both sides also goes into the place names (eo-en tags places <top>, the
        // others <loc>).
        auto place = [](const LemmaTags& w) { return w.Has("np") && (w.Has("top") || w.Has("loc")); };
        // A name written on both sides as the language writes it (Apertium copies the names it
        // has no Esperanto form for) is no Esperanto word: a place stays in the place names only.
        const bool copiedName = eo.Has("np") && eo.Lemma == other.Lemma;
        // Has to come before the exit for copied names: a place spelled alike on both sides is
        // still recorded as a place name, but not marked as an Esperanto toponym.
        if (place(eo) && place(other)) {
            if (!copiedName) into.EsperantoFor(eo.Lemma).Toponym = true;
            into.PlaceNames.push_back(PlaceName{eo.Lemma, other.Lemma, pair.Code, SourcePlace{sourceName, 0}});
        }
        if (copiedName) {
            if (held) ++held->CopiedNames;
            continue;
        }
        WordClass ec = EsperantoClassFromTags(eo);
        if (ec.Type) {
            EsperantoEntry& e = into.EsperantoFor(eo.Lemma);
            // The first path that gives the headword a class wins; later ones do not change it. A
            // translation is added even when no class was found.
            if (!e.Type) {
                e.Type = ec.Type;
                e.SubType = ec.SubType;
            }
        }
        WordClass nc = NationalClassFromTags(pair.Code, other);
        Translation t;
        t.Word = other.Lemma;
        t.Type = nc.Type;
        t.GType = nc.GType;
        t.Place = SourcePlace{sourceName, 0};
        // Feminine nouns are handed to the caller with their translation instead of being added
        // here. `t` is moved from in this branch, so the `continue` must stay.
        if (NamesFeminine(eo)) {
            if (held)
                held->Feminine.push_back(
                    FeminineNoun{eo.Lemma, FeminineAnalysis(pair.EsperantoFirst ? p.Output : p.Input), std::move(t)});
            continue;
        }
        lang.AddTranslation(eo.Lemma, std::move(t));
    }
}

} // namespace mkdata
