// The run command decides which config.ini the client gets: the file it wrote itself is written
// anew for a local world that it starts and stops with the client; a config.ini of the player's
// own, or one given with --config, is used as it is without a local world and never overwritten.
// The script runs in a build folder of its own whose build step has nothing to do, with the local
// world's real programs, and a client that writes down what it found.
#include "runscriptpaths.h"
#include "support/buildpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Writes down the client's arguments, the login web service its config.ini names and whether it
// answers, and the servers its parent started beside it.
const char RecordingClient[] = R"(#!/bin/bash
here=$(cd "$(dirname "$0")/.." && pwd)
{
  echo "arguments: $*"
  url=$(sed -n 's/^loginWebService=//p' "$here/conf/config.ini")
  echo "login service: $url"
  port=${url##*:}; port=${port%%/*}
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "it answers"; fi
  # The client web service's news, as the client asks for them on entering the world.
  news=$(sed -n 's/^clientWebService=//p' "$here/conf/config.ini")
  echo "client web service: $news"
  address=${news#http://}; address=${address%%/*}
  body='{"type":"news","offset":0,"count":3}'
  if [ "${news#http://127.0.0.1:}" != "$news" ] && exec 4<>"/dev/tcp/127.0.0.1/${address##*:}"; then
    printf 'POST /%s HTTP/1.1\r\nHost: %s\r\nContent-Type: application/json\r\nContent-Length: %d\r\n\r\n%s' \
      "${news#http://*/}" "$address" "${#body}" "$body" >&4
    length=0
    while IFS= read -r -t 60 line <&4; do
      line=${line%$'\r'}
      case "$line" in [Cc]ontent-[Ll]ength:*) length=${line#*: };; '') break;; esac
    done
    IFS= read -r -N "$length" -t 60 reply <&4
    case "$reply" in *'"gamenews":[{'*) echo "news answered";; esac
  fi
  for stat in /proc/[0-9]*/stat; do
    read -r _ name _ parent _ < "$stat" 2>/dev/null || continue
    [ "$parent" = "$PPID" ] && echo "beside: $name"
  done
} > "$here/client-run.txt"
# A client that plays on: the run command keeps its servers while this file stands.
while [ -f "$here/hold" ]; do sleep 0.1; done
exit 0
)";

struct TRun
{
    int exitCode = -1;
    QString output;
    // What the client wrote down; empty when the client did not run.
    QString client;
};

class RunScript : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Build.isValid());
        // A build folder whose build step has nothing to do.
        write(QStringLiteral("CMakeCache.txt"),
              QStringLiteral("CMAKE_GENERATOR:INTERNAL=Ninja\n"
                             "CMAKE_PROJECT_NAME:STATIC=NorvaClient\n"
                             "CMAKE_HOME_DIRECTORY:INTERNAL=%1\n"
                             "CMAKE_MAKE_PROGRAM:FILEPATH=%2\n")
                  .arg(QStringLiteral(NORVA_SOURCE_DIR), QStandardPaths::findExecutable(QStringLiteral("ninja")))
                  .toUtf8());
        QByteArray Ninja;
        for (const char* Target : {"client", "client_resources", "launcher", "norva_loginservice", "norva_localworld",
                                   "norva_assetgen", "norva_tutorialrecorder"})
        {
            Ninja += QByteArray("build ") + Target + ": phony\n";
        }
        write(QStringLiteral("build.ninja"), Ninja);
        // The real programs of the local world and the example accounts.
        for (const QString& File : {QStringLiteral("tests/support/assetgen/norva_assetgen"),
                                    QStringLiteral("tests/support/gameserver/localworld/norva_localworld"),
                                    QStringLiteral("tests/support/loginservice/norva_loginservice"),
                                    QStringLiteral("tests/support/tutorialrecorder/norva_tutorialrecorder"),
                                    QStringLiteral("tests/support/loginservice/example-accounts.json")})
        {
            QDir().mkpath(QFileInfo(path(File)).absolutePath());
            ASSERT_TRUE(QFile::link(QStringLiteral(NORVA_BINARY_DIR "/") + File, path(File))) << File.toStdString();
        }
        write(QStringLiteral("install/bin/client"), RecordingClient);
        QFile::setPermissions(path(QStringLiteral("install/bin/client")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const QString& RelativePath) const { return m_Build.filePath(RelativePath); }

    void write(const QString& RelativePath, const QByteArray& Content) const
    {
        QDir().mkpath(QFileInfo(path(RelativePath)).absolutePath());
        QFile File(path(RelativePath));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Content);
    }

    QByteArray read(const QString& RelativePath) const
    {
        QFile File(path(RelativePath));
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    TRun run(const QStringList& Arguments = {}) const
    {
        QFile::remove(path(QStringLiteral("install/client-run.txt")));
        QProcess Script;
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("NORVA_BUILD_DIR"), m_Build.path());
        Script.setProcessEnvironment(Environment);
        Script.setProcessChannelMode(QProcess::MergedChannels);
        Script.start(QStringLiteral("bash"),
                     QStringList{QStringLiteral(NORVA_SOURCE_DIR "/scripts/run.sh")} + Arguments);
        TRun Run;
        // The script starts two servers and may record the tutorial: minutes on a busy machine.
        if (Script.waitForFinished(300000) && Script.exitStatus() == QProcess::NormalExit)
        {
            Run.exitCode = Script.exitCode();
        }
        Run.output = QString::fromLocal8Bit(Script.readAll());
        Run.client = QString::fromLocal8Bit(read(QStringLiteral("install/client-run.txt")));
        return Run;
    }

    static quint16 loginPortOf(const TRun& Run)
    {
        const auto Match =
            QRegularExpression(QStringLiteral("login service: http://127\\.0\\.0\\.1:(\\d+)/login")).match(Run.client);
        return static_cast<quint16>(Match.captured(1).toUInt());
    }

    static bool accepts(quint16 Port)
    {
        QTcpSocket Socket;
        Socket.connectToHost(QStringLiteral("127.0.0.1"), Port);
        return Socket.waitForConnected(2000);
    }

    QByteArray config() const { return read(QStringLiteral("install/conf/config.ini")); }

    QTemporaryDir m_Build;
};

