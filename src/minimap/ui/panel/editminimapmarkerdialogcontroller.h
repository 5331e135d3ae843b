#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "input/actions/igameaction.h"
#include "worldmap/worldmapcoordinate.h"

#include <memory>

namespace norva::minimap
{
class TMinimapMarkerStorage;
}

namespace norva::minimap
{

// The dialog that creates a minimap marker at a field or edits the one there: the create and
// edit actions open it with the field's text and symbol, OK stores the marker in the marker
// storage (replacing any marker at the field), Cancel leaves the markers as they are.
class TEditMinimapMarkerDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT

public:
    TEditMinimapMarkerDialogController(std::shared_ptr<norva::minimap::TMinimapMarkerStorage> pMarkerStorage,
                                       QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TEditMinimapMarkerDialogController() override;

    void createQml() override;
    virtual void showWithMarkerData(const QString& Text, int SymbolID);

    const norva::worldmap::TWorldMapCoordinate& getEditedCoordinate() const { return m_Coordinate; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void onCancelClicked();
    void onOkClicked(QString Text, int SymbolID);
    void onControllerFinished();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    norva::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace norva::minimap
