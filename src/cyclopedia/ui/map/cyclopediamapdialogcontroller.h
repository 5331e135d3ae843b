#pragma once

#include "cyclopedia/areadata.h"
#include "cyclopedia/mapscalefactor.h"
#include "cyclopedia/ui/map/cyclopediamapselection.h"
#include "cyclopedia/ui/tab/icyclopediadialogtab.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "shared/qtconnectionmanager.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::game
{
class IGameSession;
}

namespace norva::input
{
class TMouseInputToGameActionMapper;
}

namespace norva::minimap
{
class TMinimapMarkerStorage;
}

namespace norva::cyclopedia
{
class TCyclopediaMapCharacterConfigurationStorage;
class TCyclopediaMapGameActionProvider;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
} // namespace norva::cyclopedia

namespace norva::qmlcomponents
{
class TMinimapRendererQuickItem;
}

namespace norva::worldmap
{
class TAmbientLightStorage;
}

namespace norva::cyclopedia
{

class ICyclopediaMapSelectionInfo;

// The map tab of the cyclopedia: everything about the map view but its drawing. It centres and
// zooms the view, keeps the selected area, sub-area or passage with its information object (saved
// with the character), answers the pointer over the view with tooltips, selections, game actions
// and the cursor, and asks before exploring a sub-area or donating to an area, which then go to
// the server. GUI thread only.
class TCyclopediaMapDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(
        norva::cyclopedia::ICyclopediaMapSelectionInfo* selectedItem READ getSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(QString currentTooltip READ getCurrentTooltip NOTIFY currentTooltipChanged)
    Q_PROPERTY(
        bool showMapMarkerPanel READ getShowMapMarkerPanel WRITE setShowMapMarkerPanel NOTIFY showMapMarkerPanelChanged)
    Q_PROPERTY(bool showNavigationPanel READ getShowNavigationPanel WRITE setShowNavigationPanel NOTIFY
                   showNavigationPanelChanged)
    Q_PROPERTY(bool showAreaAndSubAreaInfoPanel READ getShowAreaAndSubAreaInfoPanel WRITE setShowAreaAndSubAreaInfoPanel
                   NOTIFY showAreaAndSubAreaInfoPanelChanged)
    Q_PROPERTY(double timeOfDayNormalized READ getTimeOfDayNormalized NOTIFY timeOfDayChanged)
    Q_PROPERTY(qlonglong totalGoldBalance READ getTotalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int currentPlayerArea READ getCurrentPlayerArea NOTIFY currentPlayerAreaChanged)
    Q_PROPERTY(QString currentPlayerAreaName READ getCurrentPlayerAreaName NOTIFY currentPlayerAreaChanged)

public:
    // The owner tags of the confirmation: which question is open.
    static constexpr int32_t ConfirmNone = -1;
    static constexpr int32_t ConfirmExploration = 0;
    static constexpr int32_t ConfirmDonation = 1;
    // The mouse-input context and the mouse-cursor region of the map.
    static constexpr int InputContextCyclopediaMap = 9;
    static constexpr int CursorRegionCyclopediaMap = 7;
    // The cursor types the map shows itself.
    static constexpr int CursorTypeDefault = 3;
    static constexpr int CursorTypeUnreachable = 4;
    // How far a walk target may lie, in fields along each axis, for the walking cursor.
    static constexpr int MaximumWalkCursorDistance = 110;
    // The deepest floor above or at the ground.
    static constexpr int GroundFloor = 7;

    // One element of the map: its box and what it is.
    using TMapElement = norva::minimap::TMinimapRenderInfoStorage::TRenderInfo;
    using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;

    TCyclopediaMapDialogController(std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                   QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TCyclopediaMapDialogController() override;

    // Keeps the session and follows its time of day, map storage and player data; an empty
    // session only drops the previous one's connections.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    // The map view's centre and scale.
    TCyclopediaDialogContext captureContext() const override;
    // The client's services; each replaces the one held.
    void setMinimapMarkerStorage(std::shared_ptr<norva::minimap::TMinimapMarkerStorage> pStorage);
    void
    setCyclopediaMapStaticDataStorage(std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> pStorage);

    // The map view's centre and scale, to come back to; (0, 0, 0) and 1 without a view.
    std::pair<norva::worldmap::TWorldMapSubfieldCoordinate, float> captureMapView() const;
    // Zooms (unless the scale is NaN) and moves the view back to the position on the next turn of
    // the event loop; position (0, 0, 0) centres on the player.
    void restoreMapView(const norva::worldmap::TWorldMapSubfieldCoordinate& Position, float ScaleFactor);

    ICyclopediaMapSelectionInfo* getSelectedItem() const { return m_pSelectedItem; }
    const TCyclopediaMapSelection& getSelection() const { return m_Selection; }
    const QString& getCurrentTooltip() const { return m_CurrentTooltip; }
    bool getShowMapMarkerPanel() const;
    void setShowMapMarkerPanel(bool Show);
    bool getShowNavigationPanel() const;
    void setShowNavigationPanel(bool Show);
    bool getShowAreaAndSubAreaInfoPanel() const;
    void setShowAreaAndSubAreaInfoPanel(bool Show);
    double getTimeOfDayNormalized() const { return m_TimeOfDayNormalized; }
    qlonglong getTotalGoldBalance() const;
    int getCurrentPlayerArea() const;
    QString getCurrentPlayerAreaName() const;

    norva::contracts::TMessageDialogController& getConfirmationDialog() const { return *m_pConfirmDialog; }
    int32_t getConfirmationOwnerTag() const { return m_ConfirmationOwnerTag; }
    QTimer& getTooltipTimer() { return m_TooltipTimer; }
    QTimer& getMouseCursorTimer() { return m_MouseCursorTimer; }

    // Selecting, the information object rebuilt from the storages, and the saved selection.
    void selectArea(uint16_t AreaId);
    void selectSubArea(uint16_t SubAreaId);
    void selectPassage(const norva::worldmap::TWorldMapCoordinate& Position);
    void restoreSelection();

    // The map field under a pixel of the view; none without a view.
    std::optional<norva::worldmap::TWorldMapCoordinate> mapPixelToField(int x, int y) const;
    // The elements at a pixel with the floor the actions there are built for: selection items first,
    // then the actions of a marker or of the field.
    TGameActions pickAvailableGameActions(int x, int y) const;
    // The cursor over the map for the action a left click would run: a walk within reach of the
    // player shows the walking cursor, a walk out of reach the unreachable one, anything else the
    // default.
    int cursorTypeFor(const std::shared_ptr<norva::input::IGameAction>& pAction) const;
    // The tooltip an element shows; empty for kinds without one.
    QString getElementTooltip(const norva::worldmap::TGenericWorldMapAreaData& Element) const;

    Q_INVOKABLE void setMinimapRendererQuickItem(QObject* pItem);
    Q_INVOKABLE void requestResetViewpoints();
    Q_INVOKABLE void hoverAtPixelCoordinate(int x, int y);
    Q_INVOKABLE void onClickAtPixelCoordinate(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    void centerAtWorldMapCoordinate(const norva::worldmap::TWorldMapCoordinate& Coordinate,
                                    norva::cyclopedia::TMapScaleFactor ScaleFactor);
    void centerAtWorldMapCoordinate(const norva::worldmap::TWorldMapCoordinate& Coordinate);
    Q_INVOKABLE void centerToPlayer();
    Q_INVOKABLE void onCreatureClicked(int RaceIDRaw);
    Q_INVOKABLE void startExploring(int SubAreaID);
    Q_INVOKABLE void donateMoneyForArea(int AreaID, int Value);
    Q_INVOKABLE void onMouseExited();

signals:
    void selectedItemChanged();
    void currentTooltipChanged();
    void showTooltip();
    void showMapMarkerPanelChanged();
    void showNavigationPanelChanged();
    void showAreaAndSubAreaInfoPanelChanged();
    void timeOfDayChanged();
    void goldBalanceChanged();
    void currentPlayerAreaChanged();
    void requestSetScaleFactor(float ScaleFactor);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(norva::cyclopedia::TCyclopediaDialogContext CyclopediaContext) override;
    void onAreaClicked(norva::cyclopedia::TAreaData AreaData);
    void onSelectedItemChanged();

private slots:
    void onConfirmDialogAccepted();
    void onMouseCursorTimerTimeout();
    void updateTimeDisplay();
    void onViewpointsChanged();
    void onAreaOrSubAreaChanged();
    void onAreaDonationsChanged();

private:
    norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage* configuration() const;
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStorage> mapStorage() const;
    TCyclopediaMapSelectionRecords records() const;
    // Writes a panel switch into the configuration and announces it; false when nothing changed.
    bool writePanelSwitch(bool norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*pField, bool Show);
    // Rebuilds the information object from the selection, publishes it and shows the selection.
    void rebuildSelectedItem();
    ICyclopediaMapSelectionInfo* buildSelectedItem();
    // Makes the object the selected item; a replaced object is deleted once QML has let go of it.
    void replaceSelectedItem(ICyclopediaMapSelectionInfo* pItem);
    void saveSelection(const TCyclopediaMapSelection& Selection);
    void closeConfirmation();
    void showConfirmation(int32_t OwnerTag, const QString& Caption, const QString& Question);
    void leaveCursorRegion();
    std::shared_ptr<norva::renderer::TWorldMapCamera> camera() const;
    std::vector<TMapElement> elementsAt(const norva::worldmap::TWorldMapCoordinate& Field) const;
    int targetFloor() const;
    void dispatchMouseInput(const TGameActions& Actions, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);

    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    std::shared_ptr<norva::contracts::TMessageDialogController> m_pConfirmDialog;
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TCyclopediaProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_ItemConnections;
    QPointer<norva::qmlcomponents::TMinimapRendererQuickItem> m_pMapViewItem;
    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData;
    uint16_t m_PendingExplorationSubArea = 0;
    uint16_t m_PendingDonationArea = 0;
    int64_t m_PendingDonationAmount = 0;
    int32_t m_ConfirmationOwnerTag = ConfirmNone;
    ICyclopediaMapSelectionInfo* m_pSelectedItem = nullptr;
    TCyclopediaMapSelection m_Selection;
    std::shared_ptr<norva::minimap::TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    QString m_CurrentTooltip;
    QTimer m_TooltipTimer;
    QTimer m_MouseCursorTimer;
    std::shared_ptr<norva::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    double m_TimeOfDayNormalized = 0.0;
};

} // namespace norva::cyclopedia
