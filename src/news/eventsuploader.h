#pragma once

#include "news/eventinformation.h"
#include "shared/jsondocumentuploaderbase.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QObject>
#include <QUrl>

#include <memory>

namespace shared
{
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace norva::shared
{
class TNorvaFileSystemHelper;
} // namespace norva::shared

namespace norva::news
{

// The events of a schedule document; invalid event objects are skipped one by one, and a document
// without an "eventlist" array has none.
EventList readEventList(const QJsonDocument& Document);

// The start of the server day that Now lies in the calendar date of: that date's server save, in
// seconds since the epoch. Before the server save it lies ahead of Now.
qint64 serverSaveOfServerDate(const QDateTime& Now);

// Keeps the game's event schedule: announces the copy in "eventschedule.json" while it was
// fetched after the last server save, and otherwise asks the client web service and stores its
// reply there. GUI thread only.
class TEventsUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TEventsUploader(QUrl Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper,
                    std::shared_ptr<::shared::IClockService> pClock);
    ~TEventsUploader() override;

    // Posts {"type": "eventschedule"}.
    virtual void sendEventScheduleRequest();

    const EventList& getEventList() const { return m_EventList; }

signals:
    // After every use of the cache and every reply, also a failed one.
    void updated(std::vector<norva::news::TEventInformation> EventList);

public slots:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_Url;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    EventList m_EventList;
};

// The event schedule the calendar shows when it opens. GUI thread only.
class TEventsStorage : public QObject
{
    Q_OBJECT

public:
    TEventsStorage();
    ~TEventsStorage() override;

    const EventList& getEventList() const { return m_EventList; }

public slots:
    void onEventsUpdated(std::vector<norva::news::TEventInformation> EventList);

private:
    EventList m_EventList;
};

} // namespace norva::news

Q_DECLARE_METATYPE(std::vector<norva::news::TEventInformation>)
