/*
 * Turns plain ASCII texts into character numbers and back, and feeds a DictionaryWriter with the
 * converted texts. A test passes its entries to WriteFixtureSet, which runs each text through
 * Chars, and can make character numbers readable again with Ascii. The branches of the two
 * converters mirror each other, so a changed mapping has to go into both.
 */
#include "support/dictionary_fixture.h"

namespace wendra::test {

// "Ab1" becomes 1, 60, 101, while "0" falls through to the last branch as 400 + 48 = 448. Reading
// the bytes as unsigned keeps that branch within 400 .. 655, the range Ascii maps back.
CharText Chars(const std::string& ascii) {
    CharText out;
    for (unsigned char c : ascii) {
        if (c >= 'A' && c <= 'Z')
            out.push_back(static_cast<CharNum>(c - 'A' + 1));
        else if (c >= 'a' && c <= 'z')
            out.push_back(static_cast<CharNum>(c - 'a' + 59));
        else if (c >= '1' && c <= '9')
            out.push_back(static_cast<CharNum>(c - '1' + 101));
        else if (c == ' ')
            out.push_back(kCharBlank);
        else if (c == ';')
            out.push_back(40);
        else if (c == '?')
            out.push_back(kCharQuestionMark);
        else
            out.push_back(static_cast<CharNum>(400 + c));
    }
    return out;
}

// A number outside the mapped ranges stays visible in angle brackets: 700 gives "<700>".
std::string Ascii(const CharText& text) {
    std::string out;
    for (CharNum n : text) {
        if (n >= 1 && n <= 26)
            out += static_cast<char>('A' + n - 1);
        else if (n >= 59 && n <= 84)
            out += static_cast<char>('a' + n - 59);
        else if (n >= 101 && n <= 109)
            out += static_cast<char>('1' + n - 101);
        else if (n == kCharBlank)
            out += ' ';
        else if (n == 40)
            out += ';';
        else if (n == kCharQuestionMark)
            out += '?';
        else if (n >= 400 && n < 656)
            out += static_cast<char>(n - 400);
        else
            out += "<" + std::to_string(n) + ">";
    }
    return out;
}

DictionaryWriteStats WriteFixtureSet(const std::string& directory, const std::string& base,
                                     const std::vector<FixtureEntry>& entries, bool transcriptions) {
    DictionaryWriter writer;
    for (const FixtureEntry& e : entries) {
        // The entry goes in before its index words, because they refer to it by the returned id.
        auto id = writer.AddEntry(Chars(e.Headword), Chars(e.Translation), Chars(e.Transcription));
        for (const std::string& w : e.Words) writer.AddIndexWord(Chars(w), id);
    }
    DictionaryWriteOptions options;
    options.Transcriptions = transcriptions;
    return writer.Write(directory, base, options);
}

} // namespace wendra::test
