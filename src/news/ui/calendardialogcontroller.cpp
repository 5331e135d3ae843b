#include "news/ui/calendardialogcontroller.h"

#include "config/sharedconstants.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "news/eventqmlentry.h"
#include "news/eventsuploader.h"
#include "shared/clockservice.h"
#include "shared/timeformatting.h"

#include <QUrl>

#include <algorithm>

namespace norva::news
{

namespace
{

constexpr char DayKeyFormat[] = "yyyy-MM-dd";

QList<QObject*> entriesOf(const QVariantMap& Map)
{
    QList<QObject*> Entries;
    for (const QVariant& Day : Map)
    {
        Entries.append(Day.value<QList<QObject*>>());
    }
    return Entries;
}

void appendEntry(QVariantMap& Map, const QString& Key, QObject* pEntry)
{
    QList<QObject*> Day = Map.value(Key).value<QList<QObject*>>();
    Day.append(pEntry);
    Map.insert(Key, QVariant::fromValue(Day));
}

void sortDays(QVariantMap& Map)
{
    for (auto Day = Map.begin(); Day != Map.end(); ++Day)
    {
        QList<QObject*> Entries = Day.value().value<QList<QObject*>>();
        std::stable_sort(Entries.begin(), Entries.end(),
                         [](QObject* pFirst, QObject* pSecond)
                         {
                             return norva::news::TEventQMLEntry::displaysBefore(
                                 *static_cast<norva::news::TEventQMLEntry*>(pFirst),
                                 *static_cast<norva::news::TEventQMLEntry*>(pSecond));
                         });
        Day.value() = QVariant::fromValue(Entries);
    }
}

QString tooltipOf(const QVariantMap& Map, const QString& Day)
{
    if (!Map.contains(Day))
    {
        return QString();
    }
    QStringList Pieces;
    for (QObject* pObject : Map.value(Day).value<QList<QObject*>>())
    {
        const auto* pEntry = static_cast<const norva::news::TEventQMLEntry*>(pObject);
        // The web service's texts are shown as written, never read as markup of the tooltip's own.
        Pieces.append(QStringLiteral("<u>%1:</u><br>\n%2")
                          .arg(pEntry->getTitle().toHtmlEscaped(), pEntry->getDescription().toHtmlEscaped()));
    }
    return Pieces.join(QStringLiteral("<br><br>\n"));
}

} // namespace

TCalendarDialogController::TCalendarDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                     std::shared_ptr<::shared::IClockService> pClock,
                                                     std::shared_ptr<norva::news::TEventsStorage> pEventsStorage)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClock(std::move(pClock))
    , m_pEventsStorage(std::move(pEventsStorage))
{
}

TCalendarDialogController::~TCalendarDialogController()
{
    // The view goes before the entries it shows.
    destroyQml();
    clearMaps(true);
}

void TCalendarDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TCalendarDialogController::close()
{
    norva::contracts::TDialogControllerBase::close();
    clearMaps(true);
}

void TCalendarDialogController::showDialog()
{
    rebuildMaps();
    createQml();
    show();
}

void TCalendarDialogController::closeDialog()
{
    close();
}

void TCalendarDialogController::closeButtonClicked()
{
    close();
}

QString TCalendarDialogController::getTooltipForDay(QString DateString)
{
    return tooltipOf(m_EventsMap, DateString);
}

QString TCalendarDialogController::getSeasonalTooltipForDay(QString DateString)
{
    return tooltipOf(m_SeasonalEventsMap, DateString);
}

void TCalendarDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == norva::input::GameActionType::OpenCalendar)
    {
        showDialog();
    }
}

QString TCalendarDialogController::getCurrentTimeServer() const
{
    return m_pClock ? ::shared::formatServerDateTime(m_pClock->currentDateTime()) : QString();
}

QDate TCalendarDialogController::getTodayDateServer() const
{
    return m_pClock ? m_pClock->currentDateTime().toTimeZone(norva::config::ServerTimeZone).date()
                    : QDate::currentDate();
}

QDate TCalendarDialogController::getMinimumDate() const
{
    const QDate Today = getTodayDateServer();
    return QDate(Today.year(), Today.month(), 1);
}

QDate TCalendarDialogController::getMaximumDate() const
{
    const QDate LastMonth = getMinimumDate().addMonths(11);
    return QDate(LastMonth.year(), LastMonth.month(), LastMonth.daysInMonth());
}

void TCalendarDialogController::rebuildMaps()
{
    // An open view keeps what it read from the constant map until it goes.
    clearMaps(getDialogItem() == nullptr);
    if (!m_pEventsStorage)
    {
        return;
    }
    for (const norva::news::TEventInformation& Event : m_pEventsStorage->getEventList())
    {
        for (QDate Day = Event.startDate; Day.isValid() && Day <= Event.endDate; Day = Day.addDays(1))
        {
            const QString Key = Day.toString(QLatin1String(DayKeyFormat));
            if (Event.isSeasonal)
            {
                appendEntry(m_SeasonalEventsMap, Key, new norva::news::TEventQMLEntry(Event, false));
            }
            else
            {
                const bool StartsOrEnds = Day == Event.startDate || Day == Event.endDate;
                appendEntry(m_EventsMap, Key, new norva::news::TEventQMLEntry(Event, StartsOrEnds));
            }
        }
    }
    sortDays(m_EventsMap);
    sortDays(m_SeasonalEventsMap);
}

void TCalendarDialogController::clearMaps(bool ViewGone)
{
    QList<QObject*> Entries = entriesOf(m_EventsMap) + entriesOf(m_SeasonalEventsMap);
    m_EventsMap.clear();
    m_SeasonalEventsMap.clear();
    if (!ViewGone)
    {
        m_EntriesHeldByView.append(Entries);
        return;
    }
    Entries.append(m_EntriesHeldByView);
    m_EntriesHeldByView.clear();
    qDeleteAll(Entries);
}

} // namespace norva::news

#include "moc_calendardialogcontroller.cpp"
