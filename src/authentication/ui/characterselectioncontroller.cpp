#include "authentication/ui/characterselectioncontroller.h"

#include "config/clientoptions.h"
#include "game/premiummessage.h"
#include "game/premiummessages.h"
#include "input/actions/gameactionopengetpremiumurl.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "protocol/enumconverters.h"
#include "shared/colorpalette.h"
#include "shared/hashhelper.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "shared/timeformatting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace norva::authentication
{

namespace
{

using authentication::TCharacterData;
using authentication::TWorldData;

QByteArray pinHash(const QString& CharacterName)
{
    return ::shared::THashHelper().sha256(CharacterName.toLocal8Bit());
}

int32_t currentSeconds()
{
    return static_cast<int32_t>(QDateTime::currentSecsSinceEpoch());
}

// Not collected first, then collected, then not available.
int dailyRewardRank(int State)
{
    switch (State)
    {
    case authentication::DailyRewardStateNotCollected:
        return 0;
    case authentication::DailyRewardStateCollected:
        return 1;
    default:
        return 2;
    }
}

} // namespace

TOutfitQMLInformation::TOutfitQMLInformation(QObject* pParent)
    : QObject(pParent)
{
}

TOutfitQMLInformation::TOutfitQMLInformation(uint16_t Id, uint8_t Head, uint8_t Torso, uint8_t Legs, uint8_t Detail,
                                             bool FirstAddOn, bool SecondAddOn, QObject* pParent)
    : QObject(pParent)
    , m_Id(Id)
    , m_Head(Head)
    , m_Torso(Torso)
    , m_Legs(Legs)
    , m_Detail(Detail)
    , m_FirstAddOn(FirstAddOn)
    , m_SecondAddOn(SecondAddOn)
{
}

QColor TOutfitQMLInformation::getHeadColor() const
{
    return ::shared::outfitColorFromIndex(m_Head);
}

QColor TOutfitQMLInformation::getTorsoColor() const
{
    return ::shared::outfitColorFromIndex(m_Torso);
}

QColor TOutfitQMLInformation::getLegsColor() const
{
    return ::shared::outfitColorFromIndex(m_Legs);
}

QColor TOutfitQMLInformation::getDetailColor() const
{
    return ::shared::outfitColorFromIndex(m_Detail);
}

TCharacterInformationModelData::TCharacterInformationModelData(const TValues& Values)
    : m_CharacterName(Values.characterName)
    , m_Level(Values.level)
    , m_Vocation(Values.vocation)
    , m_World(Values.world)
    , m_WorldRules(Values.worldRules)
    , m_pOutfit(new TOutfitQMLInformation(Values.outfitId, Values.headColor, Values.torsoColor, Values.legsColor,
                                          Values.detailColor, Values.firstAddon, Values.secondAddon, this))
    , m_RemainingDailySeconds(Values.remainingDailySeconds)
    , m_RemainingEntireSeconds(Values.remainingEntireSeconds)
    , m_TournamentParticipantState(Values.tournamentParticipantState)
    , m_DailyRewardState(Values.dailyRewardState)
    , m_IsMainCharacter(Values.isMainCharacter)
    , m_IsPinned(Values.isPinned)
    , m_IsHidden(Values.isHidden)
    , m_TournamentPlaytimeType(Values.tournamentPlaytimeType)
    , m_PlaytimeReductionOnActiveBattleSign(Values.playtimeReductionOnActiveBattleSign)
{
}

QObject* TCharacterInformationModelData::getOutfit() const
{
    return m_pOutfit;
}

TCharacterSelectionController::TCharacterSelectionController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                             QObject* pParent,
                                                             std::shared_ptr<config::TClientOptions> pClientOptions)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pAutoCloseFilter(new norva::contracts::TPreventAutoCloseEventFilter(this))
    , m_PremiumMessages(game::createPremiumMessages(true))
    , m_LastServerSaveCheck(currentSeconds())
{
    qRegisterMetaType<authentication::TCharacterLoginData>();
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    m_Collator.setNumericMode(true);
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_AutoCloseTimer.setSingleShot(true);
    // Every input restarts it; a coarse timer would let the 30 seconds drift by up to 5 %.
    m_AutoCloseTimer.setTimerType(Qt::PreciseTimer);
    m_AutoCloseTimer.setInterval(AutoCloseIntervalMs);
    m_ServerSaveTimer.setSingleShot(false);
    m_ServerSaveTimer.setInterval(ServerSaveCheckIntervalMs);

    connect(&m_AutoCloseTimer, &QTimer::timeout, this, &TCharacterSelectionController::onAutocloseTimer);
    connect(m_pAutoCloseFilter, &norva::contracts::TPreventAutoCloseEventFilter::preventAutoClose, this,
            &TCharacterSelectionController::onPreventAutoclose);
    if (m_pClientOptions)
    {
        connect(m_pClientOptions.get(), &config::TClientOptions::characterSelectionControllerOptionsChanged, this,
                &TCharacterSelectionController::onOptionsChanged);
    }
    m_Connections.add(
        connect(&m_ServerSaveTimer, &QTimer::timeout, this, &TCharacterSelectionController::checkServerSave));

    emit showOutfitsChanged();
    rebuildCharacterList();
    emit sortingChanged();
}

