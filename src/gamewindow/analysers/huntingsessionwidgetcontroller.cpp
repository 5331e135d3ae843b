#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"

#include "chat/chatmessagemode.h"
#include "chat/chatmessagemodecolor.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/formatting/amountformatters.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/analysers/analyserlocale.h"
#include "gamewindow/contextmenucontroller.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "input/actions/gameactionsavetofile.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/timeformatting.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

using norva::contracts::buildLargeAmountSearchText;
using norva::contracts::buildLargeValueSearchText;
using norva::contracts::formatNumberWithThousandSeparators;
using norva::contracts::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;
using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

namespace
{

using norva::cyclopedia::TExperienceChangeTracker;
using norva::cyclopedia::TGainWasteStorage;
using norva::cyclopedia::THuntingSessionStorage;
using norva::cyclopedia::TImpactStorage;
using norva::cyclopedia::TProgressStorage;

// A rate fit for a text: what is not a finite number counts as nothing.
double finiteOrZero(double Value)
{
    return std::isfinite(Value) ? Value : 0.0;
}

QString plainRate(double Value)
{
    return analyserEnglishLocale().toString(finiteOrZero(Value), 'f', 0);
}

QString plainUInt32(quint32 Value)
{
    return analyserEnglishLocale().toString(Value);
}

// A time in seconds since the epoch as local date and time.
QString sessionDateText(qint64 Seconds)
{
    return QDateTime::fromSecsSinceEpoch(Seconds).toString(QStringLiteral("yyyy-MM-dd, HH:mm") + QStringLiteral(":ss"));
}

QString sessionLengthText(const THuntingSessionStorage* pStorage)
{
    std::int64_t Minutes = pStorage ? pStorage->getSessionLengthMinutes() : 0;
    Minutes = std::clamp<std::int64_t>(Minutes, 0, std::numeric_limits<qint32>::max());
    return ::shared::formatMinutesAsClock(static_cast<qint32>(Minutes)) + QStringLiteral("h");
}

QString sessionLabelled(const char* Id, const QString& Value)
{
    return QStringLiteral("%1: %2").arg(qtTrId(Id), Value);
}

// Gain minus waste in 64-bit signed arithmetic (a wrap-around, well defined on unsigned values).
qint64 balanceOf(const TGainWasteStorage* pStorage)
{
    if (!pStorage)
    {
        return 0;
    }
    return static_cast<qint64>(pStorage->getLootedMetrics().totalValue - pStorage->getWastedMetrics().totalValue);
}

} // namespace

