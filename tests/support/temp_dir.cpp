/*
 * Creates a uniquely named directory for a test, writes files into it and deletes the whole tree
 * when the object goes away. Paths handed out are therefore valid only during the object's
 * lifetime.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace wendra::test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "wendra-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so tmpl holds the real name afterwards.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& content) const {
    auto p = path_ / name;
    std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps line ends and zero bytes as given; an existing file is overwritten.
    std::ofstream out(p, std::ios::binary);
    out << content;
    return p.string();
}

std::string TempDir::WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) const {
    return Write(name, std::string(bytes.begin(), bytes.end()));
}

std::string TempDir::MakeDir(const std::string& name) const {
    auto p = path_ / name;
    std::filesystem::create_directories(p);
    return p.string() + "/";
}

// A file that can't be opened gives an empty text, just like an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace wendra::test