TCharacterSelectionController::~TCharacterSelectionController()
{
    if (QCoreApplication* pApplication = QCoreApplication::instance())
    {
        pApplication->removeEventFilter(m_pAutoCloseFilter);
    }
    destroyQml();
    qDeleteAll(m_CharacterList);
}

void TCharacterSelectionController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/CharacterSelection.qml")));
}

void TCharacterSelectionController::showCharacterList()
{
    rebuildPremiumFeatures();
    createQml();
    show();
    m_AutoCloseTimer.start();
    m_ServerSaveTimer.start();
    if (QCoreApplication* pApplication = QCoreApplication::instance())
    {
        pApplication->installEventFilter(m_pAutoCloseFilter);
    }
}

void TCharacterSelectionController::hideCharacterList()
{
    if (QCoreApplication* pApplication = QCoreApplication::instance())
    {
        pApplication->removeEventFilter(m_pAutoCloseFilter);
    }
    close();
    m_AutoCloseTimer.stop();
    m_ServerSaveTimer.stop();
}

QString TCharacterSelectionController::getAccountPremiumStatus() const
{
    if (m_AccountStatus == 1)
    {
        return qtTrId("characterselection_status_frozen");
    }
    if (m_AccountStatus == 2)
    {
        return qtTrId("characterselection_status_suspended");
    }
    switch (m_PremiumStatus)
    {
    case 0:
        return qtTrId("characterselection_status_free");
    case 2:
        return qtTrId("characterselection_status_free_premium");
    case 1:
    {
        QString OpeningTag;
        QString ClosingTag;
        if (m_RemainingPremiumDays <= 13)
        {
            OpeningTag = QStringLiteral("<font color=%1>").arg(QColor(248, 96, 96).name());
            ClosingTag = QStringLiteral("</font>");
        }
        const QString Days = m_RemainingPremiumDays == 1
                                 ? qtTrId("characterselection_status_premiumtime").arg(1)
                                 : qtTrId("characterselection_status_premiumtime_plural").arg(m_RemainingPremiumDays);
        return QStringLiteral("%1 (%2%4%3)")
            .arg(qtTrId("characterselection_status_premium"), OpeningTag, ClosingTag, Days);
    }
    default:
        return QString();
    }
}

QList<QObject*> TCharacterSelectionController::getCharacterList() const
{
    return m_CharacterList;
}

uint TCharacterSelectionController::getSortColumn() const
{
    if (!m_pClientOptions)
    {
        return 1;
    }
    return static_cast<uint>(m_pClientOptions->getIntOption(config::EClientOption::characterSelectionSortColumn));
}

Qt::SortOrder TCharacterSelectionController::getSortOrder() const
{
    if (m_pClientOptions &&
        m_pClientOptions->getBoolOption(config::EClientOption::characterSelectionSortAscendingOrder))
    {
        return Qt::AscendingOrder;
    }
    return Qt::DescendingOrder;
}

