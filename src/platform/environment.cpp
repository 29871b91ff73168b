/*
 * Answers questions about the user's surroundings from environment variables, the proc file system
 * and the C library's locale. IntlProfileString works through the Environment interface, so it
 * gives the same treatment to a real environment and a fixed one. An unset variable and an empty
 * one look alike throughout, and each lookup moves on to its next source when it meets either.
 */
#include "platform/environment.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <unistd.h>

namespace wendra {

SystemEnvironment::SystemEnvironment(std::string argv0) : argv0_(std::move(argv0)) {}

std::string SystemEnvironment::Get(const std::string& name) const {
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}

std::string SystemEnvironment::ProgramDir() const {
    char buf[4096];
    // readlink writes no terminating zero, so the string is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe;
    if (n > 0) {
        exe.assign(buf, static_cast<std::size_t>(n));
    } else {
        // realpath allocates its result, which must be freed. If it fails too, `exe` stays empty
        // and the result is ".".
        char* real = ::realpath(argv0_.c_str(), nullptr);
        if (real) {
            exe = real;
            std::free(real);
        }
    }
    auto pos = exe.rfind('/');
    if (pos == std::string::npos) return ".";
    if (pos == 0) return "/";
    return exe.substr(0, pos);
}

std::string SystemEnvironment::DecimalSeparator() const {
    // The C locale, named or by default, writes a point; no locale data need be read for it.
    std::string name;
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        name = Get(var);
        if (!name.empty()) break;
    }
    if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return ".";
    // The user's numeric locale, queried without changing the program's own locale.
    std::string saved = std::setlocale(LC_NUMERIC, nullptr) ? std::setlocale(LC_NUMERIC, nullptr) : "C";
    std::string sep = ".";
    // This changes the locale of the whole process until it is restored below, so number
    // conversions in other threads would be affected meanwhile.
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* lc = std::localeconv();
        // Copied now, because the next setlocale call may overwrite what localeconv points to.
        if (lc && lc->decimal_point && *lc->decimal_point) sep = lc->decimal_point;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    return sep;
}

std::string IntlProfileString(const Environment& env, const std::string& key, const std::string& fallback,
                              int bufferChars) {
    std::string value = fallback;
    if (key == "sDecimal") {
        value = env.DecimalSeparator();
        if (value.empty()) value = fallback;
    } else if (key == "sLanguage") {
        std::string lang;
        for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            lang = env.Get(var);
            if (!lang.empty()) break;
        }
        // LANGUAGE may hold a list ("nl:en"); the first entry counts. "C" and "POSIX" name no
        // language.
        lang = lang.substr(0, lang.find(':'));
        std::string prefix;
        for (char c : lang) {
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // "C.UTF-8" leaves the prefix "c", so the names that mean no language are tested on the
        // full text.
        if (!prefix.empty() && lang != "C" && lang.rfind("C.", 0) != 0 && lang != "POSIX") value = prefix;
    }
    // One character is kept back for the old terminating zero: with 3, "eng" becomes "en". Zero or
    // less means no cut.
    if (bufferChars > 0 && static_cast<int>(value.size()) > bufferChars - 1) value.resize(bufferChars - 1);
    return value;
}

} // namespace wendra
