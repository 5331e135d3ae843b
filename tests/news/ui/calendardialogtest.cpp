// The calendar dialog with its real QML: the months it offers in server time, the events on their
// days in display order, the day tooltips, and the entries an open view holds.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"

#include "input/actions/gameactionsimple.h"
#include "news/eventqmlentry.h"
#include "news/eventsuploader.h"
#include "news/ui/calendardialogcontroller.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/clockservice.h"

#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace calendardialogtest
{
namespace
{

using norva::news::TCalendarDialogController;
using norva::news::TEventInformation;
using norva::news::TEventQMLEntry;
using norva::test::TDialogTestWindow;

class TCalendarClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return now; }
    QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(12, 0), Qt::UTC);
};

TEventInformation calendarEvent(const QString& Name, QDate Start, QDate End, uint32_t Priority = 1,
                                bool Seasonal = false)
{
    TEventInformation Event;
    Event.name = Name;
    Event.description = Name + QStringLiteral(" text");
    Event.startDate = Start;
    Event.endDate = End;
    Event.displayPriority = Priority;
    Event.isSeasonal = Seasonal;
    Event.colorLight = QColor("red");
    Event.colorDark = QColor("navy");
    return Event;
}

class CalendarDialog : public testing::Test
{
protected:
    CalendarDialog()
    {
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1000, 700));
    }

    ~CalendarDialog() override
    {
        m_Dialog.closeDialog();
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    // The titles and first-or-last flags of a day, in their order.
    QStringList day(const QVariantMap& Map, const char* Key) const
    {
        QStringList Entries;
        for (QObject* pObject : Map.value(QString::fromLatin1(Key)).value<QList<QObject*>>())
        {
            const auto* pEntry = static_cast<TEventQMLEntry*>(pObject);
            Entries << pEntry->getTitle() + (pEntry->startsOrEndsThatDay() ? "*" : "");
        }
        return Entries;
    }

    norva::test::TEnglishTexts m_Texts;
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    std::shared_ptr<TCalendarClock> m_pClock = std::make_shared<TCalendarClock>();
    std::shared_ptr<norva::news::TEventsStorage> m_pEvents = std::make_shared<norva::news::TEventsStorage>();
    TCalendarDialogController m_Dialog{m_Window.engine(), &m_Placeholder, m_pClock, m_pEvents};
};

TEST_F(CalendarDialog, TwelveMonthsFromTheServersCurrentMonth)
{
    struct TCase
    {
        QDateTime now;
        QDate today;
        QDate minimum;
        QDate maximum;
    };
    const TCase Cases[] = {
        {QDateTime(QDate(2026, 1, 31), QTime(12, 0), Qt::UTC), QDate(2026, 1, 31), QDate(2026, 1, 1),
         QDate(2026, 12, 31)},
        {QDateTime(QDate(2026, 3, 15), QTime(12, 0), Qt::UTC), QDate(2026, 3, 15), QDate(2026, 3, 1),
         QDate(2027, 2, 28)},
        {QDateTime(QDate(2027, 3, 15), QTime(12, 0), Qt::UTC), QDate(2027, 3, 15), QDate(2027, 3, 1),
         QDate(2028, 2, 29)},
        // 23:30 UTC on the last of January is already February in server time.
        {QDateTime(QDate(2026, 1, 31), QTime(23, 30), Qt::UTC), QDate(2026, 2, 1), QDate(2026, 2, 1),
         QDate(2027, 1, 31)},
    };
    for (const TCase& Case : Cases)
    {
        m_pClock->now = Case.now;
        EXPECT_EQ(m_Dialog.getTodayDateServer(), Case.today) << Case.now.toString().toStdString();
        EXPECT_EQ(m_Dialog.getMinimumDate(), Case.minimum);
        EXPECT_EQ(m_Dialog.getMaximumDate(), Case.maximum);
    }
    TCalendarDialogController WithoutClock(m_Window.engine(), &m_Placeholder, nullptr, nullptr);
    EXPECT_EQ(WithoutClock.getTodayDateServer(), QDate::currentDate());
    EXPECT_TRUE(WithoutClock.getCurrentTimeServer().isEmpty());
}

