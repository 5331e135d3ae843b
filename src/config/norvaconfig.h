#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <cstdint>
#include <memory>

class QSettings;

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::config
{

// Reads config.ini: the conf folder's copy when it exists, else the embedded default. Every read
// names a default; bounded reads write the corrected value back.
class TNorvaConfig
{
public:
    explicit TNorvaConfig(const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& FileSystemHelper);

    uint32_t getUIntValue(const QString& Group, const QString& Key, uint32_t Default) const;
    uint32_t getUIntValueAtLeast(const QString& Group, const QString& Key, uint32_t Default, uint32_t Minimum) const;
    int64_t getInt64Value(const QString& Group, const QString& Key, int64_t Default) const;
    uint64_t getUInt64Value(const QString& Group, const QString& Key, uint64_t Default) const;
    double getDoubleValue(const QString& Group, const QString& Key, double Default) const;
    int64_t getFpsHistoryValueAtLeast(const QString& Key, int64_t Default, int64_t Minimum) const;
    QUrl getUrlValue(const QString& Key, const QUrl& Default) const;
    bool getBoolValue(const QString& Group, const QString& Key, bool Default) const;
    QString getStringValue(const QString& Group, const QString& Key, const QString& Default) const;

    QUrl getClientWebServiceUrl() const;
    int64_t getFpsHistorySampleRate() const;
    int64_t getFpsHistoryUploadRate() const;
    uint32_t getMaximumNumberOfEffects() const;
    int64_t getMissileFlyDelay() const;
    int64_t getNumericalEffectDisplayDuration() const;
    int64_t getTemporaryMarkDisplayDuration() const;
    int64_t getMillisecondsForAmbientLightChange() const;
    int64_t getNumericalEffectMergeDuration() const;
    int64_t getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const;
    double getMinPercentageOfCurrentMovementBeforeSendNext() const;
    // The game server's RSA modulus (1024 bits, exponent 65537), given as hexadecimal text in
    // [NETWORK] gameserverRsaPublicKey and returned as big-endian bytes. A setting that is no such
    // key (not hexadecimal, not exactly 1024 bits, or refused by the key check) is logged with the
    // setting's name and gives an empty array: the login could not encrypt with it.
    QByteArray getGameserverRsaPublicKey() const;
    // "[NETWORK] gameserverRsaPublicKey", as messages about the key name it.
    static QString getGameserverRsaPublicKeySettingName();

    // The product's home page: the default of the website links.
    static QUrl getProductHomePageUrl();

private:
    QVariant readValue(const QString& Group, const QString& Key, const QVariant& Default) const;
    void writeValue(const QString& Group, const QString& Key, const QVariant& Value) const;

    std::shared_ptr<QSettings> m_pSettings;
};

// A configuration over a fresh file-system helper on the folder above the executable's folder.
std::shared_ptr<TNorvaConfig> createNorvaConfig();

} // namespace norva::config
