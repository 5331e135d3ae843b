// The event schedule: when the cached copy is current, what a reply writes to it, and how event
// objects are read.
#include "news/eventsuploader.h"
#include "shared/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/jsondocumenthttppostsender.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

namespace
{

using namespace norva::news;

class TScheduleClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return now; }
    QDateTime now;
};

class TScheduleSender : public ::shared::TJsonDocumentHttpPostSender
{
public:
    void send(const QUrl&, const QJsonDocument& Document) override
    {
        bodies.append(QString::fromUtf8(Document.toJson(QJsonDocument::Compact)));
    }
    QStringList bodies;
};

QDateTime scheduleTime(const char* Text)
{
    return QDateTime::fromString(QString::fromLatin1(Text), Qt::ISODate);
}

QJsonObject scheduleEvent(qint64 Start, qint64 End, const QString& Name)
{
    return QJsonObject{{"startdate", Start},    {"enddate", End},          {"name", Name},
                       {"description", "desc"}, {"colorlight", "#ff0000"}, {"colordark", "navy"},
                       {"displaypriority", 2},  {"isseasonal", false}};
}

QJsonDocument scheduleDocument(const QJsonArray& Events)
{
    return QJsonDocument(QJsonObject{{"eventlist", Events}});
}

class EventsUploaderTest : public ::testing::Test
{
protected:
    void writeCache(qint64 Stamp, const QString& Name)
    {
        QJsonObject Root = scheduleDocument({scheduleEvent(0, 0, Name)}).object();
        Root.insert("lastupdatetimestamp", Stamp);
        m_pFileSystem->writeEventScheduleFile(QJsonDocument(Root));
    }