bool TCharacterSelectionController::getShowGetPremiumButton() const
{
    return m_PremiumStatus == 0 || (m_PremiumStatus == 1 && m_RemainingPremiumDays < 14);
}

bool TCharacterSelectionController::getIsPremium() const
{
    return m_PremiumStatus != 0;
}

QList<QObject*> TCharacterSelectionController::getPremiumFeaturesModel() const
{
    return m_PremiumFeatures;
}

bool TCharacterSelectionController::getShowHiddenCharacters() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::characterSelectionShowHidden);
}

bool TCharacterSelectionController::getShowOutfits() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::characterSelectionShowOutfits);
}

bool TCharacterSelectionController::getClientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(config::EClientOption::antialiasingMode) == 1;
}

void TCharacterSelectionController::setLastSelectedCharacterName(const QString& Name)
{
    if (m_LastSelectedCharacterName == Name)
    {
        return;
    }
    m_LastSelectedCharacterName = Name;
    emit characterListChanged();
}

void TCharacterSelectionController::selectCharacterDirectly(const authentication::TCharacterData& Character)
{
    int Index = 0;
    for (int Position = 0; Position < m_CharacterList.size(); ++Position)
    {
        if (static_cast<TCharacterInformationModelData*>(m_CharacterList.at(Position))->getCharacterName() ==
            Character.name)
        {
            Index = Position;
            break;
        }
    }
    onCharacterSelectionConfirmed({Index});
}

int TCharacterSelectionController::getLastSelectedIndex() const
{
    for (int Position = 0; Position < m_CharacterList.size(); ++Position)
    {
        if (static_cast<TCharacterInformationModelData*>(m_CharacterList.at(Position))->getCharacterName() ==
            m_LastSelectedCharacterName)
        {
            return Position;
        }
    }
    return 0;
}

void TCharacterSelectionController::clearTutorialFlag(const QString& CharacterName)
{
    for (TCharacterData& Character : m_Characters)
    {
        if (Character.name == CharacterName)
        {
            Character.tutorial = false;
        }
    }
    for (authentication::TCharacterLoginData& LoginData : m_ConfirmedCharacters)
    {
        if (LoginData.characterName == CharacterName)
        {
            LoginData.tutorial = false;
        }
    }
}

void TCharacterSelectionController::setAccountPremiumStatus(int Status, uint16_t Days)
{
    if (m_PremiumStatus == Status && m_RemainingPremiumDays == Days)
    {
        return;
    }
    m_PremiumStatus = Status;
    m_RemainingPremiumDays = Days;
    emit accountPremiumStatusChanged();
}

void TCharacterSelectionController::setLoginData(const authentication::TCharacterList& Characters,
                                                 const authentication::TWorldList& Worlds,
                                                 const authentication::TPlaySessionData& PlaySessionData)
{
    if (Characters == m_Characters && Worlds == m_Worlds &&
        PlaySessionData.tournamentTicketPurchaseState == m_TournamentTicketPurchaseState &&
        PlaySessionData.tournamentCyclePhase == m_TournamentCyclePhase)
    {
        return;
    }
    m_TournamentTicketPurchaseState = PlaySessionData.tournamentTicketPurchaseState;
    m_TournamentCyclePhase = PlaySessionData.tournamentCyclePhase;
    m_Characters = Characters;
    m_Worlds = Worlds;
    rebuildCharacterList();
}

void TCharacterSelectionController::setAccountStatus(int Status)
{
    m_AccountStatus = Status;
}

void TCharacterSelectionController::onCancelClicked()
{
    hideCharacterList();
    emit abort();
}

void TCharacterSelectionController::onCharacterSelectionConfirmed(QList<int> SelectedCharacters)
{
    m_ConfirmedCharacters.clear();
    for (const int Index : SelectedCharacters)
    {
        if (Index < 0 || Index >= m_CharacterList.size())
        {
            continue;
        }
        const QString Name =
            static_cast<TCharacterInformationModelData*>(m_CharacterList.at(Index))->getCharacterName();
        if (Name.isEmpty())
        {
            continue;
        }
        const auto Found = std::find_if(m_Characters.begin(), m_Characters.end(),
                                        [&Name](const TCharacterData& Character) { return Character.name == Name; });
        if (Found == m_Characters.end())
        {
            continue;
        }
        m_ConfirmedCharacters.push_back(makeLoginData(*Found));
    }
    if (!m_ConfirmedCharacters.empty())
    {
        emit requestCharacterLogin(m_ConfirmedCharacters.front());
    }
}

