#include "gamewindow/statusbar/statusbarcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/sharedconstants.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/progressstorage.h"
#include "cyclopedia/skillswidgetentryrefresher.h"
#include "game/player/playerdata.h"
#include "game/player/skillswidgetentrydata.h"
#include "game/sessioninterface/igamesession.h"
#include "game/statusbarstorage.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/sidebarpanels/playerinventoryandstatuscontroller.h"
#include "gamewindow/spellsandskills/storexpboost.h"
#include "shared/experiencetrackers.h"
#include "shared/imageproviders.h"

#include <QColor>
#include <QLocale>
#include <QQmlEngine>

#include <algorithm>
#include <array>

using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

namespace
{

using Entry = norva::game::TSkillsWidgetEntryData;
using Storage = norva::game::TStatusbarStorage;

constexpr int ExperienceKind = 1;

// One skill the status bar can show: its flag in the settings, its menu text and its entry kind.
struct TSkillRow
{
    bool Storage::*flag;
    const char* menuText;
    int kind;
};

// In row order; the experience row comes first and never counts towards the remaining skill.
const std::array<TSkillRow, 9>& skillRows()
{
    static const std::array<TSkillRow, 9> Rows = {{
        {&Storage::showExperience, QT_TRID_NOOP("statusbar_show_level"), ExperienceKind},
        {&Storage::showMagicLevel, QT_TRID_NOOP("statusbar_show_magic_level"), 4},
        {&Storage::showAxeFighting, QT_TRID_NOOP("statusbar_show_axe_fighting"), 14},
        {&Storage::showClubFighting, QT_TRID_NOOP("statusbar_show_club_fighting"), 12},
        {&Storage::showDistanceFighting, QT_TRID_NOOP("statusbar_show_distance_fighting"), 11},
        {&Storage::showFistFighting, QT_TRID_NOOP("statusbar_show_fist_fighting"), 15},
        {&Storage::showShielding, QT_TRID_NOOP("statusbar_show_shielding"), 10},
        {&Storage::showSwordFighting, QT_TRID_NOOP("statusbar_show_sword_fighting"), 13},
        {&Storage::showFishing, QT_TRID_NOOP("statusbar_show_fishing"), 16},
    }};
    return Rows;
}

// The menu's position entries in menu order, with the stored position each writes.
struct TMenuChoice
{
    const char* text;
    qint32 value;
};
const std::array<TMenuChoice, 4> PositionChoices = {{
    {QT_TRID_NOOP("statusbar_position_top"), Storage::PositionTop},
    {QT_TRID_NOOP("statusbar_position_left"), Storage::PositionLeft},
    {QT_TRID_NOOP("statusbar_position_right"), Storage::PositionRight},
    {QT_TRID_NOOP("statusbar_position_bottom"), Storage::PositionBottom},
}};
const std::array<TMenuChoice, 4> StyleChoices = {{
    {QT_TRID_NOOP("statusbar_style_default"), Storage::StyleDefault},
    {QT_TRID_NOOP("statusbar_style_compact"), Storage::StyleCompact},
    {QT_TRID_NOOP("statusbar_style_large"), Storage::StyleLarge},
    {QT_TRID_NOOP("statusbar_style_parallel"), Storage::StyleParallel},
}};

QString englishNumber(qlonglong Value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(Value);
}

float fraction(int Current, int Maximum)
{
    if (Maximum <= 0)
    {
        return 0.0F;
    }
    return std::clamp(static_cast<float>(Current) / static_cast<float>(Maximum), 0.0F, 1.0F);
}

TStatusBarController::DialogAnchor anchorOfPosition(qint32 Position)
{
    switch (Position)
    {
    case Storage::PositionTop:
        return TStatusBarController::Top;
    case Storage::PositionBottom:
        return TStatusBarController::Bottom;
    case Storage::PositionLeft:
        return TStatusBarController::Left;
    case Storage::PositionRight:
        return TStatusBarController::Right;
    default:
        return TStatusBarController::Invalid;
    }
}

TStatusBarController::DialogStyle styleOfStoredStyle(qint32 Style)
{
    switch (Style)
    {
    case Storage::StyleCompact:
        return TStatusBarController::Compact;
    case Storage::StyleLarge:
        return TStatusBarController::Large;
    case Storage::StyleParallel:
        return TStatusBarController::Parallel;
    default:
        return TStatusBarController::Default;
    }
}

Entry::EValueColorType skillValueColor(uint16_t Current, uint16_t LoyaltyBase)
{
    if (Current > LoyaltyBase)
    {
        return Entry::MODIFIER_POSITIVE;
    }
    if (Current < LoyaltyBase)
    {
        return Current == 0 ? Entry::MODIFIER_ZERO : Entry::MODIFIER_NEGATIVE;
    }
    return Entry::DEFAULT;
}

} // namespace

