#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"
#include "trade/charactertrade/charactertradetypes.h"

#include <QObject>

#include <memory>

namespace norva::game
{
class IGameSession;
}
namespace norva::appearances
{
class TAppearancesManager;
}
namespace norva::trade
{

class TCharacterTradeStorage;
class TCharacterTradeProtocolMessageHandler;
class TCharacterAuctionConfiguration;
class TCharacterTradeNotificationsAbstractListModel;
class TItemHighlightsSortProxyModel;
class TQMLCharacterData;
class TTextualHighlightsSortProxyModel;

// The dialog in which the player puts the played character up for auction: the character as
// bidders see it with its sell conditions, the minimum bid, the end and the featured highlights,
// the server's check of that configuration as a confirmation list, and the confirmation.
class TCharacterTradeDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* characterData READ characterData CONSTANT)
    Q_PROPERTY(QObject* auctionConfiguration READ auctionConfiguration CONSTANT)
    Q_PROPERTY(QObject* conditionsModel READ conditionsModel CONSTANT)
    Q_PROPERTY(QObject* highlightsModel READ highlightsModel CONSTANT)
    Q_PROPERTY(QObject* itemsModel READ itemsModel CONSTANT)
    Q_PROPERTY(QObject* confirmationsModel READ confirmationsModel CONSTANT)
    Q_PROPERTY(QObject* characterOverviewHighlightsModel READ characterOverviewHighlightsModel CONSTANT)
    Q_PROPERTY(QObject* characterOverviewItemsModel READ characterOverviewItemsModel CONSTANT)
    Q_PROPERTY(bool hasUnfulfilledConditions READ hasUnfulfilledConditions NOTIFY hasUnfulfilledConditionsChanged)
    Q_PROPERTY(bool hasConfirmationError READ hasConfirmationError NOTIFY hasConfirmationErrorChanged)

public:
    TCharacterTradeDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TCharacterTradeDialogController() override;

    void createQml() override;
    // Closes the dialog and follows the new session's storage (none without a session).
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    TCharacterAuctionConfiguration& getAuctionConfiguration() const { return *m_pAuctionConfiguration; }
    TQMLCharacterData& getCharacterData() const { return *m_pCharacterData; }
    TCharacterTradeNotificationsAbstractListModel& getConditionsModel() const { return *m_pConditionsModel; }
    TCharacterTradeNotificationsAbstractListModel& getConfirmationsModel() const { return *m_pConfirmationsModel; }
    TItemHighlightsSortProxyModel& getItemsModel() const { return *m_pItemsModel; }
    TItemHighlightsSortProxyModel& getOverviewItemsModel() const { return *m_pOverviewItemsModel; }
    TTextualHighlightsSortProxyModel& getHighlightsModel() const { return *m_pHighlightsModel; }
    TTextualHighlightsSortProxyModel& getOverviewHighlightsModel() const { return *m_pOverviewHighlightsModel; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void hasUnfulfilledConditionsChanged();
    void hasConfirmationErrorChanged();

public slots:
    // The action that opens the character trade shows the dialog; any other is ignored.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    // Always from a fresh QML instance and a reset configuration; asks the server for the data.
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void requestClose();
    void addHighlight(int HighlightID);
    void removeHighlight(int HighlightID);
    void addItem(int ItemID, int UpgradeTier);
    void removeItem(int ItemID, int UpgradeTier);
    void requestConditions();
    void requestCheckConfiguration();
    void requestConfirmConfiguration();

    QObject* characterData() const;
    QObject* auctionConfiguration() const;
    QObject* conditionsModel() const;
    QObject* highlightsModel() const;
    QObject* itemsModel() const;
    QObject* characterOverviewHighlightsModel() const;
    QObject* characterOverviewItemsModel() const;
    QObject* confirmationsModel() const;
    bool hasUnfulfilledConditions() const { return m_HasUnfulfilledConditions; }
    bool hasConfirmationError() const { return m_HasConfirmationError; }

private slots:
    void onInfoUpdated(norva::trade::ECharacterTradeDataType DataType);

private:
    std::shared_ptr<norva::trade::TCharacterTradeProtocolMessageHandler> handler() const;
    norva::trade::TCharacterTradeConfigurationRequestData buildRequestData() const;
    void updateCharacterData(const norva::trade::TCharacterTradeStorage& Storage);
    void updateItems(const norva::trade::TCharacterTradeStorage& Storage);
    void updateTextualHighlights(const norva::trade::TCharacterTradeStorage& Storage);
    void updateConfirmations(const norva::trade::TCharacterTradeStorage& Storage);
    // The object's name and description, or the unknown text and none for an id without one.
    std::pair<QString, QString> objectTexts(uint16_t ItemId) const;

    TQMLCharacterData* m_pCharacterData;
    TCharacterAuctionConfiguration* m_pAuctionConfiguration;
    TCharacterTradeNotificationsAbstractListModel* m_pConditionsModel;
    TCharacterTradeNotificationsAbstractListModel* m_pConfirmationsModel;
    TTextualHighlightsSortProxyModel* m_pHighlightsModel;
    TItemHighlightsSortProxyModel* m_pItemsModel;
    TTextualHighlightsSortProxyModel* m_pOverviewHighlightsModel;
    TItemHighlightsSortProxyModel* m_pOverviewItemsModel;
    bool m_HasUnfulfilledConditions = false;
    bool m_HasConfirmationError = false;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::trade::TCharacterTradeStorage,
                                                     norva::trade::TCharacterTradeProtocolMessageHandler,
                                                     norva::appearances::TAppearancesManager>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::trade::TCharacterTradeStorage> m_pStorage;
};

} // namespace norva::trade
