#include "cyclopedia/ui/cyclopediadialogcontroller.h"

#include "contracts/formatting/amountformatters.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"

#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>

using norva::contracts::buildLargeAmountSearchText;
using norva::contracts::formatNumberWithThousandSeparators;
using norva::contracts::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;

namespace norva::cyclopedia
{

namespace
{

namespace ActionType = norva::input::GameActionType;

// A balance below 0 never comes from the server; it is shown as 0 rather than wrapped around.
quint64 unsignedBalance(int64_t Balance)
{
    return Balance > 0 ? static_cast<quint64>(Balance) : 0;
}

} // namespace

TCyclopediaDialogController::TCyclopediaDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                         TCyclopediaDialogTabs Tabs, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_Tabs(std::move(Tabs))
{
    qRegisterMetaType<TCyclopediaDialogContext>();
    for (ICyclopediaDialogTab* pTab : {m_Tabs.pItemInfo.get(), m_Tabs.pBonusEffects.get(), m_Tabs.pMonsters.get(),
                                       m_Tabs.pCharacterInfo.get(), m_Tabs.pMap.get(), m_Tabs.pHouses.get()})
    {
        if (pTab != nullptr)
        {
            connect(pTab, &ICyclopediaDialogTab::publishGameAction, this,
                    &TCyclopediaDialogController::publishGameAction);
        }
    }
    for (const auto& Connect : m_Tabs.connectToDialog)
    {
        if (Connect)
        {
            Connect(*this);
        }
    }
}

TCyclopediaDialogController::~TCyclopediaDialogController()
{
    clearNavigationBacklog();
    closeDialog();
    // The tabs go in the reverse order of their making, leaving the item information tab, which
    // others may point at, for last.
    m_Tabs.pHouses.reset();
    m_Tabs.pMap.reset();
    m_Tabs.pBonusEffects.reset();
    m_Tabs.pCharacterInfo.reset();
    m_Tabs.pMonsters.reset();
    m_Tabs.pItemInfo.reset();
    m_Connections.disconnectAll();
    destroyQml();
}

void TCyclopediaDialogController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    clearNavigationBacklog();
    closeDialog();
    for (ICyclopediaDialogTab* pTab : {m_Tabs.pItemInfo.get(), m_Tabs.pMonsters.get(), m_Tabs.pCharacterInfo.get(),
                                       m_Tabs.pBonusEffects.get(), m_Tabs.pMap.get(), m_Tabs.pHouses.get()})
    {
        if (pTab != nullptr)
        {
            pTab->setGameSession(pGameSession);
        }
    }
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
    {
        m_Connections.add(connect(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                  &TCyclopediaDialogController::goldBalanceChanged));
    }
    if (const auto pBonusEffects = m_SessionParts.get<norva::cyclopedia::TMonsterBonusEffectStorage>())
    {
        m_Connections.add(connect(pBonusEffects.get(),
                                  &norva::cyclopedia::TMonsterBonusEffectStorage::bonusPointsChanged, this,
                                  &TCyclopediaDialogController::monsterBonusPointsChanged));
    }
    if (const auto pHandler = m_SessionParts.get<norva::cyclopedia::TCyclopediaProtocolMessageHandler>())
    {
        m_Connections.add(connect(pHandler.get(),
                                  &norva::cyclopedia::TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog,
                                  this, &TCyclopediaDialogController::closeDialog));
    }
}

void TCyclopediaDialogController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    for (const auto& Receive : m_Tabs.premiumTimeStorageReceivers)
    {
        if (Receive)
        {
            Receive(pPremiumTimeStorage);
        }
    }
}

void TCyclopediaDialogController::close()
{
    closeDialog();
}

void TCyclopediaDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

ICyclopediaDialogTab* TCyclopediaDialogController::getTab(DialogTab Tab) const
{
    switch (Tab)
    {
    case ItemInfo:
        return m_Tabs.pItemInfo.get();
    case Monsters:
        return m_Tabs.pMonsters.get();
    case BonusEffects:
        return m_Tabs.pBonusEffects.get();
    case Map:
        return m_Tabs.pMap.get();
    case CharacterInfo:
        return m_Tabs.pCharacterInfo.get();
    case Houses:
        return m_Tabs.pHouses.get();
    case NoTabInitialState:
        break;
    }
    return nullptr;
}

QString TCyclopediaDialogController::getBankGoldBalanceString() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
    {
        return qtTrId("dummy_unknown");
    }
    return formatNumberWithThousandSeparators(unsignedBalance(pPlayerData->getBankGoldBalance()));
}

