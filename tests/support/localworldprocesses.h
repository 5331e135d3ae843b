#pragma once

#include "support/tempinstallation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace norva::test
{

// The local world of a temporary installation, made the way scripts/run.sh makes it for a player:
// the generated asset set in the installation, a fresh RSA key pair, the local world's game server
// (norva_localworld, playing the characters of the accounts) and the login web service
// (norva_loginservice, serving the example accounts with their worlds at that server and the
// characters' daily reward states as the server keeps them) as programs of their own on free
// ports of 127.0.0.1, and the installation's conf/config.ini: the embedded default with [URLS] loginWebService and
// [NETWORK] gameserverRsaPublicKey pointing at them. Both programs stop with the object.
class TLocalWorldProcesses
{
public:
    explicit TLocalWorldProcesses(const TTempInstallation& Installation);
    ~TLocalWorldProcesses();

    TLocalWorldProcesses(const TLocalWorldProcesses&) = delete;
    TLocalWorldProcesses& operator=(const TLocalWorldProcesses&) = delete;

    // Arguments the game server program gets in addition, such as "--death-after"; before start.
    void setExtraWorldArguments(const QStringList& Arguments) { m_ExtraWorldArguments = Arguments; }
    // Records the local world's tutorial (norva_tutorialrecorder) at start and lets the login
    // service serve it, with [URLS] tutorialProgressWebService pointing there; before start.
    void setServeTutorial(bool Serve) { m_ServeTutorial = Serve; }
    // An account the login service serves besides the example accounts (the accounts file's
    // format, its characters on the world); before start.
    void addAccount(const QJsonObject& Account) { m_ExtraAccounts.append(Account); }
    // Throws std::runtime_error naming the step that failed, with what the program printed.
    void start();
    // Makes another installation play this world too, for a second program beside the first: the
    // generated asset set and the same config.ini. After start; throws as start does.
    void shareWith(const TTempInstallation& Other) const;
    // Ends both programs and waits for them.
    void stop();
    // Ends the game server alone, as a crash of the world would; the login service keeps running.
    void stopWorld();
    // Starts the game server again with the same key on the same port; throws as start does.
    void restartWorld();

    bool isRunning() const;
    QString worldName() const { return m_WorldName; }
    quint16 worldPort() const { return m_WorldPort; }
    QUrl loginServiceUrl() const { return m_LoginServiceUrl; }
    QString publicKeyModulus() const { return m_PublicKeyModulus; }
    // The accounts file the login service serves: the example accounts, their worlds at the server.
    QJsonObject accounts() const { return m_Accounts; }

    // What each program printed so far, standard output and errors together.
    QString worldOutput();
    QString loginServiceOutput();

private:
    // Starts Process and returns its first line of output, or throws when it ends or stays silent.
    QString startAndReadFirstLine(QProcess& Process, QString& Output, const QString& Program,
                                  const QStringList& Arguments);
    void runToEnd(const QString& Program, const QStringList& Arguments, QString* pOutput = nullptr) const;
    // The asset set the build made, copied below Installation's base, or generated there where the
    // build has none.
    void installAssets(const TTempInstallation& Installation) const;
    // The example accounts and the added ones, their worlds at the game server once it listens.
    void writeAccounts();
    // The game server's arguments for Port (0: any free port).
    QStringList worldArguments(quint16 Port) const;
    // Where the game server keeps the days of the daily rewards' collections, which the login
    // service's character list reads.
    QString dailyRewardsFile() const;
    void writeConfig() const;

    const TTempInstallation& m_Installation;
    QTemporaryDir m_Folder;
    QProcess m_World;
    QProcess m_LoginService;
    QString m_WorldOutputText;
    QString m_LoginServiceOutputText;
    QString m_WorldName;
    QStringList m_ExtraWorldArguments;
    bool m_ServeTutorial = false;
    quint16 m_WorldPort = 0;
    QUrl m_LoginServiceUrl;
    QString m_PublicKeyModulus;
    QJsonObject m_Accounts;
    QJsonArray m_ExtraAccounts;
};

} // namespace norva::test
