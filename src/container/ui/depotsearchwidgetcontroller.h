#pragma once

#include "contracts/listmodels/appearancetypefilteroptions.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "exaltation/upgradefilters/upgradefilters.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::contracts
{
class TWidgetKeyboardHold;
} // namespace norva::contracts

namespace norva::exaltation
{
class TExaltationStorage;
}
namespace norva::config
{
class TClientOptions;
}

namespace norva::container
{
class TDepotSearchDetailListStorage;
}

namespace norva::input
{
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace norva::input

namespace norva::contracts
{
class TAppearanceInstanceListModel;
class TAppearanceTypeListModelSortFilterProxy;
} // namespace norva::contracts

namespace norva::container
{

// The depot search, a sidebar widget the server opens while the player stands at a depot. Its
// search view lists every market kind, filtered by category or name and the check boxes, with the
// depot's amounts; choosing a kind asks the server for its details. The detail view shows the
// kind's objects in the depot and the inbox and its stash entries, with retrieve actions, clicks,
// menus and drags. The widget holds the keyboard for its search field while the search view is
// shown, until the player clicks elsewhere or another holder asks for it.
class TDepotSearchWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categories READ getCategories CONSTANT)
    Q_PROPERTY(QVariant appearanceTypeListModel READ getAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant stashAppearanceTypeListModel READ getStashAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant depotAppearanceTypeListModel READ getDepotAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant inboxAppearanceTypeListModel READ getInboxAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(bool showDetailList READ getShowDetailList NOTIFY detailListDataChanged)
    Q_PROPERTY(QString detailListObjectName READ getDetailListObjectName NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountDepot READ getTotalCountDepot NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountStash READ getTotalCountStash NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountInbox READ getTotalCountInbox NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountDepotString READ getTotalCountDepotString NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountStashString READ getTotalCountStashString NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountInboxString READ getTotalCountInboxString NOTIFY detailListDataChanged)
    Q_PROPERTY(bool isAppearanceAllowedToRetrieve READ isAppearanceAllowedToRetrieve NOTIFY detailListDataChanged)
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY focusChanged)
    Q_PROPERTY(bool showLockerOnly READ getShowLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ getEnableTierAndClassificationSelection NOTIFY
                   enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(bool enableTierSelection READ getEnableTierSelection WRITE setEnableTierSelection NOTIFY
                   enableTierSelectionChanged)
    Q_PROPERTY(int indexOfSelectedTier READ getIndexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY
                   indexOfSelectedTierChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ getIndexOfSelectedClassification WRITE
                   setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableTiers READ getAvailableTiers NOTIFY availableTiersChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ getAvailableClassifications NOTIFY availableClassificationsChanged)
    // The chosen category's name, the no-category name while none is chosen (before the first
    // choice and while the list filters by a typed name).
    Q_PROPERTY(QString selectedCategoryName READ getSelectedCategoryName NOTIFY selectedCategoryChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/DepotSearchWidget.qml";
    // Storage locations of the detail view.
    static constexpr int LocationDepot = 0;
    static constexpr int LocationStash = 1;
    static constexpr int LocationInbox = 2;
    // Mouse input contexts.
    static constexpr int InputContextStorageSlot = 3;
    static constexpr int InputContextStashEntry = 8;
    static constexpr int InputContextSearchList = 10;
    // The depot and the inbox each show this many slots at least.
    static constexpr int StorageSlotRows = 32;

    TDepotSearchWidgetController(std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
                                 std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
                                 std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                 QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TDepotSearchWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    // Once per frame while open: the cursor over the hovered slot follows the modifier keys, also
    // while the pointer stands still.
    void triggerUpdate();
    void hideWidgetItem() override;
    void showWidgetItem() override;

    QList<QObject*> getCategories() const { return m_Categories; }
    QVariant getAppearanceTypeListModel() const;
    QVariant getStashAppearanceTypeListModel() const;
    QVariant getDepotAppearanceTypeListModel() const;
    QVariant getInboxAppearanceTypeListModel() const;
    contracts::TAppearanceTypeListModelSortFilterProxy& getSearchList() const { return *m_pSearchList; }
    contracts::TAppearanceTypeListModelSortFilterProxy& getStashList() const { return *m_pStashList; }
    contracts::TAppearanceInstanceListModel& getDepotList() const { return *m_pDepotList; }
    contracts::TAppearanceInstanceListModel& getInboxList() const { return *m_pInboxList; }
    bool getShowDetailList() const;
    QString getDetailListObjectName() const;
    uint getTotalCountDepot() const;
    uint getTotalCountStash() const;
    uint getTotalCountInbox() const;
    QString getTotalCountDepotString() const;
    QString getTotalCountStashString() const;
    QString getTotalCountInboxString() const;
    bool isAppearanceAllowedToRetrieve() const;
    bool hasFocus() const;
    bool getShowLockerOnly() const;
    bool getEnableTierAndClassificationSelection() const { return m_EnableTierAndClassificationSelection; }
    bool getEnableTierSelection() const { return m_EnableTierSelection; }
    void setEnableTierSelection(bool Enable);
    int getIndexOfSelectedTier() const { return m_IndexOfSelectedTier; }
    void setIndexOfSelectedTier(int Index);
    int getIndexOfSelectedClassification() const { return m_IndexOfSelectedClassification; }
    void setIndexOfSelectedClassification(int Index);
    QStringList getAvailableTiers() const;
    QStringList getAvailableClassifications() const;
    int getSelectedCategory() const { return m_SelectedCategory; }
    QString getSelectedCategoryName() const;
    std::uint16_t getSelectedTypeID() const { return m_SelectedTypeID; }
    bool getSelectedHasTier() const { return m_SelectedHasTier; }
    std::uint8_t getSelectedTier() const { return m_SelectedTier; }

    // The classification part of the filter options for a selector index: index 0 every
    // classification, 1 only unclassified, n >= 2 the (n-2)-th classification of the session's
    // upgrade data; no filter while the selection is disabled, without a session or beyond the
    // classifications.
    contracts::TAppearanceTypeFilterOptions classificationFilterFromSelectionIndex(int Index) const;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void detailListDataChanged();
    void focusChanged();
    void setFocusToSearchField();
    void showLockerOnlyChanged();
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();
    void enableTierSelectionChanged();
    void selectedCategoryChanged();

public slots:
    void saveWidgetOptions() override;
    void requestCategorySelect(int ClassificationIdentifier, bool FilterByLevel, bool FilterByVocation,
                               bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void requestNameSelect(QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons,
                           bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void requestItemSelect(int AppearanceId, int UpgradeTier);
    void requestItemChosen(int AppearanceId, int UpgradeTier);
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                           bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                           bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                 bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onSearchedItemClicked(int AppearanceId, int UpgradeTier, int MouseButtonRaw, int KeyboardModifiersRaw);
    void requestSearch();
    void requestRefresh();
    void requestRetrieveFromStash(int TypeID);
    void requestRetrieveFromDepotInbox(int StorageLocation);
    void slotClicked(int StorageLocation, int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void slotEntered(int StorageLocation, int SlotIDRaw);
    void slotExited(int StorageLocation, int SlotIDRaw);
    void emptySlotAreaEntered();
    void emptySlotAreaExited();
    void slotStartDrag(int StorageLocation, int SlotIDRaw, QObject* pSource);
    void slotTargetSelected(int StorageLocation, int SlotIDRaw);
    void takeFocus();
    void releaseFocus();
    void onRequestClose() override;
    void onLevelUpClicked() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onDetailListChanged();
    // The session's upgrade classifications and tiers arrived or changed: the search list has
    // one row per tier of each upgradeable kind, and the selectors offer what exists.
    void onUpgradeDataChanged();
    void onClickedOutside();

private:
    // Calls Filter on the search list and announces and stores a changed locker-only flag, which
    // the list's category filter takes without a signal.
    template <typename TFilter>
    void filterSearchList(TFilter&& Filter);
    using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;

    exaltation::TClassificationFilter selectedClassificationFilter() const;
    contracts::TAppearanceTypeFilterOptions buildFilterOptions(bool FilterByLevel, bool FilterByVocation,
                                                               bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons) const;
    void applyNameOrCategoryFilter(const QString& NameFilter, const contracts::TAppearanceTypeFilterOptions& Options,
                                   bool ShowLockerOnly);
    void setSelectorsEnabled(bool Enabled, int Index);
    void setSelectedCategory(int Category);
    TGameActions getGameActionsForStorageSlot(int StorageLocation, int SlotIDRaw) const;
    void updateHoveredSlotCursor();

    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<norva::input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    norva::contracts::TWidgetKeyboardHold* m_pKeyboardHold = nullptr;
    QList<QObject*> m_Categories;
    std::unique_ptr<contracts::TAppearanceTypeListModelSortFilterProxy> m_pSearchList;
    std::unique_ptr<contracts::TAppearanceTypeListModelSortFilterProxy> m_pStashList;
    std::unique_ptr<contracts::TAppearanceInstanceListModel> m_pDepotList;
    std::unique_ptr<contracts::TAppearanceInstanceListModel> m_pInboxList;
    std::shared_ptr<norva::container::TDepotSearchDetailListStorage> m_pDetailList;
    std::uint16_t m_SelectedTypeID = 0;
    bool m_SelectedHasTier = false;
    std::uint8_t m_SelectedTier = 0;
    int m_HoveredSlot = -1;
    int m_HoveredLocation = -1;
    int m_IndexOfSelectedClassification = -1;
    int m_IndexOfSelectedTier = -1;
    bool m_EnableTierAndClassificationSelection = false;
    bool m_EnableTierSelection = false;
    int m_SelectedCategory = -1;
    QString m_NameFilter;
    // The options last handed to the search list.
    contracts::TAppearanceTypeFilterOptions m_LastFilterOptions;
    int m_LockerOnlyAnnouncements = 0;
    using TSessionParts = norva::game::TSessionParts<norva::exaltation::TExaltationStorage>;
    TSessionParts m_SessionParts;
};

} // namespace norva::container
