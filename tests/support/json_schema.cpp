/*
 * Hands JSON texts to an external Python checker through the shell and turns its exit status and
 * printed report into a googletest failure. SchemaCheckedOutputs collects the texts of one test
 * and passes them on as one batch, so that a single checker process covers them all.
 */
#include "support/json_schema.h"

#include "support/temp_dir.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>

namespace wendra::test {

void ExpectFitsSchema(const std::vector<std::string>& jsons, const std::string& schemaName) {
    if (jsons.empty()) return;
    TempDir dir;
    std::string command = "/usr/bin/python3 '" WENDRA_SOURCE_DIR "/tools/check_json_schema.py' '" WENDRA_SOURCE_DIR
                          "/docs/json/" +
                          schemaName + "'";
    for (std::size_t i = 0; i < jsons.size(); ++i)
        command += " '" + dir.Write("output" + std::to_string(i + 1) + ".json", jsons[i]) + "'";
    command += " 2>&1";
    // Guards the stream until release() below, so that an exception on the way still closes it.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(pipe) << command;
    std::string report;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) report.append(buffer.data(), n);
    // Ownership is given up first, because pclose must run once only and its return value carries
    // the checker's exit status.
    const int status = ::pclose(pipe.release());
    // The report names the files; the texts of those that failed follow it.
    std::string texts;
    // The match includes ".json:", so "output1.json:" is not found inside "output11.json:".
    for (std::size_t i = 0; i < jsons.size(); ++i)
        if (report.find("output" + std::to_string(i + 1) + ".json:") != std::string::npos)
            texts += "output" + std::to_string(i + 1) + ".json:\n" + jsons[i];
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "against " << schemaName << ":\n" << report << texts;
}

SchemaCheckedOutputs::~SchemaCheckedOutputs() { Check(); }

void SchemaCheckedOutputs::Check() {
    ExpectFitsSchema(jsons_, schema_);
    // With the list empty, the destructor's check after an explicit one returns at once and
    // reports nothing twice.
    jsons_.clear();
}

void SchemaCheckedOutputs::AddIfJson(const std::vector<std::string>& args, const std::string& out) {
    // Only an option before "--" asks for JSON, and a run that stopped on a usage error printed none.
    const auto end = std::find(args.begin(), args.end(), "--");
    // Without "--" `end` is args.end(), and the whole list is searched.
    if (!out.empty() && std::find(args.begin(), end, "--json") != end) Add(out);
}

} // namespace wendra::test
