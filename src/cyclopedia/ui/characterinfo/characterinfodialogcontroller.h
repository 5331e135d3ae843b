#pragma once

#include "contracts/dialogs/messagedialogcontroller.h"
#include "cyclopedia/characterinfodatatype.h"
#include "cyclopedia/ui/tab/icyclopediadialogtab.h"
#include "game/sessioninterface/sessionparts.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype before moc's code uses it

#include <cstdint>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;

namespace norva::friends
{
class TFriendsProtocolMessageHandler;
}
namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
class IPlayerDataProvider;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::cyclopedia
{
class TCharacterInfoStorage;
class TCyclopediaProtocolMessageHandler;
} // namespace norva::cyclopedia

namespace norva::cyclopedia
{

class TAccountInfoQmlData;
class TAchievementInfoController;
class TCharacterTitlesInfoQmlData;
class TItemSummaryModelSortFilterProxy;
class TOutfitMountSummonSkinsListDataModelSortFilterProxy;
class TCharacterBaseQmlInfo;
class TCombatStatsQmlData;
class TStorePurchasesQmlData;

// The character information tab of the cyclopedia: asks the server for one category of a
// character's information at a time, turns the session's stored answer into QML data objects
// and shows the server's errors in a message box. Character id 0 is the player's own character.
// Every published object belongs to the tab; a replaced or cleared one is deleted after QML has
// been told. GUI thread only.
class TCharacterInfoDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(EDialogCategory dialogCategory READ getDialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(bool dataIsLoading READ isDataLoading NOTIFY dataIsLoadingChanged)
    Q_PROPERTY(QObject* characterBaseInfo READ getCharacterBaseInfo NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterStatsFirstBlock READ getCharacterStatsFirstBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterStatsSecondBlock READ getCharacterStatsSecondBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterConcoctionsBlock READ getCharacterConcoctionsBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* accountInfos READ getAccountInfos NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* combatStats READ getCombatStats NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterDeaths READ getCharacterDeaths NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterKills READ getCharacterKills NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* achievementsController READ getAchievementsController CONSTANT)
    Q_PROPERTY(QObject* itemSummary READ getItemSummary NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* outfitMountModel READ getOutfitMountModel NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* storePurchases READ getStorePurchases NOTIFY dataModelChanged)
    Q_PROPERTY(int currentPage READ getCurrentPage NOTIFY dataModelChanged)
    Q_PROPERTY(int numberOfPages READ getNumberOfPages NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> inspectPlayerList READ getInspectPlayerList NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* titlesInfo READ getTitlesInfo NOTIFY dataModelChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering CONSTANT)

public:
    enum EDialogCategory
    {
        StatsMainMenu = 0,
        BattleMainMenu = 1,
        GeneralStats = 2,
        CombatStats = 3,
        Deaths = 4,
        Kills = 5,
        Achievements = 6,
        Items = 7,
        OutfitsMountsSummonSkins = 8,
        StorePurchases = 9,
        InspectCharacter = 10,
        Titles = 11,
    };
    Q_ENUM(EDialogCategory)

    // Entries per page of every paged request.
    static constexpr uint32_t EntriesPerPage = 23;

    TCharacterInfoDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                   std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TCharacterInfoDialogController() override;

    // The page the QML shows for a category and back.
    static EDialogCategory dialogCategoryOf(norva::cyclopedia::ECharacterInfoDataType Category);
    static norva::cyclopedia::ECharacterInfoDataType categoryOf(EDialogCategory Category);

    // Drops the connections, the message box and the rows' data, starts over on Inspection and
    // keeps the session (empty at logout).
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);

    uint32_t getCharacterId() const { return m_CharacterId; }
    // The character to show from the next showDialogTab on.
    void setCharacterId(uint32_t CharacterId) { m_CharacterId = CharacterId; }
    norva::cyclopedia::ECharacterInfoDataType getCurrentCategory() const { return m_CurrentCategory; }
    norva::contracts::TMessageDialogController& getMessageDialog() { return m_MessageDialog; }

    EDialogCategory getDialogCategory() const { return dialogCategoryOf(m_CurrentCategory); }
    bool isDataLoading() const;
    QObject* getCharacterBaseInfo() const;
    QList<QObject*> getCharacterStatsFirstBlock() const { return m_StatsFirstBlock; }
    QList<QObject*> getCharacterStatsSecondBlock() const { return m_StatsSecondBlock; }
    QList<QObject*> getCharacterConcoctionsBlock() const { return m_ConcoctionsBlock; }
    QObject* getAccountInfos() const;
    QObject* getCombatStats() const;
    QList<QObject*> getCharacterDeaths() const { return m_Deaths; }
    QList<QObject*> getCharacterKills() const { return m_Kills; }
    QObject* getAchievementsController() const;
    QObject* getItemSummary() const;
    QObject* getOutfitMountModel() const;
    QObject* getStorePurchases() const;
    QObject* getTitlesInfo() const;
    int getCurrentPage() const;
    int getNumberOfPages() const;
    QList<QObject*> getInspectPlayerList() const { return m_InspectPlayerList; }
    bool getClientSettingSmoothFiltering() const;

