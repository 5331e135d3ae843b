#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "input/actions/igameaction.h"
#include "trade/playertrade/playertradeside.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <memory>

namespace norva::trade
{

// The sidebar widget of a trade with another player: both names and both offers as lists of
// trade objects, the look and inspect menus of an offered object, and the accept and reject
// buttons. Closing the widget rejects the trade. The widget keeps no options.
class TPlayerTradeController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString ownName READ getOwnName NOTIFY ownOfferChanged)
    Q_PROPERTY(QString tradePartnerName READ getTradePartnerName NOTIFY counterOfferChanged)
    Q_PROPERTY(QList<QObject*> ownOffer READ getOwnOffer NOTIFY ownOfferChanged)
    Q_PROPERTY(QList<QObject*> counterOffer READ getCounterOffer NOTIFY counterOfferChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/playertrade.qml";

    // Creates the widget's item and sets its "widgetController" to this controller.
    TPlayerTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPlayerTradeController() override;

    // Empties both lists; with a session, follows its trade storage and fills them from it.
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    // Without a session the names read qtTrId("dummy_unknown").
    QString getOwnName() const;
    QString getTradePartnerName() const;
    const QList<QObject*>& getOwnOffer() const { return m_OwnOffer; }
    const QList<QObject*>& getCounterOffer() const { return m_CounterOffer; }

    Q_INVOKABLE void rejectTrade();
    Q_INVOKABLE void acceptTrade();
    // Indexes beyond the list are dropped.
    Q_INVOKABLE void lookOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void lookCounterOfferTradeSide(int SlotIndex);
    // The client's context menu with "context_look" and "context_inspect_object" for the object.
    Q_INVOKABLE void showContextMenuOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuCounterOfferTradeSide(int SlotIndex);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void ownOfferChanged();
    void counterOfferChanged();

public slots:
    void saveWidgetOptions() override;
    void onOwnOfferChanged();
    void onCounterOfferChanged();
    // Both reject the trade and close the widget.
    void onCloseClicked() override;
    void onRequestClose() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void lookTradeSide(int SlotIndex, norva::trade::ETradeSide Side);
    void showContextMenu(int SlotIndex, norva::trade::ETradeSide Side);
    void rebuild(QList<QObject*>& List, norva::trade::ETradeSide Side);
    const QList<QObject*>& listOf(norva::trade::ETradeSide Side) const;

    QList<QObject*> m_OwnOffer;
    QList<QObject*> m_CounterOffer;
};

} // namespace norva::trade
