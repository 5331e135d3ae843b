#pragma once

#include "appearances/objectcategory.h"
#include "contracts/dialogs/dialogcontrollerbase.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <memory>
#include <vector>

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::contracts
{
class TAppearanceTypeListModelSortFilterProxy;
}

namespace norva::quickloot
{
class TQuickLootStorage;
}

namespace norva::quickloot
{

class TLootContainerQMLInfo;

// The player's view of quick loot: one row per object category with the loot container the
// server reports, the choice of a container object on screen for a category, clearing and
// opening a category's container, the main-backpack fallback, and the character's black or
// white list with switching, removing, clearing after a confirmation and a name filter. It
// changes nothing itself: container choices go out as game actions for the quick-loot handler and
// list edits go to the character's list, whose change sends it to the server. One controller
// lives as long as the game client.
class TManageLootContainerDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(QList<QObject*> lootContainers READ getLootContainers CONSTANT)
    Q_PROPERTY(int blackWhiteListType READ getBlackWhiteListType NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(QObject* listItems READ getListItems CONSTANT)
    Q_PROPERTY(bool useMainBackpackAsFallback READ getUseMainBackpackAsFallback WRITE setUseMainBackpackAsFallback
                   NOTIFY useMainBackpackAsFallbackChanged)
    Q_PROPERTY(QString filterString READ getFilterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/ManageLootContainerDialog.qml";

    TManageLootContainerDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                         std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                         QObject* pParent = nullptr);
    ~TManageLootContainerDialogController() override;

    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    void createQml() override;
    // Closes both message dialogs and the dialog's QML.
    void close() override;

    bool isPremium() const;
    const QList<QObject*>& getLootContainers() const { return m_LootContainers; }
    int getBlackWhiteListType() const;
    QObject* getListItems() const;
    bool getUseMainBackpackAsFallback() const;
    // Asks the server for the other value; the shown value follows its answer.
    void setUseMainBackpackAsFallback(bool UseMainBackpack);
    const QString& getFilterString() const { return m_FilterString; }
    void setFilterString(const QString& FilterString);

    bool isAwaitingContainerPick() const { return m_AwaitingContainerPick; }
    norva::contracts::TMessageDialogController& getInvalidContainerDialog() const { return *m_pInvalidContainerDialog; }
    norva::contracts::TMessageDialogController& getConfirmClearDialog() const { return *m_pConfirmClearDialog; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void premiumStatusChanged();
    void useMainBackpackAsFallbackChanged();
    void lootBlackWhitelistChanged();
    void scrollDown();
    void filterStringChanged();

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void getPremiumClicked();
    void requestClearItemBlackWhitelist();
    void requestLootBlackWhitelistSwitch(int NewListMode);
    void requestAddItemBlackWhitelist();
    void removeItemFromList(int AppearanceTypeIDRaw);
    void showItemDetails(int AppearanceTypeIDRaw);
    void onPremiumTimeChanged();
    void onLootContainersUpdated();
    void onRequestSelectLootContainer(norva::appearances::EObjectCategory Category);
    void onRequestClearLootContainer(norva::appearances::EObjectCategory Category);
    void onRequestOpenLootContainer(norva::appearances::EObjectCategory Category);

private slots:
    void onClearItemBlackWhitelistConfirmed();
    void onLootBlackWhitelisteChanged();

private:
    void refreshListItems();
    void handleTargetSelected(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    void onInvalidContainerDialogClosed();

    std::unique_ptr<norva::contracts::TMessageDialogController> m_pInvalidContainerDialog;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pConfirmClearDialog;
    std::vector<std::shared_ptr<TLootContainerQMLInfo>> m_Rows;
    QList<QObject*> m_LootContainers;
    bool m_AwaitingContainerPick = false;
    bool m_Closing = false;
    norva::appearances::EObjectCategory m_PendingCategory;
    QString m_FilterString;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::quickloot::TQuickLootStorage> m_pQuickLootStorage;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    std::unique_ptr<contracts::TAppearanceTypeListModelSortFilterProxy> m_pListItems;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace norva::quickloot