THuntingSessionWidgetController::THuntingSessionWidgetController(
    QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

THuntingSessionWidgetController::~THuntingSessionWidgetController()
{
    m_SessionConnections.disconnectAll();
    m_pFileSystemHelper.reset();
}

template <typename TStorage>
std::shared_ptr<TStorage> THuntingSessionWidgetController::findStorage() const
{
    if (!m_pGameSession)
    {
        return nullptr;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->findCharacterConfigurationBlock<TStorage>() : nullptr;
}

void THuntingSessionWidgetController::connectToGameSession(
    const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession)
    {
        if (const auto pStorage = findStorage<TGainWasteStorage>())
        {
            m_SessionConnections.add(connect(pStorage.get(), &TGainWasteStorage::lootedItemsChanged, this,
                                             &THuntingSessionWidgetController::lootedItemsChanged));
            m_SessionConnections.add(connect(pStorage.get(), &TGainWasteStorage::lootedItemsMetricsChanged, this,
                                             &THuntingSessionWidgetController::gainOrWasteChanged));
            m_SessionConnections.add(connect(pStorage.get(), &TGainWasteStorage::wastedItemsMetricsChanged, this,
                                             &THuntingSessionWidgetController::gainOrWasteChanged));
        }
        if (const auto pStorage = findStorage<TImpactStorage>())
        {
            m_SessionConnections.add(connect(pStorage.get(), &TImpactStorage::damageDataChanged, this,
                                             &THuntingSessionWidgetController::damageOrHealingChanged));
            m_SessionConnections.add(connect(pStorage.get(), &TImpactStorage::healingDataChanged, this,
                                             &THuntingSessionWidgetController::damageOrHealingChanged));
        }
        if (const auto pStorage = findStorage<THuntingSessionStorage>())
        {
            m_SessionConnections.add(connect(pStorage.get(), &THuntingSessionStorage::sessionLengthChanged, this,
                                             &THuntingSessionWidgetController::sessionLengthChanged));
            m_SessionConnections.add(connect(pStorage.get(), &THuntingSessionStorage::killedMonstersChanged, this,
                                             &THuntingSessionWidgetController::killedMonstersChanged));
            m_SessionConnections.add(connect(pStorage.get(), &THuntingSessionStorage::configurationChangedFromUserInput,
                                             this, &THuntingSessionWidgetController::characterConfigurationChanged));
        }
        if (const auto pStorage = findStorage<TProgressStorage>())
        {
            m_SessionConnections.add(connect(pStorage.get(), &TProgressStorage::experienceDataChanged, this,
                                             &THuntingSessionWidgetController::experienceChanged));
        }
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
        {
            m_pSidebarOptions = pManager->getSidebarOptions();
            if (m_pSidebarOptions)
            {
                m_SessionConnections.add(
                    connect(m_pSidebarOptions.get(),
                            &norva::config::TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged, this,
                            &THuntingSessionWidgetController::onWidgetOptionsChanged));
            }
            m_SessionConnections.add(
                connect(pManager.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                        this, &THuntingSessionWidgetController::characterConfigurationChanged));
        }
        onWidgetOptionsChanged();
        emit characterConfigurationChanged();
    }
    emit lootedItemsChanged();
    emit gainOrWasteChanged();
    emit sessionLengthChanged();
    emit damageOrHealingChanged();
    emit experienceChanged();
    emit killedMonstersChanged();
}

bool THuntingSessionWidgetController::getShowBaseXp() const
{
    const auto pStorage = findStorage<THuntingSessionStorage>();
    return pStorage && pStorage->getShowBaseXp();
}

QString THuntingSessionWidgetController::getSessionLengthString() const
{
    return sessionLengthText(findStorage<THuntingSessionStorage>().get());
}

namespace
{

const TExperienceChangeTracker* trackerOf(const std::shared_ptr<TProgressStorage>& pStorage, bool Base)
{
    if (!pStorage)
    {
        return nullptr;
    }
    return Base ? pStorage->getBaseExperienceTracker().get() : pStorage->getActualExperienceTracker().get();
}

QString displayExperience(const TExperienceChangeTracker* pTracker)
{
    return pTracker ? formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                          static_cast<std::int64_t>(pTracker->getAccumulatedExperience()), false)
                    : QStringLiteral("0");
}

QString displayExperiencePerHour(const TExperienceChangeTracker* pTracker)
{
    return pTracker ? buildLargeValueSearchText(finiteOrZero(pTracker->experiencePerHour())) : QString();
}

QString plainExperience(const TExperienceChangeTracker* pTracker)
{
    return formatNumberWithThousandSeparators(
        static_cast<std::int64_t>(pTracker ? pTracker->getAccumulatedExperience() : 0));
}

QString plainExperiencePerHour(const TExperienceChangeTracker* pTracker)
{
    return plainRate(pTracker ? pTracker->experiencePerHour() : 0.0);
}

} // namespace

QString THuntingSessionWidgetController::getAccumulatedXpString() const
{
    return displayExperience(trackerOf(findStorage<TProgressStorage>(), false));
}

QString THuntingSessionWidgetController::getXpPerHourString() const
{
    return displayExperiencePerHour(trackerOf(findStorage<TProgressStorage>(), false));
}

QString THuntingSessionWidgetController::getBaseAccumulatedXpString() const
{
    return displayExperience(trackerOf(findStorage<TProgressStorage>(), true));
}

QString THuntingSessionWidgetController::getBaseXpPerHourString() const
{
    return displayExperiencePerHour(trackerOf(findStorage<TProgressStorage>(), true));
}

QString THuntingSessionWidgetController::getGainString() const
{
    const auto pStorage = findStorage<TGainWasteStorage>();
    return pStorage ? buildLargeAmountSearchText(quint64(pStorage->getLootedMetrics().totalValue))
                    : QStringLiteral("0");
}

QString THuntingSessionWidgetController::getWasteString() const
{
    const auto pStorage = findStorage<TGainWasteStorage>();
    return pStorage ? buildLargeAmountSearchText(quint64(pStorage->getWastedMetrics().totalValue))
                    : QStringLiteral("0");
}

qlonglong THuntingSessionWidgetController::getGainWasteSum() const
{
    return balanceOf(findStorage<TGainWasteStorage>().get());
}

QString THuntingSessionWidgetController::getGainWasteSumString() const
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<std::int64_t>(getGainWasteSum()), false);
}