QString TCyclopediaDialogController::getInventoryGoldBalanceString() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
    {
        return qtTrId("dummy_unknown");
    }
    return formatNumberWithThousandSeparators(unsignedBalance(pPlayerData->getInventoryGoldBalance()));
}

qulonglong TCyclopediaDialogController::getTotalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
    {
        return 0;
    }
    return unsignedBalance(pPlayerData->getBankGoldBalance()) + unsignedBalance(pPlayerData->getInventoryGoldBalance());
}

QString TCyclopediaDialogController::getTotalGoldBalanceString() const
{
    if (!m_pGameSession || !m_pGameSession->getPlayerData())
    {
        return qtTrId("dummy_unknown");
    }
    return buildLargeAmountSearchText(getTotalGoldBalance());
}

QString TCyclopediaDialogController::getMonsterBonusPointsString() const
{
    const auto pBonusEffects = m_SessionParts.get<norva::cyclopedia::TMonsterBonusEffectStorage>();
    if (!pBonusEffects)
    {
        return QString();
    }
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<int64_t>(pBonusEffects->getBonusPoints()));
}

void TCyclopediaDialogController::showDialog(DialogTab Tab)
{
    closeDialog();
    for (const int32_t Resource : {ResourceMonsterBonusPoints, ResourceBankGold, ResourceInventoryGold})
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionRequestResourceBalance>(Resource));
    }
    if (!getDialogItem())
    {
        try
        {
            createQml();
        }
        catch (const std::exception& Error)
        {
            qWarning().noquote() << "The cyclopedia could not be shown:" << Error.what();
            return;
        }
        show();
    }
    selectTab(Tab);
}

void TCyclopediaDialogController::captureNavigationBacklogContextIfNeedAndShowDialog(DialogTab NewTab)
{
    if (NewTab != m_DialogTab)
    {
        captureCurrentTab();
    }
    showDialog(NewTab);
}

void TCyclopediaDialogController::closeDialog()
{
    selectTab(NoTabInitialState);
    if (m_pGameSession)
    {
        if (const auto pRaces = m_SessionParts.get<norva::cyclopedia::TMonsterRaceStorage>())
        {
            pRaces->clear();
        }
        if (const auto pBonusEffects = m_SessionParts.get<norva::cyclopedia::TMonsterBonusEffectStorage>())
        {
            pBonusEffects->reset();
        }
    }
    norva::contracts::TDialogControllerBase::close();
}

void TCyclopediaDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    if (pGameAction->getType() == ActionType::OpenCyclopedia)
    {
        openPage(pGameAction);
    }
    else if (pGameAction->getType() == ActionType::CloseCyclopedia)
    {
        clearNavigationBacklog();
        closeDialog();
    }
    if (m_Tabs.handleMapGameAction)
    {
        m_Tabs.handleMapGameAction(pGameAction);
    }
}

void TCyclopediaDialogController::openPage(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto* pOpen = dynamic_cast<const norva::input::TGameActionOpenCyclopedia*>(pGameAction.get());
    if (pOpen == nullptr)
    {
        return;
    }
    switch (pOpen->getTab())
    {
    case PageItemInfo:
        captureNavigationBacklogContextIfNeedAndShowDialog(ItemInfo);
        if (pOpen->getObjectTypeID() != 0 && m_Tabs.selectAppearanceType)
        {
            m_Tabs.selectAppearanceType(pOpen->getObjectTypeID());
        }
        break;
    case PageMonsters:
        captureNavigationBacklogContextIfNeedAndShowDialog(Monsters);
        if (pOpen->getMonsterRaceID() != 0 && m_Tabs.showMonsterRace)
        {
            m_Tabs.showMonsterRace(pOpen->getMonsterRaceID());
        }
        break;
    case PageCharacterInfo:
        captureNavigationBacklogContextIfNeedAndShowDialog(CharacterInfo);
        break;
    case PageBonusEffects:
        captureNavigationBacklogContextIfNeedAndShowDialog(BonusEffects);
        break;
    case PageMap:
    {
        captureNavigationBacklogContextIfNeedAndShowDialog(Map);
        const auto& Coordinate = pOpen->getMapCoordinate();
        if (Coordinate && !(*Coordinate == norva::worldmap::TWorldMapCoordinate(0, 0, 0)) && m_Tabs.centerMapAt)
        {
            m_Tabs.centerMapAt(*Coordinate, pOpen->getMapScale());
        }
        break;
    }
    case PageHouses:
        captureNavigationBacklogContextIfNeedAndShowDialog(Houses);
        if (pOpen->getHouseID() != 0 && m_Tabs.makeHouseVisible)
        {
            m_Tabs.makeHouseVisible(pOpen->getHouseID());
        }
        break;
    default:
        break;
    }
}