TStatusBarController::TStatusBarController(std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pInventoryAndStatus(new TPlayerInventoryAndStatusController(m_pClientOptions, nullptr))
    , m_pExperienceEntry(std::make_unique<Entry>(ExperienceKind, Entry::NONE))
    , m_pExperiencePerHour(std::make_shared<norva::cyclopedia::TNullExperiencePerHourProvider>())
{
    QQmlEngine::setObjectOwnership(m_pExperienceEntry.get(), QQmlEngine::CppOwnership);
    m_pExperienceEntry->setProgressBarColor(norva::config::ProgressBarRedColor);
}

TStatusBarController::~TStatusBarController()
{
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_SkillList);
    m_SkillList.clear();
    delete m_pRemainingSkill;
    m_pRemainingSkill = nullptr;
    delete m_pInventoryAndStatus;
    m_pInventoryAndStatus = nullptr;
}

void TStatusBarController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pInventoryAndStatus->connectToGameSession(pGameSession);
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pExperiencePerHour = std::make_shared<norva::cyclopedia::TNullExperiencePerHourProvider>();
    if (m_pGameSession)
    {
        // The experience entry's rate is the session's measured gain with all bonuses.
        if (const auto pProgressStorage = m_SessionParts.get<norva::cyclopedia::TProgressStorage>())
        {
            m_pExperiencePerHour = pProgressStorage->getActualExperienceTracker();
        }
        m_SessionConnections.add(QObject::connect(m_pInventoryAndStatus,
                                                  &TPlayerInventoryAndStatusController::playerStatesChanged, this,
                                                  &TStatusBarController::playerStatesChanged));
        if (const auto pPlayerData = m_pGameSession->getPlayerData())
        {
            m_SessionConnections.add(QObject::connect(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged,
                                                      this, &TStatusBarController::onPlayerDataChanged));
        }
        if (const auto pStorage = statusbarStorage())
        {
            m_SessionConnections.add(QObject::connect(
                pStorage.get(), &norva::config::ICharacterConfigurationBase::configurationChangedFromUserInput, this,
                &TStatusBarController::onStatusbarConfigurationChanged));
        }
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            m_SessionConnections.add(QObject::connect(
                pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                this, &TStatusBarController::onStatusbarConfigurationChanged));
        }
    }
    rebuildSkills();
    publishAnchorAndStyle(false);
    // The values, icons and mana shield of the new session, or none.
    emit hitpiontManaValuesChanged();
    emit playerStatesChanged();
    const bool ShowManaShield =
        m_pGameSession && m_pGameSession->getPlayerData() && m_pGameSession->getPlayerData()->getBasicDataFlag7();
    if (ShowManaShield != m_ShowManaShield)
    {
        m_ShowManaShield = ShowManaShield;
        emit showManaShieldChanged();
    }
}

std::shared_ptr<norva::game::TStatusbarStorage> TStatusBarController::statusbarStorage() const
{
    if (!m_pGameSession)
    {
        return nullptr;
    }
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    return pConfiguration ? pConfiguration->getStatusbarStorage() : nullptr;
}

int TStatusBarController::getMaxHitpoints() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? pPlayer->getMaxHitPoints() : 0;
}

int TStatusBarController::getCurrentHitpoints() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? pPlayer->getHitPoints() : 0;
}

float TStatusBarController::getHitpointsPercent() const
{
    return fraction(getCurrentHitpoints(), getMaxHitpoints());
}

int TStatusBarController::getMaxMana() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? pPlayer->getMaxMana() : 0;
}

int TStatusBarController::getCurrentMana() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? pPlayer->getMana() : 0;
}

float TStatusBarController::getManaPercent() const
{
    return fraction(getCurrentMana(), getMaxMana());
}

int TStatusBarController::getManaShield() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? pPlayer->getManaShield() : 0;
}

int TStatusBarController::getMaxManaShield() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? pPlayer->getMaxManaShield() : 0;
}

float TStatusBarController::getManaShieldPercent() const
{
    return fraction(getManaShield(), getMaxManaShield());
}

QList<QObject*> TStatusBarController::getPlayerStates() const
{
    // The icons of an ended session are no longer the player's.
    return m_pGameSession && m_pInventoryAndStatus ? m_pInventoryAndStatus->getPlayerStates() : QList<QObject*>();
}

QObject* TStatusBarController::getXpSkill() const
{
    const auto pStorage = statusbarStorage();
    return pStorage && pStorage->showExperience ? m_pExperienceEntry.get() : nullptr;
}

QObject* TStatusBarController::getRemainingSkill() const
{
    return m_RemainingSkillShown ? m_pRemainingSkill : nullptr;
}