QString THuntingSessionWidgetController::getDamageString() const
{
    const auto pStorage = findStorage<TImpactStorage>();
    return pStorage ? formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                          std::uint32_t(pStorage->getSessionDamage()))
                    : QStringLiteral("0");
}

QString THuntingSessionWidgetController::getDamagePerHourString() const
{
    const auto pStorage = findStorage<TImpactStorage>();
    return pStorage ? formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                          std::uint32_t(pStorage->getDamageOfLastHour()))
                    : QString();
}

QString THuntingSessionWidgetController::getHealingString() const
{
    const auto pStorage = findStorage<TImpactStorage>();
    return pStorage ? formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                          std::uint32_t(pStorage->getSessionHealing()))
                    : QStringLiteral("0");
}

QString THuntingSessionWidgetController::getHealingPerHourString() const
{
    const auto pStorage = findStorage<TImpactStorage>();
    return pStorage ? formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                          std::uint32_t(pStorage->getHealingOfLastHour()))
                    : QString();
}

QStringList THuntingSessionWidgetController::lootedItemLines() const
{
    QStringList Lines;
    if (const auto pStorage = findStorage<TGainWasteStorage>())
    {
        for (const auto& Item : pStorage->getLootedItemsWithTotalCounts())
        {
            if (Item.count > 0)
            {
                Lines << qtTrId("huntinganalyser_item").arg(QString::number(Item.count), Item.name);
            }
        }
    }
    return Lines;
}

QStringList THuntingSessionWidgetController::killedMonsterLines() const
{
    QStringList Lines;
    if (const auto pStorage = findStorage<THuntingSessionStorage>())
    {
        for (const auto& [Name, Count] : pStorage->getKilledMonsters())
        {
            Lines << qtTrId("huntinganalyser_monster").arg(QString::number(Count), Name);
        }
    }
    return Lines;
}

QStringList THuntingSessionWidgetController::getLootedItems() const
{
    return lootedItemLines();
}

QStringList THuntingSessionWidgetController::getKilledMonsters() const
{
    return killedMonsterLines();
}

qint64 THuntingSessionWidgetController::currentTime() const
{
    return m_pGameSession ? m_pGameSession->getCurrentTime() : 0;
}

QString THuntingSessionWidgetController::buildSessionText() const
{
    if (!m_pGameSession)
    {
        return QString();
    }
    const auto pSession = findStorage<THuntingSessionStorage>();
    const auto pProgress = findStorage<TProgressStorage>();
    const auto pGainWaste = findStorage<TGainWasteStorage>();
    const auto pImpact = findStorage<TImpactStorage>();
    const bool ShowBase = pSession && pSession->getShowBaseXp();
    const TExperienceChangeTracker* pActual = trackerOf(pProgress, false);
    const TExperienceChangeTracker* pBase = trackerOf(pProgress, true);

    QStringList Lines;
    Lines << qtTrId("huntinganalyser_session_time")
                 .arg(sessionDateText((pSession ? pSession->getSessionStart() : 0) / 1000),
                      sessionDateText(currentTime() / 1000));
    Lines << sessionLabelled("huntinganalyser_sessionlength", sessionLengthText(pSession.get()));
    if (ShowBase)
    {
        Lines << sessionLabelled("huntinganalyser_base_xpgain", plainExperience(pBase));
    }
    Lines << sessionLabelled("huntinganalyser_xpgain", plainExperience(pActual));
    if (ShowBase)
    {
        Lines << sessionLabelled("huntinganalyser_base_xp_per_hour", plainExperiencePerHour(pBase));
    }
    Lines << sessionLabelled("huntinganalyser_xp_per_hour", plainExperiencePerHour(pActual));
    Lines << sessionLabelled("huntinganalyser_gain", formatNumberWithThousandSeparators(quint64(
                                                         pGainWaste ? pGainWaste->getLootedMetrics().totalValue : 0)));
    Lines << sessionLabelled("huntinganalyser_waste", formatNumberWithThousandSeparators(quint64(
                                                          pGainWaste ? pGainWaste->getWastedMetrics().totalValue : 0)));
    Lines << sessionLabelled(
        "huntinganalyser_gain_waste_sum",
        formatNumberWithThousandSeparators(static_cast<std::int64_t>(balanceOf(pGainWaste.get()))));
    Lines << sessionLabelled("huntinganalyser_damage", plainUInt32(pImpact ? pImpact->getSessionDamage() : 0));
    Lines << sessionLabelled("huntinganalyser_dph", plainUInt32(pImpact ? pImpact->getDamageOfLastHour() : 0));
    Lines << sessionLabelled("huntinganalyser_healing", plainUInt32(pImpact ? pImpact->getSessionHealing() : 0));
    Lines << sessionLabelled("huntinganalyser_hph", plainUInt32(pImpact ? pImpact->getHealingOfLastHour() : 0));
    Lines << qtTrId("huntinganalyser_killed_monsters") + QStringLiteral(":");
    const QStringList Monsters = killedMonsterLines();
    Lines << (Monsters.isEmpty() ? QStringList{qtTrId("huntinganalyser_no_kills")} : Monsters);
    Lines << qtTrId("huntinganalyser_looted_items") + QStringLiteral(":");
    const QStringList Items = lootedItemLines();
    Lines << (Items.isEmpty() ? QStringList{qtTrId("huntinganalyser_no_loot")} : Items);
    return Lines.join(QLatin1Char('\n'));
}

