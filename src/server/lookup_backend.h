#pragma once
// The DICT server's databases over the installation: every ordered pair of installed languages
// ("nl-en": Dutch into English through Esperanto; "es-en" from Esperanto, "en-es" into it),
// named by the languages' codes in small letters, and "places", the place names. A definition
// is what the lookup service gives for the word: each Esperanto headword with its part of
// speech, its translations with their remarks, and the tables of forms of the headword and
// of the translations where the target language has them.
//
// LookupDictionaries is read once and shared by the workers; each worker has a LookupBackend
// of its own, which keeps the lookup services of the pairs it used last open (the services
// hold database connections and caches that are not shared between threads).

#include "server/dict_backend.h"
#include "server/word_match.h"

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace wendra {

class Environment;

inline constexpr const char* kPlacesDatabase = "places";

class LookupDictionaries {
public:
    // Reads the language list of `dataDir` (ending in its separator). Throws std::runtime_error
    // with the reason when the installation cannot be read.
    LookupDictionaries(std::string dataDir, Environment& env);

    struct Pair {
        std::string From, To; // the languages' codes; both empty for the place names
        std::string FromName, ToName;
    };

    const std::vector<DictDatabaseInfo>& Databases() const { return databases_; }
    const Pair& PairOf(std::size_t db) const { return pairs_[db]; }
    const std::string& DataDir() const { return dataDir_; }
    // The folder of the user dictionaries when it is not the data directory ("" when it is).
    const std::string& UserDir() const { return userDir_; }
    void SetUserDir(std::string dir) { userDir_ = std::move(dir); }
    Environment& Env() const { return env_; }

    // The words a MATCH on database `db` searches: the source language's words, the Esperanto
    // headwords the target translates, or the place names. Read once, then shared.
    std::shared_ptr<const WordList> WordsOf(std::size_t db);

private:
    std::string dataDir_;
    std::string userDir_;
    Environment& env_;
    std::vector<DictDatabaseInfo> databases_;
    std::vector<Pair> pairs_;
    std::map<std::string, std::string> fileBases_; // code -> file base
    std::mutex wordsLock_;
    std::map<std::string, std::shared_ptr<const WordList>> words_;
};

class LookupBackend : public DictBackend {
public:
    // Keeps at most `openPairs` language pairs open.
    explicit LookupBackend(LookupDictionaries& dictionaries, std::size_t openPairs = 12);
    ~LookupBackend() override;

    const std::vector<DictDatabaseInfo>& Databases() const override { return dictionaries_.Databases(); }
    std::string Info(std::size_t db) override;
    std::vector<DictDefinition> Define(std::size_t db, const std::string& word) override;
    std::vector<std::string> Match(std::size_t db, MatchStrategy strategy, const std::string& word,
                                   std::size_t limit) override;

    struct PairRun;
    struct PlaceRun;

private:
    PairRun& Open(std::size_t db);
    void Forget(std::size_t db);
    std::vector<DictDefinition> DefineIn(PairRun& run, const std::string& word);
    std::vector<DictDefinition> DefinePlace(const std::string& word);

    LookupDictionaries& dictionaries_;
    std::size_t openPairs_;
    std::list<std::unique_ptr<PairRun>> open_; // the pair used last first
    std::unique_ptr<PlaceRun> places_;
};

} // namespace wendra
