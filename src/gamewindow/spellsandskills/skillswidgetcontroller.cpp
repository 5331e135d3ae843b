#include "gamewindow/spellsandskills/skillswidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "creatures/creature.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/progressstorage.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "game/types/worldtournamenttype.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/spellsandskills/storexpboost.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>

using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

namespace
{

using Row = norva::game::TSkillsWidgetEntryData;

QString localeNumber(uint16_t Value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(Value);
}

} // namespace

const std::vector<TSkillsWidgetController::TRow>& TSkillsWidgetController::getRowTable()
{
    static const std::vector<TRow> Table = {
        {2, Row::NONE},     {1, Row::NONE},         {3, Row::NONE},      {3, Row::XP_BOOST_BUTTON},
        {6, Row::NONE},     {7, Row::NONE},         {18, Row::NONE},     {9, Row::NONE},
        {8, Row::NONE},     {17, Row::NONE},        {19, Row::NONE},     {20, Row::NONE},
        {21, Row::NONE},    {22, Row::NONE},        {0, Row::SEPARATOR}, {4, Row::NONE},
        {15, Row::NONE},    {12, Row::NONE},        {13, Row::NONE},     {14, Row::NONE},
        {11, Row::NONE},    {10, Row::NONE},        {16, Row::NONE},     {0, Row::SEPARATOR},
        {23, Row::CAPTION}, {23, Row::NONE},        {24, Row::NONE},     {25, Row::CAPTION},
        {25, Row::NONE},    {26, Row::NONE},        {27, Row::CAPTION},  {27, Row::NONE},
        {28, Row::NONE},    {0, Row::BIGGER_SPACE}, {29, Row::NONE},     {30, Row::NONE},
        {31, Row::NONE},
    };
    return Table;
}

bool TSkillsWidgetController::isBarKind(int Kind)
{
    static const std::vector<int> Kinds = {2, 4, 10, 11, 12, 13, 14, 15, 16, 19, 22};
    return std::find(Kinds.begin(), Kinds.end(), Kind) != Kinds.end();
}

TSkillsWidgetController::TSkillsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
{
    m_RefreshContext.pExperiencePerHour = std::make_shared<norva::cyclopedia::TNullExperiencePerHourProvider>();
    m_RefreshContext.pExperienceGainChangeTracker = std::make_shared<norva::shared::TExperienceGainChangeTracker>();
    QQuickItem* pItem = getWidgetItem();
    if (pItem)
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    buildRows();
    if (pItem)
    {
        m_Connections.add(connect(pItem, SIGNAL(requestContextMenu()), this, SLOT(onRequestContextMenu())));
        m_Connections.add(connect(pItem, SIGNAL(beforeTooltipShow()), this, SLOT(onBeforeTooltipShow())));
        m_Connections.add(connect(pItem, SIGNAL(openStoreWithXpBoost()), this, SLOT(onStoreXpBoostButtonClicked())));
    }
}

TSkillsWidgetController::~TSkillsWidgetController()
{
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    disconnect(m_PremiumConnection);
}

void TSkillsWidgetController::buildRows()
{
    m_SkillsModel.clear();
    m_RowsByKind.clear();
    m_SpecialRows.clear();
    for (const auto& [Kind, Separator] : getRowTable())
    {
        auto pRow = std::make_shared<Row>(Kind, Separator);
        QQmlEngine::setObjectOwnership(pRow.get(), QQmlEngine::CppOwnership);
        m_SkillsModel.append(pRow.get());
        if (Separator == Row::NONE)
        {
            pRow->setProgressBarEnabled(m_WidgetOptions.invisibleProgressBars.count(Kind) == 0);
            m_RowsByKind[Kind] = std::move(pRow);
        }
        else
        {
            m_SpecialRows.push_back(std::move(pRow));
        }
    }
    emit skillsModelChanged();
}

Row* TSkillsWidgetController::getRow(int Kind) const
{
    const auto Found = m_RowsByKind.find(Kind);
    return Found == m_RowsByKind.end() ? nullptr : Found->second.get();
}

void TSkillsWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pPlayerData.reset();
    m_RefreshContext.pPlayerData.reset();
    m_RefreshContext.pExperiencePerHour = std::make_shared<norva::cyclopedia::TNullExperiencePerHourProvider>();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (m_pGameSession)
    {
        // The experience row's rate is the session's measured gain with all bonuses.
        if (const auto pProgressStorage = m_SessionParts.get<norva::cyclopedia::TProgressStorage>())
        {
            m_RefreshContext.pExperiencePerHour = pProgressStorage->getActualExperienceTracker();
        }
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
        }
        m_pPlayerData = m_pGameSession->getPlayerData();
        m_RefreshContext.pPlayerData = m_pPlayerData;
        if (m_pPlayerData)
        {
            m_SessionConnections.add(connect(m_pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                             &TSkillsWidgetController::onPlayerDataChanged));
        }
        if (m_pSidebarOptions)
        {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &norva::config::TSidebarOptions::skillsWidgetOptionsChanged, this,
                                             &TSkillsWidgetController::onWidgetOptionsChanged));
        }
        onWidgetOptionsChanged();
    }
    updatePlaytimeRows();
    refresh();
}

void TSkillsWidgetController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = pPremiumTimeStorage;
    m_RefreshContext.hasPremium = nullptr;
    if (m_pPremiumTimeStorage)
    {
        norva::game::TPremiumTimeStorage* pStorage = m_pPremiumTimeStorage.get();
        m_RefreshContext.hasPremium = [pStorage] { return pStorage->hasPremium(); };
        m_PremiumConnection = connect(pStorage, &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TSkillsWidgetController::onPlayerDataChanged);
    }
    refresh();
}

bool TSkillsWidgetController::isTournamentWorld() const
{
    return m_pGameSession && m_pGameSession->getWorldTournamentType() !=
                                 norva::game::EWorldTournamentType::WorldTournamentTypeNoTournamentWorld;
}

void TSkillsWidgetController::updatePlaytimeRows()
{
    const bool Tournament = isTournamentWorld();
    for (const auto& [Kind, Visible] : {std::pair<int, bool>{19, !Tournament}, {20, Tournament}, {21, Tournament}})
    {
        if (Row* pRow = getRow(Kind))
        {
            pRow->setEntryVisible(Visible);
        }
    }
}

void TSkillsWidgetController::onPlayerDataChanged()
{
    refresh();
}

void TSkillsWidgetController::onBeforeTooltipShow()
{
    refresh();
}

void TSkillsWidgetController::refresh()
{
    if (!m_pGameSession || !m_pPlayerData)
    {
        return;
    }
    // The player data learns the current speed from the player's creature, which the server
    // updates as it changes; the speed row compares it with the base speed.
    if (const auto pCreature = m_pGameSession->getPlayerCreature().lock())
    {
        m_pPlayerData->setSpeed(pCreature->getSpeed());
    }
    for (const auto& [Kind, pRow] : m_RowsByKind)
    {
        cyclopedia::refreshSkillsWidgetEntry(m_RefreshContext, *pRow);
    }
    for (const auto& pRow : m_SpecialRows)
    {
        const int Kind = pRow->getEntryKind();
        if (pRow->getSeparatorType() == Row::XP_BOOST_BUTTON)
        {
            pRow->setShowButton(m_pPlayerData->getCurrentDataFlag19());
            pRow->setTooltip(QString());
        }
        else if (pRow->getSeparatorType() == Row::CAPTION && (Kind == 23 || Kind == 25 || Kind == 27))
        {
            const char* TooltipId = Kind == 23   ? "crit_damage_tooltip"
                                    : Kind == 25 ? "life_leech_tooltip"
                                                 : "mana_leech_tooltip";
            const auto Chance = cyclopedia::findSkill(*m_pPlayerData, Kind);
            const auto Amount = cyclopedia::findSkill(*m_pPlayerData, Kind + 1);
            pRow->setTooltip(Chance && Amount
                                 ? qtTrId(TooltipId).arg(localeNumber(Chance->value)).arg(localeNumber(Amount->value))
                                 : QString());
            pRow->setShowButton(false);
        }
        else
        {
            pRow->setTooltip(QString());
            pRow->setShowButton(false);
        }
    }
}