bool startedLocalWorld(const TRun& Run)
{
    return Run.client.contains(QStringLiteral("it answers")) &&
           Run.client.contains(QStringLiteral("beside: (norva_localworl")) &&
           Run.client.contains(QStringLiteral("beside: (norva_loginserv"));
}

bool startedNoServer(const TRun& Run)
{
    return !Run.client.isEmpty() && !Run.client.contains(QStringLiteral("beside: (norva_lo"));
}

TEST_F(RunScript, StartsTheLocalWorldWithAConfigOfItsOwnAndStopsItWithTheClient)
{
    const TRun First = run({QStringLiteral("--window-test")});
    ASSERT_EQ(First.exitCode, 0) << First.output.toStdString();
    EXPECT_TRUE(startedLocalWorld(First)) << First.client.toStdString() << First.output.toStdString();
    EXPECT_TRUE(First.client.contains(QStringLiteral("arguments: --window-test\n")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("install/assets/catalog-content.json"))));

    // The config.ini is the embedded default with the local world's login service, its tutorial
    // progress service beside it, and the key.
    const QByteArray Key = read(QStringLiteral("localworld/network.ini"));
    ASSERT_TRUE(Key.startsWith("[NETWORK]\ngameserverRsaPublicKey=")) << Key.toStdString();
    QFile Default(QStringLiteral(NORVA_SOURCE_DIR "/conf/config.ini"));
    ASSERT_TRUE(Default.open(QIODevice::ReadOnly));
    QString Expected = QString::fromUtf8(Default.readAll());
    Expected.replace(QRegularExpression(QStringLiteral("^loginWebService=.*$"), QRegularExpression::MultilineOption),
                     QStringLiteral("loginWebService=http://127.0.0.1:%1/login").arg(loginPortOf(First)));
    Expected.replace(
        QRegularExpression(QStringLiteral("^tutorialProgressWebService=.*$"), QRegularExpression::MultilineOption),
        QStringLiteral("tutorialProgressWebService=http://127.0.0.1:%1/tutorial/progress").arg(loginPortOf(First)));
    Expected.replace(QRegularExpression(QStringLiteral("^clientWebService=.*$"), QRegularExpression::MultilineOption),
                     QStringLiteral("clientWebService=http://127.0.0.1:%1/clientservices").arg(loginPortOf(First)));
    Expected.replace(
        QRegularExpression(QStringLiteral("^gameserverRsaPublicKey=.*$"), QRegularExpression::MultilineOption),
        QString::fromUtf8(Key.split('\n').at(1)));
    ASSERT_NE(loginPortOf(First), 0);
    EXPECT_EQ(QString::fromUtf8(config()), Expected);
    EXPECT_FALSE(accepts(loginPortOf(First))) << "the login service still runs";
    // The login service answered the client's news there.
    EXPECT_TRUE(First.client.contains(QStringLiteral("news answered"))) << First.client.toStdString();
    EXPECT_TRUE(read(QStringLiteral("localworld/loginservice.log")).contains("client web service \"news\""));

    // The accounts send the example's players to the world's server.
    const QJsonObject Accounts = QJsonDocument::fromJson(read(QStringLiteral("localworld/accounts.json"))).object();
    const QJsonObject World = Accounts.value(QStringLiteral("worlds")).toArray().at(0).toObject();
    EXPECT_EQ(World.value(QStringLiteral("name")).toString(), QStringLiteral("Aldora"));
    EXPECT_GT(World.value(QStringLiteral("externalportunprotected")).toInt(), 0);
    EXPECT_FALSE(accepts(static_cast<quint16>(World.value(QStringLiteral("externalportunprotected")).toInt())));

    // The tutorial the login service served: a recording of the world and its hints.
    EXPECT_TRUE(read(QStringLiteral("localworld/tutorial/tutorial-1.dmp")).startsWith("dmp"));
    const QJsonObject Hints =
        QJsonDocument::fromJson(read(QStringLiteral("localworld/tutorial/tutorial-1-hints.json"))).object();
    EXPECT_FALSE(Hints.value(QStringLiteral("actions")).toObject().isEmpty());

    // The next run writes its file anew and keeps the key pair and the servers' output of this run.
    const QByteArray FirstWorldLog = read(QStringLiteral("localworld/localworld.log"));
    const QByteArray FirstLoginLog = read(QStringLiteral("localworld/loginservice.log"));
    ASSERT_TRUE(FirstWorldLog.startsWith("world \"Aldora\" on 127.0.0.1:")) << FirstWorldLog.toStdString();
    const TRun Second = run();
    ASSERT_EQ(Second.exitCode, 0) << Second.output.toStdString();
    EXPECT_TRUE(startedLocalWorld(Second)) << Second.client.toStdString();
    EXPECT_EQ(read(QStringLiteral("localworld/network.ini")), Key);
    EXPECT_TRUE(config().contains(
        QStringLiteral("loginWebService=http://127.0.0.1:%1/login").arg(loginPortOf(Second)).toUtf8()));
    EXPECT_EQ(read(QStringLiteral("localworld/localworld.previous.log")), FirstWorldLog);
    EXPECT_EQ(read(QStringLiteral("localworld/loginservice.previous.log")), FirstLoginLog);
    EXPECT_TRUE(read(QStringLiteral("localworld/localworld.log")).startsWith("world \"Aldora\" on 127.0.0.1:"));
}

