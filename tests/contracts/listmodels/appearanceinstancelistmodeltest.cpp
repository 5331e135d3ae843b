#include "listmodelstestsupport.h"

#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "contracts/listmodels/appearanceinstancelistmodel.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <deque>

namespace
{

using namespace norva;
using TInstanceListModel = contracts::TAppearanceInstanceListModel;
using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using TInstance = std::shared_ptr<appearances::TObjectAppearanceInstance>;
using TCreation = appearances::TAppearanceInstanceCreation;

// One instance of each kind the model tells apart. Types outlive their instances.
class AppearanceInstanceListModelTest : public ::testing::Test
{
protected:
    const appearances::TAppearanceType& type(const test::TListTypeFields& Fields)
    {
        m_Types.push_back(test::makeListType(Fields));
        return m_Types.back();
    }

    TInstance plain(std::uint16_t Id = 100)
    {
        return std::make_shared<appearances::TPatternObjectAppearanceInstance>(
            type(test::TListTypeFields(Id)), worldmap::TWorldMapCoordinate(), TCreation{});
    }
    TInstance stack(std::uint8_t Count)
    {
        return std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(
            type(test::TListTypeFields(101, "", 15).cumulative()), Count, TCreation{});
    }
    TInstance liquid(std::uint8_t LiquidType)
    {
        return std::make_shared<appearances::TLiquidObjectAppearanceInstance>(type(test::TListTypeFields(102)),
                                                                              LiquidType, TCreation{});
    }
    TInstance hangable(std::int32_t Direction)
    {
        return std::make_shared<appearances::THangableObjectAppearanceInstance>(type(test::TListTypeFields(103).hang()),
                                                                                Direction, TCreation{});
    }
    TInstance upgradeable(std::uint8_t Tier)
    {
        return std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(
            type(test::TListTypeFields(104, "", 1)), Tier, TCreation{});
    }
    TInstance lootContainer(std::set<int> Categories)
    {
        return std::make_shared<appearances::TContainerObjectAppearanceInstance>(
            type(test::TListTypeFields(105)), !Categories.empty(), Categories, false, 0, TCreation{});
    }

