#pragma once

#include "container/containerid.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QList>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::config
{
class TClientOptions;
}

namespace norva::container
{
struct TContainerRenderInfo;
}

namespace norva::input
{
class IGameAction;
class TGameActionMoveObject;
class TMouseInputToGameActionMapper;
} // namespace norva::input

namespace norva::contracts
{
class TAppearanceInstanceListModel;
} // namespace norva::contracts

namespace norva::container
{

// One open container as a sidebar window: mirrors the container's page into properties, turns
// clicks, drags and drops on its slots into game actions, and keeps the window's height and
// maximised state per container id in the character's sidebar options. The property
// notifications of one event-loop turn are announced once; the icon's at once.
class TContainerController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant appearanceTypeListModel READ getAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(int indexOfFirstVisibleObject READ getIndexOfFirstVisibleObject NOTIFY containerPropertyChanged)
    Q_PROPERTY(QList<int> tutorialMarkerIDs READ getTutorialMarkerIDs NOTIFY containerPropertyChanged)
    Q_PROPERTY(QString caption READ getCaption NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfPages READ getNumberOfPages NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint currentPage READ getCurrentPage NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfContainerSlots READ getNumberOfContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfFilledContainerSlots READ getNumberOfFilledContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool levelUpButtonVisible READ isLevelUpButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool searchButtonVisible READ isSearchButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool isUpdatable READ isUpdatable NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool hasPossiblyMorePages READ hasPossiblyMorePages NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint objectID READ getObjectID NOTIFY containerIconChanged)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY containerIconChanged)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   NOTIFY containerIconChanged)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection NOTIFY containerIconChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/container.qml";
    // The mouse input context of container slots.
    static constexpr int InputContextContainerSlot = 3;
    // The slot index of a drop on the window but on no slot.
    static constexpr std::uint32_t WholeContainerIndex = 255;

    TContainerController(norva::container::TContainerID ContainerID,
                         std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
                         std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                         QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TContainerController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    virtual void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    norva::container::TContainerID getContainerID() const { return m_ContainerID; }
    void updateFromRenderInformation(const norva::container::TContainerRenderInfo& Information);
    // Shows the cursor of the action a left click on the hovered slot would take.
    void updateHoveredSlotCursor();
    int getHoveredSlot() const { return m_HoveredSlot; }

    QVariant getAppearanceTypeListModel() const;
    contracts::TAppearanceInstanceListModel* getListModel() const { return m_pListModel.get(); }
    int getIndexOfFirstVisibleObject() const { return m_IndexOfFirstVisibleObject; }
    QList<int> getTutorialMarkerIDs() const { return m_TutorialMarkerIDs; }
    QString getCaption() const { return m_Caption; }
    uint getNumberOfPages() const { return m_NumberOfPages; }
    uint getCurrentPage() const { return m_CurrentPage; }
    uint getNumberOfContainerSlots() const { return m_NumberOfContainerSlots; }
    uint getNumberOfFilledContainerSlots() const { return m_NumberOfFilledContainerSlots; }
    bool isLevelUpButtonVisible() const { return m_LevelUpButtonVisible; }
    bool isSearchButtonVisible() const { return m_SearchButtonVisible; }
    bool isUpdatable() const { return m_IsUpdatable; }
    bool hasPossiblyMorePages() const { return m_HasPossiblyMorePages; }
    uint getObjectID() const;
    uint getObjectCount() const;
    norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType getLiquidType() const;
    norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection getHookDirection() const;

signals:
    void showSplitStackDialog(std::shared_ptr<norva::input::TGameActionMoveObject> pMoveObjectGameAction);
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void containerPropertyChanged();
    void containerIconChanged();

public slots:
    void saveWidgetOptions() override;
    void removeThisContainersOptions();

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw, QObject* pSource);
    void onSlotDragDropped(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);

public slots:
    void onRequestClose() override;
    void onLevelUpClicked() override;
    void onCloseClicked() override;
    void onNextPageClicked();
    void onPreviousPageClicked();
    void onSearchButtonClicked();

private:
    std::vector<std::shared_ptr<norva::input::IGameAction>> slotActions(int Slot) const;
    int cursorRegion() const;
    void leaveHoveredSlot();
    template <typename T>
    void updateField(T& Field, const T& Value);

    norva::container::TContainerID m_ContainerID;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_OwnConnections;
    std::unique_ptr<contracts::TAppearanceInstanceListModel> m_pListModel;

    int m_IndexOfFirstVisibleObject = 0;
    QList<int> m_TutorialMarkerIDs;
    QString m_Caption;
    uint m_NumberOfPages = 0;
    uint m_CurrentPage = 0;
    uint m_NumberOfContainerSlots = 0;
    uint m_NumberOfFilledContainerSlots = 0;
    bool m_LevelUpButtonVisible = false;
    bool m_SearchButtonVisible = false;
    bool m_IsUpdatable = false;
    bool m_HasPossiblyMorePages = false;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pIcon;

    int m_HoveredSlot = -1;
    QTimer m_NotificationTimer;
};

// The first move action of that type among the actions, in order; empty when there is none.
std::shared_ptr<norva::input::TGameActionMoveObject>
findMoveObjectAction(const std::vector<std::shared_ptr<norva::input::IGameAction>>& Actions, std::int32_t TypeID);

} // namespace norva::container