    norva::test::TTempInstallation m_Installation;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystem =
        std::make_shared<norva::shared::TNorvaFileSystemHelper>(m_Installation.baseDirectory(),
                                                                std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<TScheduleClock> m_pClock = std::make_shared<TScheduleClock>();
    std::shared_ptr<TScheduleSender> m_pSender = std::make_shared<TScheduleSender>();
    TEventsUploader m_Uploader{QUrl("http://127.0.0.1:1/service"), m_pSender, m_pFileSystem, m_pClock};
    QSignalSpy m_Updated{&m_Uploader, &TEventsUploader::updated};
};

TEST_F(EventsUploaderTest, CacheIsCurrentFromTheServerSaveOfTheServerDateInBothSeasons)
{
    struct TCase
    {
        const char* name;
        const char* now;
        const char* written;
        bool current;
    };
    // Server save at 10:00 Europe/Berlin: 09:00 UTC in winter, 08:00 UTC in summer.
    const TCase Cases[] = {
        {"winter, written after today's save", "2026-01-15T12:00:00Z", "2026-01-15T09:00:00Z", true},
        {"winter, written just before today's save", "2026-01-15T12:00:00Z", "2026-01-15T08:59:59Z", false},
        {"winter, before the save: same morning's file", "2026-01-15T08:30:00Z", "2026-01-15T08:00:00Z", false},
        {"winter, before the save: yesterday after its save", "2026-01-15T08:30:00Z", "2026-01-14T10:00:00Z", false},
        {"summer, written after today's save", "2026-07-15T12:00:00Z", "2026-07-15T08:00:00Z", true},
        {"summer, written at 09:00 server time", "2026-07-15T12:00:00Z", "2026-07-15T07:00:00Z", false},
        {"server date ahead of the UTC date", "2026-01-15T23:30:00Z", "2026-01-15T12:00:00Z", false},
    };
    for (const TCase& Case : Cases)
    {
        m_pSender->bodies.clear();
        m_Updated.clear();
        m_pClock->now = scheduleTime(Case.now);
        writeCache(scheduleTime(Case.written).toSecsSinceEpoch(), Case.name);
        m_Uploader.requestUpdate();
        if (Case.current)
        {
            EXPECT_TRUE(m_pSender->bodies.isEmpty()) << Case.name;
            ASSERT_EQ(m_Updated.count(), 1) << Case.name;
            const auto Events = m_Updated[0][0].value<std::vector<TEventInformation>>();
            ASSERT_EQ(Events.size(), 1u) << Case.name;
            EXPECT_EQ(Events[0].name, QString::fromLatin1(Case.name));
        }
        else
        {
            EXPECT_EQ(m_pSender->bodies, QStringList{R"({"type":"eventschedule"})"}) << Case.name;
            EXPECT_EQ(m_Updated.count(), 0) << Case.name;
        }
    }
}

TEST_F(EventsUploaderTest, StampsBeyondThirtyTwoBitsAreReadInFull)
{
    // A stamp beyond 2038 stays current; cut to 32 bits it would read as long past.
    m_pClock->now = scheduleTime("2040-03-01T12:00:00Z");
    writeCache(scheduleTime("2040-03-01T10:00:00Z").toSecsSinceEpoch(), "far");
    m_Uploader.requestUpdate();
    EXPECT_TRUE(m_pSender->bodies.isEmpty());
    EXPECT_EQ(m_Updated.count(), 1);
}

TEST_F(EventsUploaderTest, MissingOrUnusableCacheAsks)
{
    m_pClock->now = scheduleTime("2026-01-15T12:00:00Z");
    m_Uploader.requestUpdate();
    m_Installation.writeFile("cache/eventschedule.json", "not json");
    m_Uploader.requestUpdate();
    m_Installation.writeFile("cache/eventschedule.json", R"({"eventlist":[],"lastupdatetimestamp":"soon"})");
    m_Uploader.requestUpdate();
    EXPECT_EQ(m_pSender->bodies.size(), 3);
    EXPECT_EQ(m_Updated.count(), 0);
}

TEST_F(EventsUploaderTest, ReplyIsAnnouncedAndCachedWithItsTimeAndFailuresKeepTheList)
{
    m_pClock->now = scheduleTime("2026-01-15T12:00:00Z");
    // A failure before any success announces an empty list and writes nothing.
    m_Uploader.onFinished(false, QJsonDocument());
    ASSERT_EQ(m_Updated.count(), 1);
    EXPECT_TRUE(m_Updated[0][0].value<std::vector<TEventInformation>>().empty());
    EXPECT_TRUE(m_Installation.readFile("cache/eventschedule.json").isEmpty());

    QJsonObject Reply = scheduleDocument({scheduleEvent(0, 86400, "kept")}).object();
    Reply.insert("errorCode", 0);
    m_Uploader.onFinished(true, QJsonDocument(Reply));
    const QJsonObject Written = QJsonDocument::fromJson(m_Installation.readFile("cache/eventschedule.json")).object();
    EXPECT_EQ(Written.value("lastupdatetimestamp").toVariant().toLongLong(), m_pClock->now.toSecsSinceEpoch());
    EXPECT_EQ(Written.value("errorCode").toInt(-1), 0);
    EXPECT_EQ(Written.value("eventlist").toArray().size(), 1);

    m_Uploader.onFinished(false, QJsonDocument());
    ASSERT_EQ(m_Updated.count(), 3);
    const auto Kept = m_Updated[2][0].value<std::vector<TEventInformation>>();
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_EQ(Kept[0].name, "kept");

    // Written now, the file is current for the rest of the server day.
    m_pSender->bodies.clear();
    m_Uploader.requestUpdate();
    EXPECT_TRUE(m_pSender->bodies.isEmpty());
}

TEST(EventScheduleDocument, EventsAreReadOnServerDaysAndInvalidObjectsSkipped)
{
    QJsonObject Seasonal = scheduleEvent(scheduleTime("2026-07-01T00:00:00Z").toSecsSinceEpoch(),
                                         scheduleTime("2026-07-31T00:00:00Z").toSecsSinceEpoch(), "seasonal");
    Seasonal["isseasonal"] = true;
    Seasonal["specialevent"] = 2;
    Seasonal["displaypriority"] = -5;
    QJsonObject NumberFlag = scheduleEvent(0, 0, "flag as number");
    NumberFlag["isseasonal"] = 1;
    QJsonObject Fraction = scheduleEvent(0, 0, "fractional start");
    Fraction["startdate"] = 1.5;
    QJsonObject NoColour = scheduleEvent(0, 0, "no colour");
    NoColour.remove("colordark");

    const EventList Events = readEventList(scheduleDocument({
        // 23:00 UTC on a winter day is midnight of the next day in server time.
        scheduleEvent(scheduleTime("2026-01-10T23:00:00Z").toSecsSinceEpoch(),
                      scheduleTime("2026-01-12T22:59:59Z").toSecsSinceEpoch(), "winter"),
        NumberFlag,
        Fraction,
        NoColour,
        QJsonValue("not an object"),
        Seasonal,
    }));
    ASSERT_EQ(Events.size(), 2u);
    EXPECT_EQ(Events[0].name, "winter");
    EXPECT_EQ(Events[0].startDate, QDate(2026, 1, 11));
    EXPECT_EQ(Events[0].endDate, QDate(2026, 1, 12));
    EXPECT_EQ(Events[0].colorLight, QColor(255, 0, 0));
    EXPECT_EQ(Events[0].colorDark, QColor("navy"));
    EXPECT_EQ(Events[0].displayPriority, 2u);
    EXPECT_EQ(Events[0].specialEvent, 0);
    EXPECT_FALSE(Events[0].isSeasonal);
    EXPECT_TRUE(Events[1].isSeasonal);
    EXPECT_EQ(Events[1].displayPriority, 0u);
    EXPECT_EQ(Events[1].specialEvent, 2);

    EXPECT_TRUE(readEventList(QJsonDocument(QJsonObject{{"eventlist", "none"}})).empty());
    EXPECT_TRUE(readEventList(QJsonDocument()).empty());
}

TEST(EventsStorage, KeepsTheLastAnnouncedList)
{
    TEventsStorage Storage;
    TEventInformation Event;
    Event.name = "one";
    Storage.onEventsUpdated({Event});
    ASSERT_EQ(Storage.getEventList().size(), 1u);
    Storage.onEventsUpdated({});
    EXPECT_TRUE(Storage.getEventList().empty());
}

} // namespace
