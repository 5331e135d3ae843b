// The local world's game server as a program of its own:
//   norva_localworld --generate-key <private key file>
//     writes a new key pair's private half and prints the modulus for config.ini
//     [NETWORK] gameserverRsaPublicKey;
//   norva_localworld --key <private key file> [--address 127.0.0.1] [--port 7172] [--world <file>]
//     serves the world described by the JSON file (see TLocalWorldDescription; example-world.json
//     beside this file) until stopped: a character that enters it sees a small walled room of the
//     generated asset set, walks it and hears what it says.
#include "support/gameserver/localworld/localworldbattle.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldnpctrade.h"
#include "support/gameserver/localworld/localworldplayertrade.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldspells.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <exception>

using norva::test::TLocalWorldBattle;
using norva::test::TLocalWorldContainers;
using norva::test::TLocalWorldDescription;
using norva::test::TLocalWorldGame;
using norva::test::TLocalWorldLogin;
using norva::test::TLocalWorldNpcTrade;
using norva::test::TLocalWorldPlayerTrade;
using norva::test::TLocalWorldRsaKey;
using norva::test::TLocalWorldServer;
using norva::test::TLocalWorldSpells;

namespace
{
// Pings come every few seconds; the output leaves them out.
constexpr uint8_t ClientOpcodePing = 29;
} // namespace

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
    parser.addOptions({generateKeyOption, keyOption, addressOption, portOption, worldOption, deathOption});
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

        bool portOk = false;
        const uint port = parser.value(portOption).toUInt(&portOk);
        const QHostAddress address(parser.value(addressOption));
        if (!portOk || port > 65535 || address.isNull())
        {
            err << "norva_localworld: invalid address or port" << Qt::endl;
            return 2;
        }

        TLocalWorldServer server(key, world);
        if (!server.listen(address, static_cast<quint16>(port)))
        {
            err << "norva_localworld: cannot listen: " << server.errorString() << Qt::endl;
            return 1;
        }
        QObject::connect(&server, &TLocalWorldServer::loginReceived,
                         [&out](const TLocalWorldLogin& Login)
                         {
                             // Neither the session key nor the XTEA key is printed.
                             out << "login of \"" << Login.characterName << "\" (client type " << Login.clientType
                                 << ", version " << Login.clientVersionText << ")"
                                 << (Login.challengeMatches ? "" : ", wrong challenge") << Qt::endl;
                         });
        QObject::connect(
            &server, &TLocalWorldServer::clientMessageReceived,
            [&out](const QByteArray& Message)
            {
                // The walking requests, so that a run shows what the client asked for.
                static const char* const StepNames[] = {"north",      "east",       "south",      "west",      "stop",
                                                        "north-east", "south-east", "south-west", "north-west"};
                static const char* const PathNames[] = {"?", "E", "NE", "N", "NW", "W", "SW", "S", "SE"};
                const auto opcode = static_cast<uint8_t>(Message.at(0));
                if (opcode >= TLocalWorldGame::ClientOpcodeGoNorth &&
                    opcode <= TLocalWorldGame::ClientOpcodeGoNorthWest)
                {
                    const char* name = StepNames[opcode - TLocalWorldGame::ClientOpcodeGoNorth];
                    if (opcode == TLocalWorldGame::ClientOpcodeStop)
                    {
                        out << "client stop" << Qt::endl;
                    }
                    else
                    {
                        out << "client step " << name << Qt::endl;
                    }
                }
                else if (const QString Container = TLocalWorldContainers::describeClientMessage(Message);
                         !Container.isEmpty())
                {
                    out << "client container " << Container << Qt::endl;
                }
                else if (const QString Trade = TLocalWorldNpcTrade::describeClientMessage(Message); !Trade.isEmpty())
                {
                    out << "client npc trade " << Trade << Qt::endl;
                }
                else if (const QString Trade = TLocalWorldPlayerTrade::describeClientMessage(Message); !Trade.isEmpty())
                {
                    out << "client trade " << Trade << Qt::endl;
                }
                else if (opcode == TLocalWorldGame::ClientOpcodeGoPath && Message.size() >= 2)
                {
                    out << "client path";
                    for (int i = 2; i < Message.size(); ++i)
                    {
                        const auto step = static_cast<uint8_t>(Message.at(i));
                        out << " " << (step <= 8 ? PathNames[step] : "?");
                    }
                    out << Qt::endl;
                }
                else if (opcode == TLocalWorldSpells::ClientOpcodeUseOnCreature)
                {
                    // What an action button or a hotkey used, and on whom.
                    const TLocalWorldSpells::TUseOnCreature use = TLocalWorldSpells::readUseOnCreature(Message);
                    out << "client uses object " << use.objectTypeId << " on creature " << use.creatureId << Qt::endl;
                }
                else if (opcode == TLocalWorldBattle::ClientOpcodeAttack && Message.size() == 9)
                {
                    out << "client attacks creature " << TLocalWorldBattle::readAttack(Message).creatureId << Qt::endl;
                }
                else if (opcode == TLocalWorldSpells::ClientOpcodeTalk)
                {
                    out << "client says \"" << TLocalWorldSpells::readTalkText(Message) << "\"" << Qt::endl;
                }
                else if (opcode != ClientOpcodePing)
                {
                    // Every other request by its opcode, e.g. 140 look, 120 move.
                    out << "client message " << static_cast<int>(opcode) << Qt::endl;
                }
            });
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
        return QCoreApplication::exec();
    }
    catch (const std::exception& Error)
    {
        err << "norva_localworld: " << Error.what() << Qt::endl;
        return 1;
    }
}