void TSkillsWidgetController::setProgressBarVisible(int Kind, bool Visible)
{
    if (Row* pRow = getRow(Kind))
    {
        pRow->setProgressBarEnabled(Visible);
    }
    if (Visible)
    {
        m_WidgetOptions.invisibleProgressBars.erase(Kind);
    }
    else
    {
        m_WidgetOptions.invisibleProgressBars.insert(Kind);
    }
    saveWidgetOptions();
}

void TSkillsWidgetController::setAllProgressBarsVisible(bool Visible)
{
    for (const auto& [Kind, Separator] : getRowTable())
    {
        if (Separator == Row::NONE && isBarKind(Kind))
        {
            setProgressBarVisible(Kind, Visible);
        }
    }
}

void TSkillsWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    m_WidgetOptions = m_pSidebarOptions->getSkillsWidgetOptions();
    // The stored record is what is being applied: the row switches below do not write it back.
    m_ApplyingOptions = true;
    setInitialContentHeightAndMaximized(m_WidgetOptions.contentHeight, m_WidgetOptions.contentMaximized);
    const std::set<qint32> Invisible = m_WidgetOptions.invisibleProgressBars;
    for (const auto& [Kind, Separator] : getRowTable())
    {
        if (Separator == Row::NONE && isBarKind(Kind))
        {
            setProgressBarVisible(Kind, Invisible.count(Kind) == 0);
        }
    }
    m_ApplyingOptions = false;
}

void TSkillsWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions || m_ApplyingOptions)
    {
        return;
    }
    m_WidgetOptions.contentMaximized = isMaximized();
    m_WidgetOptions.contentHeight = getContentHeight();
    m_pSidebarOptions->setSkillsWidgetOptions(m_WidgetOptions);
}

std::vector<int> TSkillsWidgetController::menuBarKinds() const
{
    std::vector<int> Kinds;
    const bool Tournament = isTournamentWorld();
    for (const auto& [Kind, Separator] : getRowTable())
    {
        if (Separator == Row::NONE && isBarKind(Kind) && !(Kind == 19 && Tournament))
        {
            Kinds.push_back(Kind);
        }
    }
    return Kinds;
}

void TSkillsWidgetController::onRequestContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    // Starts the measuring of the experience row's rate anew.
    connect(pMenu->addEntry(qtTrId("rest_exp_counter")), &TContextMenuEntryItem::triggered, this,
            [this]()
            {
                const auto pProgressStorage = m_SessionParts.get<norva::cyclopedia::TProgressStorage>();
                if (pProgressStorage && pProgressStorage->getActualExperienceTracker())
                {
                    pProgressStorage->getActualExperienceTracker()->clear();
                    onPlayerDataChanged();
                }
            });
    pMenu->addSeparator();
    bool AllVisible = true;
    for (const int Kind : menuBarKinds())
    {
        Row* pRow = getRow(Kind);
        const bool Visible = pRow && pRow->isProgressBarVisible();
        AllVisible = AllVisible && Visible;
        TContextMenuEntryItem* pEntry = pMenu->addEntry(norva::game::getSkillsWidgetEntryCaption(Kind));
        pEntry->setCheckable(true);
        pEntry->setChecked(Visible);
        connect(pEntry, &TContextMenuEntryItem::toggled, this,
                [this, Kind](bool Checked) { setProgressBarVisible(Kind, Checked); });
    }
    pMenu->addSeparator();
    TContextMenuEntryItem* pAll = pMenu->addEntry(qtTrId("show_all_skill_bars"));
    pAll->setCheckable(true);
    pAll->setChecked(AllVisible);
    connect(pAll, &TContextMenuEntryItem::toggled, this, [this](bool Checked) { setAllProgressBarsVisible(Checked); });
    pMenu->showAtMousePosition();
}

void TSkillsWidgetController::onStoreXpBoostButtonClicked()
{
    emit publishGameAction(makeOpenStoreXpBoostGameAction());
}

} // namespace norva::gamewindow

#include "moc_skillswidgetcontroller.cpp"