void TCharacterSelectionController::onGetPremiumClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenGetPremiumUrl>(0));
}

void TCharacterSelectionController::onMorePremiumFeaturesClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionType::OpenPremiumFeaturesUrl));
}

void TCharacterSelectionController::onControllerFinished()
{
    destroyQml();
}

void TCharacterSelectionController::setShowHiddenCharacters(bool Show)
{
    if (m_pClientOptions)
    {
        m_pClientOptions->setBoolOption(config::EClientOption::characterSelectionShowHidden, Show);
    }
}

void TCharacterSelectionController::setShowOutfits(bool Show)
{
    if (m_pClientOptions)
    {
        m_pClientOptions->setBoolOption(config::EClientOption::characterSelectionShowOutfits, Show);
    }
}

void TCharacterSelectionController::onOptionsChanged()
{
    emit showOutfitsChanged();
    rebuildCharacterList();
    emit sortingChanged();
}

void TCharacterSelectionController::setSortOrder(uint Column, Qt::SortOrder SordOrder)
{
    if (m_pClientOptions)
    {
        m_pClientOptions->setIntOption(config::EClientOption::characterSelectionSortColumn, static_cast<int>(Column));
        m_pClientOptions->setBoolOption(config::EClientOption::characterSelectionSortAscendingOrder,
                                        SordOrder == Qt::AscendingOrder);
    }
}

void TCharacterSelectionController::onPinnedChanged(QString CharName, bool IsPinned)
{
    if (!m_pClientOptions)
    {
        return;
    }
    config::TPinnedCharacters Pinned = m_pClientOptions->getPinnedCharacters();
    for (const TCharacterData& Character : m_Characters)
    {
        if (Character.name != CharName)
        {
            continue;
        }
        if (IsPinned)
        {
            Pinned.insert(pinHash(Character.name));
        }
        else
        {
            Pinned.erase(pinHash(Character.name));
        }
    }
    m_pClientOptions->setPinnedCharacters(Pinned);
}

int TCharacterSelectionController::getCharacterIndexForSearchString(QString SearchString)
{
    for (int Position = 0; Position < m_CharacterList.size(); ++Position)
    {
        if (static_cast<TCharacterInformationModelData*>(m_CharacterList.at(Position))
                ->getCharacterName()
                .contains(SearchString, Qt::CaseInsensitive))
        {
            return Position;
        }
    }
    return -1;
}

void TCharacterSelectionController::onAutocloseTimer()
{
    hideCharacterList();
    emit abort();
}

void TCharacterSelectionController::onPreventAutoclose()
{
    if (m_AutoCloseTimer.isActive())
    {
        m_AutoCloseTimer.start();
    }
}

void TCharacterSelectionController::checkServerSave()
{
    const int32_t LastReset = static_cast<int32_t>(::shared::lastDailyResetTime().toSecsSinceEpoch());
    if (m_LastServerSaveCheck < LastReset)
    {
        for (TCharacterData& Character : m_Characters)
        {
            if (Character.dailyRewardState == authentication::DailyRewardStateCollected)
            {
                Character.dailyRewardState = authentication::DailyRewardStateNotCollected;
            }
        }
        rebuildCharacterList();
    }
    m_LastServerSaveCheck = currentSeconds();
}

