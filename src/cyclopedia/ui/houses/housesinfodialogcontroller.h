#pragma once

#include "contracts/dialogs/messagedialogcontroller.h"
#include "cyclopedia/houseaction.h"
#include "cyclopedia/housestate.h"
#include "cyclopedia/ui/houses/housessortproxymodel.h"
#include "cyclopedia/ui/tab/icyclopediadialogtab.h"
#include "game/sessioninterface/sessionparts.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "shared/qtconnectionmanager.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::cyclopedia
{
class TCyclopediaProtocolMessageHandler;
class THousesStorage;
} // namespace norva::cyclopedia

namespace norva::game
{
class IGameSession;
class TGameWorldVolumeStorage;
} // namespace norva::game

namespace norva::qmlcomponents
{
class TWorldMapCameraViewportQmlType;
}

namespace norva::worldmap
{
class TAmbientLightStorage;
class TWorldMapQuickItem;
} // namespace norva::worldmap

namespace norva::cyclopedia
{

// The houses tab of the cyclopedia: every house of the world, filtered by town, state and type
// and sorted, a drawn preview of the selected house, and the house actions (bid, move out,
// transfer, cancellations, answers to an offered transfer). Every action is confirmed in a message
// dialog before it is sent; the server's answer shows in a second one. Data requests for a town
// are coalesced over 5 ms, so several filter changes in one turn of the event loop ask once.
// Names in the dialogs' styled texts are escaped. GUI thread only.
class THousesInfoDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(QStringList townFilterModel READ getTownFilterModel NOTIFY staticDataChanged)
    Q_PROPERTY(QList<QObject*> statesFitlerModel READ getStatesFilterModel NOTIFY staticDataChanged)
    Q_PROPERTY(QList<QObject*> sortOrderModel READ getSortOrderModel NOTIFY staticDataChanged)
    Q_PROPERTY(QObject* housesModel READ getHousesModel CONSTANT)
    Q_PROPERTY(int townFilterCurrentIndex READ getTownFilterCurrentIndex NOTIFY townFilterChanged)
    Q_PROPERTY(int stateFilterCurrentIndex READ getStateFilterCurrentIndex NOTIFY stateFilterChanged)
    Q_PROPERTY(
        norva::qmlcomponents::TNorvaEnumsQmlType::EHouseType houseType READ getHouseType NOTIFY houseTypeFilterChanged)
    Q_PROPERTY(int sortOrderCurrentIndex READ getSortOrderCurrentIndex NOTIFY sortOrderChanged)
    Q_PROPERTY(uint currentHouseId READ getCurrentHouseId NOTIFY currentHouseIdChanged)
    Q_PROPERTY(bool disableQmlSelect READ isQmlSelectDisabled NOTIFY disableQmlSelectChanged)
    Q_PROPERTY(int maximumHouseLayer READ maximumHouseLayer NOTIFY restrictingLayersChanged)
    Q_PROPERTY(int minimumHouseLayer READ minimumHouseLayer NOTIFY restrictingLayersChanged)
    Q_PROPERTY(int houseLayer READ getHouseLayer NOTIFY houseLayerChanged)
    Q_PROPERTY(double timeOfDayNormalized READ getTimeOfDayNormalized NOTIFY timeOfDayChanged)
    Q_PROPERTY(QDateTime lastServerSave READ getLastServerSave CONSTANT)
    Q_PROPERTY(QDateTime in30DaysServerSave READ getIn30DaysServerSave CONSTANT)

public:
    THousesInfoDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~THousesInfoDialogController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;

    const QStringList& getTownFilterModel() const { return m_Towns; }
    const QList<QObject*>& getStatesFilterModel() const { return m_StateOptions; }
    const QList<QObject*>& getSortOrderModel() const { return m_SortOptions; }
    QObject* getHousesModel() { return &m_Proxy; }
    THousesSortProxyModel& getProxy() { return m_Proxy; }
    int getTownFilterCurrentIndex() const;
    int getStateFilterCurrentIndex() const;
    norva::qmlcomponents::TNorvaEnumsQmlType::EHouseType getHouseType() const;
    int getSortOrderCurrentIndex() const;
    uint getCurrentHouseId() const;
    bool isQmlSelectDisabled() const { return m_DisableQmlSelect; }
    double getTimeOfDayNormalized() const { return m_TimeOfDayNormalized; }
    // The floor the preview shows; 0 before QML hands over its camera viewport.
    int getHouseLayer() const;
    QDateTime getLastServerSave() const;
    QDateTime getIn30DaysServerSave() const;

    // The action that the confirmation dialog asks for, until it is accepted or declined.
    norva::cyclopedia::EHouseAction getPendingAction() const { return m_PendingAction; }
    norva::contracts::TMessageDialogController& getConfirmationDialog() { return m_ConfirmationDialog; }
    norva::contracts::TMessageDialogController& getResultDialog() { return m_ResultDialog; }
    // The small world the preview draws; null without a session.
    const std::shared_ptr<norva::game::TGameWorldVolumeStorage>& getHousePreview() const { return m_pVolumeStorage; }

