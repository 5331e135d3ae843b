#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "cyclopedia/ui/cyclopediadialogtabs.h"
#include "cyclopedia/ui/tab/cyclopediadialogcontext.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <deque>
#include <memory>

namespace norva::cyclopedia
{
class TMonsterBonusEffectStorage;
class TCyclopediaProtocolMessageHandler;
class TMonsterRaceStorage;
} // namespace norva::cyclopedia
namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::cyclopedia
{

// The cyclopedia: one dialog with six tabs. It switches between them, keeps a backlog of the
// tabs' captured states so that the player can go back, shows the player's gold and bonus points,
// and turns the open and close cyclopedia actions of the rest of the client into a tab with an
// optional selection in it. The game client makes it once and hands it every session.
class TCyclopediaDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* itemInfoDialogController READ getItemInfoDialogController CONSTANT)
    Q_PROPERTY(QObject* monstersDialogController READ getMonstersDialogController CONSTANT)
    Q_PROPERTY(QObject* characterInfoDialogController READ getCharacterInfoDialogController CONSTANT)
    Q_PROPERTY(QObject* bonusEffectsDialogController READ getBonusEffectsDialogController CONSTANT)
    Q_PROPERTY(QObject* mapDialogController READ getMapDialogController CONSTANT)
    Q_PROPERTY(QObject* housesDialogController READ getHousesDialogController CONSTANT)
    Q_PROPERTY(DialogTab dialogTab READ getDialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ getBankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ getInventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong totalGoldBalance READ getTotalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ getTotalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString monsterBonusPointsString READ getMonsterBonusPointsString NOTIFY monsterBonusPointsChanged)
    Q_PROPERTY(bool backPossible READ isBackPossible NOTIFY navigationBacklogChanged)
    Q_PROPERTY(QString tabPageUrlPrefix READ getTabPageUrlPrefix CONSTANT)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/CyclopediaDialog.qml";
    // The page of a tab is this prefix with the tab's name and "Tab.qml" ("CyclopediaMapTab.qml").
    static constexpr const char* TabPageUrlPrefix = "qrc:/qml/Cyclopedia";
    static constexpr std::size_t MaximumBacklogSize = 100;
    // The resource kinds whose balances the dialog asks for each time it opens.
    static constexpr int32_t ResourceMonsterBonusPoints = 30;
    static constexpr int32_t ResourceBankGold = 0;
    static constexpr int32_t ResourceInventoryGold = 1;

    enum DialogTab : int
    {
        NoTabInitialState = 0,
        ItemInfo = 1,
        Monsters = 2,
        BonusEffects = 3,
        Map = 4,
        CharacterInfo = 5,
        Houses = 6,
    };
    Q_ENUM(DialogTab)

    // The pages of the open-cyclopedia action.
    enum EOpenCyclopediaPage : int32_t
    {
        PageItemInfo = 0,
        PageMonsters = 1,
        PageCharacterInfo = 2,
        PageBonusEffects = 3,
        PageMap = 4,
        PageHouses = 5,
    };

    TCyclopediaDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, TCyclopediaDialogTabs Tabs,
                                QObject* pParent = nullptr);
    ~TCyclopediaDialogController() override;

    // Empties the backlog, closes, hands the session to the six tabs and follows its gold, bonus
    // points and the server's close request.
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    void close() override;
    void createQml() override;

    // The tab's controller; null for NoTabInitialState, a value outside the tabs or a missing tab.
    ICyclopediaDialogTab* getTab(DialogTab Tab) const;
    DialogTab getDialogTab() const { return m_DialogTab; }
    const std::deque<TCyclopediaDialogContext>& getNavigationBacklog() const { return m_NavigationBacklog; }

    QObject* getItemInfoDialogController() const { return m_Tabs.pItemInfo.get(); }
    QObject* getMonstersDialogController() const { return m_Tabs.pMonsters.get(); }
    QObject* getCharacterInfoDialogController() const { return m_Tabs.pCharacterInfo.get(); }
    QObject* getBonusEffectsDialogController() const { return m_Tabs.pBonusEffects.get(); }
    QObject* getMapDialogController() const { return m_Tabs.pMap.get(); }
    QObject* getHousesDialogController() const { return m_Tabs.pHouses.get(); }
    QString getBankGoldBalanceString() const;
    QString getInventoryGoldBalanceString() const;
    qulonglong getTotalGoldBalance() const;
    QString getTotalGoldBalanceString() const;
    QString getMonsterBonusPointsString() const;
    bool isBackPossible() const { return !m_NavigationBacklog.empty(); }
    QString getTabPageUrlPrefix() const { return m_TabPageUrlPrefix; }
    // Loads the tabs' pages from elsewhere (tests show pages of their own); before the QML exists.
    void setTabPageUrlPrefix(const QString& Prefix) { m_TabPageUrlPrefix = Prefix; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void goldBalanceChanged();
    void monsterBonusPointsChanged();
    void navigationBacklogChanged();

public slots:
    // Opens the dialog anew (fresh QML, balances asked for) on the tab.
    virtual void showDialog(norva::cyclopedia::TCyclopediaDialogController::DialogTab Tab);
    virtual void captureNavigationBacklogContextIfNeedAndShowDialog(
        norva::cyclopedia::TCyclopediaDialogController::DialogTab NewTab);
    // Hides the tab and closes; keeps the backlog.
    void closeDialog();
    // Type 244 opens a page with its selection, 245 closes; every action then reaches the map tab.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void requestClose();
    void requestTabSwitch(norva::cyclopedia::TCyclopediaDialogController::DialogTab NewTab);
    // The keyboard's way along the row of tab buttons: the next present tab in the row's order
    // (the previous one going back), round at its ends, switched to as its button would.
    void requestAdjacentTab(bool Forward);
    void requestOpenManageQuickLootDialog();
    void requestBack();
    // The monster tab asks to show an object type on the item information tab.
    void onSwitchToItemInfoDialogRequested(quint16 AppearanceTypeID);

private:
    void selectTab(DialogTab NewTab);
    void captureCurrentTab();
    void clearNavigationBacklog();
    void openPage(const std::shared_ptr<norva::input::IGameAction>& pGameAction);

    TCyclopediaDialogTabs m_Tabs;
    DialogTab m_DialogTab = NoTabInitialState;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TMonsterBonusEffectStorage,
                                                     norva::cyclopedia::TCyclopediaProtocolMessageHandler,
                                                     norva::cyclopedia::TMonsterRaceStorage>;
    TSessionParts m_SessionParts;
    std::deque<TCyclopediaDialogContext> m_NavigationBacklog;
    ::shared::TQtConnectionManager m_Connections;
    QString m_TabPageUrlPrefix = QString::fromLatin1(TabPageUrlPrefix);
};

} // namespace norva::cyclopedia
