// The local world's program serves the example world description and refuses a map it cannot
// serve before it listens.
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldrsakey.h"
#include "support/gameserver/testgameserver.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace
{

const QString Program = QStringLiteral(NORVA_BINARY_DIR "/tests/support/gameserver/localworld/norva_localworld");
const QString ExampleWorld = QStringLiteral(NORVA_BINARY_DIR "/tests/support/gameserver/localworld/example-world.json");

class LocalWorldProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        keyFile = folder.filePath(QStringLiteral("localworld.key"));
        norva::test::TLocalWorldRsaKey::generate().saveToFile(keyFile);
    }

    QTemporaryDir folder;
    QString keyFile;
};

TEST_F(LocalWorldProgram, ServesTheExampleWorld)
{
    QProcess server;
    server.start(Program, {QStringLiteral("--key"), keyFile, QStringLiteral("--port"), QStringLiteral("0"),
                           QStringLiteral("--world"), ExampleWorld});
    ASSERT_TRUE(server.waitForStarted());
    QString banner;
    const bool listening = norva::test::waitWithEvents(
        [&server, &banner]
        {
            banner += QString::fromLocal8Bit(server.readAllStandardOutput());
            return banner.contains(QLatin1Char('\n')) || server.state() == QProcess::NotRunning;
        },
        10000);
    EXPECT_TRUE(listening);
    EXPECT_TRUE(banner.startsWith(QStringLiteral("world \"Aldora\" on 127.0.0.1:")))
        << banner.toStdString() << server.readAllStandardError().toStdString();
    server.kill();
    server.waitForFinished();
}

TEST_F(LocalWorldProgram, RefusesAMapWhoseStartIsAWall)
{
    const QString worldFile = folder.filePath(QStringLiteral("world.json"));
    QFile world(worldFile);
    ASSERT_TRUE(world.open(QIODevice::WriteOnly));
    world.write(R"({"name": "Aldora", "map": {"start": {"x": 104, "y": 99}}})");
    world.close();

    QProcess server;
    server.start(Program, {QStringLiteral("--key"), keyFile, QStringLiteral("--port"), QStringLiteral("0"),
                           QStringLiteral("--world"), worldFile});
    ASSERT_TRUE(server.waitForFinished(10000));
    EXPECT_EQ(server.exitCode(), 2);
    EXPECT_TRUE(server.readAllStandardError().contains(
        "the world description's map: the start (104, 99) is not a free field of the map"));
}

} // namespace
