#include "cyclopedia/itemtrackingstorage.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/specialmeaningappearanceids.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatmessagemode.h"
#include "chat/chatmessagemodecolor.h"
#include "chat/text/textstorage.h"
#include "config/clientoptions.h"
#include "cyclopedia/itempricestorage.h"
#include "game/premiumtimestorage.h"
#include "input/actions/gameactiontakeautomaticscreenshot.h"
#include "shared/textformatting.h"
#include "worldmap/worldmapcoordinate.h"

#include <QJsonArray>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace norva::cyclopedia
{

namespace
{

const QString TrackedItemsKey = QStringLiteral("trackedItems");
const QString ObjectTypeKey = QStringLiteral("objectType");
const QString RecordStartTimestampKey = QStringLiteral("recordStartTimestamp");
const QString DropCountKey = QStringLiteral("dropCount");
const QString AutoTrackAboveValueKey = QStringLiteral("autoTrackAboveValue");

// A server's monster name may carry neither rich text nor colour markup into the notice.
QString escapedMonsterName(const QString& Name)
{
    QString Escaped = Name.toHtmlEscaped();
    Escaped.replace(QLatin1Char('{'), QStringLiteral("&#123;"));
    Escaped.replace(QLatin1Char('}'), QStringLiteral("&#125;"));
    Escaped.replace(QLatin1Char('|'), QStringLiteral("&#124;"));
    return Escaped;
}

} // namespace

TItemTrackingStorage::TItemTrackingStorage(std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
                                           std::shared_ptr<norva::chat::TChatChannelStorage> pChatChannelStorage,
                                           std::shared_ptr<norva::chat::TTextStorage> pTextStorage,
                                           std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                           std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
                                           std::shared_ptr<::shared::IClockService> pClockService)
    : m_pFactory(std::move(pFactory))
    , m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pClockService(std::move(pClockService))
{
    qRegisterMetaType<norva::cyclopedia::TTrackedItemRecord>();
    qRegisterMetaType<norva::cyclopedia::TLootedItemRecord>();
    m_UpdateTimer.setSingleShot(true);
    m_UpdateTimer.setInterval(UpdateSignalDelay);
    connect(&m_UpdateTimer, &QTimer::timeout, this, &TItemTrackingStorage::onUpdateSignalTimerExpired);
    if (m_pItemPriceStorage)
    {
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
                &TItemTrackingStorage::onMarketPricesAvailable);
    }
    if (m_pClientOptions)
    {
        connect(m_pClientOptions.get(), &norva::config::TClientOptions::itemTrackingStorageOptionsChanged, this,
                &TItemTrackingStorage::onItemTrackingStorageOptionsChanged);
    }
    onItemTrackingStorageOptionsChanged();
}

TItemTrackingStorage::~TItemTrackingStorage() = default;

QString TItemTrackingStorage::getJsonKey() const
{
    return QStringLiteral("itemtracking");
}

QJsonObject TItemTrackingStorage::toJson() const
{
    QJsonArray Items;
    for (const auto& Item : m_TrackedItems)
    {
        if (Item.automaticallyTracked)
        {
            continue;
        }
        Items.append(QJsonObject{{ObjectTypeKey, int(Item.objectType)},
                                 {RecordStartTimestampKey, qint64(Item.recordStartTime)},
                                 {DropCountKey, qint64(Item.dropCount)}});
    }
    return QJsonObject{{TrackedItemsKey, Items}, {AutoTrackAboveValueKey, m_AutoTrackAboveValue}};
}

