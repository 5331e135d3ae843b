#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "cyclopedia/analyserrecords.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"

#include <QList>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <memory>

namespace norva::contracts
{
class TGenericEnterTextDialogController;
} // namespace norva::contracts

namespace norva::cyclopedia
{
class TItemTrackingStorage;
}

namespace norva::gamewindow
{

class TQmlTrackedItem;

// The loot tracker: the items the player tracks with their value, drop count, tracking start and
// recent drops, with menus to stop tracking one or all of them and a dialog for the value above
// which looted items are tracked on their own. The list and the drops live in the session's item
// tracking storage; at most 5 items show without premium, 50 with it.
class TLootTrackingWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> trackedItems READ getTrackedItems NOTIFY trackedItemsChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/LootTrackingWidget.qml";
    static constexpr int ShownItemLimit = 5;
    static constexpr int PremiumShownItemLimit = 50;
    static constexpr int ValueMaxInputLength = 9;

    TLootTrackingWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TLootTrackingWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    const QList<QObject*>& getTrackedItems() const { return m_TrackedItems; }
    norva::contracts::TGenericEnterTextDialogController& getValueDialog() const { return *m_pValueDialog; }

    Q_INVOKABLE void requestOpenItemInfoDialog();
    // TrackedItemIndex is the item's object type id, not its position.
    Q_INVOKABLE void requestContextMenu(int TrackedItemIndex);
    Q_INVOKABLE void requestConfigurationMenu();

    // The time texts of the list: local time, "yyyy-MM-dd, HH:mm:ss".
    static QString formatTrackingTime(std::int32_t SecondsSinceEpoch);

signals:
    void trackedItemsChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onCharacterConfigurationLoaded();
    void onItemDropTracked(norva::cyclopedia::TTrackedItemRecord TrackedItem,
                           norva::cyclopedia::TLootedItemRecord Loot);
    void onRecentLootDropsChanged();
    void onAutoTrackLootValueChanged(QString LootValueInputString);

private:
    std::shared_ptr<norva::cyclopedia::TItemTrackingStorage> itemTrackingStorage() const;
    void rebuildTrackedItems();
    void rebuildLootDrops(TQmlTrackedItem& Item);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::contracts::TGenericEnterTextDialogController> m_pValueDialog;
    QList<QObject*> m_TrackedItems;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TItemTrackingStorage>;
    TSessionParts m_SessionParts;
};

} // namespace norva::gamewindow
