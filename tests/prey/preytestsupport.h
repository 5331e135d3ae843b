#pragma once

#include "cyclopedia/staticdata.h"
#include "shared/clockservice.h"

#include <QDateTime>

#include <initializer_list>
#include <utility>

namespace norva::test
{

// The Unix second the prey tests' clocks stand at.
constexpr qint64 PreyTestNow = 1700000000;

// A clock that stands at a given Unix second.
class TPreyTestClock : public ::shared::IClockService
{
public:
    explicit TPreyTestClock(qint64 UnixSeconds)
        : m_UnixSeconds(UnixSeconds)
    {
    }
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return QDateTime::fromSecsSinceEpoch(m_UnixSeconds, Qt::UTC); }

private:
    qint64 m_UnixSeconds;
};

// Puts a monster table of (race, name) rows in place for one test and takes it away after.
class TPreyMonsterTable
{
public:
    TPreyMonsterTable(std::initializer_list<std::pair<std::uint16_t, const char*>> Races)
    {
        norva::cyclopedia::TStaticContentInformation Information;
        for (const auto& [RaceId, Name] : Races)
        {
            norva::cyclopedia::TStaticMonster Monster;
            Monster.RaceId = RaceId;
            Monster.Name = QString::fromUtf8(Name);
            Information.Monsters.push_back(Monster);
        }
        norva::cyclopedia::storeStaticContentInformation(std::move(Information));
    }
    ~TPreyMonsterTable() { norva::cyclopedia::storeStaticContentInformation({}); }
    TPreyMonsterTable(const TPreyMonsterTable&) = delete;
    TPreyMonsterTable& operator=(const TPreyMonsterTable&) = delete;
};

} // namespace norva::test
