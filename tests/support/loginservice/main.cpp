// The local world's login web service, started by hand:
//   norva_loginservice --port 8080 --accounts accounts.json [--online-file <file>]
//                      [--daily-rewards-file <file>]
// Point config.ini [URLS] "loginWebService" at the printed address.
#include "support/loginservice/clientwebservicepeer.h"
#include "support/loginservice/loginwebservicepeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication Application(argc, argv);
    QCommandLineParser Parser;
    Parser.setApplicationDescription(QStringLiteral("Login web service of the local world on 127.0.0.1."));
    Parser.addHelpOption();
    const QCommandLineOption PortOption(QStringLiteral("port"), QStringLiteral("TCP port (0: any free port)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption AccountsOption(QStringLiteral("accounts"),
                                            QStringLiteral("JSON file of worlds, accounts and characters."),
                                            QStringLiteral("file"));
    const QCommandLineOption TutorialOption(
        QStringLiteral("tutorial"),
        QStringLiteral("Folder with tutorial-1.dmp and tutorial-1-hints.json to serve under /tutorial/."),
        QStringLiteral("folder"));
    const QCommandLineOption OnlineOption(
        QStringLiteral("online-file"),
        QStringLiteral("The local world's file with the number of characters in it, for the community figures."),
        QStringLiteral("file"));
    const QCommandLineOption DailyRewardsOption(
        QStringLiteral("daily-rewards-file"),
        QStringLiteral("The local world's file of the days its characters collected their daily rewards, for the "
                       "character list's reward states."),
        QStringLiteral("file"));
    Parser.addOption(OnlineOption);
    Parser.addOption(DailyRewardsOption);
    Parser.addOption(TutorialOption);
    Parser.addOption(PortOption);
    Parser.addOption(AccountsOption);
    Parser.process(Application);

    bool PortValid = false;
    const uint Port = Parser.value(PortOption).toUInt(&PortValid);
    if (!PortValid || Port > 65535 || !Parser.isSet(AccountsOption))
    {
        std::fprintf(stderr, "usage: norva_loginservice --port <port> --accounts <file.json>\n");
        return 2;
    }
    norva::test::TLoginWebServicePeer Peer(nullptr, quint16(Port));
    QString Error;
    if (!Peer.loadFile(Parser.value(AccountsOption), &Error))
    {
        std::fprintf(stderr, "cannot read the accounts file: %s\n", qPrintable(Error));
        return 1;
    }
    if (Parser.isSet(DailyRewardsOption))
    {
        Peer.setDailyRewardsFile(Parser.value(DailyRewardsOption));
    }
    if (Parser.isSet(TutorialOption))
    {
        const QDir Folder(Parser.value(TutorialOption));
        QFile Dump(Folder.filePath(QStringLiteral("tutorial-1.dmp")));
        QFile Hints(Folder.filePath(QStringLiteral("tutorial-1-hints.json")));
        if (!Dump.open(QIODevice::ReadOnly) || !Hints.open(QIODevice::ReadOnly))
        {
            std::fprintf(stderr, "cannot read the tutorial in %s\n", qPrintable(Folder.path()));
            return 1;
        }
        Peer.serveTutorial(Dump.readAll(), Hints.readAll());
    }
    if (!Peer.isListening())
    {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", Port);
        return 1;
    }
    std::printf("login web service at %s\n", qPrintable(Peer.url().toString()));
    std::fflush(stdout);
    // The client web service on the same server: one line per request with its fields.
    norva::test::TClientWebServicePeer ClientWebService(Peer.server());
    ClientWebService.setPlayersOnlineFile(Parser.value(OnlineOption));
    QObject::connect(&ClientWebService, &norva::test::TClientWebServicePeer::requestAnswered, &Application,
                     [](const QString& Type, const QJsonObject& Request)
                     {
                         std::printf("client web service \"%s\": %s\n", qPrintable(Type),
                                     QJsonDocument(Request).toJson(QJsonDocument::Compact).constData());
                         std::fflush(stdout);
                     });
    // One line per request after the peer has answered it: its type, the account and whether it
    // signed in; the password and the session key are not printed.
    QObject::connect(&Peer.server(), &norva::test::THttpTestServer::requestReceived, &Application,
                     [&Peer, SessionKeys = size_t(0)](const norva::test::THttpRequest& HttpRequest) mutable
                     {
                         if (HttpRequest.path == QLatin1String("/tutorial/progress"))
                         {
                             const QJsonObject Progress = QJsonDocument::fromJson(HttpRequest.body).object();
                             std::printf("tutorial progress \"%s\" of %s\n",
                                         qPrintable(Progress.value(QLatin1String("progress")).toString()),
                                         qPrintable(Progress.value(QLatin1String("charactername")).toString()));
                             std::fflush(stdout);
                             return;
                         }
                         if (HttpRequest.path != QLatin1String("/login"))
                             return;
                         if (Peer.receivedRequests().empty())
                             return;
                         const QJsonObject& Request = Peer.receivedRequests().back();
                         const bool SignedIn = Peer.issuedSessionKeys().size() > SessionKeys;
                         SessionKeys = Peer.issuedSessionKeys().size();
                         std::printf("request \"%s\" for %s: %s\n",
                                     qPrintable(Request.value(QLatin1String("type")).toString()),
                                     qPrintable(Request.value(QLatin1String("email")).toString()),
                                     SignedIn ? "signed in" : "not signed in");
                         std::fflush(stdout);
                     });
    return Application.exec();
}
