#include "config/clientoptionsuploader.h"

#include "shared/clientid.h"
#include "shared/jsondocumenthttppostsender.h"
#include "shared/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace norva::config
{

TClientOptionsUploader::TClientOptionsUploader(const QUrl& Url,
                                               std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : m_Url(Url)
    , m_pUploader(std::make_shared<::shared::TJsonDocumentUploaderBase>(nullptr, std::move(pSender)))
{
}

TClientOptionsUploader::~TClientOptionsUploader() = default;

void TClientOptionsUploader::uploadOnce(const QString& Account, const QByteArray& CompressedOptions)
{
    if (m_Sent)
    {
        return;
    }
    const QJsonObject Document{
        {QStringLiteral("account"), Account},
        {QStringLiteral("clientID"), ::shared::getClientID()},
        {QStringLiteral("config"), QString::fromUtf8(CompressedOptions)},
        {QStringLiteral("dataType"), 4},
    };
    m_pUploader->upload(m_Url, QJsonDocument(Document));
    m_Sent = true;
}

} // namespace norva::config