void TItemTrackingStorage::fromJson(const QJsonObject& Object)
{
    m_TrackedItems.clear();
    if (const auto Items = Object.value(TrackedItemsKey); Items.isArray())
    {
        for (const auto& Value : Items.toArray())
        {
            const QJsonObject Item = Value.toObject();
            if (!Value.isObject() || !Item.contains(ObjectTypeKey))
            {
                continue;
            }
            const int Type = Item.value(ObjectTypeKey).toInt();
            // Only object type ids fit; anything else would wrap into another type.
            if (Type < 0 || Type > 0xFFFF || isItemTypeTracked(std::uint16_t(Type)) ||
                !Item.contains(RecordStartTimestampKey) || !Item.contains(DropCountKey))
            {
                continue;
            }
            auto pInstance = createInstance(std::uint16_t(Type));
            if (!pInstance)
            {
                continue;
            }
            TTrackedItemRecord Record(std::move(pInstance), Item.value(RecordStartTimestampKey).toInt());
            Record.dropCount = Item.value(DropCountKey).toInt();
            m_TrackedItems.push_back(std::move(Record));
        }
    }
    if (Object.contains(AutoTrackAboveValueKey))
    {
        m_AutoTrackAboveValue = Object.value(AutoTrackAboveValueKey).toInt();
    }
}

void TItemTrackingStorage::updateForNextFrame(const ::shared::TMilliseconds& Now)
{
    if (m_RecentDrops.empty() || m_RecentDrops.front().expiryTime >= Now)
    {
        return;
    }
    m_RecentDrops.erase(std::remove_if(m_RecentDrops.begin(), m_RecentDrops.end(),
                                       [Now](const TLootedItemRecord& Drop) { return Drop.expiryTime < Now; }),
                        m_RecentDrops.end());
    m_TrackedItems.erase(std::remove_if(m_TrackedItems.begin(), m_TrackedItems.end(),
                                        [this](const TTrackedItemRecord& Item)
                                        {
                                            return Item.automaticallyTracked &&
                                                   std::none_of(m_RecentDrops.begin(), m_RecentDrops.end(),
                                                                [&Item](const TLootedItemRecord& Drop)
                                                                { return Drop.objectType == Item.objectType; });
                                        }),
                         m_TrackedItems.end());
    m_ConfigurationChangedPending = true;
    m_UpdateTimer.start();
}

bool TItemTrackingStorage::addTrackedItem(std::uint16_t ObjectType, bool Automatic, bool Notify)
{
    if (isItemTypeTracked(ObjectType) || m_TrackedItems.size() >= activeLimit())
    {
        return false;
    }
    auto pInstance = createInstance(ObjectType);
    if (!pInstance)
    {
        return false;
    }
    const auto StartTime = std::int32_t(m_pClockService->currentDateTime().toSecsSinceEpoch());
    m_TrackedItems.emplace_front(std::move(pInstance), StartTime, Automatic);
    if (Notify)
    {
        emit configurationChangedFromUserInput();
    }
    return true;
}

bool TItemTrackingStorage::removeTrackedItem(std::uint16_t ObjectType)
{
    if (!isItemTypeTracked(ObjectType))
    {
        return false;
    }
    m_TrackedItems.erase(std::remove_if(m_TrackedItems.begin(), m_TrackedItems.end(),
                                        [ObjectType](const TTrackedItemRecord& Item)
                                        { return Item.objectType == ObjectType; }),
                         m_TrackedItems.end());
    emit configurationChangedFromUserInput();
    m_RecentDrops.erase(std::remove_if(m_RecentDrops.begin(), m_RecentDrops.end(),
                                       [ObjectType](const TLootedItemRecord& Drop)
                                       { return Drop.objectType == ObjectType; }),
                        m_RecentDrops.end());
    emit recentLootDropAddedOrRemoved();
    return true;
}

bool TItemTrackingStorage::isItemTypeTracked(std::uint16_t ObjectType) const
{
    return std::any_of(m_TrackedItems.begin(), m_TrackedItems.end(),
                       [ObjectType](const TTrackedItemRecord& Item) { return Item.objectType == ObjectType; });
}

std::vector<TTrackedItemRecord> TItemTrackingStorage::getActiveTrackedItems() const
{
    const std::size_t Count = std::min(m_TrackedItems.size(), activeLimit());
    return {m_TrackedItems.begin(), m_TrackedItems.begin() + std::ptrdiff_t(Count)};
}

