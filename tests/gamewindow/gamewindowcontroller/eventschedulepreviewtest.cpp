// The start screen's event schedule preview: which events are current and which come next around
// the daily server save (10:00 in server time), the tooltips, the tournament highlight, and the
// rebuild once the server save has passed.
#include "config/clientoptions.h"
#include "game/gameactionrouter.h"
#include "gamewindow/gamewindowcontroller.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactiontype.h"
#include "input/eventfiltermanager.h"
#include "news/eventinformation.h"
#include "news/eventqmlentry.h"
#include "shared/clockservice.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::test
{
namespace
{

using norva::gamewindow::TGameWindowController;
using norva::news::TEventInformation;

class TServerClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return now; }

    QDateTime now;
};

// A moment in server time (Europe/Berlin) on a winter day of 2026.
QDateTime serverTime(int Day, int Hour, int Minute, int Second = 0)
{
    return QDateTime(QDate(2026, 1, Day), QTime(Hour, Minute, Second), QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

TEventInformation event(const QString& Name, int StartDay, int EndDay, uint32_t Priority, bool Seasonal = false,
                        int32_t Special = 0)
{
    TEventInformation Event;
    Event.startDate = QDate(2026, 1, StartDay);
    Event.endDate = QDate(2026, 1, EndDay);
    Event.name = Name;
    Event.description = Name + " text";
    Event.colorLight = QColor(Qt::yellow);
    Event.colorDark = QColor(Qt::darkYellow);
    Event.displayPriority = Priority;
    Event.isSeasonal = Seasonal;
    Event.specialEvent = Special;
    return Event;
}

QString part(const QString& Name)
{
    return "<u>" + Name + ":</u><br>\n" + Name + " text";
}

QStringList titles(const QList<QObject*>& Entries)
{
    QStringList Titles;
    for (QObject* pEntry : Entries)
    {
        Titles.append(pEntry->property("title").toString());
    }
    return Titles;
}

// Today is the 15th. In list order: one starting today, one ending today, two starting on the
// 18th, one on the 19th, a seasonal one over the month, and one whose days run backwards.
std::vector<TEventInformation> scheduleOfTheFifteenth()
{
    return {
        event("Starts today", 15, 17, 2),  event("Ends today", 13, 15, 1), event("Soon", 18, 20, 5),
        event("Soon too", 18, 18, 3),      event("Later", 19, 21, 0),      event("Winter", 1, 31, 0, true),
        event("Backwards", 16, 10, 0),
    };
}

class EventSchedulePreview : public ::testing::Test
{
protected:
    TGameWindowController& makeController()
    {
        m_pController = std::make_unique<TGameWindowController>(
            std::make_shared<norva::game::TGameActionRouter>(), nullptr, nullptr, m_pOptions, nullptr, m_pFilters,
            QUrl(), QUrl(), m_pClock);
        QObject::connect(m_pController.get(), &TGameWindowController::publishGameAction,
                         [this](const std::shared_ptr<norva::input::IGameAction>& pAction)
                         { m_Published.push_back(pAction); });
        return *m_pController;
    }

    int highlights() const
    {
        int Count = 0;
        for (const auto& pAction : m_Published)
        {
            const auto* pHighlight = dynamic_cast<const norva::input::TGameActionHighlightTournamentButton*>(pAction.get());
            Count += (pHighlight != nullptr && pHighlight->isHighlight()) ? 1 : 0;
        }
        return Count;
    }

    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
    std::shared_ptr<norva::input::TEventFilterManager> m_pFilters =
        std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    std::shared_ptr<TServerClock> m_pClock = std::make_shared<TServerClock>();
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
    std::unique_ptr<TGameWindowController> m_pController;
};

TEST_F(EventSchedulePreview, TheServerSaveDecidesWhatIsCurrentAndWhatComesNext)
{
    struct TCase
    {
        const char* what;
        QDateTime now;
        QStringList current;
        QStringList upcoming;
        bool newEventToday;
        QString currentTooltip;
        QString upcomingTooltip;
    };
    const TCase Cases[] = {
        {"before the server save: the day that ends is still current, the one that starts comes next",
         serverTime(15, 9, 59, 59), {"Ends today"}, {"Starts today"}, false, part("Ends today"),
         part("Starts today")},
        {"from the server save: the day that starts is current; next are the events of the 18th only, "
         "listed by priority, told in list order",
         serverTime(15, 10, 0), {"Starts today"}, {"Soon too", "Soon"}, true, part("Starts today"),
         part("Soon") + "<br><br>\n" + part("Soon too")},
    };
    for (const TCase& Case : Cases)
    {
        m_pClock->now = Case.now;
        TGameWindowController& Controller = makeController();
        QSignalSpy Changes(&Controller, &TGameWindowController::eventScheduleChanged);
        Controller.onEventScheduleUpdated(scheduleOfTheFifteenth());
        EXPECT_EQ(titles(Controller.getEventsScheduleCurrent()), Case.current) << Case.what;
        EXPECT_EQ(titles(Controller.getEventsScheduleUpcoming()), Case.upcoming) << Case.what;
        EXPECT_EQ(Controller.isNewEventToday(), Case.newEventToday) << Case.what;
        EXPECT_EQ(Controller.getEventsScheduleCurrentTooltip(), Case.currentTooltip) << Case.what;
        EXPECT_EQ(Controller.getEventsScheduleUpcomingTooltip(), Case.upcomingTooltip) << Case.what;
        // The seasonal event is only told, never listed.
        EXPECT_EQ(Controller.getEventsScheduleCurrentSeasonalTooltip(), part("Winter")) << Case.what;
        EXPECT_EQ(Controller.getEventsScheduleUpcomingSeasonalTooltip(), "") << Case.what;
        // Cleared, then filled.
        EXPECT_EQ(Changes.count(), 2) << Case.what;
        EXPECT_FALSE(Controller.isTournamentHappening());
        EXPECT_EQ(highlights(), 0);
    }
}

TEST_F(EventSchedulePreview, ANewListReplacesTheEntriesAndTheOldOnesAreDeleted)
{
    m_pClock->now = serverTime(15, 12, 0);
    TGameWindowController& Controller = makeController();
    Controller.onEventScheduleUpdated(scheduleOfTheFifteenth());
    ASSERT_EQ(Controller.getEventsScheduleCurrent().size(), 1);
    QPointer<QObject> pOld = Controller.getEventsScheduleCurrent().front();

    Controller.onEventScheduleUpdated({});
    EXPECT_TRUE(pOld.isNull());
    EXPECT_TRUE(Controller.getEventsScheduleCurrent().isEmpty());
    EXPECT_TRUE(Controller.getEventsScheduleUpcoming().isEmpty());
    EXPECT_EQ(Controller.getEventsScheduleCurrentSeasonalTooltip(), "");
    EXPECT_EQ(Controller.getEventsScheduleCurrentTooltip(), "");
    EXPECT_FALSE(Controller.isNewEventToday());
}

// The preview looks every few seconds; it rebuilds once, when the server save has passed.
TEST_F(EventSchedulePreview, TheServerSaveRebuildsThePreviewOnce)
{
    m_pClock->now = serverTime(15, 9, 59, 55);
    TGameWindowController& Controller = makeController();
    EXPECT_EQ(Controller.getEventsSchedulePreviewTimer().interval(), 6000);
    EXPECT_TRUE(Controller.getEventsSchedulePreviewTimer().isActive());
    Controller.onEventScheduleUpdated(scheduleOfTheFifteenth());
    ASSERT_EQ(titles(Controller.getEventsScheduleCurrent()), QStringList{"Ends today"});
    QSignalSpy Changes(&Controller, &TGameWindowController::eventScheduleChanged);

    Controller.onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(Changes.count(), 0);
    m_pClock->now = serverTime(15, 10, 0, 1);
    Controller.onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(Changes.count(), 2);
    EXPECT_EQ(titles(Controller.getEventsScheduleCurrent()), QStringList{"Starts today"});
    m_pClock->now = serverTime(15, 10, 0, 7);
    Controller.onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(Changes.count(), 2);
}

// A current tournament event (special kind 1 or 2) lights the tournament button, at most once in
// fourteen days, and changes the logo.
TEST_F(EventSchedulePreview, ACurrentTournamentHighlightsItsButtonAtMostEveryFourteenDays)
{
    struct TCase
    {
        const char* what;
        int32_t special;
        QDateTime lastHighlight;
        bool happening;
        int highlights;
    };
    const QDateTime Now = serverTime(15, 12, 0);
    const TCase Cases[] = {
        {"never highlighted", 1, QDateTime(), true, 1},
        {"kind 2, highlighted fifteen days ago", 2, Now.addDays(-15), true, 1},
        {"highlighted three days ago", 1, Now.addDays(-3), true, 0},
        {"another special kind", 3, QDateTime(), false, 0},
    };
    for (const TCase& Case : Cases)
    {
        m_Published.clear();
        m_pClock->now = Now;
        m_pOptions->setDateTimeOption(norva::config::EClientOption::tournamentButtonLastHighlightDateTime,
                                      Case.lastHighlight);
        TGameWindowController& Controller = makeController();
        QSignalSpy Logo(&Controller, &TGameWindowController::tournamentIsHappeningChanged);
        Controller.onEventScheduleUpdated({event("Tournament", 14, 16, 0, false, Case.special)});
        EXPECT_EQ(Controller.isTournamentHappening(), Case.happening) << Case.what;
        EXPECT_EQ(Logo.count(), Case.happening ? 1 : 0) << Case.what;
        EXPECT_EQ(highlights(), Case.highlights) << Case.what;
        EXPECT_EQ(Controller.getDragonLogoSource().endsWith(Case.happening ? "tournament.gif" : "regular.png"), true)
            << Case.what;
    }
}

} // namespace
} // namespace norva::test