void TCharacterSelectionController::rebuildCharacterList()
{
    // The view may still read the old rows until it rebinds.
    for (QObject* pEntry : m_CharacterList)
    {
        pEntry->deleteLater();
    }
    m_CharacterList.clear();

    const bool ShowHidden = getShowHiddenCharacters();
    const config::TPinnedCharacters PinnedCharacters =
        m_pClientOptions ? m_pClientOptions->getPinnedCharacters() : config::TPinnedCharacters();

    for (const TCharacterData& Character : m_Characters)
    {
        if (Character.isHidden && !ShowHidden)
        {
            continue;
        }
        const auto FoundWorld = m_Worlds.find(Character.worldId);
        const TWorldData World = FoundWorld != m_Worlds.end() ? FoundWorld->second : TWorldData();
        const bool ActiveParticipant = m_TournamentCyclePhase == 1 && Character.isTournamentParticipant;
        const bool ShowsCharacter = World.tournamentWorldType == 0 || ActiveParticipant;

        TCharacterInformationModelData::TValues Values;
        Values.characterName = Character.name;
        Values.level = QStringLiteral("---");
        Values.vocation = QStringLiteral("---");
        if (ShowsCharacter)
        {
            Values.level = QString::number(Character.level);
            Values.vocation = Character.vocation;
            Values.outfitId = Character.outfitId;
            Values.headColor = Character.headColor;
            Values.torsoColor = Character.torsoColor;
            Values.legsColor = Character.legsColor;
            Values.detailColor = Character.detailColor;
            Values.firstAddon = Character.firstAddon;
            Values.secondAddon = Character.secondAddon;
        }

        const bool HasTicket = m_TournamentTicketPurchaseState == 2 || m_TournamentTicketPurchaseState == 3;
        const bool MatchingTicket = (World.tournamentWorldType == 1 && m_TournamentTicketPurchaseState == 2) ||
                                    (World.tournamentWorldType == 2 && m_TournamentTicketPurchaseState == 3);
        using EState = TCharacterInformationModelData::ETournamentParticipantState;
        EState ParticipantState = TCharacterInformationModelData::NoTournament;
        if (World.tournamentWorldType != 0)
        {
            if (m_TournamentCyclePhase == 0)
            {
                ParticipantState = MatchingTicket ? TCharacterInformationModelData::TicketBought
                                   : !HasTicket   ? TCharacterInformationModelData::NoTicketBought
                                                  : TCharacterInformationModelData::TicketBoughtForOtherServertype;
            }
            else if (m_TournamentCyclePhase == 1)
            {
                ParticipantState = MatchingTicket ? TCharacterInformationModelData::TournamentActive
                                                  : TCharacterInformationModelData::NoTournament;
            }
        }
        Values.tournamentParticipantState = static_cast<EState>(ParticipantState);

        Values.isPinned = PinnedCharacters.count(pinHash(Character.name)) != 0;

        QStringList WorldParts;
        if (ShowsCharacter)
        {
            WorldParts.append(World.name);
            if (World.tournamentWorldType != 0)
            {
                WorldParts.append(qtTrId("characterselection_tournament_world"));
            }
            if (World.previewState != 0)
            {
                WorldParts.append(qtTrId("characterselection_experimental_world"));
            }
        }
        else if (m_TournamentCyclePhase != 0)
        {
            WorldParts.append(qtTrId("characterselection_not_acitve_tournament"));
        }
        else
        {
            WorldParts.append(qtTrId("characterselection_tournament_world") + QLatin1Char(' ') +
                              qtTrId("tournament_phase_signup"));
        }
        Values.world = WorldParts.join(QStringLiteral(", "));

        QStringList RulesParts;
        if (ShowsCharacter)
        {
            RulesParts.append(protocol::getWorldPvpTypeName(World.pvpType));
        }
        if (World.tournamentWorldType == 1)
        {
            RulesParts.append(qtTrId("tournament_type_regular"));
        }
        else if (World.tournamentWorldType == 2)
        {
            RulesParts.append(qtTrId("tournament_type_restricted_store"));
        }
        Values.worldRules = RulesParts.join(QStringLiteral(", "));

        Values.remainingDailySeconds = Character.remainingDailyTournamentPlaytime;
        Values.remainingEntireSeconds = Character.remainingEntireTournamentPlaytime;
        Values.tournamentPlaytimeType = Character.tournamentPlaytimeType;
        Values.playtimeReductionOnActiveBattleSign = Character.playtimeReductionOnActiveBattleSign;
        Values.isMainCharacter = Character.isMainCharacter;
        Values.dailyRewardState = Character.dailyRewardState;
        Values.isHidden = Character.isHidden;
        m_CharacterList.append(new TCharacterInformationModelData(Values));
    }
    sortCharacterList();
    emit characterListChanged();
}

