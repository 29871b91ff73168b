#pragma once
// The JSON the commands print, checked against its schema in docs/json/ by
// tools/check_json_schema.py (Debian's python3-jsonschema): a test keeps each JSON output it
// gets, and the outputs are checked together when the test ends.

#include <string>
#include <utility>
#include <vector>

namespace wendra::test {

// Adds a test failure for each text that is not JSON or does not fit the schema
// docs/json/`schemaName` ("lookup.schema.json"), naming the text and the reason.
void ExpectFitsSchema(const std::vector<std::string>& jsons, const std::string& schemaName);

// The JSON outputs of one test, checked against their schema when the object goes.
class SchemaCheckedOutputs {
public:
    explicit SchemaCheckedOutputs(std::string schemaName) : schema_(std::move(schemaName)) {}
    ~SchemaCheckedOutputs();
    SchemaCheckedOutputs(const SchemaCheckedOutputs&) = delete;
    SchemaCheckedOutputs& operator=(const SchemaCheckedOutputs&) = delete;

    void Add(const std::string& json) { jsons_.push_back(json); }
    // Checks the outputs kept so far (a fixture's TearDown) and forgets them.
    void Check();
    // Adds `out` when `args` ask for JSON and something was printed.
    void AddIfJson(const std::vector<std::string>& args, const std::string& out);

private:
    std::string schema_;
    std::vector<std::string> jsons_;
};

} // namespace wendra::test