TEST_F(CalendarDialog, EventsLieOnTheirDaysInDisplayOrderWithTooltips)
{
    m_pEvents->onEventsUpdated({
        calendarEvent("three days", QDate(2026, 3, 10), QDate(2026, 3, 12), 2),
        calendarEvent("one day", QDate(2026, 3, 11), QDate(2026, 3, 11), 1),
        calendarEvent("apple", QDate(2026, 3, 12), QDate(2026, 3, 12), 2),
        calendarEvent("Zebra", QDate(2026, 3, 12), QDate(2026, 3, 12), 2),
        calendarEvent("backwards", QDate(2026, 3, 20), QDate(2026, 3, 19)),
        calendarEvent("spring", QDate(2026, 3, 11), QDate(2026, 3, 12), 0, true),
        calendarEvent("<img src=\"http://127.0.0.1/x.png\"> & co", QDate(2026, 3, 14), QDate(2026, 3, 14), 0, true),
    });
    m_Dialog.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(83));
    TDialogTestWindow::settle();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);

    const QVariantMap Events = m_Dialog.getEventsMap();
    EXPECT_EQ(Events.keys(), (QStringList{"2026-03-10", "2026-03-11", "2026-03-12"}));
    EXPECT_EQ(day(Events, "2026-03-10"), (QStringList{"three days*"}));
    EXPECT_EQ(day(Events, "2026-03-11"), (QStringList{"one day*", "three days"}));
    // Equal priorities by title in code-unit order: capitals first.
    EXPECT_EQ(day(Events, "2026-03-12"), (QStringList{"Zebra*", "apple*", "three days*"}));
    EXPECT_EQ(day(m_Dialog.getSeasonalEventsMap(), "2026-03-11"), (QStringList{"spring"}));
    EXPECT_EQ(day(m_Dialog.getSeasonalEventsMap(), "2026-03-12"), (QStringList{"spring"}));

    EXPECT_EQ(m_Dialog.getTooltipForDay("2026-03-11"),
              "<u>one day:</u><br>\none day text<br><br>\n<u>three days:</u><br>\nthree days text");
    EXPECT_EQ(m_Dialog.getSeasonalTooltipForDay("2026-03-12"), "<u>spring:</u><br>\nspring text");
    EXPECT_EQ(m_Dialog.getTooltipForDay("2026-03-13"), "");
    // Each day's cell names its events in display order on their dark colours, marked in their
    // light colours, with the first and last day of an event framed and in bold.
    QStringList Shown;
    for (QQuickItem* pEvent : norva::test::findItems(m_Window.contentItem(), QStringLiteral("calendarDayEvent")))
    {
        QQuickItem* pDay = pEvent->parentItem();
        while (pDay != nullptr && !pDay->property("key").isValid())
        {
            pDay = pDay->parentItem();
        }
        const QQuickItem* pTitle = norva::test::findItem(pEvent, QStringLiteral("calendarDayEventTitle"));
        if (pDay == nullptr || pTitle == nullptr || pDay->property("key").toString() != QLatin1String("2026-03-11"))
        {
            continue;
        }
        const QObject* pBorder = pEvent->property("border").value<QObject*>();
        Shown << QStringLiteral("%1 on %2%3")
                     .arg(pTitle->property("text").toString(), pEvent->property("color").value<QColor>().name(),
                          pTitle->property("font").value<QFont>().bold()
                              ? QStringLiteral(", bold in a frame of ") +
                                    pBorder->property("color").value<QColor>().name()
                              : QString());
        EXPECT_EQ(pBorder->property("width").toInt() > 0, pTitle->property("font").value<QFont>().bold());
    }
    EXPECT_EQ(Shown, (QStringList{"one day on #000080, bold in a frame of #ff0000", "three days on #000080"}));

    EXPECT_EQ(m_Dialog.getSeasonalTooltipForDay("2026-03-14"),
              "<u>&lt;img src=&quot;http://127.0.0.1/x.png&quot;&gt; &amp; co:</u><br>\n"
              "&lt;img src=&quot;http://127.0.0.1/x.png&quot;&gt; &amp; co text");

    // Other actions leave it as it is; closing empties the maps.
    m_Dialog.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(84));
    m_Dialog.closeButtonClicked();
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Dialog.getEventsMap().isEmpty());
}

TEST_F(CalendarDialog, ReopeningKeepsTheEntriesTheOpenViewHoldsUntilItCloses)
{
    m_pEvents->onEventsUpdated({calendarEvent("first", QDate(2026, 3, 10), QDate(2026, 3, 10))});
    m_Dialog.showDialog();
    TDialogTestWindow::settle();
    QPointer<QObject> pHeld = m_Dialog.getEventsMap().value("2026-03-10").value<QList<QObject*>>().value(0);
    ASSERT_FALSE(pHeld.isNull());

    m_pEvents->onEventsUpdated({calendarEvent("second", QDate(2026, 3, 10), QDate(2026, 3, 10))});
    m_Dialog.showDialog();
    TDialogTestWindow::settle();
    EXPECT_FALSE(pHeld.isNull());
    EXPECT_EQ(day(m_Dialog.getEventsMap(), "2026-03-10"), (QStringList{"second*"}));
    QPointer<QObject> pSecond = m_Dialog.getEventsMap().value("2026-03-10").value<QList<QObject*>>().value(0);

    m_Dialog.closeDialog();
    TDialogTestWindow::settle();
    EXPECT_TRUE(pHeld.isNull());
    EXPECT_TRUE(pSecond.isNull());
}

} // namespace
} // namespace calendardialogtest