void TCharacterSelectionController::sortCharacterList()
{
    const uint Column = getSortColumn();
    const bool Descending = getSortOrder() == Qt::DescendingOrder;
    const auto compareColumn = [this, Column](const TCharacterInformationModelData& A,
                                              const TCharacterInformationModelData& B) -> int
    {
        switch (Column)
        {
        case 0:
            return A.getOutfitInformation().getId() - B.getOutfitInformation().getId();
        case 1:
            return m_Collator.compare(A.getCharacterName(), B.getCharacterName());
        case 2:
            return dailyRewardRank(A.getDailyRewardState()) - dailyRewardRank(B.getDailyRewardState());
        case 3:
            return m_Collator.compare(A.getLevel(), B.getLevel());
        case 4:
            return m_Collator.compare(A.getVocation(), B.getVocation());
        case 5:
            return m_Collator.compare(A.getWorld(), B.getWorld());
        default:
            return 0;
        }
    };
    std::stable_sort(m_CharacterList.begin(), m_CharacterList.end(),
                     [&](QObject* pLeft, QObject* pRight)
                     {
                         const auto& A = *static_cast<TCharacterInformationModelData*>(pLeft);
                         const auto& B = *static_cast<TCharacterInformationModelData*>(pRight);
                         if (A.getIsPinned() != B.getIsPinned())
                         {
                             return A.getIsPinned();
                         }
                         int Comparison = compareColumn(A, B);
                         if (Descending)
                         {
                             Comparison = -Comparison;
                         }
                         if (Comparison != 0)
                         {
                             return Comparison < 0;
                         }
                         return m_Collator.compare(A.getCharacterName(), B.getCharacterName()) < 0;
                     });
}

void TCharacterSelectionController::rebuildPremiumFeatures()
{
    m_PremiumFeatures.clear();
    emit premiumFeaturesChanged();

    std::vector<uint8_t> Candidates;
    for (const auto& Entry : m_PremiumMessages)
    {
        Candidates.push_back(Entry.first);
    }
    std::vector<uint8_t> Preferred = {0, 3, 2, 5, 6, 1, 32, 34};
    const auto removeId = [](std::vector<uint8_t>& List, uint8_t Id)
    { List.erase(std::remove(List.begin(), List.end(), Id), List.end()); };
    const auto append = [this](uint8_t Id)
    {
        const auto Found = m_PremiumMessages.find(Id);
        if (Found != m_PremiumMessages.end())
        {
            m_PremiumFeatures.append(Found->second.get());
        }
    };

    if (Candidates.size() >= 3 && !Preferred.empty())
    {
        const auto pGenerator = ::shared::TRandomNumberGenerator::getSharedInstance();
        const uint8_t First = Preferred.at(pGenerator->getRandomNumber(0, static_cast<uint32_t>(Preferred.size() - 1)));
        append(First);
        removeId(Preferred, First);
        removeId(Candidates, First);
        for (int Turn = 0; Turn < 2; ++Turn)
        {
            const uint8_t Next =
                Candidates.at(pGenerator->getRandomNumber(0, static_cast<uint32_t>(Candidates.size() - 1)));
            append(Next);
            removeId(Preferred, Next);
            removeId(Candidates, Next);
        }
    }
    emit premiumFeaturesChanged();
}

authentication::TCharacterLoginData TCharacterSelectionController::makeLoginData(const TCharacterData& Character)
{
    // A character's missing world joins the list as an empty one.
    const TWorldData& World = m_Worlds[Character.worldId];
    authentication::TCharacterLoginData LoginData;
    LoginData.characterName = Character.name;
    LoginData.unprotectedAddress = World.unprotectedAddress;
    LoginData.protectedAddress = World.protectedAddress;
    LoginData.unprotectedPort = World.unprotectedPort;
    LoginData.protectedPort = World.protectedPort;
    LoginData.worldName = World.name;
    LoginData.tutorial = Character.tutorial;
    LoginData.isMale = Character.isMale;
    return LoginData;
}

} // namespace norva::authentication

#include "moc_characterselectioncontroller.cpp"
