#pragma once
// Text between the command line and the program: words come in, and results go out, in the
// character set of the user's locale, while the program works in UTF-8. A locale in UTF-8, and
// the plain C locale, whose ASCII would otherwise turn every letter of a result into a
// substitute, pass the bytes through as they are.

#include <string>

namespace wendra {

class Environment;

// The character set of the locale that `env` names for characters: LC_ALL, then LC_CTYPE,
// then LANG, as nl_langinfo(CODESET) gives it ("UTF-8", "ISO-8859-1", "ANSI_X3.4-1968"); the
// C locale's when none is set, and "UTF-8" for a locale the system does not have.
std::string LocaleCodeset(const Environment& env);

class LocaleText {
public:
    explicit LocaleText(std::string codeset);

    // True when texts pass as they are: a UTF-8 or ASCII (C) locale.
    bool PassesThrough() const { return passThrough_; }
    const std::string& Codeset() const { return codeset_; }

    // Text of the locale (an argument, a line of standard input) in UTF-8; a byte sequence the
    // locale's set does not define becomes U+FFFD.
    std::string ToUtf8(const std::string& text) const;
    // UTF-8 text in the locale's set; a character the set lacks becomes "?".
    std::string FromUtf8(const std::string& utf8) const;
    // UTF-8 JSON with every character past ASCII written as a \u escape (two for one past
    // U+FFFF), so that the output reads the same in any locale and stays valid JSON.
    std::string JsonForLocale(const std::string& json) const;

private:
    std::string codeset_;
    bool passThrough_ = true;
};

} // namespace wendra
