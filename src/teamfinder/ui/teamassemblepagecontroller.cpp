#include "teamfinder/ui/teamassemblepagecontroller.h"

#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/staticdata.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "teamfinder/ui/teamactivitiesmodel.h"
#include "teamfinder/ui/teamfinderstoreaction.h"
#include "teamfinder/ui/teammembersmodel.h"
#include "teamfinder/teamfinderactivitynameresolver.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"
#include "teamfinder/teamsettings.h"
#include "teamfinder/teamsettingsconversion.h"

#include "protobuf/protocol/gameclient_stashandteam.pb.h"

#include <QDebug>

using norva::contracts::IContextMenuController;
using norva::contracts::TContextMenuEntryItem;

namespace norva::teamfinder
{

namespace
{

using norva::teamfinder::ETeamMemberStatus;
using norva::teamfinder::TTeamActivity;
using norva::teamfinder::TTeamParameters;

TActivity makeActivityRow(const norva::teamfinder::TTeamfinderActivityNameResolver& Resolver,
                          const TTeamActivity& Activity)
{
    return {Activity, norva::teamfinder::activityTypeText(Activity.kind()), Resolver.activityName(Activity),
            Resolver.activityAlias(Activity)};
}

} // namespace

TTeamAssemblePageController::TTeamAssemblePageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                         QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pTeamSettings(new norva::teamfinder::TTeamSettings(nullptr, this))
    , m_pActivities(new TActivitiesModel(this))
    , m_pActivitiesProxy(new TActivitiesSortProxyModel(this))
    , m_pMembers(new TTeamMembersModel(this))
    , m_pMembersProxy(new TTeamMembersSortProxyModel(m_pMembers, this))
{
    m_pActivitiesProxy->setSourceModel(m_pActivities);
    if (pQmlEngine)
    {
        m_pMessageDialog = std::make_shared<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr);
        // The client's own error texts, one a line; OK, Return or Escape closes the box.
        m_pMessageDialog->setCloseOnButtonClick(true);
        m_pMessageDialog->setUseStyledText(true);
    }
}

TTeamAssemblePageController::~TTeamAssemblePageController()
{
    m_Connections.disconnectAll();
    QObject::disconnect(m_PremiumConnection);
}

void TTeamAssemblePageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
}

void TTeamAssemblePageController::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
    {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TTeamAssemblePageController::premiumTimeChanged);
    }
    emit premiumTimeChanged();
}

void TTeamAssemblePageController::setMapStaticData(
    std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticData)
{
    m_pMapStaticData = std::move(pMapStaticData);
}

std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage>
TTeamAssemblePageController::mapStaticData() const
{
    if (m_pMapStaticData || !m_pGameSession)
    {
        return m_pMapStaticData;
    }
    const auto pMapStorage = m_pGameSession->getCyclopediaMapStorage();
    return pMapStorage ? pMapStorage->getStaticDataStorage() : nullptr;
}

bool TTeamAssemblePageController::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->hasPremium();
}

bool TTeamAssemblePageController::isAssemblyStarted() const
{
    return m_pStorage && m_pStorage->getTeamParameters().activity.kind() != norva::teamfinder::ETeamActivityKind::None;
}

QString TTeamAssemblePageController::getActivityName() const
{
    const auto pMapStaticData = mapStaticData();
    if (!m_pStorage || !pMapStaticData)
    {
        return QString();
    }
    const TTeamActivity Activity = m_pStorage->getTeamParameters().activity;
    const norva::teamfinder::TTeamfinderActivityNameResolver Resolver(pMapStaticData);
    return QStringLiteral("%1: %2").arg(norva::teamfinder::activityTypeText(Activity.kind()),
                                        Resolver.activityName(Activity).trimmed());
}

bool TTeamAssemblePageController::isInParty() const
{
    if (!m_pGameSession)
    {
        return false;
    }
    const auto pCreature = m_pGameSession->getPlayerCreature().lock();
    return pCreature && pCreature->isInParty();
}

QObject* TTeamAssemblePageController::getTeamSettingsObject() const
{
    return m_pTeamSettings;
}

QObject* TTeamAssemblePageController::getActivityListObject() const
{
    return m_pActivitiesProxy;
}

QObject* TTeamAssemblePageController::getTeamMembersObject() const
{
    return m_pMembersProxy;
}

