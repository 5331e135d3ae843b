#include "config/norvaconfig.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/rsahelper.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>

#include <exception>

// The embedded default config.ini lives in this library's resources; a static library's resource
// object is only linked when something refers to it. Q_INIT_RESOURCE must stand outside any
// namespace.
static void initEmbeddedConfigResource()
{
    Q_INIT_RESOURCE(config);
}
static void cleanupEmbeddedConfigResource()
{
    Q_CLEANUP_RESOURCE(config);
}

namespace
{

struct TEmbeddedConfigResource
{
    TEmbeddedConfigResource() { initEmbeddedConfigResource(); }
    ~TEmbeddedConfigResource() { cleanupEmbeddedConfigResource(); }
};
const TEmbeddedConfigResource EmbeddedConfigResource;

} // namespace

namespace norva::config
{

namespace
{

const QString GraphicsGroup = QStringLiteral("GRAPHICS");
const QString UrlsGroup = QStringLiteral("URLS");
const QString FpsHistoryGroup = QStringLiteral("FPSHISTORY");
const QString MovementGroup = QStringLiteral("MOVEMENT");

} // namespace

TNorvaConfig::TNorvaConfig(const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& FileSystemHelper)
    : m_pSettings(FileSystemHelper->createConfigIniSettings())
{
}

QVariant TNorvaConfig::readValue(const QString& Group, const QString& Key, const QVariant& Default) const
{
    m_pSettings->beginGroup(Group);
    QVariant Value = m_pSettings->value(Key, Default);
    m_pSettings->endGroup();
    return Value;
}

void TNorvaConfig::writeValue(const QString& Group, const QString& Key, const QVariant& Value) const
{
    m_pSettings->beginGroup(Group);
    m_pSettings->setValue(Key, Value);
    m_pSettings->endGroup();
}

uint32_t TNorvaConfig::getUIntValue(const QString& Group, const QString& Key, uint32_t Default) const
{
    return readValue(Group, Key, QVariant(Default)).toUInt();
}

uint32_t TNorvaConfig::getUIntValueAtLeast(const QString& Group, const QString& Key, uint32_t Default,
                                           uint32_t Minimum) const
{
    const uint32_t Value = getUIntValue(Group, Key, Default);
    if (Value < Minimum)
    {
        writeValue(Group, Key, QVariant(Minimum));
        return Minimum;
    }
    return Value;
}

int64_t TNorvaConfig::getInt64Value(const QString& Group, const QString& Key, int64_t Default) const
{
    return readValue(Group, Key, QVariant(static_cast<qlonglong>(Default))).toLongLong();
}

uint64_t TNorvaConfig::getUInt64Value(const QString& Group, const QString& Key, uint64_t Default) const
{
    return readValue(Group, Key, QVariant(static_cast<qulonglong>(Default))).toULongLong();
}

double TNorvaConfig::getDoubleValue(const QString& Group, const QString& Key, double Default) const
{
    return readValue(Group, Key, QVariant(Default)).toDouble();
}

int64_t TNorvaConfig::getFpsHistoryValueAtLeast(const QString& Key, int64_t Default, int64_t Minimum) const
{
    const int64_t Value = getInt64Value(FpsHistoryGroup, Key, Default);
    if (Value < Minimum)
    {
        writeValue(FpsHistoryGroup, Key, QVariant(static_cast<qlonglong>(Minimum)));
        return Minimum;
    }
    return Value;
}

QUrl TNorvaConfig::getUrlValue(const QString& Key, const QUrl& Default) const
{
    return readValue(UrlsGroup, Key, QVariant(Default)).toUrl();
}

bool TNorvaConfig::getBoolValue(const QString& Group, const QString& Key, bool Default) const
{
    return readValue(Group, Key, QVariant(Default)).toBool();
}

QString TNorvaConfig::getStringValue(const QString& Group, const QString& Key, const QString& Default) const
{
    return readValue(Group, Key, QVariant(Default)).toString();
}

QUrl TNorvaConfig::getClientWebServiceUrl() const
{
    return getUrlValue(QStringLiteral("clientWebService"), QUrl());
}

int64_t TNorvaConfig::getFpsHistorySampleRate() const
{
    return getFpsHistoryValueAtLeast(QStringLiteral("sampleRateMsec"), 1000, 100);
}

int64_t TNorvaConfig::getFpsHistoryUploadRate() const
{
    return getFpsHistoryValueAtLeast(QStringLiteral("uploadRateSec"), 60, 1);
}

uint32_t TNorvaConfig::getMaximumNumberOfEffects() const
{
    const QString Key = QStringLiteral("maximumNumberOfEffects");
    constexpr uint32_t Maximum = 800;
    const uint32_t Value = getUIntValue(GraphicsGroup, Key, 400);
    if (Value > Maximum)
    {
        writeValue(GraphicsGroup, Key, QVariant(Maximum));
        return Maximum;
    }
    return Value;
}

int64_t TNorvaConfig::getMissileFlyDelay() const
{
    return getInt64Value(GraphicsGroup, QStringLiteral("missileFlyDelayMsec"), 150);
}

int64_t TNorvaConfig::getNumericalEffectDisplayDuration() const
{
    return getInt64Value(GraphicsGroup, QStringLiteral("numericalEffectDisplayDurationMsec"), 1000);
}

int64_t TNorvaConfig::getTemporaryMarkDisplayDuration() const
{
    return getInt64Value(GraphicsGroup, QStringLiteral("temporaryMarkDisplayDurationMsec"), 1000);
}

int64_t TNorvaConfig::getMillisecondsForAmbientLightChange() const
{
    return getInt64Value(GraphicsGroup, QStringLiteral("millisecondsForAmbientLightChange"), 10200);
}

int64_t TNorvaConfig::getNumericalEffectMergeDuration() const
{
    return getInt64Value(GraphicsGroup, QStringLiteral("numericalEffectMergeDurationMsec"), 100);
}

int64_t TNorvaConfig::getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const
{
    return getInt64Value(MovementGroup, QStringLiteral("maxMillisecondsToFinishCurrentMovementBeforeSendNext"), 0);
}

double TNorvaConfig::getMinPercentageOfCurrentMovementBeforeSendNext() const
{
    return getDoubleValue(MovementGroup, QStringLiteral("minPercentageOfCurrentMovementBeforeSendNext"), 1.0);
}

QByteArray TNorvaConfig::getGameserverRsaPublicKey() const
{
    // The project's own key; a test world configures its own.
    static const char* const DefaultKey = "BDA236F822075E04B6E331ED6FC17E8C47DB4D0B07B73725F5B228C4769A8D72"
                                          "0DF9A32D90F67E750C90F4D5346061D79379EB90741EF73CA37928000D626913"
                                          "4D28C27ED2755D306BE59DAC5056A500AA0D4E9F345F3FF1541681F9894ADD13"
                                          "CDAB1E483A855A20648B4251AA9F0304785E77BF8E57BD5F21949FD825830D6F";
    // The login block is laid out for a key of exactly this many bytes with its top bit set.
    constexpr int KeyBytes = 128;
    const QString Text =
        getStringValue(QStringLiteral("NETWORK"), QStringLiteral("gameserverRsaPublicKey"), QLatin1String(DefaultKey))
            .trimmed();
    QString Problem;
    QByteArray Key;
    // QByteArray::fromHex skips what is not a digit, so the text is checked first.
    static const QRegularExpression HexDigits(QStringLiteral("^[0-9A-Fa-f]*$"));
    if (!HexDigits.match(Text).hasMatch() || Text.size() % 2 != 0)
    {
        Problem = QStringLiteral("it is not hexadecimal text");
    }
    else
    {
        Key = QByteArray::fromHex(Text.toLatin1());
        if (Key.size() != KeyBytes || (static_cast<unsigned char>(Key.at(0)) & 0x80) == 0)
        {
            Problem = QStringLiteral("it is not a 1024-bit modulus");
        }
        else
        {
            try
            {
                ::shared::TRsaHelper().setPublicKey(Key);
            }
            catch (const std::exception& Error)
            {
                Problem = QString::fromUtf8(Error.what());
            }
        }
    }
    if (!Problem.isEmpty())
    {
        qWarning().noquote() << "The game server key" << getGameserverRsaPublicKeySettingName()
                             << "of config.ini is unusable:" << Problem;
        return QByteArray();
    }
    return Key;
}

QString TNorvaConfig::getGameserverRsaPublicKeySettingName()
{
    return QStringLiteral("[NETWORK] gameserverRsaPublicKey");
}

QUrl TNorvaConfig::getProductHomePageUrl()
{
    return QUrl(QStringLiteral("https://www.norva.example/"));
}

std::shared_ptr<TNorvaConfig> createNorvaConfig()
{
    auto FileSystemHelper = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        QDir(norva::shared::getInstallationBaseDirectory().canonicalPath()),
        std::make_shared<::shared::TFileSystemHelper>());
    return std::make_shared<TNorvaConfig>(FileSystemHelper);
}

} // namespace norva::config
