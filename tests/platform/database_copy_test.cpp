// A database copied over in place (as cp or an in-place install does) while lookups run: the
// lookups end with the "changed by another program" message or give the right answer, and no
// signal ever ends the process.

#include "platform/database.h"

#include "database_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace wendra {
namespace {

using test::TempDir;

constexpr int kWords = 30000;

std::string WordOf(int n) { return "vorto" + std::to_string(n); }

// Writes `bytes` over `path` in place, as cp does: the file is cut to nothing and written
// again in pieces.
void CopyInPlace(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0) return;
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, std::min<std::size_t>(128 * 1024, bytes.size() - at));
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

enum ChildStatus { kAllRight = 0, kWrongAnswer = 3, kWrongMessage = 4, kNothingChecked = 5 };

// The lookups, for about `seconds`: one database kept open as a dictionary window keeps it,
// opened again after the message, as the user would.
int LookUpWhileCopied(const std::string& path, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int answered = 0;
    int n = 0;
    while (std::chrono::steady_clock::now() < end) {
        // A file caught in the middle of a copy may not open at all: that is said with the
        // engine's reason, and tried again.
        Database db;
        Table t;
        try {
            db = Database::Open(path, false, true);
            t = db.OpenTable("Esperanto", true);
            t.SetIndex("Entry");
        } catch (const WendraError&) {
            continue;
        }
        try {
            for (int i = 0; i < 200 && std::chrono::steady_clock::now() < end; ++i) {
                n = (n * 7919 + 13) % kWords + 1;
                t.Seek("=", WordOf(n));
                if (t.NoMatch() || t.Field("Nummer").AsLong() != n) {
                    std::fprintf(stderr, "%s: %s\n", WordOf(n).c_str(), t.NoMatch() ? "not found" : "wrong number");
                    return kWrongAnswer;
                }
                ++answered;
                // The desktop gives its read locks up whenever it waits for the user.
                if (i % 3 == 0) ReleaseDatabaseLocks();
            }
        } catch (const WendraError& e) {
            const std::string what = e.what();
            if (what.find("was changed by another program") == std::string::npos) {
                std::fprintf(stderr, "message: %s\n", what.c_str());
                return kWrongMessage;
            }
        }
    }
    return answered > 0 ? kAllRight : kNothingChecked;
}

TEST(DatabaseUnderACopy, LookupsGiveTheRightAnswerOrSayTheFileChangedAndNeverEndOnASignal) {
    TempDir dir;
    std::vector<std::string> words;
    for (int i = 1; i <= kWords; ++i) words.push_back(WordOf(i));
    { Database db = test::MakeEntries(dir, words); }
    const std::string path = dir.File("ESPERANT.MDB");
    const std::string bytes = test::ReadFile(path);
    ASSERT_GT(bytes.size(), 500000u);

    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(LookUpWhileCopied(path, 2.0));
    // The copies go on until the lookups end, bounded in time by them.
    int status = 0;
    int copies = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        CopyInPlace(path, bytes);
        ++copies;
        ::usleep(3000); // a copy now and then, so that the lookups also run between copies
    }
    ASSERT_FALSE(WIFSIGNALED(status)) << "the lookups ended on signal " << WTERMSIG(status) << " after " << copies
                                      << " copies";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kAllRight) << "after " << copies << " copies";
    EXPECT_GT(copies, 10);
}

} // namespace
} // namespace wendra