void TTeamAssemblePageController::showDialogTab()
{
    if (m_pActivitiesProxy->rowCount() == 0)
    {
        buildActivityList();
    }
    m_Connections.disconnectAll();
    m_pStorage.reset();
    if (m_pGameSession)
    {
        m_pStorage = m_SessionParts.get<norva::teamfinder::TTeamFinderStorage>();
        if (m_pStorage)
        {
            using norva::teamfinder::TTeamFinderStorage;
            m_Connections.add(connect(m_pStorage.get(), &TTeamFinderStorage::teamParametersChanged, this,
                                      &TTeamAssemblePageController::onTeamParametersChanged));
            m_Connections.add(connect(m_pStorage.get(), &TTeamFinderStorage::membersChanged, this,
                                      &TTeamAssemblePageController::onTeamMembersChanged));
        }
        if (const auto pHandler = m_SessionParts.get<norva::teamfinder::TTeamFinderProtocolMessageHandler>())
        {
            m_Connections.add(connect(pHandler.get(),
                                      &norva::teamfinder::TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable,
                                      this, &TTeamAssemblePageController::onOwnTeamUpdateAvailable));
        }
        if (const auto pCreature = m_pGameSession->getPlayerCreature().lock())
        {
            m_OwnName = pCreature->getDisplayName();
        }
    }
    onTeamParametersChanged();
    if (m_pStorage)
    {
        onTeamMembersChanged();
    }
    onOwnTeamUpdateAvailable();
    m_pMembers->setOwnName(m_OwnName);
}

void TTeamAssemblePageController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

void TTeamAssemblePageController::buildActivityList()
{
    const auto pMapStaticData = mapStaticData();
    if (!pMapStaticData)
    {
        return;
    }
    const norva::teamfinder::TTeamfinderActivityNameResolver Resolver(pMapStaticData);
    std::vector<TActivity> Rows;
    for (const TTeamActivity& Unspecified :
         {TTeamActivity::hunt(0, 0), TTeamActivity::boss(0), TTeamActivity::quest(0), TTeamActivity::other()})
    {
        Rows.push_back(makeActivityRow(Resolver, Unspecified));
    }
    for (const std::uint16_t AreaId : pMapStaticData->getAreaIds())
    {
        const std::set<std::uint16_t> SubAreas = pMapStaticData->getSubAreaIdsOfArea(AreaId);
        if (SubAreas.size() >= 2)
        {
            Rows.push_back(makeActivityRow(Resolver, TTeamActivity::hunt(AreaId, 0)));
        }
        for (const std::uint16_t SubAreaId : SubAreas)
        {
            Rows.push_back(makeActivityRow(Resolver, TTeamActivity::hunt(AreaId, SubAreaId)));
        }
    }
    for (const auto& Boss : norva::cyclopedia::getStaticBosses())
    {
        Rows.push_back(makeActivityRow(Resolver, TTeamActivity::boss(Boss.RaceId)));
    }
    for (const std::uint32_t QuestId : norva::cyclopedia::getQuestIds())
    {
        Rows.push_back(makeActivityRow(Resolver, TTeamActivity::quest(QuestId)));
    }
    m_pActivities->setValues(std::move(Rows));
}

bool TTeamAssemblePageController::validateSettings()
{
    const QStringList Errors = m_pTeamSettings->validate(m_pMembersProxy->getCountAccepted());
    if (Errors.isEmpty())
    {
        return true;
    }
    if (m_pMessageDialog)
    {
        m_pMessageDialog->showDialog(qtTrId("error"), Errors.join(QStringLiteral("<br>\n")), norva::contracts::createOkButtons());
    }
    else
    {
        qWarning().noquote() << "The team settings are not valid:" << Errors.join(QStringLiteral("; "));
    }
    return false;
}

