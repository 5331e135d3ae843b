#pragma once

#include "news/newsdata.h"
#include "news/newsenums.h"
#include "shared/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QObject>
#include <QUrl>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace shared
{
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace norva::news
{

class TNewsStorage;

// One news query: a page of entry indexes and the account flags the news are fetched for.
// Offset 0 and count 0 ask for the compendium's counts and stamp alone.
struct TNewsQueryParameters
{
    uint32_t offset = 0;
    uint32_t count = 0;
    bool isReturner = false;
    bool showRewardNews = false;

    bool operator<(const TNewsQueryParameters& Other) const
    {
        return std::tie(offset, count, isReturner, showRewardNews) <
               std::tie(Other.offset, Other.count, Other.isReturner, Other.showRewardNews);
    }
    bool operator==(const TNewsQueryParameters& Other) const
    {
        return std::tie(offset, count, isReturner, showRewardNews) ==
               std::tie(Other.offset, Other.count, Other.isReturner, Other.showRewardNews);
    }
    // The compendium refresh, which is never held back.
    bool isCompendiumRefresh() const { return offset == 0 && count == 0; }
};

// Asks the client web service for news, decides which received entries count as read, and sends
// one page query at most three times until the server's news change.
class TNewsRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    static constexpr uint32_t MaximumSendsPerQuery = 3;

    TNewsRequestUploader(QUrl Url, std::shared_ptr<TNewsStorage> pNewsStorage, QObject* pParent,
                         std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    ~TNewsRequestUploader() override;

    // Sends at most one query; a page query already sent three times is dropped with a warning.
    virtual void queryNews(const TNewsQueryParameters& Parameters);

    const QUrl& getUrl() const { return m_Url; }

signals:
    // Once per good reply, after the read flags of its entries are set.
    void receivedNewsEntries(std::shared_ptr<norva::news::TNewsData> pNewsData);
    void newsQueryFailed(QString ErrorMessage);

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_Url;
    std::shared_ptr<TNewsStorage> m_pNewsStorage;
    std::map<TNewsQueryParameters, uint32_t> m_SendCounts;
};

// Reports to the client web service that the player opened an entry; the reply is ignored.
class TNewsViewsUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TNewsViewsUploader(QUrl Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    ~TNewsViewsUploader() override;

    virtual void uploadNewsViewed(TNewsEntryID Id);

private:
    QUrl m_Url;
};

// The request bodies, compact as they are posted.
QJsonDocument newsQueryDocument(const TNewsQueryParameters& Parameters);
QJsonDocument newsViewedDocument(TNewsEntryID Id);

} // namespace norva::news
