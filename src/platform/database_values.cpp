// Field values: the conversions of FieldValue, the numbers and dates they read and write, and
// the value as a field of a given type stores it.

#include "platform/database.h"
#include "platform/internal/database_engine.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace wendra {

// Zero padding puts the dashes at positions 4 and 7, where AsDate looks for them: Date(2024, 3, 5)
// gives "2024-03-05".
FieldValue FieldValue::Date(int year, int month, int day) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return FieldValue(std::string(buf));
}

namespace {

// Succeeds only if the whole text, apart from blanks at either end, is one decimal number; on
// failure `out` keeps its old value.
bool ParseInteger(std::string_view text, std::int64_t& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // The longest 64-bit number, "-9223372036854775808", has exactly 20 characters.
    if (text.empty() || text.size() > 20) return false;
    std::string s(text);
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so a value left by an earlier call would
    // look like a failure.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    // The end check refuses "12a" and "3.5", where strtoll stops early.
    if (errno != 0 || end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

// strtod follows the C library's current LC_NUMERIC locale, so the decimal character accepted here
// depends on it, as does the one FormatDouble writes.
bool ParseDouble(std::string_view text, double& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty() || text.size() > 64) return false;
    std::string s(text);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod also reads "inf" and "nan", and turns "1e999" into infinity; isfinite refuses all
    // three.
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives "0.3", and 2.0 gives "2".
std::string FormatDouble(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

} // namespace

// Never fails: text that is no number, and values out of range, give 0. NormalizeWhole raises an
// error in those cases instead.
std::int64_t FieldValue::AsLong() const {
    switch (value_.index()) {
    case 1: return std::get<1>(value_);
    case 2: {
        double d = std::get<2>(value_);
        // The bounds lie just inside the 64-bit range, so llround cannot overflow. The test is
        // negated so that NaN, which fails both comparisons, gives 0 too.
        if (!(d > -9.2e18 && d < 9.2e18)) return 0;
        return std::llround(d);
    }
    case 3: {
        std::int64_t v = 0;
        // Trying the integer first keeps every digit of large numbers, which a double would round.
        // "2.5" falls through to ParseDouble and gives 3, as llround takes halves away from zero.
        if (ParseInteger(std::get<3>(value_), v)) return v;
        double d = 0;
        if (ParseDouble(std::get<3>(value_), d) && d > -9.2e18 && d < 9.2e18) return std::llround(d);
        return 0;
    }
    default: return 0;
    }
}

double FieldValue::AsDouble() const {
    switch (value_.index()) {
    case 1: return static_cast<double>(std::get<1>(value_));
    case 2: return std::get<2>(value_);
    case 3: {
        double d = 0;
        return ParseDouble(std::get<3>(value_), d) ? d : 0.0;
    }
    default: return 0.0;
    }
}

bool FieldValue::AsBool() const {
    switch (value_.index()) {
    case 1: return std::get<1>(value_) != 0;
    case 2: return std::get<2>(value_) != 0.0;
    case 3: {
        const std::string& s = std::get<3>(value_);
        // Setting bit 0x20 lower-cases a letter, so "true" matches in any mix of cases. Other text
        // counts by its number: "-1" is true, "0" and "yes" are false.
        if (s.size() == 4 && (s[0] == 'T' || s[0] == 't') && (s[1] | 0x20) == 'r' && (s[2] | 0x20) == 'u' &&
            (s[3] | 0x20) == 'e')
            return true;
        double v = 0;
        return ParseDouble(s, v) && v != 0.0;
    }
    default: return false;
    }
}

std::string FieldValue::AsText() const {
    switch (value_.index()) {
    case 1: return std::to_string(std::get<1>(value_));
    case 2: return FormatDouble(std::get<2>(value_));
    case 3: return std::get<3>(value_);
    default: return {};
    }
}

const std::string& FieldValue::Text() const {
    // The result is a reference, so a value without text needs a string that outlives the call.
    static const std::string kEmpty;
    return IsText() ? std::get<3>(value_) : kEmpty;
}

std::optional<FieldValue::DateParts> FieldValue::AsDate() const {
    if (!IsText()) return std::nullopt;
    const std::string& s = std::get<3>(value_);
    // The length test comes first, so that every index used below exists. Characters after the
    // tenth are ignored: "2024-03-05 12:00" still gives its date.
    if (s.size() < 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    auto digits = [&s](std::size_t from, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            out = out * 10 + (s[i] - '0');
        }
        return true;
    };
    DateParts d;
    if (!digits(0, 4, d.Year) || !digits(5, 2, d.Month) || !digits(8, 2, d.Day)) return std::nullopt;
    if (d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > 31) return std::nullopt;
    return d;
}

namespace internal {

namespace {

// A value for a Byte, Integer or Long field: a whole number within the range of the type.
FieldValue NormalizeWhole(const FieldDef& f, const FieldValue& v, const std::string& file) {
    std::int64_t n = 0;
    if (v.IsInteger()) {
        n = v.AsLong();
    } else if (v.IsDouble()) {
        double d = v.AsDouble();
        // A double beyond 64 bits must be stopped before llround, whose result would be
        // unspecified.
        if (!(d > -9.2e18 && d < 9.2e18)) Fail(kErrOverflow, file, "Overflow.");
        n = std::llround(d);
    } else {
        double d = 0;
        if (!ParseInteger(v.Text(), n)) {
            if (!ParseDouble(v.Text(), d) || !(d > -9.2e18 && d < 9.2e18))
                Fail(kErrTypeConversion, file, "Data type conversion error.");
            n = std::llround(d);
        }
    }
    // The range is tested after rounding: for a Byte, 255.4 becomes 255 and fits, while 255.5
    // becomes 256 and overflows.
    std::int64_t lo = f.Type == FieldType::Byte ? 0 : f.Type == FieldType::Integer ? -32768 : INT32_MIN;
    std::int64_t hi = f.Type == FieldType::Byte ? 255 : f.Type == FieldType::Integer ? 32767 : INT32_MAX;
    if (n < lo || n > hi) Fail(kErrOverflow, file, "Overflow.");
    return FieldValue(static_cast<long long>(n));
}

} // namespace

FieldValue Normalize(const FieldDef& f, const FieldValue& v, const std::string& file) {
    // Null passes for every type; whether the field is required isn't looked at here.
    if (v.IsNull()) return v;
    switch (f.Type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Date: return v.IsText() ? v : FieldValue(v.AsText());
    case FieldType::Double: {
        if (v.IsNumber()) return FieldValue(v.AsDouble());
        double d = 0;
        // Unlike AsDouble, which gives 0 for unreadable text, this refuses to store it.
        if (!ParseDouble(v.Text(), d)) Fail(kErrTypeConversion, file, "Data type conversion error.");
        return FieldValue(d);
    }
    case FieldType::Boolean: {
        if (v.IsNumber()) return FieldValue::Boolean(v.AsDouble() != 0.0);
        // Text that AsBool doesn't recognise is stored as false, without an error.
        return FieldValue::Boolean(v.AsBool());
    }
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: return NormalizeWhole(f, v, file);
    }
    return v;
}

} // namespace internal

} // namespace wendra
