#pragma once
// Shared input splitting for the dictionary file fuzz targets. An input is: one flag byte, one
// byte with the key length in characters, one 16-bit little-endian length per file but the
// last, then the key's stored bytes and the files' bytes in order (the last file takes the
// rest). Missing bytes give shorter or empty files.

#include "app/program.h"
#include "platform/record_file.h"
#include "platform/shell.h"
#include "script/char_num.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace wendra::fuzz {

struct FuzzInput {
    std::uint8_t Flags = 0;
    CharText Key;
    std::vector<std::unique_ptr<ByteFile>> Files;
};

inline FuzzInput SplitFuzzInput(const std::uint8_t* data, std::size_t size, std::size_t fileCount) {
    FuzzInput in;
    std::size_t at = 0;
    auto byte = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
    in.Flags = byte();
    std::size_t keyChars = byte();
    std::vector<std::size_t> lengths;
    for (std::size_t i = 0; i + 1 < fileCount; ++i) {
        std::size_t lo = byte();
        lengths.push_back(lo | (static_cast<std::size_t>(byte()) << 8));
    }
    for (std::size_t i = 0; i < keyChars && at + 1 < size; ++i, at += 2)
        in.Key.push_back(static_cast<CharNum>(data[at] | (data[at + 1] << 8)));
    for (std::size_t i = 0; i < fileCount; ++i) {
        std::size_t n = i < lengths.size() ? std::min(lengths[i], size - at) : size - at;
        in.Files.push_back(ByteFile::FromBytes(std::vector<std::uint8_t>(data + at, data + at + n)));
        at += n;
    }
    return in;
}

inline std::unique_ptr<ByteFile> CopyOf(const ByteFile& file) {
    return ByteFile::FromBytes(std::vector<std::uint8_t>(file.Data(), file.Data() + file.Size()));
}

// A shell that shows nothing; the dictionary readers never ask it anything.
class SilentShell : public Shell {
public:
    MsgResult MsgBox(const std::string&, MsgButtons, MsgIcon, const std::string&) override { return MsgResult::Ok; }
    std::optional<std::string> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    void Beep() override {}
    void SetPointer(Pointer) override {}
    void DoEvents() override {}
    void ShowHelp(const std::string&, HelpCommand) override {}
    ScreenInfo Screen() override { return {}; }
    void EndProgram() override {}
};

// A Program for one fuzz input.
struct FuzzProgram {
    SilentShell Shell;
    MapEnvironment Env;
    Program Prog{Shell, Env};
};

} // namespace wendra::fuzz