void TStatusBarController::onPlayerDataChanged()
{
    emit hitpiontManaValuesChanged();
    refreshSkillValues();
    emit skillsChanged();
    if (!m_pGameSession)
    {
        return;
    }
    const auto pPlayer = m_pGameSession->getPlayerData();
    const bool ShowManaShield = pPlayer && pPlayer->getBasicDataFlag7();
    if (ShowManaShield != m_ShowManaShield)
    {
        m_ShowManaShield = ShowManaShield;
        emit showManaShieldChanged();
    }
}

void TStatusBarController::onStatusbarConfigurationChanged()
{
    rebuildSkills();
    publishAnchorAndStyle(true);
}

void TStatusBarController::publishAnchorAndStyle(bool MayEnable)
{
    const auto pStorage = statusbarStorage();
    if (!m_pGameSession || !pStorage)
    {
        if (m_DialogAnchor != Invalid)
        {
            m_DialogAnchor = Invalid;
            emit dialogAnchorChanged();
        }
        return;
    }
    DialogAnchor Anchor = anchorOfPosition(pStorage->position);
    if (MayEnable && Anchor == Invalid && m_pClientOptions &&
        m_pClientOptions->getBoolOption(norva::config::EClientOption::statusBarEnabled))
    {
        Anchor = Top;
        pStorage->position = Storage::PositionTop;
        emit pStorage->configurationChangedFromUserInput();
    }
    // Through Invalid, so the strip lets go of its old edge before it takes the new one.
    if (m_DialogAnchor != Invalid)
    {
        m_DialogAnchor = Invalid;
        emit dialogAnchorChanged();
    }
    if (Anchor != m_DialogAnchor)
    {
        m_DialogAnchor = Anchor;
        emit dialogAnchorChanged();
    }
    const DialogStyle Style = styleOfStoredStyle(pStorage->style);
    if (Style != m_DialogStyle)
    {
        m_DialogStyle = Style;
        emit dialogStyleChanged();
    }
}

void TStatusBarController::rebuildSkills()
{
    const auto pStorage = statusbarStorage();
    const auto& Rows = skillRows();
    const auto shown = [&pStorage](const TSkillRow& Row) { return pStorage && (*pStorage).*(Row.flag); };
    const auto Shown = static_cast<int>(std::count_if(Rows.begin() + 1, Rows.end(), shown));
    m_RemainingSkillShown = Shown % 2 == 1;

    const QList<QObject*> OldList = m_SkillList;
    Entry* pOldRemaining = m_pRemainingSkill;
    m_SkillList.clear();
    m_pRemainingSkill = nullptr;

    int StillToPlace = Shown;
    for (const TSkillRow& Row : Rows)
    {
        if (!shown(Row))
        {
            continue;
        }
        if (Row.kind == ExperienceKind)
        {
            refreshExperienceEntry();
            m_pExperienceEntry->setValueStringColor(Entry::DEFAULT);
            m_pExperienceEntry->setProgressBarColor(norva::config::ProgressBarRedColor);
            m_pExperienceEntry->setIconSource(
                ::shared::IMAGE_PROVIDER_URL_FORMAT.arg(QStringLiteral("skills-icons")).arg(1));
            m_pExperienceEntry->setIconTooltip(norva::game::getSkillsWidgetEntryCaption(ExperienceKind));
            continue;
        }
        auto* pEntry = new Entry(Row.kind, Entry::NONE);
        QQmlEngine::setObjectOwnership(pEntry, QQmlEngine::CppOwnership);
        pEntry->setProgressBarColor(norva::config::ProgressBarRedColor);
        refreshSkillEntry(*pEntry);
        pEntry->setIconSource(cyclopedia::skillsIconSource(Row.kind));
        pEntry->setIconTooltip(norva::game::getSkillsWidgetEntryCaption(Row.kind));
        --StillToPlace;
        if (m_RemainingSkillShown && StillToPlace == 0)
        {
            m_pRemainingSkill = pEntry;
        }
        else
        {
            m_SkillList.append(pEntry);
        }
    }
    // QML lets go of the old entries before they go.
    emit skillsChanged();
    qDeleteAll(OldList);
    delete pOldRemaining;
}

void TStatusBarController::refreshSkillValues()
{
    const auto pStorage = statusbarStorage();
    if (pStorage && pStorage->showExperience)
    {
        refreshExperienceEntry();
    }
    for (QObject* pObject : qAsConst(m_SkillList))
    {
        refreshSkillEntry(*static_cast<Entry*>(pObject));
    }
    if (m_RemainingSkillShown && m_pRemainingSkill)
    {
        refreshSkillEntry(*m_pRemainingSkill);
    }
}