std::vector<TLootedItemRecord> TItemTrackingStorage::getRecentDropsOfType(std::uint16_t ObjectType) const
{
    std::vector<TLootedItemRecord> Drops;
    for (auto Drop = m_RecentDrops.rbegin(); Drop != m_RecentDrops.rend(); ++Drop)
    {
        if (Drop->objectType == ObjectType)
        {
            Drops.push_back(*Drop);
        }
    }
    return Drops;
}

void TItemTrackingStorage::clearTrackedItems()
{
    m_TrackedItems.clear();
    emit configurationChangedFromUserInput();
    m_RecentDrops.clear();
    emit recentLootDropAddedOrRemoved();
}

void TItemTrackingStorage::clearRecentDrops()
{
    m_RecentDrops.clear();
    emit recentLootDropAddedOrRemoved();
}

void TItemTrackingStorage::onItemsDropped(const std::vector<TLootedItemRecord>& Drops)
{
    if (isAutomaticTrackingActive() && m_pItemPriceStorage && !m_pItemPriceStorage->hasMarketPrices())
    {
        // Only automatic tracking waits for the prices: drops of tracked types count at once, so
        // none is held while the prices never come.
        m_pItemPriceStorage->requestMarketStatisticsIfMissing();
        std::vector<TLootedItemRecord> Tracked;
        for (const auto& Drop : Drops)
        {
            auto& Target = findActive(Drop.objectType) < m_TrackedItems.size() ? Tracked : m_PendingDrops;
            Target.push_back(Drop);
        }
        if (!Tracked.empty())
        {
            processDrops(Tracked);
        }
        return;
    }
    processDrops(Drops);
}

void TItemTrackingStorage::setAutoTrackAboveValue(int Value)
{
    if (m_AutoTrackAboveValue != Value)
    {
        m_AutoTrackAboveValue = Value;
        emit configurationChangedFromUserInput();
    }
}

void TItemTrackingStorage::setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

bool TItemTrackingStorage::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TItemTrackingStorage::onMarketPricesAvailable()
{
    std::vector<TLootedItemRecord> Pending;
    std::swap(Pending, m_PendingDrops);
    std::vector<TLootedItemRecord> Run;
    for (const auto& Drop : Pending)
    {
        if (!Run.empty() && Run.back().killId != Drop.killId)
        {
            onItemsDropped(Run);
            Run.clear();
        }
        Run.push_back(Drop);
    }
    if (!Run.empty())
    {
        onItemsDropped(Run);
    }
}

void TItemTrackingStorage::onUpdateSignalTimerExpired()
{
    if (std::exchange(m_ConfigurationChangedPending, false))
    {
        emit configurationChangedFromUserInput();
    }
    if (std::exchange(m_RecentDropsChangedPending, false))
    {
        emit recentLootDropAddedOrRemoved();
    }
    if (std::exchange(m_ScreenshotPending, false))
    {
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionTakeAutomaticScreenshot>(TrackedLootScreenshotEvent));
    }
}

void TItemTrackingStorage::onItemTrackingStorageOptionsChanged()
{
    m_ColorNames = m_pClientOptions ? m_pClientOptions->getColorizeLootStyle() : 0;
}

std::size_t TItemTrackingStorage::activeLimit() const
{
    return isPremium() ? PremiumTrackedItemLimit : TrackedItemLimit;
}

std::size_t TItemTrackingStorage::findActive(std::uint16_t ObjectType) const
{
    const std::size_t Count = std::min(m_TrackedItems.size(), activeLimit());
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        if (m_TrackedItems[Index].objectType == ObjectType)
        {
            return Index;
        }
    }
    return m_TrackedItems.size();
}

bool TItemTrackingStorage::isAutomaticTrackingActive() const
{
    return isPremium() && m_AutoTrackAboveValue != 0;
}