    QVariant value(const TInstanceListModel& Model, int Row, int Role) const
    {
        return Model.data(Model.index(Row, 0), Role);
    }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::deque<appearances::TAppearanceType> m_Types;
};

TEST_F(AppearanceInstanceListModelTest, RolesDescribeEachKindOfInstanceAndPaddingRows)
{
    TInstanceListModel Model(m_pOptions, 8, false);
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Model.setInstances(
        {plain(), stack(37), liquid(TInfo::MANAFLUID), hangable(TInfo::EAST), upgradeable(2), lootContainer({1, 2})});
    ASSERT_EQ(Model.rowCount(), 8);

    const QHash<int, QByteArray> Names = Model.roleNames();
    const std::pair<int, const char*> RoleNames[] = {
        {257, "typeID"},
        {258, "cumulativeCount"},
        {259, "typeCount"},
        {260, "countString"},
        {261, "liquideType"},
        {262, "hookDirection"},
        {263, "lootvalueImageSourceUnderItem"},
        {264, "lootvalueImageSourceOverItem"},
        {265, "lootContainerTooltip"},
        {266, "upgradeTier"},
    };
    for (const auto& [Role, Name] : RoleNames)
    {
        EXPECT_EQ(Names.value(Role), QByteArray(Name)) << Role;
    }

    struct TRow
    {
        int TypeId;
        int CumulativeCount;
        unsigned TypeCount;
        TInfo::ELiquidType Liquid;
        TInfo::EHookDirection Hook;
        int Tier;
    };
    const TRow Rows[] = {
        {100, 1, 1, TInfo::EMPTY, TInfo::NONE, 0},     {101, 37, 37, TInfo::EMPTY, TInfo::NONE, 0},
        {102, 1, 1, TInfo::MANAFLUID, TInfo::NONE, 0}, {103, 1, 1, TInfo::EMPTY, TInfo::EAST, 0},
        {104, 1, 1, TInfo::EMPTY, TInfo::NONE, 2},     {105, 1, 1, TInfo::EMPTY, TInfo::NONE, 0},
        {0, 1, 0, TInfo::EMPTY, TInfo::NONE, 0},       {0, 1, 0, TInfo::EMPTY, TInfo::NONE, 0},
    };
    for (int Row = 0; Row < 8; ++Row)
    {
        const TRow& Expected = Rows[Row];
        EXPECT_EQ(value(Model, Row, TInstanceListModel::TypeIDRole).toInt(), Expected.TypeId) << Row;
        EXPECT_EQ(value(Model, Row, TInstanceListModel::CumulativeCountRole).toInt(), Expected.CumulativeCount) << Row;
        EXPECT_EQ(value(Model, Row, TInstanceListModel::TypeCountRole).toUInt(), Expected.TypeCount) << Row;
        EXPECT_EQ(value(Model, Row, TInstanceListModel::LiquidTypeRole).value<TInfo::ELiquidType>(), Expected.Liquid)
            << Row;
        EXPECT_EQ(value(Model, Row, TInstanceListModel::HookDirectionRole).value<TInfo::EHookDirection>(),
                  Expected.Hook)
            << Row;
        EXPECT_EQ(value(Model, Row, TInstanceListModel::UpgradeTierRole).toInt(), Expected.Tier) << Row;
        EXPECT_FALSE(value(Model, Row, Qt::UserRole + 11).isValid()) << Row;
    }
    EXPECT_EQ(value(Model, 1, TInstanceListModel::CountStringRole).toString(),
              QString("37") + QChar(0x9C) + "37" + QChar(0x9C) + "0k" + QChar(0x9C) + "0kk");
    EXPECT_EQ(value(Model, 7, TInstanceListModel::CountStringRole).toString(), QString());
    EXPECT_EQ(value(Model, 5, TInstanceListModel::LootContainerTooltipRole).toString(),
              "quickloot_categories_tooltip_caption"
              "market_category_amulets<br>market_category_armors");
    EXPECT_EQ(value(Model, 0, TInstanceListModel::LootContainerTooltipRole).toString(), QString());
    EXPECT_EQ(value(Model, 6, TInstanceListModel::TypeCountRole).userType(), QMetaType::UInt);
    EXPECT_EQ(value(Model, 6, TInstanceListModel::LiquidTypeRole).userType(), qMetaTypeId<TInfo::ELiquidType>());
    EXPECT_FALSE(value(Model, 0, Qt::DisplayRole).isValid());
}

TEST_F(AppearanceInstanceListModelTest, CountsComeFromTheCountStorageByTypeAndTier)
{
    TInstanceListModel Model(m_pOptions, 0, true);
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Model.setInstances({stack(5), upgradeable(2), plain()});
    auto pCounts = std::make_shared<container::TObjectCountStorage>();
    pCounts->setObjectCounts({{{101, 0}, 12345}, {{104, 2}, 70000}, {{104, 0}, 3}});

    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    Model.setStorages(nullptr, pCounts);
    // Setting the storages refreshes at once: the price roles, then the count roles.
    ASSERT_EQ(Changed.count(), 2);
    EXPECT_EQ(Changed.at(1).at(2).value<QVector<int>>(),
              (QVector<int>{TInstanceListModel::TypeCountRole, TInstanceListModel::CountStringRole}));
    EXPECT_EQ(Changed.at(1).at(1).toModelIndex().row(), 2);

    EXPECT_EQ(value(Model, 0, TInstanceListModel::TypeCountRole).toUInt(), 12345u);
    EXPECT_EQ(value(Model, 0, TInstanceListModel::CountStringRole).toString(), "12k");
    EXPECT_EQ(value(Model, 1, TInstanceListModel::TypeCountRole).toUInt(), 70000u);
    EXPECT_EQ(value(Model, 1, TInstanceListModel::CountStringRole).toString(), "65k+");
    EXPECT_EQ(value(Model, 2, TInstanceListModel::TypeCountRole).toUInt(), 0u);
    // The stack count stays what the slot holds.
    EXPECT_EQ(value(Model, 0, TInstanceListModel::CumulativeCountRole).toInt(), 5);

    Changed.clear();
    pCounts->setObjectCounts({{{101, 0}, 7}});
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(value(Model, 0, TInstanceListModel::CountStringRole).toString(), "7");

    Model.resetStorages();
    Changed.clear();
    pCounts->setObjectCounts({{{101, 0}, 8}});
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(value(Model, 0, TInstanceListModel::TypeCountRole).toUInt(), 5u);
}

TEST_F(AppearanceInstanceListModelTest, LootValueMarkersFollowTierAndDisplayMode)
{
    TInstanceListModel Model(m_pOptions, 0, false);
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // 101 trades as itself; 100 has no market data, so it has no trade-as id to price.
    Model.setInstances({stack(1), plain()});
    auto pPrices = std::make_shared<test::TFixedTierItemPriceStorage>();
    pPrices->Tiers = {{101, 3}, {100, 4}};

    EXPECT_EQ(value(Model, 0, TInstanceListModel::LootValueImageSourceUnderItemRole).toString(), QString());
    Model.setStorages(pPrices, nullptr);

    struct TCase
    {
        int Mode;
        int Tier;
        QString Under;
        QString Over;
    };
    const TCase Cases[] = {
        {1, 3, "image://containerslot-glowingborders/2", ""},
        {2, 3, "", "image://containerslot-coloredges/2"},
        {2, 1, "", "image://containerslot-coloredges/0"},
        {1, 5, "image://containerslot-glowingborders/4", ""},
        {0, 3, "", ""},
        {3, 3, "", ""},
        {1, 0, "", ""},
        {2, 0, "", ""},
    };
    for (const TCase& Case : Cases)
    {
        m_pOptions->setColorizeLootStyle(Case.Mode);
        pPrices->Tiers[101] = Case.Tier;
        EXPECT_EQ(value(Model, 0, TInstanceListModel::LootValueImageSourceUnderItemRole).toString(), Case.Under)
            << Case.Mode << " " << Case.Tier;
        EXPECT_EQ(value(Model, 0, TInstanceListModel::LootValueImageSourceOverItemRole).toString(), Case.Over)
            << Case.Mode << " " << Case.Tier;
        EXPECT_EQ(value(Model, 1, TInstanceListModel::LootValueImageSourceUnderItemRole).toString(), QString());
        EXPECT_EQ(value(Model, 1, TInstanceListModel::LootValueImageSourceOverItemRole).toString(), QString());
    }

    // A change of the display option and new market prices refresh the two marker roles.
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    m_pOptions->setColorizeLootStyle(1);
    ASSERT_TRUE(Changed.count() > 0 || Changed.wait(20000));
    const QVector<int> MarkerRoles{TInstanceListModel::LootValueImageSourceUnderItemRole,
                                   TInstanceListModel::LootValueImageSourceOverItemRole};
    EXPECT_EQ(Changed.last().at(2).value<QVector<int>>(), MarkerRoles);
    Changed.clear();
    emit pPrices->marketPricesAvailable();
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.last().at(2).value<QVector<int>>(), MarkerRoles);
}

