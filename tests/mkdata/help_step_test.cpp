/*
 * Checks how include markers in help text are replaced by the files they name under a base folder,
 * and which markers stay as they were. Both tests write real files to a temporary folder and
 * compare the whole result.
 */
#include "mkdata/steps.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace mkdata {
namespace {

TEST(HelpIncludes, PutsInTheNamedFragmentsAndKeepsTheOthers) {
    wendra::test::TempDir dir;
    dir.Write("docs/keys.html", "<h3>Latin</h3>");
    // This file exists one level above the base, so its marker staying in the text shows that the
    // path was refused, not that the file was missing.
    dir.Write("secret.txt", "outside");
    std::string base = dir.Path() + "tree/";
    dir.MakeDir("tree");
    dir.Write("tree/docs/keys.html", "<h3>Latin</h3>");
    const std::string text = "a<!-- include docs/keys.html -->b"
                             "<!-- include docs/missing.html -->c"
                             "<!-- include ../secret.txt -->d"
                             "<!-- include /etc/passwd -->e"
                             "<!-- an ordinary comment -->f";
    EXPECT_EQ(SpliceHelpIncludes(text, base), "a<h3>Latin</h3>b"
                                              "<!-- include docs/missing.html -->c"
                                              "<!-- include ../secret.txt -->d"
                                              "<!-- include /etc/passwd -->e"
                                              "<!-- an ordinary comment -->f");
}

TEST(HelpIncludes, AnUnclosedCommentEndsTheSplicing) {
    wendra::test::TempDir dir;
    dir.Write("x.html", "X");
    // The second marker is never closed, so it is copied through although x.html exists.
    EXPECT_EQ(SpliceHelpIncludes("<!-- include x.html -->1<!-- include x.html", dir.Path()), "X1<!-- include x.html");
}

} // namespace
} // namespace mkdata