void TStatusBarController::refreshExperienceEntry()
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayer)
    {
        return;
    }
    const cyclopedia::TExperienceEntryTexts Texts = cyclopedia::experienceEntryTexts(*pPlayer, *m_pExperiencePerHour);
    m_pExperienceEntry->setValueString(Texts.valueString);
    m_pExperienceEntry->setProgressBarValue(Texts.progressBarValue);
    m_pExperienceEntry->setTooltip(Texts.tooltip);
    m_pExperienceEntry->setAdditionalValueString(englishNumber(pPlayer->getLevel()));
    // The experience part offers the store's experience boosts while the player can buy one.
    m_pExperienceEntry->setShowButton(pPlayer->getCurrentDataFlag19());
}

void TStatusBarController::refreshSkillEntry(Entry& SkillEntry) const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayer)
    {
        return;
    }
    const int Kind = SkillEntry.getEntryKind();
    const auto Found = cyclopedia::findSkill(*pPlayer, Kind);
    if (!Found)
    {
        return;
    }
    const norva::game::TSkillValue& Skill = *Found;
    SkillEntry.setValueString(englishNumber(Skill.value));
    SkillEntry.setProgressBarValue(Skill.progressPercent / 100.0);
    QString Tooltip = qtTrId("skill_progress_tooltip").arg(100.0 - Skill.progressPercent, 0, 'f', 2, QLatin1Char(' '));
    const QString Breakdown =
        cyclopedia::skillValueBreakdown(Skill.value, Skill.baseValue, Skill.loyaltyBaseValue, QString());
    if (!Breakdown.isEmpty())
    {
        Tooltip = QStringLiteral("%1\n%2").arg(Breakdown, Tooltip);
    }
    const QString Description = pPlayer->getSkillBoostText(Kind);
    if (!Description.isEmpty())
    {
        Tooltip = QStringLiteral("%1\n\n%2").arg(Tooltip, Description);
    }
    SkillEntry.setTooltip(Tooltip);
    SkillEntry.setValueStringColor(skillValueColor(Skill.value, Skill.loyaltyBaseValue));
    SkillEntry.setProgressBarColor(norva::config::ProgressBarGreenColor);
}

template <typename TChange>
void TStatusBarController::changeStorage(TChange Change)
{
    if (const auto pStorage = statusbarStorage())
    {
        Change(*pStorage);
        emit pStorage->configurationChangedFromUserInput();
    }
}

void TStatusBarController::requestContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    const auto pStorage = statusbarStorage();
    if (!pMenu || !m_pGameSession || !pStorage)
    {
        return;
    }
    pMenu->clearEntries();
    for (const TMenuChoice& Choice : PositionChoices)
    {
        if (Choice.value == pStorage->position)
        {
            continue;
        }
        const qint32 Position = Choice.value;
        connect(pMenu->addEntry(qtTrId(Choice.text)), &TContextMenuEntryItem::triggered, this,
                [this, Position] { changeStorage([Position](Storage& Settings) { Settings.position = Position; }); });
    }
    pMenu->addSeparator();
    for (const TMenuChoice& Choice : StyleChoices)
    {
        if (Choice.value == pStorage->style)
        {
            continue;
        }
        const qint32 Style = Choice.value;
        connect(pMenu->addEntry(qtTrId(Choice.text)), &TContextMenuEntryItem::triggered, this,
                [this, Style] { changeStorage([Style](Storage& Settings) { Settings.style = Style; }); });
    }
    pMenu->addSeparator();
    for (const TSkillRow& Row : skillRows())
    {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(Row.menuText));
        pEntry->setCheckable(true);
        pEntry->setChecked((*pStorage).*(Row.flag));
        const auto Flag = Row.flag;
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [this, Flag] { changeStorage([Flag](Storage& Settings) { Settings.*Flag = !(Settings.*Flag); }); });
    }
    pMenu->addSeparator();
    const auto addOptionSwitch = [this, &pMenu](const char* Text, norva::config::EClientOption Option)
    {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(Text));
        pEntry->setCheckable(true);
        pEntry->setChecked(m_pClientOptions && m_pClientOptions->getBoolOption(Option));
        const std::shared_ptr<norva::config::TClientOptions> pOptions = m_pClientOptions;
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [pOptions, Option]
                {
                    if (pOptions)
                    {
                        pOptions->setBoolOption(Option, !pOptions->getBoolOption(Option));
                    }
                });
    };
    addOptionSwitch("optionsmenu_statusbar_enabled", norva::config::EClientOption::statusBarEnabled);
    addOptionSwitch("optionsmenu_statuspanel_enabled", norva::config::EClientOption::statusPanelEnabled);
    pMenu->showAtMousePosition();
}

void TStatusBarController::onClickedOpenStoreXPBoost()
{
    emit publishGameAction(makeOpenStoreXpBoostGameAction());
}

} // namespace norva::gamewindow

#include "moc_statusbarcontroller.cpp"
