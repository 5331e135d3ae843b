#include "minimap/ui/panel/editminimapmarkerdialogcontroller.h"

#include "input/actions/gameactionshowdialogcreateminimapmarker.h"
#include "input/actions/gameactionshowdialogeditminimapmarker.h"
#include "input/actions/gameactiontype.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::minimap
{

TEditMinimapMarkerDialogController::TEditMinimapMarkerDialogController(
    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> pMarkerStorage, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
    qRegisterMetaType<std::shared_ptr<norva::input::IGameAction>>();
}

TEditMinimapMarkerDialogController::~TEditMinimapMarkerDialogController() = default;

void TEditMinimapMarkerDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/EditMinimapMarkerDialog.qml")));
}

void TEditMinimapMarkerDialogController::showWithMarkerData(const QString& Text, int SymbolID)
{
    createQml();
    if (QQuickItem* pDialog = getDialogItem())
    {
        pDialog->setProperty("text", Text);
        pDialog->setProperty("symbolID", SymbolID);
    }
    show();
}

void TEditMinimapMarkerDialogController::onCancelClicked()
{
    close();
}

void TEditMinimapMarkerDialogController::onOkClicked(QString Text, int SymbolID)
{
    close();
    if (!m_pMarkerStorage)
    {
        return;
    }
    norva::minimap::TMinimapMarker Marker;
    Marker.coordinate = m_Coordinate;
    Marker.symbol = static_cast<uint8_t>(SymbolID);
    Marker.text = Text;
    // Markers set by the player carry no time; the server's carry their arrival.
    Marker.lastModifiedTimestamp = QDateTime::fromSecsSinceEpoch(0);
    m_pMarkerStorage->setMarker(Marker);
}

void TEditMinimapMarkerDialogController::onControllerFinished()
{
    destroyQml();
}

void TEditMinimapMarkerDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case norva::input::GameActionType::ShowDialogCreateMinimapMarker:
        if (const auto pCreate =
                std::dynamic_pointer_cast<norva::input::TGameActionShowDialogCreateMinimapMarker>(pGameAction))
        {
            m_Coordinate = pCreate->getCoordinate();
            showWithMarkerData(QString(), 0);
        }
        break;
    case norva::input::GameActionType::ShowDialogEditMinimapMarker:
        if (const auto pEdit =
                std::dynamic_pointer_cast<norva::input::TGameActionShowDialogEditMinimapMarker>(pGameAction))
        {
            m_Coordinate = pEdit->getCoordinate();
            showWithMarkerData(pEdit->getText(), static_cast<int>(pEdit->getSymbol()));
        }
        break;
    default:
        break;
    }
}

} // namespace norva::minimap

#include "moc_editminimapmarkerdialogcontroller.cpp"
