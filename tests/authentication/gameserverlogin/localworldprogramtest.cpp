// The local world's server as a program started by hand: it makes a key pair, then serves the
// world of a description file and challenges a connection that names that world.
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldrsakey.h"
#include "support/gameserver/testgameserver.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace
{

const QString Program = QStringLiteral(NORVA_BINARY_DIR "/tests/support/gameserver/localworld/norva_localworld");

TEST(LocalWorldProgram, MakesAKeyAndChallengesAConnectionToItsWorld)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString keyFile = folder.filePath(QStringLiteral("localworld.key"));

    QProcess generate;
    generate.start(Program, {QStringLiteral("--generate-key"), keyFile});
    ASSERT_TRUE(generate.waitForFinished(30000));
    ASSERT_EQ(generate.exitCode(), 0) << generate.readAllStandardError().toStdString();
    const QString modulus = QString::fromLatin1(generate.readAllStandardOutput()).trimmed();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{256}$")).match(modulus).hasMatch())
        << modulus.toStdString();
    EXPECT_EQ(norva::test::TLocalWorldRsaKey::loadFromFile(keyFile).getModulusHex(), modulus);

    const QString worldFile = folder.filePath(QStringLiteral("world.json"));
    QFile world(worldFile);
    ASSERT_TRUE(world.open(QIODevice::WriteOnly));
    world.write(R"({"name": "Brightwater", "streamCompression": false})");
    world.close();

    QProcess server;
    server.start(Program, {QStringLiteral("--key"), keyFile, QStringLiteral("--port"), QStringLiteral("0"),
                           QStringLiteral("--world"), worldFile});
    ASSERT_TRUE(server.waitForStarted());
    QString banner;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&server, &banner]
        {
            banner += QString::fromLocal8Bit(server.readAllStandardOutput());
            return banner.contains(QLatin1Char('\n'));
        },
        10000));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("world \"Brightwater\" on 127\\.0\\.0\\.1:(\\d+)")).match(banner);
    ASSERT_TRUE(match.hasMatch()) << banner.toStdString();

    QTcpSocket client;
    client.connectToHost(QStringLiteral("127.0.0.1"), match.captured(1).toUShort());
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write("Brightwater\n");
    QByteArray received;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&client, &received]
        {
            received += client.readAll();
            return received.size() >= 14;
        }));
    // A plain frame: size 12, sequence word 0, inner length 6, then opcode 31 with two values.
    EXPECT_EQ(received.left(8), QByteArray::fromHex("0c00000000000600"));
    EXPECT_EQ(static_cast<uint8_t>(received.at(8)), 31);

    server.kill();
    server.waitForFinished();
}

TEST(LocalWorldProgram, RefusesToStartWithoutAKey)
{
    QProcess server;
    server.start(Program, {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(server.waitForFinished(10000));
    EXPECT_EQ(server.exitCode(), 2);
    EXPECT_TRUE(server.readAllStandardError().contains("--key"));
}

} // namespace