void TCyclopediaDialogController::requestClose()
{
    clearNavigationBacklog();
    closeDialog();
}

void TCyclopediaDialogController::requestTabSwitch(DialogTab NewTab)
{
    if (NewTab == m_DialogTab)
    {
        return;
    }
    captureCurrentTab();
    selectTab(NewTab);
}

void TCyclopediaDialogController::requestAdjacentTab(bool Forward)
{
    // The order of the dialog's tab buttons.
    static constexpr std::array<DialogTab, 6> Row{ItemInfo, Monsters, BonusEffects, Map, Houses, CharacterInfo};
    const auto Current = std::find(Row.begin(), Row.end(), m_DialogTab);
    if (Current == Row.end())
    {
        return;
    }
    const auto Position = static_cast<std::size_t>(Current - Row.begin());
    for (std::size_t Step = 1; Step < Row.size(); ++Step)
    {
        const DialogTab Candidate = Row[(Position + (Forward ? Step : Row.size() - Step)) % Row.size()];
        if (getTab(Candidate) != nullptr)
        {
            requestTabSwitch(Candidate);
            return;
        }
    }
}

void TCyclopediaDialogController::requestOpenManageQuickLootDialog()
{
    clearNavigationBacklog();
    closeDialog();
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::OpenManageLootContainer));
}

void TCyclopediaDialogController::requestBack()
{
    if (m_NavigationBacklog.empty())
    {
        return;
    }
    const TCyclopediaDialogContext Context = m_NavigationBacklog.back();
    m_NavigationBacklog.pop_back();
    DialogTab Tab = NoTabInitialState;
    switch (getCyclopediaDialogContextType(Context))
    {
    case ECyclopediaDialogContextType::ItemInfo:
        Tab = ItemInfo;
        break;
    case ECyclopediaDialogContextType::Monsters:
        Tab = Monsters;
        break;
    case ECyclopediaDialogContextType::CharacterInfo:
        Tab = CharacterInfo;
        break;
    case ECyclopediaDialogContextType::BonusEffects:
        Tab = BonusEffects;
        break;
    case ECyclopediaDialogContextType::Map:
        Tab = Map;
        break;
    case ECyclopediaDialogContextType::Houses:
        Tab = Houses;
        break;
    }
    selectTab(Tab);
    if (ICyclopediaDialogTab* pTab = getTab(Tab))
    {
        try
        {
            pTab->restoreContext(Context);
        }
        catch (const std::exception& Error)
        {
            qWarning().noquote() << "The cyclopedia could not go back:" << Error.what();
        }
    }
    emit navigationBacklogChanged();
}

void TCyclopediaDialogController::onSwitchToItemInfoDialogRequested(quint16 AppearanceTypeID)
{
    if (m_DialogTab != ItemInfo)
    {
        captureCurrentTab();
        selectTab(ItemInfo);
    }
    if (m_Tabs.selectAppearanceType)
    {
        m_Tabs.selectAppearanceType(AppearanceTypeID);
    }
}

void TCyclopediaDialogController::selectTab(DialogTab NewTab)
{
    if (ICyclopediaDialogTab* pOld = getTab(m_DialogTab))
    {
        pOld->hideDialogTab();
    }
    if (ICyclopediaDialogTab* pNew = getTab(NewTab))
    {
        pNew->showDialogTab();
        m_DialogTab = NewTab;
    }
    else
    {
        m_DialogTab = NoTabInitialState;
    }
    emit dialogTabChanged();
}

void TCyclopediaDialogController::captureCurrentTab()
{
    ICyclopediaDialogTab* pTab = getTab(m_DialogTab);
    if (pTab == nullptr)
    {
        return;
    }
    TCyclopediaDialogContext Context = pTab->captureContext();
    if (!m_NavigationBacklog.empty() && m_NavigationBacklog.back() == Context)
    {
        return;
    }
    m_NavigationBacklog.push_back(std::move(Context));
    if (m_NavigationBacklog.size() > MaximumBacklogSize)
    {
        m_NavigationBacklog.pop_front();
    }
    emit navigationBacklogChanged();
}

void TCyclopediaDialogController::clearNavigationBacklog()
{
    m_NavigationBacklog.clear();
    emit navigationBacklogChanged();
}

} // namespace norva::cyclopedia

#include "moc_cyclopediadialogcontroller.cpp"
