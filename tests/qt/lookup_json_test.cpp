// The command-line lookup's JSON, read back by Qt's JSON parser: whatever bytes the words
// hold, the output is JSON and every string in it is valid UTF-8.
#include "support/json_schema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

TEST(LookupJson, AnInvalidUtf8WordGivesJsonWithReplacementCharacters) {
    QProcess lookup;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WDR", WENDRA_BIN_DIR);
    lookup.setProcessEnvironment(env);
    // A lone continuation byte, a cut sequence and an overlong form, beside a word found. The
    // shell puts the bytes on the command line as they are.
    lookup.start("/bin/sh", {"-c", "exec \"$0\" lookup --json NL EN \"$(printf '\\200x\\303 \\300\\257')\" huis",
                             QString(WENDRA_BIN_DIR) + "/wendra"});
    ASSERT_TRUE(lookup.waitForFinished(30000));
    const QByteArray json = lookup.readAllStandardOutput();
    wendra::test::ExpectFitsSchema({json.toStdString()}, "lookup.schema.json");
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(doc.isArray());
    const QJsonArray words = doc.array();
    ASSERT_EQ(words.size(), 2);
    const QString word = words[0].toObject()["word"].toString();
    EXPECT_FALSE(word.isEmpty());
    EXPECT_TRUE(word.contains(QChar(0xfffd))) << word.toStdString();
    EXPECT_TRUE(word.contains('x'));
    EXPECT_EQ(words[1].toObject()["word"].toString(), "huis");
    EXPECT_TRUE(words[1].toObject()["found"].toBool());
}

} // namespace
