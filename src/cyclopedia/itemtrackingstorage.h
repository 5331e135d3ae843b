#pragma once

#include "contracts/storages/iitemtrackingstorage.h"
#include "cyclopedia/analyserrecords.h"
#include "shared/clockservice.h"

#include <QTimer>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstanceFactory;
}
namespace norva::chat
{
class TChatChannelStorage;
class TTextStorage;
} // namespace norva::chat
namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class TPremiumTimeStorage;
}
namespace norva::input
{
class IGameAction;
}

namespace norva::cyclopedia
{

class TItemPriceStorage;

// The object types the player tracks in the loot tracker and the drops of them seen in the last
// minute. A tracked drop is counted, announced in the chat and on the screen and may take a
// screenshot. With premium and a threshold set, any dropped type worth at least the threshold is
// tracked on its own until its last drop expires. The tracked types are the per-character block
// "itemtracking". GUI thread only.
class TItemTrackingStorage : public norva::contracts::IItemTrackingStorage
{
    Q_OBJECT

public:
    // Tracked types that count drops without and with premium.
    static constexpr std::size_t TrackedItemLimit = 5;
    static constexpr std::size_t PremiumTrackedItemLimit = 50;
    // Notices of changes within this time go out once.
    static constexpr int UpdateSignalDelay = 100;
    // The screenshot event of a tracked drop.
    static constexpr std::uint8_t TrackedLootScreenshotEvent = 52;

    // The chat, text storage and client options may be empty (no notices, no coloured names);
    // the clock gives the wall-clock time of new entries and of chat lines.
    TItemTrackingStorage(std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
                         std::shared_ptr<norva::chat::TChatChannelStorage> pChatChannelStorage,
                         std::shared_ptr<norva::chat::TTextStorage> pTextStorage,
                         std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                         std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
                         std::shared_ptr<::shared::IClockService> pClockService);
    ~TItemTrackingStorage() override;

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    // Forgets the drops that expired before Now and the automatic entries left without drops.
    virtual void updateForNextFrame(const ::shared::TMilliseconds& Now);

    // False for a type already in the list, a full list or an unknown type.
    bool addTrackedItem(std::uint16_t ObjectType, bool Automatic, bool Notify);
    bool removeTrackedItem(std::uint16_t ObjectType);
    bool isItemTypeTracked(std::uint16_t ObjectType) const override;
    std::vector<TTrackedItemRecord> getActiveTrackedItems() const;
    // Newest first.
    std::vector<TLootedItemRecord> getRecentDropsOfType(std::uint16_t ObjectType) const;
    void clearTrackedItems();
    void clearRecentDrops();
    // The drops of one kill.
    void onItemsDropped(const std::vector<TLootedItemRecord>& Drops);

    int getAutoTrackAboveValue() const { return m_AutoTrackAboveValue; }
    void setAutoTrackAboveValue(int Value);

    // May be empty: there is no premium then.
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);
    bool isPremium() const;

signals:
    void itemDropTracked(norva::cyclopedia::TTrackedItemRecord TrackedItem, norva::cyclopedia::TLootedItemRecord Loot);
    void recentLootDropAddedOrRemoved();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onMarketPricesAvailable();
    void onUpdateSignalTimerExpired();
    void onItemTrackingStorageOptionsChanged();

private:
    std::size_t activeLimit() const;
    // The index of the type among the active entries, or the list's size.
    std::size_t findActive(std::uint16_t ObjectType) const;
    bool isAutomaticTrackingActive() const;
    void processDrops(const std::vector<TLootedItemRecord>& Drops);
    void announce(QStringList Names, const QString& MonsterName);
    std::shared_ptr<norva::appearances::TAppearanceInstance> createInstance(std::uint16_t ObjectType) const;

    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<norva::chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<norva::chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    int m_AutoTrackAboveValue = 0;
    std::deque<TTrackedItemRecord> m_TrackedItems;
    std::vector<TLootedItemRecord> m_RecentDrops;
    std::vector<TLootedItemRecord> m_PendingDrops;
    QTimer m_UpdateTimer;
    bool m_ConfigurationChangedPending = false;
    bool m_RecentDropsChangedPending = false;
    bool m_ScreenshotPending = false;
    int m_ColorNames = 0;
};

} // namespace norva::cyclopedia

Q_DECLARE_METATYPE(norva::cyclopedia::TTrackedItemRecord)
Q_DECLARE_METATYPE(norva::cyclopedia::TLootedItemRecord)
