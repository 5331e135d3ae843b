// The real program in an installation made the way the run command makes it: the generated asset
// set, the local world's game server and login web service as programs of their own, and a
// config.ini pointing at them.
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/localworldaccount.h"
#include "support/localworldprocesses.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using norva::test::TClientProcess;
using norva::test::TLocalWorldProcesses;
using norva::test::TTempInstallation;
using norva::test::TWindowDriver;

QJsonObject postLogin(const QUrl& Url, const QString& EMail, const QString& Password)
{
    QNetworkAccessManager Network;
    QNetworkRequest Request(Url);
    Request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject Body{{QStringLiteral("type"), QStringLiteral("login")},
                           {QStringLiteral("email"), EMail},
                           {QStringLiteral("password"), Password}};
    QNetworkReply* pReply = Network.post(Request, QJsonDocument(Body).toJson());
    QEventLoop Loop;
    QObject::connect(pReply, &QNetworkReply::finished, &Loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &Loop, &QEventLoop::quit);
    Loop.exec();
    const QJsonObject Answer = pReply->isFinished() && pReply->error() == QNetworkReply::NoError
                                   ? QJsonDocument::fromJson(pReply->readAll()).object()
                                   : QJsonObject();
    pReply->deleteLater();
    return Answer;
}

// The local world's server answers the connection line of its own world with the login
// challenge: bytes come back, and the connection stays open.
bool worldAnswersItsConnectionLine(quint16 Port, const QString& WorldName)
{
    QTcpSocket Socket;
    Socket.connectToHost(QStringLiteral("127.0.0.1"), Port);
    if (!Socket.waitForConnected(5000))
    {
        return false;
    }
    Socket.write(WorldName.toLocal8Bit() + '\n');
    return Socket.waitForBytesWritten(5000) && Socket.waitForReadyRead(5000) && Socket.bytesAvailable() > 0 &&
           Socket.state() == QAbstractSocket::ConnectedState;
}

int countPixelsNear(const QImage& Image, const QColor& Color)
{
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
    {
        for (int X = 0; X < Image.width(); ++X)
        {
            const QColor Pixel = Image.pixelColor(X, Y);
            Count += std::abs(Pixel.red() - Color.red()) <= 2 && std::abs(Pixel.green() - Color.green()) <= 2 &&
                     std::abs(Pixel.blue() - Color.blue()) <= 2;
        }
    }
    return Count;
}

bool portAcceptsConnections(quint16 Port)
{
    QTcpSocket Socket;
    Socket.connectToHost(QStringLiteral("127.0.0.1"), Port);
    return Socket.waitForConnected(2000);
}

TEST(LocalWorldClient, TheProgramLoadsTheAssetsAndShowsItsWindowWhileBothServersAnswer)
{
    norva::test::requireDisplay();
    TTempInstallation Installation;
    TClientProcess Client(Installation);
    ASSERT_TRUE(Client.install());
    TLocalWorldProcesses World(Installation);
    ASSERT_NO_THROW(World.start());
    ASSERT_TRUE(World.isRunning());

    // The installation's config.ini names this login service and this world's key; the rest is
    // the embedded default.
    QSettings Config(Installation.path(QStringLiteral("conf/config.ini")), QSettings::IniFormat);
    EXPECT_EQ(Config.value(QStringLiteral("URLS/loginWebService")).toUrl(), World.loginServiceUrl());
    EXPECT_EQ(Config.value(QStringLiteral("NETWORK/gameserverRsaPublicKey")).toString(), World.publicKeyModulus());
    EXPECT_EQ(World.publicKeyModulus().size(), 256) << World.publicKeyModulus().toStdString();
    EXPECT_EQ(Config.value(QStringLiteral("GRAPHICS/renderLoopType")).toString(), QStringLiteral("basic"));

    ASSERT_TRUE(Client.start());
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("All assets loaded"))) << Client.log().toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Building the game window"))) << Client.log().toStdString();
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("could not be loaded"))) << Client.log().toStdString();

    // The window is drawn: the main window's colour fills much of it, where a window that never
    // rendered stays black.
    TWindowDriver Window;
    ASSERT_TRUE(Window.findWindowOf(Client.process().processId()));
    QImage Shot;
    const bool Drawn = norva::test::waitFor(
        [&]
        {
            Shot = Window.screenshot();
            return !Shot.isNull() &&
                   countPixelsNear(Shot, QColor(QStringLiteral("#041020"))) > Shot.width() * Shot.height() / 4;
        },
        20000);
    EXPECT_TRUE(Drawn) << "window " << Shot.width() << "x" << Shot.height();

    // The login service signs the example account in and sends it to this world's server.
    const QJsonObject Answer = postLogin(World.loginServiceUrl(), norva::test::TLocalWorldAccount::exampleEMail(),
                                         norva::test::TLocalWorldAccount::examplePassword());
    ASSERT_TRUE(Answer.contains(QStringLiteral("session"))) << QJsonDocument(Answer).toJson().toStdString();
    const QJsonObject PlayData = Answer.value(QStringLiteral("playdata")).toObject();
    const QJsonObject FirstWorld = PlayData.value(QStringLiteral("worlds")).toArray().at(0).toObject();
    EXPECT_EQ(FirstWorld.value(QStringLiteral("name")).toString(), World.worldName());
    EXPECT_EQ(FirstWorld.value(QStringLiteral("externaladdressunprotected")).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(FirstWorld.value(QStringLiteral("externalportunprotected")).toInt(), World.worldPort());
    EXPECT_EQ(FirstWorld.value(QStringLiteral("externalportprotected")).toInt(), World.worldPort());
    EXPECT_EQ(PlayData.value(QStringLiteral("characters")).toArray().at(0).toObject().value(QStringLiteral("name")),
              QStringLiteral("Local Knight"));
    // A wrong password is refused.
    EXPECT_FALSE(
        postLogin(World.loginServiceUrl(), norva::test::TLocalWorldAccount::exampleEMail(), QStringLiteral("wrong"))
            .contains(QStringLiteral("session")));

    EXPECT_TRUE(worldAnswersItsConnectionLine(World.worldPort(), World.worldName()))
        << World.worldOutput().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);

    // Both servers end with the fixture.
    const quint16 WorldPort = World.worldPort();
    const quint16 LoginPort = static_cast<quint16>(World.loginServiceUrl().port());
    World.stop();
    EXPECT_FALSE(World.isRunning());
    EXPECT_FALSE(portAcceptsConnections(WorldPort));
    EXPECT_FALSE(portAcceptsConnections(LoginPort));
}

} // namespace