TEST_F(RunScript, StartsASecondClientInAnInstallationOfItsOwnBesideAPlayingOne)
{
    // Without a playing client there is no world to join.
    const TRun Alone = run({QStringLiteral("--beside")});
    EXPECT_EQ(Alone.exitCode, 1);
    EXPECT_TRUE(Alone.client.isEmpty());
    EXPECT_TRUE(Alone.output.contains(QStringLiteral("still plays"))) << Alone.output.toStdString();

    write(QStringLiteral("install/hold"), "");
    QProcess First;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("NORVA_BUILD_DIR"), m_Build.path());
    First.setProcessEnvironment(Environment);
    First.setProcessChannelMode(QProcess::MergedChannels);
    First.start(QStringLiteral("bash"), QStringList{QStringLiteral(NORVA_SOURCE_DIR "/scripts/run.sh")});
    const auto firstPlays = [this] { return read(QStringLiteral("install/client-run.txt")).contains("beside: "); };
    for (int Wait = 0; Wait < 3000 && !firstPlays() && First.state() != QProcess::NotRunning; ++Wait)
    {
        First.waitForFinished(100);
    }
    ASSERT_TRUE(firstPlays()) << First.readAll().toStdString();
    const QString FirstClient = QString::fromLocal8Bit(read(QStringLiteral("install/client-run.txt")));

    QProcess Beside;
    Beside.setProcessEnvironment(Environment);
    Beside.setProcessChannelMode(QProcess::MergedChannels);
    Beside.start(QStringLiteral("bash"), QStringList{QStringLiteral(NORVA_SOURCE_DIR "/scripts/run.sh"),
                                                     QStringLiteral("--beside"), QStringLiteral("--window-test")});
    ASSERT_TRUE(Beside.waitForFinished(300000));
    EXPECT_EQ(Beside.exitCode(), 0) << Beside.readAll().toStdString();
    // The second client plays on the first one's world from a folder of its own, starting no
    // servers: its log and options are not the first one's.
    TRun Second;
    Second.client = QString::fromLocal8Bit(read(QStringLiteral("install-beside/client-run.txt")));
    EXPECT_TRUE(startedNoServer(Second)) << Second.client.toStdString();
    EXPECT_TRUE(Second.client.contains(QStringLiteral("arguments: --window-test\n")));
    EXPECT_TRUE(Second.client.contains(QStringLiteral("it answers"))) << Second.client.toStdString();
    EXPECT_EQ(loginPortOf(Second), loginPortOf(TRun{0, {}, FirstClient}));
    EXPECT_EQ(read(QStringLiteral("install-beside/conf/config.ini")), config());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("install-beside/assets/catalog-content.json"))));

    QFile::remove(path(QStringLiteral("install/hold")));
    ASSERT_TRUE(First.waitForFinished(300000));
    EXPECT_EQ(First.exitCode(), 0);
    // With the first client gone its servers are, and a second start is refused again.
    EXPECT_FALSE(accepts(loginPortOf(Second)));
    EXPECT_EQ(run({QStringLiteral("--beside")}).exitCode, 1);
}

