#pragma once
// The base forms of inflected words of the national languages ("houses" -> "house", "Häuser"
// -> "Haus"), read from the stems folder of the data installation: a table of written forms
// and their lemmas (CODE.forms) that mkdata reads off an Apertium analyser or makes with
// Hunspell. A language without a table has no base forms.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

class ByteFile;

inline constexpr const char* kStemsFolder = "stems/";
inline constexpr const char* kFormTableExt = ".forms";

// The lemmas of one written form in a form table: the text holds sorted lines
// "form TAB lemma [TAB lemma ...]"; empty when the form has no line.
std::vector<std::string> LemmasInFormTable(std::string_view table, const std::string& form);

class BaseForms {
public:
    // The files of `code` under `dataDir` (ending with the path separator); nothing is read yet.
    BaseForms(std::string dataDir, std::string code);
    ~BaseForms();
    BaseForms(const BaseForms&) = delete;
    BaseForms& operator=(const BaseForms&) = delete;

    // The base forms of a word (UTF-8), most likely first, the word itself left out; the
    // files are read the first time.
    std::vector<std::string> Of(const std::string& word);

private:
    void Load();

    std::string dataDir_, code_;
    bool loaded_ = false;
    std::unique_ptr<ByteFile> formTable_; // read in place, as the dictionary files are
};

} // namespace wendra
