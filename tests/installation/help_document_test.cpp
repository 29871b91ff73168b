// Checks the help document against the structure the help viewer relies on: every topic is an
// <h2> with an id and the same named anchor, the contents and the keyword index lead only to
// anchors that exist, and there is exactly one keyword index.

#include "platform/files.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace wendra {
namespace {

std::string HelpText() { return ReadTextFile(std::string(WENDRA_SOURCE_DIR) + "/installation/help/wendra-help.html"); }

TEST(HelpDocument, TopicsCarryIdsAndNamedAnchorsThatEveryLinkFinds) {
    const std::string html = HelpText();
    std::set<std::string> anchors;
    static const std::regex topic(R"re(<h2 id="([^"]+)"><a name="([^"]+)"></a>[^<]+</h2>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), topic); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[1], (*it)[2]);
        EXPECT_TRUE(anchors.insert((*it)[1]).second) << "topic twice: " << (*it)[1];
    }
    static const std::regex anyTopic("<h2[ >]");
    EXPECT_EQ(std::distance(std::sregex_iterator(html.begin(), html.end(), anyTopic), std::sregex_iterator()),
              static_cast<long>(anchors.size()))
        << "a topic heading without its id and anchor";
    EXPECT_TRUE(anchors.count("contents"));

    static const std::regex link(R"re(href="#([^"]+)")re");
    int links = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it, ++links)
        EXPECT_TRUE(anchors.count((*it)[1])) << "link to a missing topic: " << (*it)[1];
    EXPECT_GT(links, 0);
}

TEST(HelpDocument, HasOneFlatKeywordIndex) {
    const std::string html = HelpText();
    std::size_t index = html.find("<dl class=\"index\">");
    ASSERT_NE(index, std::string::npos);
    EXPECT_EQ(html.find("<dl class=\"index\">", index + 1), std::string::npos);
    std::size_t end = html.find("</dl>", index);
    ASSERT_NE(end, std::string::npos);
    std::string list = html.substr(index, end - index);
    EXPECT_EQ(list.find("<dl", 1), std::string::npos) << "nested list in the index";
    static const std::regex entry(R"re(<dt><a href="#[^"]+">[^<]+</a></dt>)re");
    EXPECT_GT(std::distance(std::sregex_iterator(list.begin(), list.end(), entry), std::sregex_iterator()), 50);
}

} // namespace
} // namespace wendra