void TItemTrackingStorage::processDrops(const std::vector<TLootedItemRecord>& Drops)
{
    using Ids = norva::appearances::TSpecialMeaningAppearanceIds;
    const bool Automatic = isAutomaticTrackingActive();
    bool AddedAutomatically = false;
    bool TrackedDropSeen = false;
    QString MonsterName;
    QStringList Names;
    for (const auto& Drop : Drops)
    {
        std::size_t Index = findActive(Drop.objectType);
        const bool IsCoin = Drop.objectType == Ids::GoldCoinId || Drop.objectType == Ids::PlatinumCoinId;
        if (Index == m_TrackedItems.size() && Automatic && !IsCoin && m_pItemPriceStorage &&
            quint64(m_pItemPriceStorage->getLootValue(Drop.objectType)) >= quint64(m_AutoTrackAboveValue) &&
            addTrackedItem(Drop.objectType, true, false))
        {
            AddedAutomatically = true;
            Index = findActive(Drop.objectType);
        }
        if (Index == m_TrackedItems.size())
        {
            continue;
        }
        auto& Item = m_TrackedItems[Index];
        MonsterName = Drop.monsterName;
        const QString Name = trackedItemDisplayName(Item.pInstance);
        Names.append(m_ColorNames != 0 && m_pItemPriceStorage
                         ? m_pItemPriceStorage->getLootValueColoredText(Item.objectType, Name)
                         : Name);
        Item.dropCount += std::int32_t(Drop.count);
        emit itemDropTracked(Item, Drop);
        m_RecentDrops.push_back(Drop);
        std::rotate(m_TrackedItems.begin(), m_TrackedItems.begin() + std::ptrdiff_t(Index), m_TrackedItems.end());
        TrackedDropSeen = true;
    }
    if (AddedAutomatically)
    {
        m_ConfigurationChangedPending = true;
        m_UpdateTimer.start();
    }
    if (TrackedDropSeen)
    {
        announce(Names, MonsterName);
        m_ScreenshotPending = true;
        // A new automatic entry's recent drop is shown with the configuration's change.
        if (!AddedAutomatically)
        {
            m_RecentDropsChangedPending = true;
            m_UpdateTimer.start();
        }
    }
}

void TItemTrackingStorage::announce(QStringList Names, const QString& MonsterName)
{
    const QColor Colour = norva::chat::getColorForChatMessageMode(norva::chat::EChatmessageMode::ChannelHighlight);
    std::reverse(Names.begin(), Names.end());
    const QString Separator = m_ColorNames != 0
                                  ? QStringLiteral("{%1|%2}").arg(QColor(240, 240, 240).name(), QStringLiteral(", "))
                                  : QStringLiteral(", ");
    const QString Text =
        qtTrId("loottracker_itemdrop_notification").arg(Names.join(Separator), escapedMonsterName(MonsterName));
    if (m_pChatChannelStorage)
    {
        m_pChatChannelStorage->addLootText(m_pClockService->currentDateTime(), Colour, Text);
    }
    if (m_pTextStorage)
    {
        QString ScreenText = Text;
        ::shared::replaceColorMarkup(ScreenText, &::shared::fontColorReplacement);
        m_pTextStorage->setCentreText(ScreenText, Colour, true);
    }
}

std::shared_ptr<norva::appearances::TAppearanceInstance>
TItemTrackingStorage::createInstance(std::uint16_t ObjectType) const
{
    // The factory stands a blank type in for an unknown id: such a type is not tracked.
    if (!m_pFactory || !m_pFactory->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, ObjectType))
    {
        return nullptr;
    }
    try
    {
        return m_pFactory->createObject(ObjectType, norva::worldmap::TWorldMapCoordinate(0, 0, 0), {});
    }
    catch (const std::invalid_argument&)
    {
        return nullptr;
    }
}

} // namespace norva::cyclopedia

#include "moc_itemtrackingstorage.cpp"