void TTeamAssemblePageController::sendCreateOrEdit(const TTeamParameters& Parameters)
{
    const auto pHandler = m_SessionParts.get<norva::teamfinder::TTeamFinderProtocolMessageHandler>();
    if (!pHandler)
    {
        return;
    }
    norva::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam Message;
    Message.set_action(norva::protobuf::protocol::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
    norva::teamfinder::teamSettingsToProtobuf(*Message.mutable_team_settings(), Parameters);
    emit pHandler->sendTeamFinderAssembleTeam(Message);
}

void TTeamAssemblePageController::onStartAssembleTeamClicked(int ActivityRowIndex)
{
    if (!m_pGameSession || !m_pStorage || !validateSettings())
    {
        return;
    }
    const QModelIndex SourceIndex = m_pActivitiesProxy->mapToSource(m_pActivitiesProxy->index(ActivityRowIndex, 0));
    const auto& Activities = m_pActivities->getValues();
    if (!SourceIndex.isValid() || SourceIndex.row() < 0 || std::size_t(SourceIndex.row()) >= Activities.size())
    {
        // The view asked for a row it does not have: nothing is listed.
        qWarning() << "Index out of bound in TActivitiesModel:" << ActivityRowIndex;
        return;
    }
    TTeamParameters Parameters;
    m_pTeamSettings->writeTo(Parameters);
    Parameters.activity = Activities[std::size_t(SourceIndex.row())].activity;
    using norva::teamfinder::TeamSlotsNotGiven;
    if (Parameters.freeSlots == TeamSlotsNotGiven && Parameters.teamSize != TeamSlotsNotGiven &&
        Parameters.teamSize > 1)
    {
        Parameters.freeSlots = static_cast<std::uint16_t>(Parameters.teamSize - 1);
    }
    else if (Parameters.teamSize == TeamSlotsNotGiven && Parameters.freeSlots != TeamSlotsNotGiven)
    {
        Parameters.teamSize = static_cast<std::uint16_t>(Parameters.freeSlots + 1);
    }
    m_pStorage->setTeamParameters(Parameters);
    sendCreateOrEdit(Parameters);
}

void TTeamAssemblePageController::onUpdateTeamSettingsClicked()
{
    if (!m_pGameSession || !m_pStorage || !validateSettings())
    {
        return;
    }
    TTeamParameters Parameters = m_pStorage->getTeamParameters();
    m_pTeamSettings->writeTo(Parameters);
    sendCreateOrEdit(Parameters);
}

void TTeamAssemblePageController::onUnlistTeamClicked()
{
    if (!m_pGameSession || !m_pStorage)
    {
        return;
    }
    m_pStorage->clearOwnTeam();
    if (const auto pHandler = m_SessionParts.get<norva::teamfinder::TTeamFinderProtocolMessageHandler>())
    {
        norva::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam Message;
        Message.set_action(norva::protobuf::protocol::ASSEMBLE_TEAM_ACTION_UNLISTTEAM);
        emit pHandler->sendTeamFinderAssembleTeam(Message);
    }
}

void TTeamAssemblePageController::onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw)
{
    const auto pMenu = IContextMenuController::getSharedInstance();
    if (!m_pGameSession || !pMenu)
    {
        return;
    }
    const auto pHandler = m_SessionParts.get<norva::teamfinder::TTeamFinderProtocolMessageHandler>();
    if (!pHandler)
    {
        return;
    }
    std::vector<std::pair<const char*, ETeamMemberStatus>> Entries;
    const auto Accept = std::make_pair("temfinder_accept", ETeamMemberStatus::Accepted);
    const auto Invite = std::make_pair("temfinder_invite", ETeamMemberStatus::Invited);
    const auto Reject = std::make_pair("temfinder_reject", ETeamMemberStatus::Rejected);
    switch (CurrentStatusRaw)
    {
    case 0:
    case 1:
        Entries = {Accept, Invite, Reject};
        break;
    case 2:
        Entries = {Accept, Reject};
        break;
    case 3:
        Entries = {Invite, Reject};
        break;
    case 4:
        Entries = {Accept, Invite};
        break;
    default:
        break;
    }
    pMenu->clearEntries();
    const std::weak_ptr<norva::teamfinder::TTeamFinderProtocolMessageHandler> pWeakHandler = pHandler;
    for (const auto& [Id, NewStatus] : Entries)
    {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(Id), QString());
        const ETeamMemberStatus Status = NewStatus;
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [pWeakHandler, CharacterIDRaw, Status]()
                {
                    if (const auto pLiveHandler = pWeakHandler.lock())
                    {
                        pLiveHandler->changeMemberStatus(CharacterIDRaw, Status);
                    }
                });
    }
    pMenu->showAtMousePosition();
}

void TTeamAssemblePageController::getPremiumClicked()
{
    emit publishGameAction(makeTeamFinderPremiumStoreAction());
}

uint TTeamAssemblePageController::getLeaderlevel()
{
    if (!m_pGameSession || !m_pGameSession->getPlayerData())
    {
        return 2;
    }
    return m_pGameSession->getPlayerData()->getLevel();
}

void TTeamAssemblePageController::onTeamParametersChanged()
{
    m_pTeamSettings->loadFrom(m_pStorage ? m_pStorage->getTeamParameters() : TTeamParameters());
    emit assemblyStartedChanged();
}

void TTeamAssemblePageController::onTeamMembersChanged()
{
    m_pMembers->setEntries(m_pStorage ? m_pStorage->getMembers() : std::vector<norva::teamfinder::TTeamMember>());
    m_pMembersProxy->invalidate();
    emit m_pMembersProxy->countChanged();
}

void TTeamAssemblePageController::onOwnTeamUpdateAvailable()
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_SessionParts.get<norva::teamfinder::TTeamFinderProtocolMessageHandler>())
    {
        pHandler->requestOwnTeamData();
    }
}

} // namespace norva::gamewindow

#include "moc_teamassemblepagecontroller.cpp"
