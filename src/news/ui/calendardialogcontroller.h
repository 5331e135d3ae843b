#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QQmlContext>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace shared
{
class IClockService;
} // namespace shared

namespace norva::input
{
class IGameAction;
} // namespace norva::input

namespace norva::news
{
class TEventsStorage;
} // namespace norva::news

namespace norva::news
{

// The calendar dialog: the current and the next eleven months in server time, with the events of
// the event schedule on their days. The day maps are built when the dialog opens and handed to
// QML as constants; the controller owns their entries. GUI thread only.
class TCalendarDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString currentTimeServer READ getCurrentTimeServer CONSTANT)
    Q_PROPERTY(QDate todayDateServer READ getTodayDateServer CONSTANT)
    Q_PROPERTY(QDate minimumDate READ getMinimumDate CONSTANT)
    Q_PROPERTY(QDate maximumDate READ getMaximumDate CONSTANT)
    Q_PROPERTY(QVariantMap eventsMap READ getEventsMap CONSTANT)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/CalendarDialog.qml";

    TCalendarDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                              std::shared_ptr<::shared::IClockService> pClock,
                              std::shared_ptr<norva::news::TEventsStorage> pEventsStorage);
    ~TCalendarDialogController() override;

    void close() override;
    void createQml() override;

    QString getCurrentTimeServer() const;
    QDate getTodayDateServer() const;
    QDate getMinimumDate() const;
    QDate getMaximumDate() const;
    QVariantMap getEventsMap() const { return m_EventsMap; }
    QVariantMap getSeasonalEventsMap() const { return m_SeasonalEventsMap; }

public slots:
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    QString getTooltipForDay(QString DateString);
    QString getSeasonalTooltipForDay(QString DateString);
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    void rebuildMaps();
    // Deletes the entries of both maps and, once no view can hold them any more, the entries an
    // earlier opening handed to the view that is still open.
    void clearMaps(bool ViewGone);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<norva::news::TEventsStorage> m_pEventsStorage;
    QVariantMap m_EventsMap;
    QVariantMap m_SeasonalEventsMap;
    // Entries of an earlier opening that the open view read through its constant map; kept until
    // the view goes.
    QList<QObject*> m_EntriesHeldByView;
};

} // namespace norva::news
