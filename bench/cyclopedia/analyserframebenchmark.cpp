// The per-frame work of the six analyser storages in the next-frame updater's order (item
// tracking, gain and waste, impact, damage input, progress, hunting session) during a busy hunt:
// 100 events a second (hits dealt and taken, heals, experience, loot, supplies used, kills with
// drops of tracked objects) after an hour of such history, at 60 frames a second. An iteration is
// one 16 ms frame: the events that arrive in it, then the six steps; the second benchmark times
// the steps alone. Both report the dearest frame beside the mean.
//
// Budget: a frame's analyser work must stay well under 0.5 ms on one core, so that the analysers
// never show in the frame time beside the world map. The optimized build measures about 17 us a
// frame with the events and about 7 us for the six steps alone, on average; the dearest single
// frame, when the damage input's 401 ms data step falls on it, comes near 0.5 ms.

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "cyclopedia/analyserrecords.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/progressstorage.h"
#include "protobuf/assets/appearances.pb.h"
#include "shared/clockservice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace
{

constexpr std::uint32_t HuntObjectCount = 24;
constexpr std::uint32_t FirstHuntObject = 100;
constexpr ::shared::TMilliseconds FrameLength = 16;
constexpr int EventsPerSecond = 100;
constexpr ::shared::TMilliseconds HistoryLength = 3600 * 1000;

class TBenchmarkClock : public ::shared::IClockService
{
public:
    std::int64_t elapsedNanoseconds() const override { return Now * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromSecsSinceEpoch(1800000000 + Now / 1000); }

    ::shared::TMilliseconds Now = 0;
};

// Named objects with trader prices, some of them piles, and the coin ids.
std::shared_ptr<norva::appearances::TAppearancesManager> makeHuntAppearances()
{
    norva::protobuf::appearances::Appearances Message;
    auto* pSpecial = Message.mutable_special_meaning_appearance_ids();
    pSpecial->set_gold_coin_id(1);
    pSpecial->set_platinum_coin_id(2);
    pSpecial->set_crystal_coin_id(3);
    for (std::uint32_t Id = 1; Id <= 3; ++Id)
    {
        auto* pCoin = Message.add_object();
        pCoin->set_id(Id);
        pCoin->mutable_flags()->set_cumulative(true);
    }
    for (std::uint32_t Index = 0; Index < HuntObjectCount; ++Index)
    {
        auto* pObject = Message.add_object();
        pObject->set_id(FirstHuntObject + Index);
        pObject->set_name("hunt object " + std::to_string(Index));
        auto* pFlags = pObject->mutable_flags();
        pFlags->set_cumulative(Index % 3 == 0);
        auto* pNpc = pFlags->add_npcsaledata();
        pNpc->set_name("Trader");
        pNpc->set_location("Town");
        pNpc->set_buy_price(10 + Index * 7);
        pNpc->set_sale_price(20 + Index * 9);
    }
    const std::string Bytes = Message.SerializeAsString();
    auto pManager = std::make_shared<norva::appearances::TAppearancesManager>();
    pManager->parseAppearances(QByteArray(Bytes.data(), static_cast<int>(Bytes.size())), nullptr);
    return pManager;
}

const std::array<QString, 6>& monsterNames()
{
    static const std::array<QString, 6> Names = {
        QStringLiteral("Cave Rat"), QStringLiteral("Slime"),      QStringLiteral("Bog Toad"),
        QStringLiteral("Mud Crab"), QStringLiteral("Ash Beetle"), QStringLiteral("Marsh Wisp"),
    };
    return Names;
}

// The session's analyser storages, fed as the protocol handler feeds them.
class TBusyHunt
{
public:
    TBusyHunt()
        : m_pAppearances(makeHuntAppearances())
        , m_pFactory(std::make_shared<norva::appearances::TAppearanceInstanceFactory>(m_pAppearances))
        , m_pPrices(std::make_shared<norva::cyclopedia::TItemPriceStorage>(m_pAppearances, nullptr))
        , m_pClock(std::make_shared<TBenchmarkClock>())
        , m_ItemTracking(m_pFactory, nullptr, nullptr, nullptr, m_pPrices, m_pClock)
        , m_GainWaste(m_pPrices, std::make_shared<norva::container::TObjectAppearanceInstanceInfoStorage>())
        , m_pProgress(std::make_shared<norva::cyclopedia::TProgressStorage>())
        , m_HuntingSession(m_pProgress)
    {
        for (std::uint16_t Type = FirstHuntObject; Type < FirstHuntObject + 5; ++Type)
        {
            m_ItemTracking.addTrackedItem(Type, false, false);
        }
        for (std::uint32_t Index = 0; Index < HuntObjectCount; ++Index)
        {
            m_Objects[Index] = m_pFactory->createObject(static_cast<std::uint16_t>(FirstHuntObject + Index),
                                                        norva::worldmap::TWorldMapCoordinate(0, 0, 0), {});
        }
        // An hour of history, a frame a second: every series fills up as in a real hour.
        while (m_pClock->Now < HistoryLength)
        {
            advance(1000);
        }
    }

    // Moves the clock on by Milliseconds, delivers the events of that time and runs one frame.
    void advance(::shared::TMilliseconds Milliseconds)
    {
        deliverEvents(Milliseconds);
        frame(m_pClock->Now);
    }

    // Moves the clock on by Milliseconds and delivers the events of that time, without a frame.
    void deliverEvents(::shared::TMilliseconds Milliseconds)
    {
        const ::shared::TMilliseconds Start = m_pClock->Now;
        m_pClock->Now += Milliseconds;
        // Event k falls at k * 10 ms: 100 a second.
        for (::shared::TMilliseconds Event = (Start + 9) / 10; Event * 10 < m_pClock->Now; ++Event)
        {
            deliver(Event, Event * 10);
        }
    }

    ::shared::TMilliseconds now() const { return m_pClock->Now; }

    void frame(::shared::TMilliseconds Now)
    {
        m_ItemTracking.updateForNextFrame(Now);
        m_GainWaste.updateForNextFrame(Now);
        m_Impact.updateForNextFrame(Now);
        m_DamageInput.prepareNextFrame(Now);
        m_pProgress->updateForNextFrame(Now);
        m_HuntingSession.prepareNextFrame(Now);
    }

private:
    // A fixed mix per 100 events: 40 hits dealt, 10 heals, 30 hits taken, 10 experience gains,
    // 8 loot piles, 1 supply used and 1 kill with two drops.
    void deliver(std::int64_t Event, ::shared::TMilliseconds Time)
    {
        const int Slot = static_cast<int>(Event % EventsPerSecond);
        const auto Pick = static_cast<std::uint32_t>(Event * 7919 % 1000003);
        const QString& Monster = monsterNames()[Pick % monsterNames().size()];
        if (Slot < 40)
        {
            m_Impact.addDamage(50 + Pick % 400, static_cast<int>(Pick % 8), Time);
        }
        else if (Slot < 50)
        {
            m_Impact.addHealing(100 + Pick % 300, Time);
        }
        else if (Slot < 80)
        {
            m_DamageInput.addDamageTaken(20 + Pick % 150, static_cast<std::int32_t>(Pick % 8), Monster, Time);
        }
        else if (Slot < 90)
        {
            m_pProgress->onExperienceGained(200 + Pick % 100, 300 + Pick % 150, Time);
        }
        else if (Slot < 98)
        {
            m_GainWaste.addLootedItem(
                norva::cyclopedia::TGainWasteItemRecord(QStringLiteral("loot"), m_Objects[Pick % HuntObjectCount]));
        }
        else if (Slot < 99)
        {
            m_GainWaste.addWastedItem(
                norva::cyclopedia::TGainWasteItemRecord(QStringLiteral("supply"), m_Objects[Pick % HuntObjectCount]));
        }
        else
        {
            m_HuntingSession.addKilledMonster(Monster);
            const QUuid Kill = QUuid::createUuid();
            const auto KillTime = static_cast<std::int32_t>(1800000000 + Time / 1000);
            m_ItemTracking.onItemsDropped(
                {norva::cyclopedia::TLootedItemRecord(KillTime, Monster, Kill, m_Objects[Pick % 5], Time, nullptr),
                 norva::cyclopedia::TLootedItemRecord(KillTime, Monster, Kill, m_Objects[Pick % HuntObjectCount], Time,
                                                      nullptr)});
        }
    }

    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<norva::cyclopedia::TItemPriceStorage> m_pPrices;
    std::shared_ptr<TBenchmarkClock> m_pClock;
    std::array<std::shared_ptr<norva::appearances::TAppearanceInstance>, HuntObjectCount> m_Objects;
    norva::cyclopedia::TItemTrackingStorage m_ItemTracking;
    norva::cyclopedia::TGainWasteStorage m_GainWaste;
    norva::cyclopedia::TImpactStorage m_Impact;
    norva::cyclopedia::TDamageInputStorage m_DamageInput;
    std::shared_ptr<norva::cyclopedia::TProgressStorage> m_pProgress;
    norva::cyclopedia::THuntingSessionStorage m_HuntingSession;
};

// The item tracking storage's notice timer needs an application object. The drop notices have no
// translations here; their warnings would measure the terminal, not the storages.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

QCoreApplication& application()
{
    qInstallMessageHandler(dropMessage);
    static int Argc = 1;
    static char Name[] = "cyclopedia_analysers_benchmarks";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication Application(Argc, Argv);
    return Application;
}

void analyserFrameOfABusyHunt(benchmark::State& State)
{
    application();
    TBusyHunt Hunt;
    // The steps that run every few seconds (graphs, data windows) make single frames dearer than
    // the mean: the dearest frame is reported too.
    std::chrono::steady_clock::duration Worst{};
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        Hunt.advance(FrameLength);
        Worst = std::max(Worst, std::chrono::steady_clock::now() - Start);
    }
    State.counters["worst_frame_us"] = std::chrono::duration<double, std::micro>(Worst).count();
}
BENCHMARK(analyserFrameOfABusyHunt)->Unit(benchmark::kMicrosecond);

// The six steps alone, the events of each frame delivered outside the measured time.
void analyserStepsOfABusyHunt(benchmark::State& State)
{
    application();
    TBusyHunt Hunt;
    std::chrono::steady_clock::duration Worst{};
    for (auto _ : State)
    {
        Hunt.deliverEvents(FrameLength);
        const auto Start = std::chrono::steady_clock::now();
        Hunt.frame(Hunt.now());
        const auto Spent = std::chrono::steady_clock::now() - Start;
        Worst = std::max(Worst, Spent);
        State.SetIterationTime(std::chrono::duration<double>(Spent).count());
    }
    State.counters["worst_frame_us"] = std::chrono::duration<double, std::micro>(Worst).count();
}
BENCHMARK(analyserStepsOfABusyHunt)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
