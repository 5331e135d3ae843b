#include "fuzz/optionsfilepath.h"

#include "config/chatoptions.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/clientoptionsmigration.h"
#include "config/clientwindowoptions.h"
#include "config/pinnedcharacters.h"
#include "config/whiteblacklistoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace norva::test
{

namespace
{

using norva::config::EClientOption;
using norva::config::TClientOptions;

// One installation for every call: the fuzzer runs the path many thousand times a second.
class TOptionsFileInstallation
{
public:
    TOptionsFileInstallation()
        : m_pHelper(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
              QDir(m_Root.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
        if (!m_Root.isValid() || !QDir(m_Root.path()).mkpath(QStringLiteral("conf")))
        {
            throw std::runtime_error("no temporary installation for the options file");
        }
    }

    QString path(const char* Name) const { return m_Root.filePath(QStringLiteral("conf/") + QLatin1String(Name)); }

    QByteArray read(const char* Name) const
    {
        QFile file(path(Name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool exists(const char* Name) const { return QFile::exists(path(Name)); }

    void reset(const QByteArray& Bytes) const
    {
        QDir conf(m_Root.filePath(QStringLiteral("conf")));
        for (const QString& name : conf.entryList(QDir::Files | QDir::Hidden))
        {
            conf.remove(name);
        }
        QFile file(path("clientoptions.json"));
        if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size())
        {
            throw std::runtime_error("the options file cannot be written");
        }
    }

    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& helper() const { return m_pHelper; }

private:
    QTemporaryDir m_Root;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pHelper;
};

TOptionsFileInstallation& installation()
{
    static TOptionsFileInstallation instance;
    return instance;
}

// The file the client writes for a store, from a fresh installation.
QByteArray savedFile(const std::function<void(TClientOptions&)>& Change)
{
    TOptionsFileInstallation& files = installation();
    files.reset(QByteArray());
    QFile::remove(files.path("clientoptions.json"));
    TClientOptions options(files.helper());
    Change(options);
    options.saveToJsonFile();
    return files.read("clientoptions.json");
}

} // namespace

TOptionsFileOutcome readOptionsFile(const QByteArray& Bytes)
{
    TOptionsFileOutcome outcome;
    TOptionsFileInstallation& files = installation();
    files.reset(Bytes);
    try
    {
        TClientOptions options(files.helper());
        outcome.loadingFailed = options.hasLoadingFailed();
        outcome.keptAside = files.exists("clientoptions.json.bad") && files.read("clientoptions.json.bad") == Bytes;
        options.saveToJsonFile();
        outcome.saved = !files.read("clientoptions.json").isEmpty();
        const TClientOptions reloaded(files.helper());
        outcome.savedFileLoads = !reloaded.hasLoadingFailed();
        outcome.savedFileKeepsTheOptions = reloaded.hasEqualOptionValues(options) &&
                                           reloaded.toJson() == options.toJson();
    }
    catch (const std::exception& Error)
    {
        outcome.exception = Error.what();
        if (outcome.exception.empty())
        {
            outcome.exception = "unnamed exception";
        }
    }
    return outcome;
}

std::vector<TOptionsFileSeed> optionsFileSeeds()
{
    std::vector<TOptionsFileSeed> seeds;
    const QByteArray defaults = savedFile([](TClientOptions&) {});
    seeds.push_back({QStringLiteral("defaults"), defaults});
    seeds.push_back({QStringLiteral("changed"), savedFile(
                                                    [](TClientOptions& Options)
                                                    {
                                                        Options.setBoolOption(EClientOption::actionBarBottomLocked, true);
                                                        Options.setIntOption(EClientOption::frameRateLimit, 42);
                                                        Options.setFloatOption(EClientOption::lightAmbientLevel, 0.5f);
                                                        Options.setStringOption(EClientOption::loginEmailAddress,
                                                                                QStringLiteral("player@local"));
                                                        Options.setDateTimeOption(
                                                            EClientOption::tournamentButtonLastHighlightDateTime,
                                                            QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC));
                                                        norva::config::TClientWindowOptions window;
                                                        window.screenName = QStringLiteral("screen");
                                                        window.geometry = QRect(10, 20, 800, 600);
                                                        window.isMaximized = true;
                                                        Options.setClientWindowOptions(window);
                                                        norva::config::TChatOptions chat;
                                                        chat.openChannels = {1, 7, 65535};
                                                        chat.lootChannelOpen = true;
                                                        Options.setChatOptions(chat);
                                                        norva::config::TWhiteBlacklistOptions lists;
                                                        lists.blacklistedNames = {QStringLiteral("Local Knight")};
                                                        lists.whitelistedNames = {QStringLiteral("Local Sorcerer")};
                                                        Options.setWhiteBlacklistOptions(lists);
                                                        Options.setPinnedCharacters({QByteArray("\x01\xff", 2)});
                                                    })});
    // The same file as an earlier version of the client would have labelled it: the migration's
    // steps run over it.
    QJsonObject document = QJsonDocument::fromJson(defaults).object();
    for (int version = 0; version < norva::config::CurrentClientOptionsVersion; ++version)
    {
        document.insert(QStringLiteral("clientOptionsVersion"), version);
        seeds.push_back({QStringLiteral("version-%1").arg(version), QJsonDocument(document).toJson()});
    }
    return seeds;
}

} // namespace norva::test
