#pragma once
// Environment variables, the program's own directory, and the old "intl" profile keys taken
// from the C library's locale and the usual locale variables.

#include <map>
#include <optional>
#include <string>

namespace wendra {

class Environment {
public:
    virtual ~Environment() = default;
    // Value of an environment variable; empty when unset.
    virtual std::string Get(const std::string& name) const = 0;
    // The directory of the running program, without a trailing separator unless it is the root.
    virtual std::string ProgramDir() const = 0;
    // The decimal separator of the user's locale ("sDecimal").
    virtual std::string DecimalSeparator() const = 0;
};

// The real process environment.
class SystemEnvironment : public Environment {
public:
    // `argv0` helps find the program directory when /proc/self/exe is unavailable.
    explicit SystemEnvironment(std::string argv0 = "");
    std::string Get(const std::string& name) const override;
    std::string ProgramDir() const override;
    std::string DecimalSeparator() const override;

private:
    std::string argv0_;
};

// A fixed environment for tests and for the command-line tools.
class MapEnvironment : public Environment {
public:
    std::map<std::string, std::string> Vars;
    std::string ProgramDirectory = "/opt/wendra";
    std::string Decimal = ".";
    std::string Get(const std::string& name) const override {
        auto it = Vars.find(name);
        return it == Vars.end() ? std::string() : it->second;
    }
    std::string ProgramDir() const override { return ProgramDirectory; }
    std::string DecimalSeparator() const override { return Decimal; }
};

// The value of one "intl" profile key, cut to `bufferChars` - 1 characters like the old
// fixed-size buffers. "sDecimal" is the locale's decimal separator (default "."); "sLanguage"
// is the user's language as a lower-case prefix, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG
// in that order (nl_NL.UTF-8 gives "nl"; default "eng"). Other keys give `fallback`.
std::string IntlProfileString(const Environment& env, const std::string& key, const std::string& fallback,
                              int bufferChars = 3);

} // namespace wendra
