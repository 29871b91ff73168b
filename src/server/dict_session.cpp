/*
 * Turns each command line of a DICT client into the bytes of its answer, appended to a buffer that
 * the caller owns and sends. Answer parses and counts the line, then Run picks the method for its
 * kind; that method asks the backend where it needs data and formats the reply through Line,
 * QuotedWord and AppendTextBody. The MIME and quitting flags carry over from one command to the
 * next, so a client's lines must go to the same session in the order they came. The statistics are
 * shared with other sessions, while a database is known to the backend only by its position in
 * Databases().
 */
#include "server/dict_session.h"

#include "platform/version.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace wendra {

namespace {

// One table serves both StrategyNamed and SHOW STRAT, so a new row is at once accepted and listed.
// Name must be in lower case, because StrategyNamed lowers only the client's text before
// comparing.
struct StrategyRow {
    const char* Name;
    MatchStrategy Strategy;
    const char* Description;
};

// The strategies in the order of SHOW STRAT; the first is the default (".").
constexpr StrategyRow kStrategies[] = {
    {"lev", MatchStrategy::Spelling, "Words a letter or two away (spelling suggestions)"},
    {"exact", MatchStrategy::Exact, "The word itself, in any letter case"},
    {"prefix", MatchStrategy::Prefix, "Words that begin with it"},
    {"suffix", MatchStrategy::Suffix, "Words that end with it"},
    {"substring", MatchStrategy::Substring, "Words that contain it"},
    {"pattern", MatchStrategy::Pattern, "Wendra's patterns: ? is any one letter, * any letters"},
};

// The empty line at the end parts the header from the text, so the body can be appended straight
// after it.
constexpr const char* kMimeHeader =
    "Content-type: text/plain; charset=utf-8\r\nContent-transfer-encoding: 8bit\r\n\r\n";

void Line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

std::string Lower(std::string_view s) {
    std::string l(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of UTF-8 letters are where char is signed.
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return l;
}

// The number of code points of well-formed UTF-8 text.
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so each character counts once, by
    // its first byte: C4 89 75 is three bytes but two code points. Define and Match check the text
    // with IsValidUtf8 before they rely on this.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

bool StrategyNamed(std::string_view name, MatchStrategy& strategy) {
    if (name == ".") {
        strategy = kStrategies[0].Strategy;
        return true;
    }
    const std::string lower = Lower(name);
    for (const StrategyRow& row : kStrategies) {
        if (lower == row.Name) {
            strategy = row.Strategy;
            return true;
        }
    }
    return false;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t more = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte tells how many bytes follow and gives the top bits of the number. C0 and
        // C1 are left out because they could only start overlong forms, which is why the check
        // after the loop needs no case for two bytes.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= more; ++k) {
            // A sequence cut off by the end of the text is malformed.
            if (i + k >= text.size()) return false;
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C4 89 starts with 4 from the lead byte, and 4
            // * 64 + 9 gives 0x109.
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and numbers past U+10FFFF are not characters.
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

void AppendTextBody(std::string_view text, std::string& out) {
    std::size_t start = 0;
    // With <= rather than <, an empty text still gives one empty line before the closing dot, and
    // a text ending in a line feed gives an empty last line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A lone dot ends the text for the client, so without the doubling a line "." in a
        // definition would cut the answer short and its rest would be read as status lines.
        if (!line.empty() && line.front() == '.') out += '.';
        // The cast keeps bytes from 0x80 up, the parts of UTF-8 characters, from counting as
        // control characters.
        for (char c : line) out += static_cast<unsigned char>(c) < 0x20 && c != '\t' ? ' ' : c;
        out += "\r\n";
        if (end == text.size()) break;
        start = end + 1;
    }
    out += ".\r\n";
}

std::string QuotedWord(std::string_view word) {
    std::string q = "\"";
    for (char c : word) {
        // Blanking control characters, here the tab too, keeps a CR or LF in a word from breaking
        // the status line in two.
        if (static_cast<unsigned char>(c) < 0x20) {
            q += ' ';
            continue;
        }
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string DictSession::Banner() const {
    return "220 " + host_ + " Wendra " + kProgramVersion + " DICT server <mime> " + messageId_ + "\r\n";
}

long DictSession::DatabaseIndex(const std::string& name) const {
    // Only the request is lowered, so a database can be found only if the backend gives its name
    // in lower case.
    const std::string lower = Lower(name);
    const auto& dbs = backend_.Databases();
    for (std::size_t i = 0; i < dbs.size(); ++i)
        if (dbs[i].Name == lower) return static_cast<long>(i);
    return -1;
}

void DictSession::Answer(std::string_view line, std::string& out) {
    const DictCommand command = ParseDictCommand(line);
    // A blank line gets no answer at all and is not counted.
    if (command.Kind == DictCommandKind::Empty) return;
    // Relaxed order is enough, since no other data is read on the strength of this count.
    stats_.Commands.fetch_add(1, std::memory_order_relaxed);
    // The buffer may still hold answers to earlier commands; a failure cuts it back to this size,
    // so they stay and only the half-written answer goes.
    const std::size_t before = out.size();
    try {
        Run(command, out);
    } catch (const std::exception&) {
        // A damaged dictionary or memory running out: this answer fails, the conversation goes on.
        out.resize(before);
        Line(out, "420 Server temporarily unavailable");
    }
}

void DictSession::Run(const DictCommand& command, std::string& out) {
    // The arguments are indexed without a check, so the parser must supply three for Match, two
    // for Define and one for ShowInfo and Client.
    const auto& a = command.Args;
    switch (command.Kind) {
    case DictCommandKind::Define: Define(a[0], a[1], out); break;
    case DictCommandKind::Match: Match(a[0], a[1], a[2], out); break;
    case DictCommandKind::ShowDatabases: ShowDatabases(out); break;
    case DictCommandKind::ShowStrategies: ShowStrategies(out); break;
    case DictCommandKind::ShowInfo: ShowInfo(a[0], out); break;
    case DictCommandKind::ShowServer: ShowServer(out); break;
    case DictCommandKind::Client:
        // The limit is in bytes, not characters, and bounds what a client can make the session
        // keep.
        client_ = a[0].substr(0, 200);
        Line(out, "250 ok");
        break;
    case DictCommandKind::Status: Status(out); break;
    case DictCommandKind::Help: Help(out); break;
    case DictCommandKind::OptionMime:
        // Holds for the rest of the conversation, as no command turns it off.
        mime_ = true;
        Line(out, "250 ok - answers are preceded by a MIME header");
        break;
    case DictCommandKind::Quit:
        quitting_ = true;
        Line(out, "221 bye");
        break;
    case DictCommandKind::Auth: Line(out, "502 Command not implemented"); break;
    case DictCommandKind::BadParams: Line(out, "501 Syntax error, illegal parameters"); break;
    case DictCommandKind::Unknown:
    case DictCommandKind::Empty: Line(out, "500 Syntax error, command not recognized"); break;
    }
}

void DictSession::Define(const std::string& database, const std::string& word, std::string& out) {
    const bool all = database == "*", first = database == "!";
    // For "*" and "!" the value stays -1, which the loop below takes as no restriction to one
    // database.
    const long only = all || first ? -1 : DatabaseIndex(database);
    if (!all && !first && only < 0) return Line(out, "550 Invalid database, use \"SHOW DB\" for a list of databases");
    if (!IsValidUtf8(word)) return Line(out, "501 Syntax error, illegal parameters (the word is not UTF-8)");
    const auto& dbs = backend_.Databases();
    // The 150 line with the count must come before the definitions, so they are gathered here
    // until the count is known.
    std::string body;
    std::size_t count = 0;
    // An empty or overlong word is not an error: the loop is skipped and the client gets 552.
    const bool searchable = !word.empty() && CodePoints(word) <= kMaxWordChars;
    for (std::size_t db = 0; searchable && db < dbs.size(); ++db) {
        if (only >= 0 && db != static_cast<std::size_t>(only)) continue;
        const std::vector<DictDefinition> found = backend_.Define(db, word);
        for (const DictDefinition& d : found) {
            Line(body, "151 " + QuotedWord(d.Word) + " " + dbs[db].Name + " " + QuotedWord(dbs[db].Description));
            // Every definition is a text of its own, so each gets its own header, whereas Match
            // sends one for its whole list.
            if (mime_) body += kMimeHeader;
            AppendTextBody(d.Text, body);
            ++count;
        }
        // For "!" the search goes on past databases without a result and ends after the first that
        // has one.
        if (first && !found.empty()) break;
    }
    if (count == 0) return Line(out, "552 No match");
    Line(out, "150 " + std::to_string(count) + " definitions retrieved");
    out += body;
    Line(out, "250 ok");
}

void DictSession::Match(const std::string& database, const std::string& strategyName, const std::string& word,
                        std::string& out) {
    const bool all = database == "*", first = database == "!";
    const long only = all || first ? -1 : DatabaseIndex(database);
    if (!all && !first && only < 0) return Line(out, "550 Invalid database, use \"SHOW DB\" for a list of databases");
    MatchStrategy strategy;
    if (!StrategyNamed(strategyName, strategy))
        return Line(out, "551 Invalid strategy, use \"SHOW STRAT\" for a list of strategies");
    if (!IsValidUtf8(word)) return Line(out, "501 Syntax error, illegal parameters (the word is not UTF-8)");
    const auto& dbs = backend_.Databases();
    std::string body;
    std::size_t count = 0;
    const bool searchable = !word.empty() && CodePoints(word) <= kMaxWordChars;
    for (std::size_t db = 0; searchable && db < dbs.size() && count < kMaxMatches; ++db) {
        if (only >= 0 && db != static_cast<std::size_t>(only)) continue;
        // The smaller of the two bounds applies: with 4700 matches gathered, the next database may
        // add 300, not 1000, and at 5000 the loop ends.
        const std::size_t limit = std::min(kMaxMatchesPerDatabase, kMaxMatches - count);
        std::vector<std::string> found = backend_.Match(db, strategy, word, limit);
        // The total holds even if a backend returns more than it was asked for.
        if (found.size() > limit) found.resize(limit);
        for (const std::string& w : found) {
            Line(body, dbs[db].Name + " " + QuotedWord(w));
            ++count;
        }
        if (first && !found.empty()) break;
    }
    if (count == 0) return Line(out, "552 No match");
    // The count is of the matches listed, after the limits have cut them.
    Line(out, "152 " + std::to_string(count) + " matches found");
    if (mime_) out += kMimeHeader;
    out += body;
    Line(out, ".");
    Line(out, "250 ok");
}

void DictSession::ShowDatabases(std::string& out) {
    const auto& dbs = backend_.Databases();
    if (dbs.empty()) return Line(out, "554 No databases present");
    Line(out, "110 " + std::to_string(dbs.size()) + " databases present");
    if (mime_) out += kMimeHeader;
    for (const DictDatabaseInfo& d : dbs) Line(out, d.Name + " " + QuotedWord(d.Description));
    Line(out, ".");
    Line(out, "250 ok");
}

void DictSession::ShowStrategies(std::string& out) {
    // The count comes from the table itself, so it stays right when a row is added.
    Line(out, "111 " + std::to_string(std::size(kStrategies)) + " strategies present");
    if (mime_) out += kMimeHeader;
    for (const StrategyRow& s : kStrategies) Line(out, std::string(s.Name) + " " + QuotedWord(s.Description));
    Line(out, ".");
    Line(out, "250 ok");
}

void DictSession::ShowInfo(const std::string& database, std::string& out) {
    // The names "*" and "!" get no special treatment here, as the answer describes a single
    // database.
    const long db = DatabaseIndex(database);
    if (db < 0) return Line(out, "550 Invalid database, use \"SHOW DB\" for a list of databases");
    Line(out, "112 database information follows");
    if (mime_) out += kMimeHeader;
    // The 112 line is already in the buffer when the backend is asked; if Info throws, Answer
    // removes it and the client sees only the 420.
    AppendTextBody(backend_.Info(static_cast<std::size_t>(db)), out);
    Line(out, "250 ok");
}

void DictSession::ShowServer(std::string& out) {
    Line(out, "114 server information follows");
    if (mime_) out += kMimeHeader;
    AppendTextBody(std::string("Wendra ") + kProgramVersion +
                       " DICT server: translations between every pair of its languages through Esperanto.\n" +
                       std::to_string(backend_.Databases().size()) + " databases; \"SHOW DB\" lists them.",
                   out);
    Line(out, "250 ok");
}

void DictSession::Status(std::string& out) {
    // Uses the system clock, so setting that clock shifts the uptime shown.
    const std::int64_t up = static_cast<std::int64_t>(std::time(nullptr)) - stats_.StartTime;
    // Answer counts a command before running it, so this STATUS is included. The figures are
    // loaded one by one and may differ by what other sessions do in between.
    Line(out, "210 status: up " + std::to_string(up) + " s, " + std::to_string(stats_.Connections.load()) +
                  " connections open, " + std::to_string(stats_.TotalConnections.load()) + " served, " +
                  std::to_string(stats_.Commands.load()) + " commands");
}

void DictSession::Help(std::string& out) {
    Line(out, "113 help text follows");
    if (mime_) out += kMimeHeader;
    // The default strategy is named here by hand and must follow the first row of kStrategies.
    AppendTextBody("DEFINE database word         look a word up (database * for all, ! for the first that has it)\n"
                   "MATCH database strategy word  list matching words (strategy . for the default, lev)\n"
                   "SHOW DB                       list the databases: FROM-TO by language code, and places\n"
                   "SHOW STRAT                    list the strategies\n"
                   "SHOW INFO database            describe a database\n"
                   "SHOW SERVER                   describe the server\n"
                   "CLIENT info                   name the client\n"
                   "STATUS                        show the server's figures\n"
                   "OPTION MIME                   precede each text answer with a MIME header\n"
                   "HELP                          show this text\n"
                   "QUIT                          end the connection",
                   out);
    Line(out, "250 ok");
}

} // namespace wendra
