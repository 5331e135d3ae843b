#include "gamewindow/analysers/partyhuntwidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/formatting/amountformatters.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/partyhuntstorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/contextmenucontroller.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "shared/timeformatting.h"

#include <QDateTime>
#include <QLocale>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>

using norva::contracts::formatNumberWithThousandSeparators;
using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

namespace
{

QString partyLabelled(const char* Id, const QString& Value)
{
    return QStringLiteral("%1: %2").arg(qtTrId(Id), Value);
}

QString partyDateText(qint64 Seconds)
{
    return QDateTime::fromSecsSinceEpoch(Seconds).toString(QStringLiteral("yyyy-MM-dd, HH:mm") + QStringLiteral(":ss"));
}

} // namespace

TPartyHuntWidgetController::TPartyHuntWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
{
    m_SessionLengthTimer.setInterval(SessionLengthRefreshMilliseconds);
    connect(&m_SessionLengthTimer, &QTimer::timeout, this, &TPartyHuntWidgetController::sessionLengthChanged);
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TPartyHuntWidgetController::~TPartyHuntWidgetController()
{
    m_SessionConnections.disconnectAll();
    m_SessionLengthTimer.stop();
}

void TPartyHuntWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pStorage.reset();
    m_SessionLengthTimer.stop();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (m_pGameSession)
    {
        using norva::cyclopedia::TPartyHuntStorage;
        m_pStorage = m_SessionParts.get<TPartyHuntStorage>();
        if (m_pStorage)
        {
            TPartyHuntStorage* pStorage = m_pStorage.get();
            m_SessionConnections.add(connect(pStorage, &TPartyHuntStorage::partyHuntDataChanged, this,
                                             &TPartyHuntWidgetController::partyHuntDataChanged));
            m_SessionConnections.add(connect(pStorage, &TPartyHuntStorage::partyHuntDataChanged, this,
                                             &TPartyHuntWidgetController::onPartyHuntDataChanged));
            m_SessionConnections.add(connect(pStorage, &TPartyHuntStorage::sessionStartChanged, this,
                                             &TPartyHuntWidgetController::sessionLengthChanged));
            m_SessionConnections.add(connect(pStorage, &TPartyHuntStorage::lootTypeChanged, this,
                                             &TPartyHuntWidgetController::lootTypeChanged));
            m_SessionConnections.add(connect(pStorage, &TPartyHuntStorage::partyLeaderIDChanged, this,
                                             &TPartyHuntWidgetController::onPartyLeaderIDChanged));
        }
        m_SessionConnections.add(connect(m_pGameSession.get(),
                                         &norva::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                                         &TPartyHuntWidgetController::tryConnectToPlayerPartyStateSignal));
        tryConnectToPlayerPartyStateSignal();
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
        {
            m_pSidebarOptions = pManager->getSidebarOptions();
        }
        if (m_pSidebarOptions)
        {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &norva::config::TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged,
                                             this, &TPartyHuntWidgetController::onWidgetOptionsChanged));
            onWidgetOptionsChanged();
        }
    }
    emit partyHuntDataChanged();
    emit sessionLengthChanged();
    emit lootTypeChanged();
    onPartyHuntDataChanged();
    onPartyLeaderIDChanged();
}

void TPartyHuntWidgetController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    m_PremiumTime.follow(pPremiumTimeStorage, this, nullptr);
}

bool TPartyHuntWidgetController::hasPremium() const
{
    return m_PremiumTime.storage() && m_PremiumTime.storage()->hasPremium();
}

void TPartyHuntWidgetController::tryConnectToPlayerPartyStateSignal()
{
    if (!m_pGameSession)
    {
        return;
    }
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    if (!pPlayer)
    {
        return;
    }
    m_SessionConnections.add(connect(pPlayer.get(), &norva::creatures::TCreature::playerPartyFlagChanged, this,
                                     &TPartyHuntWidgetController::onPlayerPartyFlagChagned));
    onPlayerPartyFlagChagned();
}

