#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared
{
class TJsonDocumentHttpPostSender;
class TJsonDocumentUploaderBase;
} // namespace shared

namespace norva::config
{

// Sends the complete client options once to the diagnostics web service (dataType 4), while the
// login service asks for option tracking.
class TClientOptionsUploader
{
public:
    TClientOptionsUploader(const QUrl& Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    ~TClientOptionsUploader();

    // The first call posts {"account", "clientID", "config", "dataType": 4}; later calls do
    // nothing. CompressedOptions is the options' zlib-compressed, Base64-encoded export.
    void uploadOnce(const QString& Account, const QByteArray& CompressedOptions);
    bool wasSent() const { return m_Sent; }

private:
    QUrl m_Url;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    bool m_Sent = false;
};

} // namespace norva::config
