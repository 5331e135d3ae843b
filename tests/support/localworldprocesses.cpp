#include "support/localworldprocesses.h"

#include "support/buildpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <stdexcept>

namespace norva::test
{

namespace
{

const QString WorldServer = QStringLiteral(NORVA_BINARY_DIR "/tests/support/gameserver/localworld/norva_localworld");
const QString LoginService = QStringLiteral(NORVA_BINARY_DIR "/tests/support/loginservice/norva_loginservice");
const QString TutorialRecorder =
    QStringLiteral(NORVA_BINARY_DIR "/tests/support/tutorialrecorder/norva_tutorialrecorder");
const QString AssetGenerator = QStringLiteral(NORVA_BINARY_DIR "/tests/support/assetgen/norva_assetgen");
// The asset set the build made with it, and the key pair the build made for the tests' local worlds, and its modulus.
const QString MadeAssets = QStringLiteral(NORVA_BINARY_DIR "/tests/support/assetgen/installation/assets");
const QString MadeKey = QStringLiteral(NORVA_BINARY_DIR "/tests/support/gameserver/localworld/localworld.key");
const QString MadeKeyModulus = MadeKey + QStringLiteral(".modulus");
const QString ExampleAccounts = QStringLiteral(NORVA_BINARY_DIR "/tests/support/loginservice/example-accounts.json");
// The embedded default config.ini, copied into the build folder.
const QString DefaultConfig = QStringLiteral(NORVA_BINARY_DIR "/tests/support/default-config.ini");

constexpr int StartTimeoutMilliseconds = 20000;

[[noreturn]] void fail(const QString& What, const QString& Output = QString())
{
    throw std::runtime_error((What + (Output.isEmpty() ? QString() : QStringLiteral(":\n") + Output)).toStdString());
}

QByteArray readFile(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
    {
        fail(QStringLiteral("cannot read ") + FileName);
    }
    return File.readAll();
}

// Without an event loop nothing moves the program's output from the pipe into the QProcess: it is
// read here, so that a test polling the output in a plain loop sees each line as it comes.
void collect(QProcess& Process, QString& Output)
{
    while (Process.state() == QProcess::Running && Process.waitForReadyRead(0))
    {
    }
    Output += QString::fromLocal8Bit(Process.readAll());
}

void end(QProcess& Process)
{
    if (Process.state() != QProcess::NotRunning)
    {
        Process.terminate();
        if (!Process.waitForFinished(5000))
        {
            Process.kill();
            Process.waitForFinished(5000);
        }
    }
}

} // namespace

TLocalWorldProcesses::TLocalWorldProcesses(const TTempInstallation& Installation)
    : m_Installation(Installation)
{
    m_World.setProcessChannelMode(QProcess::MergedChannels);
    m_LoginService.setProcessChannelMode(QProcess::MergedChannels);
}

TLocalWorldProcesses::~TLocalWorldProcesses()
{
    stop();
}

void TLocalWorldProcesses::start()
{
    if (!m_Folder.isValid())
    {
        fail(QStringLiteral("cannot create the local world's folder"));
    }
    installAssets(m_Installation);

    const QString KeyFile = m_Folder.filePath(QStringLiteral("localworld.key"));
    if (QFile::exists(MadeKeyModulus) && QFile::copy(MadeKey, KeyFile))
    {
        m_PublicKeyModulus = QString::fromLatin1(readFile(MadeKeyModulus));
    }
    else
    {
        runToEnd(WorldServer, {QStringLiteral("--generate-key"), KeyFile}, &m_PublicKeyModulus);
    }
    m_PublicKeyModulus = m_PublicKeyModulus.trimmed();

    // The world plays the characters of the accounts, before their worlds name its port.
    writeAccounts();
    // world "<name>" on 127.0.0.1:<port>
    const QStringList WorldArguments = worldArguments(0);
    const QString Banner = startAndReadFirstLine(m_World, m_WorldOutputText, WorldServer, WorldArguments);
    const auto WorldMatch =
        QRegularExpression(QStringLiteral("^world \"(.*)\" on 127\\.0\\.0\\.1:(\\d+)$")).match(Banner);
    m_WorldName = WorldMatch.captured(1);
    m_WorldPort = static_cast<quint16>(WorldMatch.captured(2).toUInt());
    if (!WorldMatch.hasMatch() || m_WorldPort == 0)
    {
        fail(QStringLiteral("the local world's server said something else than where it listens"), Banner);
    }

    writeAccounts();
    const QString AccountsFile = m_Folder.filePath(QStringLiteral("accounts.json"));
    QStringList LoginArguments{QStringLiteral("--port"),
                               QStringLiteral("0"),
                               QStringLiteral("--accounts"),
                               AccountsFile,
                               QStringLiteral("--daily-rewards-file"),
                               dailyRewardsFile()};
    if (m_ServeTutorial)
    {
        const QString TutorialFolder = m_Folder.filePath(QStringLiteral("tutorial"));
        runToEnd(TutorialRecorder, {TutorialFolder});
        LoginArguments << QStringLiteral("--tutorial") << TutorialFolder;
    }
    const QString LoginLine =
        startAndReadFirstLine(m_LoginService, m_LoginServiceOutputText, LoginService, LoginArguments);
    const QString Prefix = QStringLiteral("login web service at ");
    m_LoginServiceUrl = QUrl(LoginLine.mid(Prefix.size()));
    if (!LoginLine.startsWith(Prefix) || !m_LoginServiceUrl.isValid() || m_LoginServiceUrl.port() <= 0)
    {
        fail(QStringLiteral("the login web service said something else than where it listens"), LoginLine);
    }

    writeConfig();
}

void TLocalWorldProcesses::stop()
{
    end(m_LoginService);
    end(m_World);
}

void TLocalWorldProcesses::stopWorld()
{
    collect(m_World, m_WorldOutputText);
    end(m_World);
}

void TLocalWorldProcesses::restartWorld()
{
    // The earlier run's output stays; the new run's banner is read from what it adds.
    QString Output;
    const QString Banner = startAndReadFirstLine(m_World, Output, WorldServer, worldArguments(m_WorldPort));
    m_WorldOutputText += Output;
    if (!Banner.endsWith(QStringLiteral(":%1").arg(m_WorldPort)))
    {
        fail(QStringLiteral("the local world's server did not listen on its earlier port again"), Banner);
    }
}

bool TLocalWorldProcesses::isRunning() const
{
    return m_World.state() == QProcess::Running && m_LoginService.state() == QProcess::Running;
}

QString TLocalWorldProcesses::worldOutput()
{
    collect(m_World, m_WorldOutputText);
    return m_WorldOutputText;
}

QString TLocalWorldProcesses::loginServiceOutput()
{
    collect(m_LoginService, m_LoginServiceOutputText);
    return m_LoginServiceOutputText;
}

QString TLocalWorldProcesses::startAndReadFirstLine(QProcess& Process, QString& Output, const QString& Program,
                                                    const QStringList& Arguments)
{
    Process.start(Program, Arguments);
    if (!Process.waitForStarted(StartTimeoutMilliseconds))
    {
        fail(QStringLiteral("cannot start ") + Program);
    }
    QElapsedTimer Timer;
    Timer.start();
    while (!Output.contains(QLatin1Char('\n')))
    {
        if (Process.state() == QProcess::NotRunning || Timer.elapsed() > StartTimeoutMilliseconds)
        {
            collect(Process, Output);
            fail(Program + QStringLiteral(" ended or said nothing"), Output);
        }
        Process.waitForReadyRead(100);
        collect(Process, Output);
    }
    return Output.left(Output.indexOf(QLatin1Char('\n'))).trimmed();
}

void TLocalWorldProcesses::runToEnd(const QString& Program, const QStringList& Arguments, QString* pOutput) const
{
    QProcess Process;
    Process.start(Program, Arguments);
    const bool Finished = Process.waitForFinished(StartTimeoutMilliseconds);
    const QString Output = QString::fromLocal8Bit(Process.readAllStandardOutput());
    const QString Errors = QString::fromLocal8Bit(Process.readAllStandardError());
    if (!Finished || Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
    {
        fail(Program + QStringLiteral(" failed"), Output + Errors);
    }
    if (pOutput)
    {
        *pOutput = Output;
    }
}

QStringList TLocalWorldProcesses::worldArguments(quint16 Port) const
{
    return QStringList{QStringLiteral("--key"),
                       m_Folder.filePath(QStringLiteral("localworld.key")),
                       QStringLiteral("--port"),
                       QString::number(Port),
                       QStringLiteral("--accounts"),
                       m_Folder.filePath(QStringLiteral("accounts.json")),
                       QStringLiteral("--daily-rewards-file"),
                       dailyRewardsFile()} +
           m_ExtraWorldArguments;
}

QString TLocalWorldProcesses::dailyRewardsFile() const
{
    return m_Folder.filePath(QStringLiteral("dailyrewards.json"));
}

void TLocalWorldProcesses::writeAccounts()
{
    const QJsonDocument Example = QJsonDocument::fromJson(readFile(ExampleAccounts));
    m_Accounts = Example.object();
    QJsonArray Worlds;
    for (const QJsonValue& Value : m_Accounts.value(QLatin1String("worlds")).toArray())
    {
        QJsonObject World = Value.toObject();
        World[QLatin1String("name")] = m_WorldName;
        World[QLatin1String("externaladdressunprotected")] = QStringLiteral("127.0.0.1");
        World[QLatin1String("externaladdressprotected")] = QStringLiteral("127.0.0.1");
        World[QLatin1String("externalportunprotected")] = m_WorldPort;
        World[QLatin1String("externalportprotected")] = m_WorldPort;
        Worlds.append(World);
    }
    if (m_WorldName.isEmpty())
    {
        Worlds = m_Accounts.value(QLatin1String("worlds")).toArray();
    }
    if (Worlds.isEmpty())
    {
        fail(QStringLiteral("the example accounts name no world"));
    }
    m_Accounts[QLatin1String("worlds")] = Worlds;
    QJsonArray Accounts = m_Accounts.value(QLatin1String("accounts")).toArray();
    for (const QJsonValue& Account : m_ExtraAccounts)
    {
        Accounts.append(Account);
    }
    m_Accounts[QLatin1String("accounts")] = Accounts;

    QFile File(m_Folder.filePath(QStringLiteral("accounts.json")));
    if (!File.open(QIODevice::WriteOnly) || File.write(QJsonDocument(m_Accounts).toJson()) < 0)
    {
        fail(QStringLiteral("cannot write ") + File.fileName());
    }
}

void TLocalWorldProcesses::installAssets(const TTempInstallation& Installation) const
{
    const QDir Made(MadeAssets);
    if (!Made.exists(QStringLiteral("catalog-content.json")))
    {
        runToEnd(AssetGenerator, {Installation.basePath()});
        return;
    }
    const QDir Base = Installation.baseDirectory();
    if (!Base.mkpath(QStringLiteral("assets")))
    {
        fail(QStringLiteral("cannot create the asset folder below ") + Base.path());
    }
    for (const QString& File : Made.entryList(QDir::Files))
    {
        const QString Target = Base.filePath(QStringLiteral("assets/") + File);
        QFile::remove(Target);
        if (!QFile::copy(Made.filePath(File), Target))
        {
            fail(QStringLiteral("cannot copy the asset set's ") + File);
        }
    }
}

void TLocalWorldProcesses::shareWith(const TTempInstallation& Other) const
{
    installAssets(Other);
    Other.writeFile(QStringLiteral("conf/config.ini"), m_Installation.readFile(QStringLiteral("conf/config.ini")));
}

void TLocalWorldProcesses::writeConfig() const
{
    QString Config = QString::fromUtf8(readFile(DefaultConfig));
    const auto replaceValue = [&Config](const QString& Key, const QString& Value)
    {
        const QRegularExpression Line(QStringLiteral("^%1=.*$").arg(Key), QRegularExpression::MultilineOption);
        if (!Config.contains(Line))
        {
            fail(QStringLiteral("the default config.ini has no ") + Key);
        }
        Config.replace(Line, Key + QLatin1Char('=') + Value);
    };
    replaceValue(QStringLiteral("loginWebService"), m_LoginServiceUrl.toString());
    replaceValue(QStringLiteral("gameserverRsaPublicKey"), m_PublicKeyModulus);
    // News and the event schedule come from the login service's server too.
    replaceValue(QStringLiteral("clientWebService"),
                 m_LoginServiceUrl.resolved(QUrl(QStringLiteral("/clientservices"))).toString());
    if (m_ServeTutorial)
    {
        replaceValue(QStringLiteral("tutorialProgressWebService"),
                     m_LoginServiceUrl.resolved(QUrl(QStringLiteral("/tutorial/progress"))).toString());
    }
    m_Installation.writeFile(QStringLiteral("conf/config.ini"), Config.toUtf8());
}

} // namespace norva::test
