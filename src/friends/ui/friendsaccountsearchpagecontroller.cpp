#include "friends/ui/friendsaccountsearchpagecontroller.h"

#include "cyclopedia/characterinfodatatype.h"
#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"
#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionfriendsdialogsearchaccount.h"
#include "input/actions/gameactiontype.h"
#include "shared/timeformatting.h"

using norva::friends::TAccountBadgeListData;
using norva::friends::TAccountCharacterListData;

namespace norva::friends
{

using norva::cyclopedia::ECharacterInfoDataType;

TFriendsAccountSearchPageController::TFriendsAccountSearchPageController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pCharacterList(new TAccountCharacterListData({}, this))
    , m_pBadgeList(new TAccountBadgeListData({}, this))
    , m_pCharacterInfo(std::make_unique<cyclopedia::TCharacterInfoDialogController>(pQmlEngine, pParentItem,
                                                                                    std::move(pClientOptions)))
{
    connect(m_pCharacterInfo.get(), &cyclopedia::TCharacterInfoDialogController::errorLoadingCharacter, this,
            &TFriendsAccountSearchPageController::onErrorLoadingCharacter);
    connect(m_pCharacterInfo.get(), &cyclopedia::TCharacterInfoDialogController::noPermissionsToViewCharacter, this,
            &TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary);
    connect(m_pCharacterInfo.get(), &cyclopedia::TCharacterInfoDialogController::noPermissionsToInspectCharacter, this,
            &TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter);
    connect(m_pCharacterInfo.get(), &cyclopedia::TCharacterInfoDialogController::publishGameAction, this,
            &TFriendsAccountSearchPageController::publishGameAction);
}

TFriendsAccountSearchPageController::~TFriendsAccountSearchPageController()
{
    m_Connections.disconnectAll();
}

std::shared_ptr<norva::friends::TFriendsAccountSearchStorage> TFriendsAccountSearchPageController::searchStorage() const
{
    const auto pStorage = m_SessionParts.get<norva::friends::TFriendsStorage>();
    return pStorage ? pStorage->accountSearchStorage() : nullptr;
}

const norva::friends::TAccountSearchResult* TFriendsAccountSearchPageController::result() const
{
    const auto pStorage = searchStorage();
    return pStorage ? &pStorage->accountSearchResult() : nullptr;
}

bool TFriendsAccountSearchPageController::getShowAccountInfo() const
{
    const auto* pResult = result();
    return pResult && pResult->showAccountInfo;
}

bool TFriendsAccountSearchPageController::isOnline() const
{
    const auto* pResult = result();
    return pResult && pResult->isOnline;
}

bool TFriendsAccountSearchPageController::isPremium() const
{
    const auto* pResult = result();
    return pResult && pResult->isPremium;
}

bool TFriendsAccountSearchPageController::isFriendOrInvited() const
{
    const auto* pResult = result();
    return pResult && pResult->isFriendOrInvited;
}

bool TFriendsAccountSearchPageController::isOnBlacklist() const
{
    const auto* pResult = result();
    return pResult && pResult->isOnBlacklist;
}

bool TFriendsAccountSearchPageController::hasMainCharacter() const
{
    const auto* pResult = result();
    return pResult && pResult->hasMainCharacter;
}

QString TFriendsAccountSearchPageController::getLoyaltyTitle() const
{
    const auto* pResult = result();
    return pResult ? pResult->loyaltyTitle : QString();
}

QString TFriendsAccountSearchPageController::getLastGameLogin() const
{
    const auto* pResult = result();
    return pResult ? ::shared::formatDate(pResult->lastGameLogin) : qtTrId("dummy_unknown");
}

QObject* TFriendsAccountSearchPageController::getCharacterInfoDialogController() const
{
    return m_pCharacterInfo.get();
}

void TFriendsAccountSearchPageController::setFlag(bool& Flag, bool Value,
                                                  void (TFriendsAccountSearchPageController::*Signal)())
{
    if (Flag != Value)
    {
        Flag = Value;
        emit(this->*Signal)();
    }
}

void TFriendsAccountSearchPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (const auto pStorage = searchStorage())
    {
        m_Connections.add(connect(pStorage.get(),
                                  &norva::friends::TFriendsAccountSearchStorage::receivedAccountSearchResults, this,
                                  &TFriendsAccountSearchPageController::onSearchResults));
        m_Connections.add(connect(pStorage.get(), &norva::friends::TFriendsAccountSearchStorage::receivedNoResultsFound,
                                  this, &TFriendsAccountSearchPageController::onNoResults));
    }
    if (const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>())
    {
        m_Connections.add(connect(pHandler.get(), &norva::friends::TFriendsProtocolMessageHandler::errorReceived, this,
                                  &TFriendsAccountSearchPageController::onSearchError));
    }
    m_pCharacterInfo->setGameSession(m_pGameSession);
}

