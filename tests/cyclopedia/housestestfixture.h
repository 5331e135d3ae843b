#pragma once

#include "cyclopedia/housesstorage.h"
#include "cyclopedia/staticdata.h"
#include "shared/clockservice.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

namespace norva::test
{

// A clock that stands still at a given moment.
class THousesTestClock : public ::shared::IClockService
{
public:
    explicit THousesTestClock(qint64 SecondsSinceEpoch)
        : m_Now(QDateTime::fromSecsSinceEpoch(SecondsSinceEpoch, Qt::UTC))
    {
    }
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return m_Now; }

private:
    QDateTime m_Now;
};

// The static tables hold four houses in three towns, listed out of id order: 30 "Zeta", 10 and
// 40 "alpha", 20 "Beta"; each house's map area is a block of fields below its entrance. A test
// builds a storage after the tables are in place.
class THousesTest : public ::testing::Test
{
protected:
    static constexpr qint64 Now = 1700000000;

    void SetUp() override
    {
        norva::cyclopedia::TStaticContentInformation Content;
        norva::cyclopedia::TStaticMapData MapData;
        const struct
        {
            uint32_t Id;
            const char* Name;
            const char* Town;
            int32_t FirstFloor;
            int32_t Floors;
        } Houses[] = {{30, "Cliff Top", "Zeta", 7, 1},
                      {10, "Mill", "alpha", 5, 3},
                      {20, "Quay", "Beta", 7, 1},
                      {40, "Barn", "alpha", 7, 2}};
        for (const auto& House : Houses)
        {
            norva::cyclopedia::TStaticHouse Static;
            Static.Id = House.Id;
            Static.Name = House.Name;
            Static.Town = House.Town;
            Static.Rent = 1000;
            Static.Entrance = ::shared::TCoordinate(100 + int32_t(House.Id), 200, 7);
            Content.Houses.push_back(Static);
            norva::cyclopedia::TStaticMapArea Area;
            Area.HouseId = House.Id;
            Area.FirstCorner = ::shared::TCoordinate(98 + int32_t(House.Id), 198, House.FirstFloor);
            Area.Extent = ::shared::TCoordinate(4, 4, House.Floors);
            MapData.push_back(Area);
        }
        norva::cyclopedia::storeStaticContentInformation(Content);
        norva::cyclopedia::storeStaticMapData(MapData);
        m_pStorage = std::make_shared<norva::cyclopedia::THousesStorage>(std::make_shared<THousesTestClock>(Now));
    }

    void TearDown() override
    {
        norva::cyclopedia::storeStaticContentInformation({});
        norva::cyclopedia::storeStaticMapData({});
    }

    std::shared_ptr<norva::cyclopedia::THousesStorage> m_pStorage;
};

} // namespace norva::test
