#include "news/eventsuploader.h"

#include "config/sharedconstants.h"
#include "shared/clockservice.h"
#include "shared/norvafilesystemhelper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace norva::news
{

namespace
{

constexpr char LastUpdateTimestampKey[] = "lastupdatetimestamp";

bool isIntegral(const QJsonValue& Value)
{
    if (!Value.isDouble())
    {
        return false;
    }
    const double Number = Value.toDouble();
    return std::isfinite(Number) && std::floor(Number) == Number;
}

// An integral number clamped to 0 to 2147483647.
uint32_t readClampedCount(const QJsonValue& Value)
{
    const double Number = std::clamp(Value.toDouble(), 0.0, double(std::numeric_limits<int32_t>::max()));
    return static_cast<uint32_t>(Number);
}

QDate serverDateOf(const QJsonValue& Seconds)
{
    return QDateTime::fromSecsSinceEpoch(readClampedCount(Seconds), QTimeZone::utc())
        .toTimeZone(norva::config::ServerTimeZone)
        .date();
}

} // namespace

EventList readEventList(const QJsonDocument& Document)
{
    EventList Events;
    const QJsonValue ListValue = Document.object().value(QStringLiteral("eventlist"));
    if (!ListValue.isArray())
    {
        return Events;
    }
    const QJsonArray List = ListValue.toArray();
    Events.reserve(static_cast<std::size_t>(List.size()));
    for (const QJsonValue& Element : List)
    {
        const QJsonObject Object = Element.toObject();
        const QJsonValue Start = Object.value(QStringLiteral("startdate"));
        const QJsonValue End = Object.value(QStringLiteral("enddate"));
        const QJsonValue Name = Object.value(QStringLiteral("name"));
        const QJsonValue Description = Object.value(QStringLiteral("description"));
        const QJsonValue ColorLight = Object.value(QStringLiteral("colorlight"));
        const QJsonValue ColorDark = Object.value(QStringLiteral("colordark"));
        const QJsonValue Priority = Object.value(QStringLiteral("displaypriority"));
        const QJsonValue Seasonal = Object.value(QStringLiteral("isseasonal"));
        if (!isIntegral(Start) || !isIntegral(End) || !Name.isString() || !Description.isString() ||
            !ColorLight.isString() || !ColorDark.isString() || !isIntegral(Priority) || !Seasonal.isBool())
        {
            continue;
        }
        TEventInformation Event;
        Event.startDate = serverDateOf(Start);
        Event.endDate = serverDateOf(End);
        Event.name = Name.toString();
        Event.description = Description.toString();
        Event.colorLight = QColor(ColorLight.toString());
        Event.colorDark = QColor(ColorDark.toString());
        Event.displayPriority = readClampedCount(Priority);
        Event.isSeasonal = Seasonal.toBool();
        const QJsonValue Special = Object.value(QStringLiteral("specialevent"));
        Event.specialEvent = Special.isUndefined() ? 0 : static_cast<int32_t>(readClampedCount(Special));
        Events.push_back(std::move(Event));
    }
    return Events;
}

qint64 serverSaveOfServerDate(const QDateTime& Now)
{
    const QDateTime ServerNow = Now.toTimeZone(norva::config::ServerTimeZone);
    return QDateTime(ServerNow.date(), norva::config::DailyResetTime, norva::config::ServerTimeZone).toSecsSinceEpoch();
}

TEventsUploader::TEventsUploader(QUrl Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                 std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<::shared::IClockService> pClock)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_Url(std::move(Url))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClock(std::move(pClock))
{
    qRegisterMetaType<std::vector<norva::news::TEventInformation>>("std::vector<norva::news::TEventInformation>");
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TEventsUploader::onFinished);
}

TEventsUploader::~TEventsUploader() = default;

void TEventsUploader::sendEventScheduleRequest()
{
    upload(m_Url, QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("eventschedule")}}));
}

void TEventsUploader::requestUpdate()
{
    QJsonDocument Cache;
    bool CacheReadable = false;
    try
    {
        Cache = m_pFileSystemHelper->readEventScheduleFile();
        CacheReadable = true;
    }
    catch (const std::runtime_error&)
    {
    }
    const QDateTime Now = m_pClock->currentDateTime();
    const QJsonValue Stamp = Cache.object().value(QLatin1String(LastUpdateTimestampKey));
    // The stamp is written as a 64-bit number of seconds and is compared as one.
    if (CacheReadable && isIntegral(Stamp) && static_cast<qint64>(Stamp.toDouble()) >= serverSaveOfServerDate(Now))
    {
        m_EventList = readEventList(Cache);
        emit updated(m_EventList);
        return;
    }
    sendEventScheduleRequest();
}

void TEventsUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful)
    {
        m_EventList = readEventList(ReplyFromServerJD);
        QJsonObject Reply = ReplyFromServerJD.object();
        Reply.insert(QLatin1String(LastUpdateTimestampKey),
                     static_cast<qint64>(m_pClock->currentDateTime().toSecsSinceEpoch()));
        try
        {
            m_pFileSystemHelper->writeEventScheduleFile(QJsonDocument(Reply));
        }
        catch (const std::runtime_error&)
        {
        }
    }
    emit updated(m_EventList);
}

TEventsStorage::TEventsStorage() = default;

TEventsStorage::~TEventsStorage() = default;

void TEventsStorage::onEventsUpdated(std::vector<TEventInformation> EventList)
{
    m_EventList = std::move(EventList);
}

} // namespace norva::news

#include "moc_eventsuploader.cpp"