    // The rent as the bid confirmation writes it: " kk" above 999,999, " k" above 9,999.
    static QString formatRentText(uint Rent);

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(norva::cyclopedia::TCyclopediaDialogContext CyclopediaContext) override;

    void onHouseInformationChanged();
    void onCharacterHousesInfoChanged();
    void onHousesLimitsChanged();
    void onRentAdjustmentPercentChanged();
    void onRequestHouseActionResultDialog(norva::cyclopedia::THouseID HouseID, norva::cyclopedia::EHouseAction Action,
                                          norva::cyclopedia::THouseActionErrorCode ErrorCode, bool HasBeenOutbidden);
    void requestDynamicDataForTown();
    void setTownFilter(QString Town);
    void setStateFilter(int State);
    void setHouseTypeFilter(int HouseType);
    void setSortOrder(int SortOrder);
    void refresh();
    void setHouseWorldMapQuickItem(norva::worldmap::TWorldMapQuickItem* pWorldMapQuickItem);
    void setHouseCameraViewport(norva::qmlcomponents::TWorldMapCameraViewportQmlType* pCameraViewport);
    void selectHouse(uint HouseId);
    // The keyboard's way through the list: the house Step rows below (above, when negative) the
    // selected one, held at the list's ends; without a selection the first row (the last going
    // up). Nothing while the list takes no selections.
    void selectAdjacentHouse(int Step);
    // The town Step entries after (before, when negative) the one the list shows, going on at the
    // box's other end past either end.
    void selectAdjacentTown(int Step);
    void showOnCyclopediaMap();
    void onActionBidClicked(qulonglong Limit);
    void onActionMoveOutClicked(QDate Date);
    void onActionTransferClicked(QDate Date, QString NewOwner, qulonglong Price);
    void onActionCancelMoveOutClicked();
    void onActionCancelTransferClicked();
    void onActionAcceptTransferClicked();
    void onActionRejectTransferClicked();
    int maximumHouseLayer() const { return m_MaximumHouseLayer; }
    int minimumHouseLayer() const { return m_MinimumHouseLayer; }
    void makeHouseVisible(norva::cyclopedia::THouseID HouseID);
    void centerHouse();
    // The preview shows the floor Steps below (above, when negative) the one it shows, held within
    // the selected house's floors; the plan keeps its place in the frame.
    void moveHouseLayer(int Steps);

signals:
    void staticDataChanged();
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();
    void currentHouseIdChanged();
    void restrictingLayersChanged();
    void houseLayerChanged();
    void disableQmlSelectChanged();
    void timeOfDayChanged();
    void houseActionConfirmed();

private slots:
    void onHouseViewportChanged();
    void onRequestDynamicDataForTownTimerTimeout();
    void updateTimeDisplay();
    void onHouseActionConfirmed();
    void resetHouseActionData();

private:
    void setDisableQmlSelect(bool Disable);
    // Gives the QML camera viewport, which must be known, the scale and announces a change.
    void setPreviewScale(float ScaleFactor);
    // Records the pending action on the current house; null when there is no storage.
    const norva::cyclopedia::THouseInformation* beginConfirmation(norva::cyclopedia::EHouseAction Action);
    void showConfirmation(const QString& Message);
    void dropPendingConfirmation();

    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_ViewportConnections;
    ::shared::TQtConnectionManager m_ItemConnections;
    norva::contracts::TMessageDialogController m_ResultDialog;
    norva::contracts::TMessageDialogController m_ConfirmationDialog;
    QTimer m_RequestTimer;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::THousesStorage,
                                                     norva::cyclopedia::TCyclopediaProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::cyclopedia::THousesStorage> m_pHousesStorage;
    std::shared_ptr<norva::cyclopedia::TCyclopediaProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<norva::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<norva::game::TGameWorldVolumeStorage> m_pVolumeStorage;
    norva::worldmap::TWorldMapQuickItem* m_pWorldMapQuickItem = nullptr;
    norva::qmlcomponents::TWorldMapCameraViewportQmlType* m_pCameraViewport = nullptr;
    QStringList m_Towns;
    QList<QObject*> m_StateOptions;
    QList<QObject*> m_SortOptions;
    THousesSortProxyModel m_Proxy;
    uint32_t m_CurrentHouseId = 0;
    int32_t m_MinimumHouseLayer = 0;
    int32_t m_MaximumHouseLayer = 0;
    bool m_DisableQmlSelect = false;
    double m_TimeOfDayNormalized = 0.0;
    norva::cyclopedia::EHouseAction m_PendingAction = norva::cyclopedia::HouseActionNone;
    uint32_t m_PendingHouseId = 0;
    uint64_t m_PendingAmount = 0;
    uint32_t m_PendingTimestamp = 0;
    QString m_PendingNewOwner;
};

} // namespace norva::cyclopedia