QJsonDocument THuntingSessionWidgetController::buildSessionJson() const
{
    if (!m_pGameSession)
    {
        return QJsonDocument();
    }
    const auto pSession = findStorage<THuntingSessionStorage>();
    const auto pProgress = findStorage<TProgressStorage>();
    const auto pGainWaste = findStorage<TGainWasteStorage>();
    const auto pImpact = findStorage<TImpactStorage>();
    const bool ShowBase = pSession && pSession->getShowBaseXp();
    const TExperienceChangeTracker* pActual = trackerOf(pProgress, false);
    const TExperienceChangeTracker* pBase = trackerOf(pProgress, true);

    QJsonObject Object;
    Object.insert(qtTrId("huntinganalyser_session_start"),
                  sessionDateText((pSession ? pSession->getSessionStart() : 0) / 1000));
    Object.insert(qtTrId("huntinganalyser_session_end"), sessionDateText(currentTime() / 1000));
    Object.insert(qtTrId("huntinganalyser_session_length"), sessionLengthText(pSession.get()));
    Object.insert(qtTrId("huntinganalyser_xpgain"), plainExperience(pActual));
    Object.insert(qtTrId("huntinganalyser_xp_per_hour"), plainExperiencePerHour(pActual));
    if (ShowBase)
    {
        Object.insert(qtTrId("huntinganalyser_base_xpgain"), plainExperience(pBase));
        Object.insert(qtTrId("huntinganalyser_base_xp_per_hour"), plainExperiencePerHour(pBase));
    }
    Object.insert(qtTrId("huntinganalyser_gain"), formatNumberWithThousandSeparators(quint64(
                                                      pGainWaste ? pGainWaste->getLootedMetrics().totalValue : 0)));
    Object.insert(qtTrId("huntinganalyser_waste"), formatNumberWithThousandSeparators(quint64(
                                                       pGainWaste ? pGainWaste->getWastedMetrics().totalValue : 0)));
    Object.insert(qtTrId("huntinganalyser_gain_waste_sum"),
                  formatNumberWithThousandSeparators(static_cast<std::int64_t>(balanceOf(pGainWaste.get()))));
    Object.insert(qtTrId("huntinganalyser_damage"), plainUInt32(pImpact ? pImpact->getSessionDamage() : 0));
    Object.insert(qtTrId("huntinganalyser_dph"), plainUInt32(pImpact ? pImpact->getDamageOfLastHour() : 0));
    Object.insert(qtTrId("huntinganalyser_healing"), plainUInt32(pImpact ? pImpact->getSessionHealing() : 0));
    Object.insert(qtTrId("huntinganalyser_hph"), plainUInt32(pImpact ? pImpact->getHealingOfLastHour() : 0));

    const QString NameKey = qtTrId("name");
    const QString CountKey = qtTrId("Count");
    QJsonArray Monsters;
    if (pSession)
    {
        for (const auto& [Name, Count] : pSession->getKilledMonsters())
        {
            Monsters.append(QJsonObject{{NameKey, Name}, {CountKey, qint64(Count)}});
        }
    }
    Object.insert(qtTrId("huntinganalyser_killed_monsters"), Monsters);
    QJsonArray Items;
    if (pGainWaste)
    {
        for (const auto& Item : pGainWaste->getLootedItemsWithTotalCounts())
        {
            if (Item.count > 0)
            {
                Items.append(QJsonObject{{NameKey, Item.name}, {CountKey, double(Item.count)}});
            }
        }
    }
    Object.insert(qtTrId("huntinganalyser_looted_items"), Items);
    return QJsonDocument(Object);
}