    Q_INVOKABLE void setDialogCategory(EDialogCategory Category);
    Q_INVOKABLE void openStoreWithXpBoostCategory();
    Q_INVOKABLE void openBlessingsDialog();
    Q_INVOKABLE void openItemInformation(int TypeID);
    Q_INVOKABLE void previousPaginatedPage();
    Q_INVOKABLE void nextPaginatedPage();
    Q_INVOKABLE void openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin);
    // Asks the friend system to clear the character's title (title 0).
    Q_INVOKABLE void resetCharacterTitle();
    // The title's context menu: one entry that resets the current title or sets another one
    // through the friend system. Nothing without titles or a session.
    Q_INVOKABLE void showContextMenuForCharacterTitleID(uint CharacerTitleId);

    // One entry of the title's context menu: its text and the title it sets (0 resets).
    struct TTitleMenuEntry
    {
        QString text;
        uint8_t titleId = 0;
    };
    // The entry the title's context menu offers for the title, or none without titles or a
    // session.
    std::optional<TTitleMenuEntry> titleMenuEntry(uint CharacterTitleId) const;

signals:
    void dialogCategoryChanged();
    void dataIsLoadingChanged();
    void dataModelChanged();
    void errorLoadingCharacter();
    void noPermissionsToViewCharacter();
    void noPermissionsToInspectCharacter();

public slots:
    void showDialogTab(norva::cyclopedia::ECharacterInfoDataType Category);
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(norva::cyclopedia::TCyclopediaDialogContext CyclopediaContext) override;
    void onCharacterInfoUpdated(norva::cyclopedia::ECharacterInfoDataType DataType);
    void onErrorReceived(norva::cyclopedia::ECharacterInfoDataType DataType,
                         norva::cyclopedia::ECharacterInfoErrorType Error);
    void onErrorMessageOkClicked();

private:
    std::shared_ptr<norva::cyclopedia::TCharacterInfoStorage> storage() const;
    std::shared_ptr<norva::cyclopedia::TCyclopediaProtocolMessageHandler> handler() const;
    // Sends the title choice through the session's friends protocol handler, when it has one.
    void sendCharacterTitle(uint8_t TitleId) const;
    void selectCategory(norva::cyclopedia::ECharacterInfoDataType Category, bool Force);
    // The stored page of the category: the deaths' or kills' page, 1 for the others.
    int storedPage(norva::cyclopedia::ECharacterInfoDataType Category) const;
    int storedPageCount(norva::cyclopedia::ECharacterInfoDataType Category) const;
    void requestPage(norva::cyclopedia::ECharacterInfoDataType Category, int Page);
    void showError(const char* TextId);

    // Empties the categories (ascending), emits dataModelChanged, then deletes what it took out.
    void clearCategories(const std::vector<norva::cyclopedia::ECharacterInfoDataType>& Categories);
    void rebuildBaseInformation();
    void buildGeneralStats();
    void buildCombatStats();
    void buildDeaths();
    void buildKills();
    void buildAchievements();
    void buildItemSummary();
    void buildOutfitsMountsSummonSkins();
    void buildStorePurchases();
    void buildTitles();
    void buildInspection();
    // A row of the skills lists filled from the given provider (none: left unfilled).
    QObject* makeStatsRow(int Kind, int SeparatorType,
                          const std::shared_ptr<const norva::game::IPlayerDataProvider>& pProvider);

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TCharacterInfoStorage,
                                                     norva::cyclopedia::TCyclopediaProtocolMessageHandler,
                                                     norva::friends::TFriendsProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_Connections;
    norva::cyclopedia::ECharacterInfoDataType m_CurrentCategory = norva::cyclopedia::ECharacterInfoDataType::Inspection;
    std::shared_ptr<const norva::game::IPlayerDataProvider> m_pRowsProvider;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    norva::contracts::TMessageDialogController m_MessageDialog;
    norva::cyclopedia::ECharacterInfoErrorType m_LastError = norva::cyclopedia::ECharacterInfoErrorType::NoError;
    uint32_t m_CharacterId = 0;
    std::shared_ptr<TAchievementInfoController> m_pAchievementsController;

    TCharacterBaseQmlInfo* m_pCharacterBaseInfo = nullptr;
    QList<QObject*> m_StatsFirstBlock;
    QList<QObject*> m_StatsSecondBlock;
    QList<QObject*> m_ConcoctionsBlock;
    TAccountInfoQmlData* m_pAccountInfos = nullptr;
    TCombatStatsQmlData* m_pCombatStats = nullptr;
    QList<QObject*> m_Deaths;
    QList<QObject*> m_Kills;
    TItemSummaryModelSortFilterProxy* m_pItemSummary = nullptr;
    TOutfitMountSummonSkinsListDataModelSortFilterProxy* m_pOutfitMountModel = nullptr;
    TStorePurchasesQmlData* m_pStorePurchases = nullptr;
    TCharacterTitlesInfoQmlData* m_pTitlesInfo = nullptr;
    QList<QObject*> m_InspectPlayerList;
};

} // namespace norva::cyclopedia