void TPartyHuntWidgetController::onPlayerPartyFlagChagned()
{
    if (!m_pGameSession)
    {
        return;
    }
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    if (!pPlayer)
    {
        return;
    }
    if (pPlayer->isInParty())
    {
        m_SessionLengthTimer.start();
    }
    else
    {
        m_SessionLengthTimer.stop();
    }
    m_LocalTimeBase = currentSeconds();
    emit sessionLengthChanged();
}

qint64 TPartyHuntWidgetController::currentSeconds() const
{
    return m_pGameSession ? m_pGameSession->getCurrentTime() / 1000 : 0;
}

bool TPartyHuntWidgetController::isPlayerInParty() const
{
    if (!m_pGameSession)
    {
        return false;
    }
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    return pPlayer && pPlayer->isInParty();
}

bool TPartyHuntWidgetController::isPlayerLeader() const
{
    if (!m_pGameSession || !m_pStorage)
    {
        return false;
    }
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    return pPlayer && pPlayer->getId() == m_pStorage->getPartyLeaderID();
}

qint64 TPartyHuntWidgetController::partyHuntNow() const
{
    return isPlayerInParty() ? currentSeconds() : m_LocalTimeBase;
}

QString TPartyHuntWidgetController::getSessionLengthString() const
{
    qint64 Elapsed = 0;
    if (m_pStorage && m_pStorage->getSessionStart() != 0)
    {
        // A start after now (a clock set back) counts as no time rather than a wrapped one.
        Elapsed = std::max<qint64>(0, partyHuntNow() - m_pStorage->getSessionStart());
    }
    const qint64 Minutes = std::min<qint64>(Elapsed / 60, std::numeric_limits<qint32>::max());
    return ::shared::formatMinutesAsClock(static_cast<qint32>(Minutes)) + QStringLiteral("h");
}

QString TPartyHuntWidgetController::getLootTypeString() const
{
    return m_pStorage && m_pStorage->getLootType() ? qtTrId("partyhunt_loot_type_leader")
                                                   : qtTrId("partyhunt_loot_type_market");
}

qulonglong TPartyHuntWidgetController::getTotalGain() const
{
    return m_pStorage ? m_pStorage->getTotalGain() : 0;
}

qulonglong TPartyHuntWidgetController::getTotalWaste() const
{
    return m_pStorage ? m_pStorage->getTotalWaste() : 0;
}

qlonglong TPartyHuntWidgetController::getTotalBalance() const
{
    return m_pStorage ? m_pStorage->getTotalBalance() : 0;
}

QVariant TPartyHuntWidgetController::getPartyMemberModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<TPartyHuntMembersListModelSortFilterProxy*>(&m_Proxy));
}

void TPartyHuntWidgetController::onPartyHuntDataChanged()
{
    getMembersModel().setValues(m_pStorage ? m_pStorage->getMembers()
                                           : std::vector<norva::cyclopedia::TPartyMemberData>());
}

void TPartyHuntWidgetController::onPartyLeaderIDChanged()
{
    getMembersModel().setPartyLeaderId(m_pStorage ? m_pStorage->getPartyLeaderID() : 0);
}

