// The local world's game server as a program of its own:
//   norva_localworld --generate-key <private key file>
//     writes a new key pair's private half and prints the modulus for config.ini
//     [NETWORK] gameserverRsaPublicKey;
//   norva_localworld --key <private key file> [--address 127.0.0.1] [--port 7172] [--world <file>]
//                    [--accounts <file>] [--online-file <file>] [--daily-rewards-file <file>]
//     serves the world described by the JSON file (see TLocalWorldDescription; example-world.json
//     beside this file) until stopped: a character that enters it sees a small walled room of the
//     generated asset set, walks it and hears what it says. Unless the world names its store image
//     server ("storeImagesUrl"), the program serves the store's pictures itself on a free port of
//     127.0.0.1. The accounts file that the login web service serves (loginwebservicepeer.h) gives
//     the characters their ids, levels, vocations, blessings and gold. The online file keeps the
//     number of characters in the world for the login web service's community figures, the daily
//     rewards file the day each character last collected its daily reward, for the login web
//     service's character list (none since the world started).
#include "support/dailyrewards/dailyrewardsfile.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldstore.h"
#include "support/httpserver/httptestserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <exception>

using norva::test::TLocalWorldCharacterDefinition;
using norva::test::TLocalWorldDescription;
using norva::test::TLocalWorldLogin;
using norva::test::TLocalWorldRsaKey;
using norva::test::TLocalWorldServer;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norva_localworld"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The local world's game server."));
    parser.addHelpOption();
    const QCommandLineOption generateKeyOption(QStringLiteral("generate-key"),
                                               QStringLiteral("Write a new private key to <file> and print the "
                                                              "public modulus."),
                                               QStringLiteral("file"));
    const QCommandLineOption keyOption(QStringLiteral("key"), QStringLiteral("The private key file."),
                                       QStringLiteral("file"));
    const QCommandLineOption addressOption(QStringLiteral("address"), QStringLiteral("The address to listen on."),
                                           QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("The port to listen on."),
                                        QStringLiteral("port"), QStringLiteral("7172"));
    const QCommandLineOption worldOption(QStringLiteral("world"), QStringLiteral("The world description (JSON)."),
                                         QStringLiteral("file"));
    const QCommandLineOption deathOption(QStringLiteral("death-after"),
                                         QStringLiteral("The character dies <milliseconds> after it first entered "
                                                        "the world on a connection."),
                                         QStringLiteral("milliseconds"));
    const QCommandLineOption accountsOption(QStringLiteral("accounts"),
                                            QStringLiteral("The login web service's accounts file, whose characters "
                                                           "the world plays."),
                                            QStringLiteral("file"));
    const QCommandLineOption onlineOption(QStringLiteral("online-file"),
                                          QStringLiteral("The file that keeps the number of characters in the world."),
                                          QStringLiteral("file"));
    const QCommandLineOption dailyRewardsOption(
        QStringLiteral("daily-rewards-file"),
        QStringLiteral("The file that keeps the day each character last collected its daily reward."),
        QStringLiteral("file"));
    parser.addOptions({generateKeyOption, keyOption, addressOption, portOption, worldOption, deathOption,
                       accountsOption, onlineOption, dailyRewardsOption});
    parser.process(application);

    try
    {
        if (parser.isSet(generateKeyOption))
        {
            const TLocalWorldRsaKey key = TLocalWorldRsaKey::generate();
            key.saveToFile(parser.value(generateKeyOption));
            out << key.getModulusHex() << Qt::endl;
            return 0;
        }
        if (!parser.isSet(keyOption))
        {
            err << "norva_localworld: --key <private key file> is needed (make one with --generate-key)" << Qt::endl;
            return 2;
        }
        TLocalWorldRsaKey key = TLocalWorldRsaKey::loadFromFile(parser.value(keyOption));

        TLocalWorldDescription world;
        if (parser.isSet(worldOption))
        {
            QFile file(parser.value(worldOption));
            QString error;
            if (!file.open(QIODevice::ReadOnly) || !TLocalWorldDescription::fromJson(file.readAll(), world, error))
            {
                err << "norva_localworld: cannot use " << file.fileName() << ": " << error << Qt::endl;
                return 2;
            }
        }

        if (parser.isSet(accountsOption))
        {
            QFile file(parser.value(accountsOption));
            QString error = QStringLiteral("cannot read it");
            if (!file.open(QIODevice::ReadOnly) ||
                !TLocalWorldCharacterDefinition::fromAccounts(QJsonDocument::fromJson(file.readAll()).object(),
                                                              world.playerCreatureId, world.characters, error))
            {
                err << "norva_localworld: cannot use " << file.fileName() << ": " << error << Qt::endl;
                return 2;
            }
        }

        if (parser.isSet(deathOption))
        {
            bool deathOk = false;
            world.deathAfterWorldEntryMilliseconds = parser.value(deathOption).toInt(&deathOk);
            if (!deathOk || world.deathAfterWorldEntryMilliseconds <= 0)
            {
                err << "norva_localworld: invalid --death-after" << Qt::endl;
                return 2;
            }
        }

        if (parser.isSet(dailyRewardsOption))
        {
            // The world remembers no collection from an earlier run.
            world.dailyRewardsFile = parser.value(dailyRewardsOption);
            if (!norva::test::TDailyRewardsFile(world.dailyRewardsFile).write({}))
            {
                err << "norva_localworld: cannot write " << world.dailyRewardsFile << Qt::endl;
                return 2;
            }
        }

        bool portOk = false;
        const uint port = parser.value(portOption).toUInt(&portOk);
        const QHostAddress address(parser.value(addressOption));
        if (!portOk || port > 65535 || address.isNull())
        {
            err << "norva_localworld: invalid address or port" << Qt::endl;
            return 2;
        }

        // The store's pictures in every size the client asks for.
        norva::test::THttpTestServer imageServer;
        if (world.storeImagesUrl == TLocalWorldDescription().storeImagesUrl && imageServer.isListening())
        {
            world.storeImagesUrl = norva::test::TLocalWorldStore::serveImages(imageServer);
        }

        TLocalWorldServer server(key, world);
        if (!server.listen(address, static_cast<quint16>(port)))
        {
            err << "norva_localworld: cannot listen: " << server.errorString() << Qt::endl;
            return 1;
        }
        if (parser.isSet(onlineOption))
        {
            server.setPlayersOnlineFile(parser.value(onlineOption));
        }
        QObject::connect(&server, &TLocalWorldServer::loginReceived,
                         [&out](const TLocalWorldLogin& Login)
                         {
                             // Neither the session key nor the XTEA key is printed.
                             out << "login of \"" << Login.characterName << "\" (client type " << Login.clientType
                                 << ", version " << Login.clientVersionText << ")"
                                 << (Login.challengeMatches ? "" : ", wrong challenge") << Qt::endl;
                         });
        // What the client asked for, each request named by the feature that reads it, and what the
        // features report.
        QObject::connect(&server, &TLocalWorldServer::logLine,
                         [&out](const QString& Line) { out << Line << Qt::endl; });
        QObject::connect(&server, &TLocalWorldServer::worldEntered,
                         [&out] { out << "character entered the world" << Qt::endl; });
        QObject::connect(&server, &TLocalWorldServer::deathReported, [&out] { out << "character died" << Qt::endl; });
        QObject::connect(&server, &TLocalWorldServer::pathWalked,
                         [&out](int X, int Y, int Z) {
                             out << "character stands at " << X << "," << Y << "," << Z << " after the path"
                                 << Qt::endl;
                         });
        QObject::connect(&server, &TLocalWorldServer::sessionStarted, &server,
                         [&server, &out]
                         {
                             const TLocalWorldServer::TSession* session = server.getSessions().back().get();
                             QObject::connect(session->connection,
                                              &norva::test::TTestGameServerConnection::disconnected, &server,
                                              [session, &out]
                                              {
                                                  // The server's own closing is printed with its reason.
                                                  if (session->closeReason.isEmpty())
                                                  {
                                                      out << "connection ended by the client" << Qt::endl;
                                                  }
                                              });
                         });
        QObject::connect(&server, &TLocalWorldServer::sessionClosed,
                         [&out](const QString& Reason) { out << "connection closed: " << Reason << Qt::endl; });
        out << "world \"" << world.worldName << "\" on " << address.toString() << ":" << server.getPort() << Qt::endl;
        out << "store images at " << world.storeImagesUrl << Qt::endl;
        return QCoreApplication::exec();
    }
    catch (const std::exception& Error)
    {
        err << "norva_localworld: " << Error.what() << Qt::endl;
        return 1;
    }
}