void TFriendsAccountSearchPageController::resetToEmptyTab()
{
    setFlag(m_ShowEmptyTab, true, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_ShowLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_ShowNoResultsFound, false, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
}

void TFriendsAccountSearchPageController::showDialogTab()
{
    resetToEmptyTab();
}

void TFriendsAccountSearchPageController::hideDialogTab()
{
    resetToEmptyTab();
    backStep();
}

void TFriendsAccountSearchPageController::backStep()
{
    if (!m_ShowCharacterInfo)
    {
        return;
    }
    m_ShowCharacterInfo = false;
    m_pCharacterInfo->hideDialogTab();
    emit showBackButton(false);
    emit showCharacterInfoChanged();
}

void TFriendsAccountSearchPageController::onBackButtonPressed()
{
    backStep();
}

void TFriendsAccountSearchPageController::onErrorLoadingCharacter()
{
    backStep();
}

void TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary()
{
    backStep();
}

void TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter()
{
    m_pCharacterInfo->showDialogTab(ECharacterInfoDataType::GeneralStats);
}

void TFriendsAccountSearchPageController::onClickedSearchForCharacter(QString SearchString)
{
    const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>();
    if (!pHandler)
    {
        return;
    }
    setFlag(m_ShowLoadingComponent, true, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    pHandler->sendSearchAccount(SearchString);
}

void TFriendsAccountSearchPageController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != norva::input::GameActionType::FriendsDialogSearchAccount)
    {
        return;
    }
    const auto* pSearch = dynamic_cast<const norva::input::TGameActionFriendsDialogSearchAccount*>(pGameAction.get());
    const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>();
    if (!pSearch || !pHandler)
    {
        return;
    }
    showDialogTab();
    setFlag(m_ShowLoadingComponent, true, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    pHandler->sendSearchAccount(pSearch->getCharacterName());
}

void TFriendsAccountSearchPageController::onSearchResults()
{
    setFlag(m_ShowEmptyTab, false, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_ShowNoResultsFound, false, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
    setFlag(m_ShowLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_DisableButtonsAfterClick, false, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
    std::vector<norva::friends::TAccountCharacterListEntry> Characters;
    std::vector<norva::friends::TAccountBadge> Badges;
    if (const auto* pResult = result())
    {
        Characters = pResult->characters;
        Badges = pResult->badges;
    }
    // QML is told of the new objects before the old ones go.
    TAccountCharacterListData* pOldCharacters = std::exchange(
        m_pCharacterList, new TAccountCharacterListData(std::move(Characters), this));
    TAccountBadgeListData* pOldBadges =
        std::exchange(m_pBadgeList, new TAccountBadgeListData(std::move(Badges), this));
    emit dataChanged();
    delete pOldCharacters;
    delete pOldBadges;
}

void TFriendsAccountSearchPageController::onNoResults()
{
    setFlag(m_ShowEmptyTab, true, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_ShowNoResultsFound, true, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
}

void TFriendsAccountSearchPageController::onSearchError()
{
    setFlag(m_ShowLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_DisableButtonsAfterClick, false, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

void TFriendsAccountSearchPageController::onClickedInviteAsFriend()
{
    const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>();
    const auto* pResult = result();
    if (!pHandler || !pResult)
    {
        return;
    }
    pHandler->sendInviteAccount(pResult->accountId);
    setFlag(m_DisableButtonsAfterClick, true, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

void TFriendsAccountSearchPageController::onClickedSetOnBlacklist()
{
    const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>();
    const auto* pResult = result();
    if (!pHandler || !pResult)
    {
        return;
    }
    pHandler->sendBlacklistAccount(pResult->accountId);
    setFlag(m_DisableButtonsAfterClick, true, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

void TFriendsAccountSearchPageController::openCyclopediaCharacterInfo(int CharacterID)
{
    m_pCharacterInfo->setCharacterId(static_cast<uint32_t>(CharacterID));
    if (m_ShowCharacterInfo)
    {
        return;
    }
    m_pCharacterInfo->showDialogTab(ECharacterInfoDataType::Inspection);
    m_ShowCharacterInfo = true;
    emit showBackButton(true);
    emit showCharacterInfoChanged();
}

void TFriendsAccountSearchPageController::setShowCharacterInfo(bool Value)
{
    if (Value == m_ShowCharacterInfo)
    {
        return;
    }
    m_ShowCharacterInfo = Value;
    if (Value)
    {
        m_pCharacterInfo->showDialogTab(ECharacterInfoDataType::Inspection);
    }
    else
    {
        m_pCharacterInfo->hideDialogTab();
    }
    emit showBackButton(Value);
    emit showCharacterInfoChanged();
}

void TFriendsAccountSearchPageController::refreshCurrentCharacterInfo()
{
    m_pCharacterInfo->showDialogTab(m_pCharacterInfo->getCurrentCategory());
}

} // namespace norva::gamewindow

#include "moc_friendsaccountsearchpagecontroller.cpp"
