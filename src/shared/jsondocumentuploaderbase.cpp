#include "shared/jsondocumentuploaderbase.h"

#include "shared/jsondocumenthttppostsender.h"
#include "shared/jsonvalidatorgetters.h"
#include "shared/orderedjsonobject.h"

#include <QJsonParseError>

namespace shared
{

namespace
{

// The reply code of a body that is no JSON document.
constexpr int32_t NotJsonErrorCode = -100;

} // namespace

TJsonDocumentUploaderBase::TJsonDocumentUploaderBase(QObject* pParent,
                                                     std::shared_ptr<TJsonDocumentHttpPostSender> pSender)
    : QObject(pParent)
    , m_pJsonDocumentHttpPostSender(std::move(pSender))
{
    if (m_pJsonDocumentHttpPostSender)
    {
        connect(m_pJsonDocumentHttpPostSender.get(), &TJsonDocumentHttpPostSender::finished, this,
                &TJsonDocumentUploaderBase::onFinished);
    }
}

TJsonDocumentUploaderBase::~TJsonDocumentUploaderBase() = default;

void TJsonDocumentUploaderBase::upload(const QUrl& Url, const QJsonDocument& Document)
{
    if (m_pJsonDocumentHttpPostSender)
    {
        m_pJsonDocumentHttpPostSender->send(Url, Document);
    }
}

void TJsonDocumentUploaderBase::uploadInOrder(const QUrl& Url, const TOrderedJsonObject& Document)
{
    if (m_pJsonDocumentHttpPostSender)
    {
        m_pJsonDocumentHttpPostSender->sendCompactJson(Url, Document.toJson());
    }
}

void TJsonDocumentUploaderBase::onFinished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString,
                                           QByteArray ReplyFromServer)
{
    bool Success = false;
    QJsonDocument Reply;
    m_LastErrorString.clear();
    m_LastErrorCode = 0;

    if (NetworkErrorCode != QNetworkReply::NoError)
    {
        m_LastErrorString = NetworkErrorString;
    }
    else
    {
        QJsonParseError ParseError;
        const QJsonDocument Parsed = QJsonDocument::fromJson(ReplyFromServer, &ParseError);
        if (ParseError.error != QJsonParseError::NoError)
        {
            m_LastErrorString = ParseError.errorString();
            m_LastErrorCode = NotJsonErrorCode;
        }
        else
        {
            Reply = Parsed;
            const int32_t ErrorCode = jsonValueToInt(Parsed.object().value(QStringLiteral("errorCode")));
            if (ErrorCode != 0)
            {
                m_LastErrorString = getJsonString(Parsed.object(), QStringLiteral("errorMessage"));
                m_LastErrorCode = ErrorCode;
            }
            else
            {
                Success = true;
            }
        }
    }
    emit finished(Success, Reply);
}

} // namespace shared

#include "moc_jsondocumentuploaderbase.cpp"
