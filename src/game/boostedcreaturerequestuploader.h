#pragma once

#include "shared/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QObject>
#include <QUrl>

#include <memory>

namespace shared
{
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace norva::game
{

// Asks the client web service for the boosted creature of the day and keeps its race id from the
// last good reply.
class TBoostedCreatureRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TBoostedCreatureRequestUploader(QUrl Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    ~TBoostedCreatureRequestUploader() override;

    const QUrl& getUrl() const { return m_Url; }
    // 0 until a reply has named a race.
    int getRaceId() const { return m_RaceId; }

signals:
    // After every reply, also a failed one.
    void boostedCreatureReceived();

public slots:
    // Posts {"type": "boostedcreature"}.
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_Url;
    int m_RaceId = 0;
};

} // namespace norva::game
