#pragma once
// A temporary directory for a test, removed with everything in it at the end.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace wendra::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory with a trailing separator.
    std::string Path() const { return path_.string() + "/"; }
    std::string File(const std::string& name) const { return Path() + name; }
    // Writes a file (creating folders) and returns its path.
    std::string Write(const std::string& name, const std::string& content) const;
    std::string WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) const;
    std::string MakeDir(const std::string& name) const;

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::string& path);

} // namespace wendra::test
