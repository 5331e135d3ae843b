#include "gamewindow/blessings/blessingsdialogcontroller.h"

#include "game/blessingsprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/qmlblessingdialogdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopenstore.h"
#include "store/storeopenparameters.h"

#include <QDebug>
#include <QUrl>

#include <stdexcept>

namespace norva::gamewindow
{
namespace
{

// The store's blessing offers by the blessing's bit; other bits have no offer.
int storeValueOfBlessing(int BlessingId)
{
    switch (BlessingId)
    {
    case 2:
        return 12;
    case 4:
        return 4;
    case 8:
        return 5;
    case 16:
        return 6;
    case 32:
        return 7;
    case 64:
        return 8;
    case 128:
        return 9;
    case 256:
        return 10;
    default:
        return -1;
    }
}

} // namespace

TBlessingsDialogController::TBlessingsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                       QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
}

TBlessingsDialogController::~TBlessingsDialogController()
{
    QObject::disconnect(m_PremiumConnection);
}

void TBlessingsDialogController::close()
{
    norva::contracts::TDialogControllerBase::close();
    m_pData.reset();
}

void TBlessingsDialogController::createQml()
{
    if (!getDialogItem())
    {
        createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
    }
}

void TBlessingsDialogController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    close();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler())
    {
        m_Connections.add(connect(pHandler.get(),
                                  &norva::game::TBlessingsProtocolMessageHandler::requestBlessingsDialog, this,
                                  &TBlessingsDialogController::showDialog));
    }
}

void TBlessingsDialogController::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
    {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TBlessingsDialogController::onPremiumStatusChanged);
    }
}

QObject* TBlessingsDialogController::getBlessingsData() const
{
    return m_pData.get();
}

bool TBlessingsDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TBlessingsDialogController::showDialog(norva::game::TBlessingDialogData BlessingDialogData)
{
    close();
    m_pData = std::make_unique<norva::game::TQmlBlessingDialogData>(std::move(BlessingDialogData), isPremium());
    try
    {
        createQml();
        show();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The blessings dialog could not be shown:" << Error.what();
    }
}

void TBlessingsDialogController::closeDialog()
{
    close();
}

void TBlessingsDialogController::onPremiumStatusChanged()
{
    if (m_pData)
    {
        // The data object signals only a change.
        m_pData->setPremium(isPremium());
    }
}

void TBlessingsDialogController::requestOpenStoreWithPremiumCategory()
{
    store::TStoreOpenParameters Parameters;
    Parameters.openType = store::TStoreOpenParameters::OpenCategoryDeeplink;
    Parameters.categoryDeeplink = 0;
    Parameters.offerDeeplink = -1;
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(Parameters));
    close();
}

void TBlessingsDialogController::requestOpenStoreWithBlessingOffer(int BlessingId)
{
    const int StoreValue = storeValueOfBlessing(BlessingId);
    if (StoreValue < 0)
    {
        return;
    }
    store::TStoreOpenParameters Parameters;
    Parameters.openType = store::TStoreOpenParameters::OpenOfferDeeplink;
    Parameters.categoryDeeplink = -1;
    Parameters.offerDeeplink = StoreValue;
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(Parameters));
    close();
}

void TBlessingsDialogController::requestClose()
{
    close();
}

} // namespace norva::gamewindow

#include "moc_blessingsdialogcontroller.cpp"