QString THuntingSessionWidgetController::makeExportFileName(const QString& TimeStamp, const QString& Extension)
{
    QString Name = qtTrId("huntinganalyser_session_export_file_name").arg(TimeStamp, Extension);
    // A translation decides the name, but never the folder.
    Name.replace(QLatin1Char('/'), QLatin1Char('_'));
    Name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    while (Name.contains(QStringLiteral("..")))
    {
        Name.replace(QStringLiteral(".."), QStringLiteral("."));
    }
    Name = Name.trimmed();
    if (Name.isEmpty() || Name == QStringLiteral("."))
    {
        Name = QStringLiteral("huntingsession_%1.%2").arg(TimeStamp, Extension);
    }
    return Name;
}

QString THuntingSessionWidgetController::saveSessionToFile(EExportFormat Format)
{
    if (!m_pFileSystemHelper || !m_pGameSession)
    {
        return QString();
    }
    const QString TimeStamp = QDateTime::fromMSecsSinceEpoch(currentTime())
                                  .toString(QStringLiteral("yyyy-MM-dd_HHmm") + QStringLiteral("ss"));
    const bool Json = Format == EExportFormat::Json;
    const QString FileName = makeExportFileName(TimeStamp, Json ? QStringLiteral("json") : QStringLiteral("txt"));
    QString Path;
    try
    {
        Path = m_pFileSystemHelper->getFileSystemHelper()->getPathInsideDirectory(
            m_pFileSystemHelper->getLogDirectory(), FileName);
    }
    catch (const std::exception& Error)
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionAddTextMessage>(
            qtTrId("huntinganalyser_session_save_failed").arg(FileName, QString::fromLocal8Bit(Error.what()))));
        return QString();
    }
    // The generic handler writes the file and tells the player which way it went.
    std::shared_ptr<norva::input::TGameActionSaveToFile> pSave;
    if (Json)
    {
        pSave = std::make_shared<norva::input::TGameActionSaveJsonDocumentToFile>(buildSessionJson(), Path);
    }
    else
    {
        pSave = std::make_shared<norva::input::TGameActionSaveTextToFile>(buildSessionText(), Path);
    }
    pSave->setReports(std::make_shared<norva::input::TGameActionAddTextMessage>(
                          norva::input::GameActionType::AddTextMessageToConsole,
                          qtTrId("huntinganalyser_session_saved").arg(Path),
                          norva::chat::getColorForChatMessageMode(norva::chat::EChatmessageMode::Status)),
                      qtTrId("huntinganalyser_session_save_failed"));
    emit publishGameAction(pSave);
    return Path;
}

void THuntingSessionWidgetController::requestConfigurationContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu || !m_pGameSession)
    {
        return;
    }
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("huntinganalyser_reset_session")), &TContextMenuEntryItem::triggered, this,
            [this]
            {
                emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
                    norva::input::GameActionType::ResetHuntingSession));
            });
    pMenu->addSeparator();
    TContextMenuEntryItem* pShowBase = pMenu->addEntry(qtTrId("huntinganalyser_show_base_xp"));
    pShowBase->setCheckable(true);
    pShowBase->setChecked(getShowBaseXp());
    connect(pShowBase, &TContextMenuEntryItem::triggered, this,
            [this]
            {
                if (const auto pStorage = findStorage<THuntingSessionStorage>())
                {
                    pStorage->setShowBaseXp(!pStorage->getShowBaseXp());
                }
            });
    pMenu->addSeparator();
    connect(pMenu->addEntry(qtTrId("huntinganalyser_copy_data")), &TContextMenuEntryItem::triggered, this,
            [this] {
                emit publishGameAction(
                    std::make_shared<norva::input::TGameActionCopyTrustedTextToClipboard>(buildSessionText()));
            });
    connect(pMenu->addEntry(qtTrId("huntinganalyser_save_data_to_file")), &TContextMenuEntryItem::triggered, this,
            [this] { saveSessionToFile(EExportFormat::Text); });
    connect(pMenu->addEntry(qtTrId("huntinganalyser_save_data_to_json")), &TContextMenuEntryItem::triggered, this,
            [this] { saveSessionToFile(EExportFormat::Json); });
    pMenu->showAtMousePosition();
}

void THuntingSessionWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options;
    Options.contentHeight = getMaximizedContentHeight();
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setHuntingSessionAnalyserWidgetOptions(Options);
}

void THuntingSessionWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_pSidebarOptions->getHuntingSessionAnalyserWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
}

} // namespace norva::gamewindow

#include "moc_huntingsessionwidgetcontroller.cpp"
