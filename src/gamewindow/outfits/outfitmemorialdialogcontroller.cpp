#include "gamewindow/outfits/outfitmemorialdialogcontroller.h"

#include "game/gameprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"

#include <QDebug>
#include <QUrl>

#include <stdexcept>

namespace norva::gamewindow
{

TOutfitMemorialDialogController::TOutfitMemorialDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                                 QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TOutfitMemorialDialogController::~TOutfitMemorialDialogController() = default;

void TOutfitMemorialDialogController::createQml()
{
    if (!getDialogItem())
    {
        createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
    }
}

void TOutfitMemorialDialogController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    close();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler())
    {
        m_Connections.add(connect(pHandler.get(),
                                  &norva::game::TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog, this,
                                  &TOutfitMemorialDialogController::showOutfitMemorialDialog));
    }
}

void TOutfitMemorialDialogController::showOutfitMemorialDialog(norva::game::TOutfitMemorialData OutfitMemorialData)
{
    // The properties are constant: only a new dialog item reads the new values.
    close();
    m_Data = std::move(OutfitMemorialData);
    try
    {
        createQml();
        show();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The outfit memorial dialog could not be shown:" << Error.what();
    }
}

void TOutfitMemorialDialogController::requestClose()
{
    close();
}

} // namespace norva::gamewindow

#include "moc_outfitmemorialdialogcontroller.cpp"
