#pragma once

#include "contracts/listmodels/appearancetypefilteroptions.h"
#include "contracts/types/inspectobjectdata.h"
#include "cyclopedia/ui/tab/icyclopediadialogtab.h"
#include "game/sessioninterface/sessionparts.h"
#include "game/types/inspectionlistwindow.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype before moc's code uses it
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::cyclopedia
{
class TItemTrackingStorage;
class TCyclopediaProtocolMessageHandler;
class TPartyHuntStorage;
} // namespace norva::cyclopedia
namespace norva::appearances
{
class TAppearancesManager;
}
namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class TPremiumTimeStorage;
}
namespace norva::shared
{
class ISingleShotTimer;
class ITimerService;
} // namespace norva::shared
namespace shared
{
class IClockService;
}

namespace norva::contracts
{
class TAppearanceTypeListModelSortFilterProxy;
class TInspectObjectQMLData;
} // namespace norva::contracts

namespace norva::cyclopedia
{

// The item information tab of the cyclopedia: every object type by category or by name, with the
// level, vocation, weapon-hand and classification filters, and for the selected type the server's
// inspection details, the traders that buy or sell it, its market, own and loot values, whether
// the loot analyser tracks it and whether it is on the quick-loot list. Inspection requests go out
// at least 500 ms apart and at least 100 ms after a selection, so that browsing a list with the
// keys sends only the type the player stays on.
class TItemInfoDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categories READ getCategories CONSTANT)
    Q_PROPERTY(QVariant appearanceTypeListModel READ getAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(int primaryLootValueSource READ getPrimaryLootValueSource NOTIFY primaryLootValueSourceChanged)
    Q_PROPERTY(bool hasItemSelected READ hasItemSelected NOTIFY itemSelectedChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(QObject* inspectData READ getInspectData NOTIFY inspectDataChanged)
    Q_PROPERTY(QStringList npcSellData READ getNpcSellData NOTIFY npcDataChanged)
    Q_PROPERTY(QStringList npcBuyData READ getNpcBuyData NOTIFY npcDataChanged)
    Q_PROPERTY(QString userDefinedValueString READ getUserDefinedValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString marketValueString READ getMarketValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueString READ getLootValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueBackgroundUrlSource READ getLootValueBackgroundUrlSource NOTIFY lootValueChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)
    Q_PROPERTY(bool canTrackAdditionalItems READ canTrackAdditionalItems NOTIFY trackingChanged)
    Q_PROPERTY(bool isLootBlackWhitelisted READ isLootBlackWhitelisted NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(
        bool canBlackWhitelistAdditionalItems READ canBlackWhitelistAdditionalItems NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(int blackWhiteListType READ getBlackWhiteListType NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ isClassificationSelectionEnabled NOTIFY
                   enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ getIndexOfSelectedClassification WRITE
                   setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ getAvailableClassifications NOTIFY availableClassificationsChanged)

public:
    static constexpr int MinimumInspectionIntervalMilliseconds = 500;
    static constexpr int MinimumSelectionDelayMilliseconds = 100;
    static constexpr int TrackedItemsWithPremium = 50;
    static constexpr int TrackedItemsWithoutPremium = 5;
    static constexpr std::size_t MaximumQuickLootListSize = 500;

    // The timer service and the clock decide when inspection requests go out; the program's own
    // are used when none are given.
    TItemInfoDialogController(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                              std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager,
                              std::shared_ptr<norva::shared::ITimerService> pTimerService = nullptr,
                              std::shared_ptr<::shared::IClockService> pClock = nullptr, QObject* pParent = nullptr);
    ~TItemInfoDialogController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);
    TCyclopediaDialogContext captureContext() const override;

    // Shows one object type from outside: the list holds only it and it is selected.
    void selectAppearanceType(quint16 AppearanceTypeID);

    const QList<QObject*>& getCategories() const { return m_Categories; }
    QVariant getAppearanceTypeListModel() const;
    contracts::TAppearanceTypeListModelSortFilterProxy* getAppearanceTypeProxy() const { return m_pProxy.get(); }
    int getPrimaryLootValueSource() const { return m_PrimaryLootValueSource; }
    bool hasItemSelected() const { return m_SelectedTypeID != 0; }
    quint16 getSelectedTypeID() const { return m_SelectedTypeID; }
    bool isPremium() const;
    QObject* getInspectData() const;
    const QStringList& getNpcSellData() const { return m_NpcSellData; }
    const QStringList& getNpcBuyData() const { return m_NpcBuyData; }
    QString getUserDefinedValueString() const;
    QString getMarketValueString() const;
    QString getLootValueString() const;
    QString getLootValueBackgroundUrlSource() const;
    bool isTracked() const;
    bool canTrackAdditionalItems() const;
    bool isLootBlackWhitelisted() const;
    bool canBlackWhitelistAdditionalItems() const;
    int getBlackWhiteListType() const;
    bool isClassificationSelectionEnabled() const { return m_ClassificationSelectionEnabled; }
    int getIndexOfSelectedClassification() const { return m_IndexOfSelectedClassification; }
    void setIndexOfSelectedClassification(int Index);
    QStringList getAvailableClassifications() const;

signals:
    void itemSelectedChanged();
    void premiumTimeChanged();
    void primaryLootValueSourceChanged();
    void inspectDataChanged();
    void npcDataChanged();
    void lootValueChanged();
    void trackingChanged();
    void lootBlackWhitelistChanged();
    void disconnectFromControllerRequest();
    void categoryListSelectionRequest(int Index);
    void itemListSelectionRequest(int Index);
    void filterOptionsUpdateRequest(bool LevelFilterButtonShouldBeChecked, bool VocationFilterButtonShouldBeChecked,
                                    bool OneHandFilterButtonShouldBeChecked, bool TwoHandFilterButtonShouldBeChecked);
    void setNameFilterRequest(QString SearchString);
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedClassificationChanged();
    void availableClassificationsChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(norva::cyclopedia::TCyclopediaDialogContext CyclopediaContext) override;
    void requestCategorySelect(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                               bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons);
    void requestNameSelect(QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons,
                           bool OnlyTwoHandWeapons);
    void requestItemSelect(int AppearanceId);
    void requestPrimaryLootValueSelect(int PrimaryLootValueSource);
    void requestCustomSaleValue(QString CustomSaleValueText);
    void requestOpenStoreWithPremiumTime();
    void requestItemTracking(bool TrackItem);
    void requestItemBlackWhitelisting(bool BlackWhitelistItem);
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                           bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                           bool ShowLockerOnly);

private slots:
    void onInspectObjectDataReceived(std::vector<norva::contracts::TInspectObjectData> InspectObjectList,
                                     norva::game::EInspectionListWindow ClientWindow);
    void onCharacterConfigurationChanged();
    void onInspectRequestTimeoutReached();

private:
    void giveProxyStorages();
    void setClassificationSelectionEnabled(bool Enabled);
    void setClassificationIndex(int Index);
    contracts::TAppearanceTypeFilterOptions buildFilterOptions(bool FilterByLevel, bool FilterByVocation, bool OneHand,
                                                               bool TwoHand) const;
    void resetSelection();
    void setSelectedTypeID(quint16 TypeID);
    void replaceInspectData(contracts::TInspectObjectQMLData* pNew);
    void readPrimaryLootValueSource();
    bool isCharacterConfigurationLoaded() const;
    void sendPartyLootPrice();
    int64_t nowMilliseconds() const;

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<norva::shared::ITimerService> m_pTimerService;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::unique_ptr<contracts::TAppearanceTypeListModelSortFilterProxy> m_pProxy;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TItemTrackingStorage,
                                                     norva::cyclopedia::TCyclopediaProtocolMessageHandler,
                                                     norva::cyclopedia::TPartyHuntStorage>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_ShownConnections;
    QList<QObject*> m_Categories;
    quint16 m_SelectedTypeID = 0;
    int m_PrimaryLootValueSource = 0;
    contracts::TInspectObjectQMLData* m_pInspectData = nullptr;
    QStringList m_NpcSellData;
    QStringList m_NpcBuyData;
    int64_t m_LastInspectRequestMilliseconds = 0;
    std::unique_ptr<norva::shared::ISingleShotTimer> m_pInspectRequestTimer;
    bool m_ClassificationSelectionEnabled = false;
    int m_IndexOfSelectedClassification = -1;
    int m_LastCategory = -1;
    QString m_LastNameFilter;
};

} // namespace norva::cyclopedia