TEST_F(RunScript, KeepsAConfigOfThePlayersOwnAndStartsNoLocalWorld)
{
    struct TCase
    {
        const char* name;
        bool afterALocalWorldRun;
    };
    for (const TCase& Case : {TCase{"put there by hand", false}, TCase{"the script's file edited", true}})
    {
        SCOPED_TRACE(Case.name);
        QFile::remove(path(QStringLiteral("install/conf/config.ini")));
        QByteArray Own = "[URLS]\nloginWebService=http://127.0.0.1:9/login\n";
        if (Case.afterALocalWorldRun)
        {
            const TRun Earlier = run();
            ASSERT_TRUE(startedLocalWorld(Earlier)) << Earlier.client.toStdString() << Earlier.output.toStdString();
            Own = config().replace("maxChatBacklogLength=1000", "maxChatBacklogLength=500");
        }
        write(QStringLiteral("install/conf/config.ini"), Own);

        const TRun Run = run();
        EXPECT_EQ(Run.exitCode, 0) << Run.output.toStdString();
        EXPECT_TRUE(startedNoServer(Run)) << Run.client.toStdString();
        EXPECT_EQ(config(), Own);
        EXPECT_TRUE(Run.output.contains(QStringLiteral("your own"))) << Run.output.toStdString();
    }
}

TEST_F(RunScript, CopiesAGivenConfigOnlyOverItsOwnFile)
{
    write(QStringLiteral("mine.ini"), "[URLS]\nloginWebService=http://127.0.0.1:9/login\n");
    write(QStringLiteral("other.ini"), "[URLS]\nloginWebService=http://127.0.0.1:10/login\n");
    const QString Mine = path(QStringLiteral("mine.ini"));

    ASSERT_TRUE(startedLocalWorld(run()));
    const TRun Given = run({QStringLiteral("--config"), Mine, QStringLiteral("--window-test")});
    EXPECT_EQ(Given.exitCode, 0) << Given.output.toStdString();
    EXPECT_TRUE(startedNoServer(Given)) << Given.client.toStdString();
    EXPECT_TRUE(
        Given.client.contains(QStringLiteral("arguments: --window-test\nlogin service: http://127.0.0.1:9/login\n")))
        << Given.client.toStdString();
    EXPECT_EQ(config(), read(QStringLiteral("mine.ini")));

    // The copy is the player's own from now on.
    const TRun Later = run();
    EXPECT_TRUE(startedNoServer(Later)) << Later.client.toStdString();
    EXPECT_EQ(config(), read(QStringLiteral("mine.ini")));

    // Another file does not replace it; the same one does no harm.
    const TRun Refused = run({QStringLiteral("--config"), path(QStringLiteral("other.ini"))});
    EXPECT_EQ(Refused.exitCode, 1);
    EXPECT_TRUE(Refused.client.isEmpty());
    EXPECT_TRUE(Refused.output.contains(QStringLiteral("move it away"))) << Refused.output.toStdString();
    EXPECT_EQ(config(), read(QStringLiteral("mine.ini")));
    EXPECT_EQ(run({QStringLiteral("--config"), Mine}).exitCode, 0);

    const TRun Missing = run({QStringLiteral("--config"), path(QStringLiteral("absent.ini"))});
    EXPECT_EQ(Missing.exitCode, 2);
    EXPECT_TRUE(Missing.client.isEmpty());
    EXPECT_EQ(config(), read(QStringLiteral("mine.ini")));
}

} // namespace
