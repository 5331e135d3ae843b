#include "news/newsrequestuploader.h"

#include "news/newsdatadocument.h"
#include "news/newsentry.h"
#include "news/newsstorage.h"

#include <QDebug>
#include <QJsonObject>
#include <QTimeZone>

namespace norva::news
{

QJsonDocument newsQueryDocument(const TNewsQueryParameters& Parameters)
{
    return QJsonDocument(QJsonObject{
        {QStringLiteral("type"), QStringLiteral("news")},
        {QStringLiteral("offset"), static_cast<int32_t>(Parameters.offset)},
        {QStringLiteral("count"), static_cast<int32_t>(Parameters.count)},
        {QStringLiteral("isreturner"), Parameters.isReturner},
        {QStringLiteral("showrewardnews"), Parameters.showRewardNews},
    });
}

QJsonDocument newsViewedDocument(TNewsEntryID Id)
{
    // A double holds every 32-bit id exactly, so ids above the signed range stay positive.
    return QJsonDocument(QJsonObject{
        {QStringLiteral("type"), QStringLiteral("newsviewed")},
        {QStringLiteral("viewedid"), static_cast<qint64>(Id)},
    });
}

TNewsRequestUploader::TNewsRequestUploader(QUrl Url, std::shared_ptr<TNewsStorage> pNewsStorage, QObject* pParent,
                                           std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : TJsonDocumentUploaderBase(pParent, std::move(pSender))
    , m_Url(std::move(Url))
    , m_pNewsStorage(std::move(pNewsStorage))
{
    registerNewsDataMetaType();
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TNewsRequestUploader::onFinished);
}

TNewsRequestUploader::~TNewsRequestUploader() = default;

void TNewsRequestUploader::queryNews(const TNewsQueryParameters& Parameters)
{
    uint32_t& SendCount = m_SendCounts[Parameters];
    // The compendium refresh carries the account flags but is never limited: it is how the client
    // learns that the server's news changed, which is what lifts the limit of the pages.
    if (SendCount >= MaximumSendsPerQuery && !Parameters.isCompendiumRefresh())
    {
        qWarning().noquote().nospace() << "Didn't send news query with params (" << Parameters.offset << ", "
                                       << Parameters.count << ") (URL:" << m_Url.toString()
                                       << ") due to too many retries.";
        return;
    }
    ++SendCount;
    upload(m_Url, newsQueryDocument(Parameters));
}

void TNewsRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (!UploadSuccessful)
    {
        emit newsQueryFailed(getLastErrorString());
        return;
    }
    std::shared_ptr<TNewsData> pData = readNewsDataDocument(ReplyFromServerJD);
    if (m_pNewsStorage)
    {
        const auto& KnownDates = m_pNewsStorage->getKnownDisplayDates();
        const QDateTime NeverKnown = QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
        for (const std::shared_ptr<TNewsEntry>& pEntry : pData->gameNews)
        {
            if (!pEntry)
            {
                continue;
            }
            const auto Known = KnownDates.find(pEntry->id);
            const QDateTime KnownDate = Known == KnownDates.end() ? NeverKnown : Known->second;
            pEntry->setIsRead(pEntry->id <= m_pNewsStorage->getIdOfNewestReadEntry() &&
                              KnownDate == pEntry->displayFrom);
        }
        if (m_pNewsStorage->getMaxEditDate() != pData->maxEditDate)
        {
            m_SendCounts.clear();
        }
    }
    emit receivedNewsEntries(pData);
}

TNewsViewsUploader::TNewsViewsUploader(QUrl Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_Url(std::move(Url))
{
}

TNewsViewsUploader::~TNewsViewsUploader() = default;

void TNewsViewsUploader::uploadNewsViewed(TNewsEntryID Id)
{
    upload(m_Url, newsViewedDocument(Id));
}

} // namespace norva::news

#include "moc_newsrequestuploader.cpp"
