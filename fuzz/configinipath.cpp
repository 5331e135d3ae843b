#include "fuzz/configinipath.h"

#include "config/norvaconfig.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <exception>
#include <memory>
#include <stdexcept>

namespace norva::test
{

namespace
{

// One installation for every call.
class TConfigIniInstallation
{
public:
    TConfigIniInstallation()
        : m_pHelper(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
              QDir(m_Root.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
        if (!m_Root.isValid() || !QDir(m_Root.path()).mkpath(QStringLiteral("conf")))
        {
            throw std::runtime_error("no temporary installation for config.ini");
        }
    }

    void reset(const QByteArray& Bytes) const
    {
        QFile file(m_Root.filePath(QStringLiteral("conf/config.ini")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Bytes) != Bytes.size())
        {
            throw std::runtime_error("config.ini cannot be written");
        }
    }

    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& helper() const { return m_pHelper; }

private:
    QTemporaryDir m_Root;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pHelper;
};

TConfigIniInstallation& installation()
{
    static TConfigIniInstallation instance;
    return instance;
}

QByteArray embeddedConfigIni()
{
    QFile file(QStringLiteral(":/conf/config.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TConfigIniOutcome readConfigIni(const QByteArray& Bytes)
{
    TConfigIniOutcome outcome;
    installation().reset(Bytes);
    try
    {
        const norva::config::TNorvaConfig config(installation().helper());
        const QString graphics = QStringLiteral("GRAPHICS");
        const struct
        {
            const char* group;
            const char* key;
            uint32_t fallback;
            uint32_t minimum;
        } bounded[] = {
            {"NETWORK", "maxConcurrentDownloads", 5, 1}, {"GRAPHICS", "qsgAtlasWidth", 2048, 512},
            {"GRAPHICS", "qsgAtlasHeight", 2048, 512},   {"GRAPHICS", "spritesheetCacheSize", 350, 1},
            {"CHAT", "maxChatBacklogLength", 1000, 5},   {"CHAT", "maxChatInputHistoryLength", 1000, 1},
        };
        for (const auto& read : bounded)
        {
            const uint32_t value = config.getUIntValueAtLeast(
                QString::fromLatin1(read.group), QString::fromLatin1(read.key), read.fallback, read.minimum);
            outcome.boundBroken = outcome.boundBroken || value < read.minimum;
        }
        config.getStringValue(graphics, QStringLiteral("renderLoopType"), QStringLiteral("basic"));
        config.getBoolValue(QStringLiteral("DEBUG"), QStringLiteral("showSpeechBubbleBoundingRect"), false);
        config.getUIntValue(QStringLiteral("DEBUG"), QStringLiteral("simulatedGameserverLag"), 0);
        for (const char* key : {"clientWebService", "fpsHistoryRecipient", "hintsUrl", "tutorialProgressWebService",
                                "loginWebService", "crashReportUrl"})
        {
            config.getUrlValue(QString::fromLatin1(key), QUrl());
        }
        config.getClientWebServiceUrl();
        outcome.boundBroken =
            outcome.boundBroken || config.getFpsHistorySampleRate() < 100 || config.getFpsHistoryUploadRate() < 1;
        config.getMaximumNumberOfEffects();
        config.getMissileFlyDelay();
        config.getNumericalEffectDisplayDuration();
        config.getTemporaryMarkDisplayDuration();
        config.getMillisecondsForAmbientLightChange();
        config.getNumericalEffectMergeDuration();
        config.getMaxMillisecondsToFinishCurrentMovementBeforeSendNext();
        config.getMinPercentageOfCurrentMovementBeforeSendNext();
        const QByteArray key = config.getGameserverRsaPublicKey();
        outcome.boundBroken = outcome.boundBroken || (!key.isEmpty() && key.size() != 128);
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

std::vector<TConfigIniSeed> configIniSeeds()
{
    const QByteArray embedded = embeddedConfigIni();
    if (embedded.isEmpty())
    {
        throw std::runtime_error("the embedded config.ini is missing");
    }
    std::vector<TConfigIniSeed> seeds;
    seeds.push_back({QStringLiteral("embedded"), embedded});
    QByteArray corrected = embedded;
    corrected.replace("maxConcurrentDownloads=5", "maxConcurrentDownloads=0");
    corrected.replace("qsgAtlasWidth=4096", "qsgAtlasWidth=-3");
    corrected.replace("sampleRateMsec=30000", "sampleRateMsec=abc");
    corrected.replace(";spritesheetCacheSize=350", "spritesheetCacheSize=4294967296");
    seeds.push_back({QStringLiteral("corrected"), corrected});
    QByteArray shortKey = embedded;
    const int keyAt = shortKey.indexOf("gameserverRsaPublicKey=");
    if (keyAt >= 0)
    {
        shortKey.insert(keyAt + int(qstrlen("gameserverRsaPublicKey=")), "00");
    }
    seeds.push_back({QStringLiteral("short-key"), shortKey});
    return seeds;
}

} // namespace norva::test