QString TPartyHuntWidgetController::buildCopyText() const
{
    if (!m_pStorage)
    {
        return QString();
    }
    QStringList Lines;
    if (m_pStorage->getSessionStart() != 0)
    {
        Lines << qtTrId("huntinganalyser_session_time")
                     .arg(partyDateText(m_pStorage->getSessionStart()), partyDateText(partyHuntNow()));
    }
    Lines << partyLabelled("huntinganalyser_sessionlength", getSessionLengthString());
    Lines << partyLabelled("partyhunt_loot_type_label", getLootTypeString());
    Lines << partyLabelled("huntinganalyser_gain",
                           formatNumberWithThousandSeparators(quint64(m_pStorage->getTotalGain())));
    Lines << partyLabelled("huntinganalyser_waste",
                           formatNumberWithThousandSeparators(quint64(m_pStorage->getTotalWaste())));
    Lines << partyLabelled("huntinganalyser_gain_waste_sum",
                           formatNumberWithThousandSeparators(std::int64_t(m_pStorage->getTotalBalance())));
    auto Members = m_pStorage->getMembers();
    std::stable_sort(Members.begin(), Members.end(),
                     [](const auto& Left, const auto& Right)
                     { return QString::compare(Left.name, Right.name, Qt::CaseInsensitive) < 0; });
    const QLocale English(QLocale::English, QLocale::AnyCountry);
    const auto MemberLine = [](const char* Id, const QString& Value)
    { return QStringLiteral("\t%1: %2").arg(qtTrId(Id), Value); };
    for (const auto& Member : Members)
    {
        Lines << (Member.characterID == m_pStorage->getPartyLeaderID() ? QStringLiteral("%1 (Leader)").arg(Member.name)
                                                                       : Member.name);
        Lines << MemberLine("huntinganalyser_gain", formatNumberWithThousandSeparators(quint64(Member.gain)));
        Lines << MemberLine("huntinganalyser_waste", formatNumberWithThousandSeparators(quint64(Member.waste)));
        Lines << MemberLine("huntinganalyser_gain_waste_sum",
                            formatNumberWithThousandSeparators(std::int64_t(Member.balance)));
        Lines << MemberLine("huntinganalyser_damage", English.toString(Member.damage));
        Lines << MemberLine("huntinganalyser_healing", English.toString(Member.healing));
    }
    return Lines.join(QLatin1Char('\n'));
}

void TPartyHuntWidgetController::resetLocally()
{
    if (m_pStorage)
    {
        m_pStorage->setPartyMembers({}, {});
        m_pStorage->setLootType(false);
        m_pStorage->setSessionStart(0);
        m_pStorage->setPartyLeaderID(0);
    }
    m_LocalTimeBase = 0;
}

void TPartyHuntWidgetController::requestConfigurationContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    const bool InParty = isPlayerInParty();
    const bool Leader = isPlayerLeader();
    const auto Handler = [this]
    { return m_SessionParts.get<norva::cyclopedia::TCyclopediaProtocolMessageHandler>(); };
    if (InParty && Leader && m_pStorage)
    {
        connect(pMenu->addEntry(qtTrId("partyhunt_rest_for_group")), &TContextMenuEntryItem::triggered, this,
                [Handler]
                {
                    if (const auto pHandler = Handler())
                    {
                        pHandler->resetPartyHuntAnalyser();
                    }
                });
        if (hasPremium())
        {
            const int NewLootType = m_pStorage->getLootType() ? 0 : 1;
            const char* Text = NewLootType == 0 ? "partyhunt_set_loot_type_market" : "partyhunt_set_loot_type_leader";
            connect(pMenu->addEntry(qtTrId(Text)), &TContextMenuEntryItem::triggered, this,
                    [Handler, NewLootType]
                    {
                        if (const auto pHandler = Handler())
                        {
                            pHandler->setPartyHuntLootType(NewLootType);
                        }
                    });
        }
    }
    else if (!InParty || !m_pStorage)
    {
        connect(pMenu->addEntry(qtTrId("partyhunt_rest_local")), &TContextMenuEntryItem::triggered, this,
                [this] { resetLocally(); });
    }
    if (!pMenu->getEntries().isEmpty())
    {
        pMenu->addSeparator();
    }
    connect(pMenu->addEntry(qtTrId("huntinganalyser_copy_data")), &TContextMenuEntryItem::triggered, this,
            [this] {
                emit publishGameAction(
                    std::make_shared<norva::input::TGameActionCopyTrustedTextToClipboard>(buildCopyText()));
            });
    pMenu->showAtMousePosition();
}

void TPartyHuntWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options;
    Options.contentHeight = getMaximizedContentHeight();
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setPartyHuntAnalyserOptions(Options);
}

void TPartyHuntWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_pSidebarOptions->getPartyHuntAnalyserOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
}

} // namespace norva::gamewindow

#include "moc_partyhuntwidgetcontroller.cpp"
