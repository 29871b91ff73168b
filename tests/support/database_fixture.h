#pragma once
// Small language databases for tests.

#include "platform/database.h"

#include <string>
#include <vector>

namespace wendra::test {

struct TranslationRow {
    int Nummer;
    std::string XEntry;
    std::string Opm = {};
};

// Creates a database at `path` with the translation table `table` (Nummer, XEntry, Opm; the
// indexes Index1 = (Nummer, XEntry) and XEntry) holding `rows` in the order given.
Database WriteTranslationDatabase(const std::string& path, const std::string& table,
                                  const std::vector<TranslationRow>& rows);

} // namespace wendra::test