TEST_F(AppearanceInstanceListModelTest, SettingInstancesChangesOnlyTheRowsThatMoved)
{
    TInstanceListModel Model(m_pOptions, 3, false);
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy Reset(&Model, &QAbstractItemModel::modelReset);
    const auto range = [](const QSignalSpy& Spy, int At)
    { return std::make_pair(Spy.at(At).at(1).toInt(), Spy.at(At).at(2).toInt()); };

    const std::vector<TInstance> Five{plain(), stack(2), liquid(1), hangable(1), upgradeable(1)};
    Model.setInstances(Five);
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(range(Inserted, 0), std::make_pair(3, 4));
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), 2);

    Inserted.clear();
    Changed.clear();
    Model.setInstances(Five);
    EXPECT_EQ(Inserted.count() + Removed.count() + Changed.count() + Reset.count(), 0);

    // The same objects in another order are a change; an equal count keeps the rows.
    Model.setInstances({Five[1], Five[0], Five[2], Five[3], Five[4]});
    EXPECT_EQ(Inserted.count() + Removed.count(), 0);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), 4);

    Changed.clear();
    Model.setInstances({Five[0]});
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(range(Removed, 0), std::make_pair(3, 4));
    EXPECT_EQ(Model.rowCount(), 3);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), 2);
    EXPECT_EQ(value(Model, 0, TInstanceListModel::TypeIDRole).toInt(), 100);
    EXPECT_EQ(value(Model, 1, TInstanceListModel::TypeIDRole).toInt(), 0);
}

TEST_F(AppearanceInstanceListModelTest, MinimumRowCountRebuildsAllRows)
{
    TInstanceListModel Model(m_pOptions, 32, false);
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Model.setInstances({plain(), stack(3), liquid(2), hangable(2), upgradeable(3)});
    ASSERT_EQ(Model.rowCount(), 32);
    for (int Row = 5; Row < 32; ++Row)
    {
        EXPECT_EQ(value(Model, Row, TInstanceListModel::CumulativeCountRole).toInt(), 1) << Row;
        EXPECT_EQ(value(Model, Row, TInstanceListModel::CountStringRole).toString(), QString()) << Row;
    }

    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    Model.setMinimumRowCount(32);
    EXPECT_EQ(Inserted.count() + Removed.count(), 0);

    Model.setMinimumRowCount(8);
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed.at(0).at(2).toInt(), 31);
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(Inserted.at(0).at(2).toInt(), 7);
    EXPECT_EQ(value(Model, 1, TInstanceListModel::CumulativeCountRole).toInt(), 3);

    // Below the number of instances the instances set the row count.
    Model.setMinimumRowCount(2);
    EXPECT_EQ(Model.rowCount(), 5);
    Model.setInstances({});
    Model.setMinimumRowCount(0);
    EXPECT_EQ(Model.rowCount(), 0);
    Inserted.clear();
    Removed.clear();
    Model.setMinimumRowCount(1);
    EXPECT_EQ(Removed.count(), 0);
    EXPECT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Model.rowCount(), 1);
}

} // namespace
