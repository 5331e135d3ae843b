// The outfit dialog's lists: the order owned, unavailable golden, unavailable token, the rest; the
// owned-only and name filters; the rows' add-on roles and the row-wise replacement.
#include "gamewindow/outfits/customisecharactermodel.h"
#include "gamewindow/outfits/customizecharactersortproxymodel.h"
#include "gamewindow/outfits/outfitpresetsmodel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TCustomiseCharacterModel;
using norva::gamewindow::TCustomiseCharacterOutfitData;
using norva::gamewindow::TCustomizeCharacterSortProxyModel;
using TEnums = norva::qmlcomponents::TNorvaEnumsQmlType;

TCustomiseCharacterOutfitData row(uint16_t Id, const char* Name, TEnums::EOutfitType Type, uint8_t AddOns = 0)
{
    TCustomiseCharacterOutfitData Row;
    Row.outfitID = Id;
    Row.outfitName = QString::fromLatin1(Name);
    Row.outfitType = Type;
    Row.addOns = AddOns;
    return Row;
}

std::vector<int> shownIds(const TCustomizeCharacterSortProxyModel& Proxy)
{
    std::vector<int> Ids;
    for (int Row = 0; Row < Proxy.rowCount(); ++Row)
    {
        Ids.push_back(Proxy.data(Proxy.index(Row, 0), TCustomiseCharacterModel::OutfitIDRole).toInt());
    }
    return Ids;
}

// Store 100 before owned 300 and 200 in the source; golden and token in reverse.
std::vector<TCustomiseCharacterOutfitData> mixedRows()
{
    return {row(100, "Cheap Store", TEnums::OutfitTypeStoreSold),
            row(700, "token Knight", TEnums::OutfitTypeUnavailableTokenOutfit),
            row(300, "Citizen", TEnums::OutfitTypeOwned),
            row(600, "Golden Knight", TEnums::OutfitTypeUnavailableGoldenOutfit),
            row(200, "Hunter", TEnums::OutfitTypeOwned)};
}

TEST(OutfitListTest, OwnedFirstThenGoldenThenTokenThenStoreEachByIdAndFilters)
{
    TCustomizeCharacterSortProxyModel Proxy;
    Proxy.setRows(mixedRows());
    EXPECT_EQ(shownIds(Proxy), (std::vector<int>{200, 300, 600, 700, 100}));
    EXPECT_EQ(Proxy.getNumberOfOwnedOutfits(), 2);

    struct TCase
    {
        const char* name;
        bool onlyOwn;
        QString filter;
        std::vector<int> expected;
    };
    const std::vector<TCase> Cases = {
        {"only own", true, QString(), {200, 300}},
        {"upper-case filter finds a lower-case name", false, QStringLiteral("TOKEN"), {700}},
        {"part of a name", false, QStringLiteral("knight"), {600, 700}},
        {"both conditions", true, QStringLiteral("knight"), {}},
        {"no filter", false, QString(), {200, 300, 600, 700, 100}},
    };
    QSignalSpy FilterChanged(&Proxy, &TCustomizeCharacterSortProxyModel::filterChanged);
    for (const TCase& Case : Cases)
    {
        Proxy.setShowOnlyOwnOutfits(Case.onlyOwn);
        Proxy.setOutfitNameFilter(Case.filter);
        EXPECT_EQ(shownIds(Proxy), Case.expected) << Case.name;
    }
    Proxy.setShowOnlyOwnOutfits(true);
    Proxy.setOutfitNameFilter(QStringLiteral("x"));
    Proxy.resetFilter();
    EXPECT_FALSE(Proxy.getShowOnlyOwnOutfits());
    EXPECT_TRUE(Proxy.getOutfitNameFilter().isEmpty());
    EXPECT_EQ(shownIds(Proxy).size(), 5u);
    EXPECT_EQ(FilterChanged.count(), 0);
}

TEST(OutfitListTest, RowsShowTheirAddOnBitsAndReplacementIsRowWise)
{
    TCustomiseCharacterModel Model;
    QSignalSpy Count(&Model, &TCustomiseCharacterModel::rowCountChanged);
    QSignalSpy Reset(&Model, &QAbstractItemModel::modelReset);
    auto Female = row(1, "a", TEnums::OutfitTypeOwned, 2);
    Female.outfitGender = TCustomiseCharacterOutfitData::GenderFemale;
    Female.otherGenderOutfitID = 9;
    Model.setValues({Female, row(2, "b", TEnums::OutfitTypeStoreSold, 3)});
    const QModelIndex First = Model.index(0, 0);
    EXPECT_EQ(Model.data(First, TCustomiseCharacterModel::OutfitGenderRole), QVariant(1));
    EXPECT_EQ(Model.data(First, TCustomiseCharacterModel::OtherGenderOutfitIDRole), QVariant(9));
    const QVariant Source = Model.data(First, TCustomiseCharacterModel::OutfitSourceRole);
    EXPECT_EQ(Source.userType(), qMetaTypeId<TEnums::EOutfitSource>());
    EXPECT_EQ(Source.value<TEnums::EOutfitSource>(), TEnums::OutfitSourceStandard);
    EXPECT_FALSE(Model.data(First, TCustomiseCharacterModel::FirstAddOnRole).toBool());
    EXPECT_TRUE(Model.data(First, TCustomiseCharacterModel::SecondAddOnRole).toBool());
    EXPECT_EQ(Model.data(Model.index(1, 0), TCustomiseCharacterModel::OutfitTypeRole).toInt(),
              int(TEnums::OutfitTypeStoreSold));
    EXPECT_FALSE(Model.data(First, Qt::DisplayRole).isValid());
    EXPECT_EQ(Model.roleNames().value(TCustomiseCharacterModel::OtherGenderOutfitIDRole), "otherGenderOutfitID");

    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    Model.setValues({row(5, "c", TEnums::OutfitTypeOwned)});
    EXPECT_EQ(Removed.count(), 1);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), 0);
    EXPECT_EQ(Count.count(), 2);
    EXPECT_EQ(Reset.count(), 0);
    EXPECT_EQ(Model.rowCount(), 1);
}

TEST(OutfitListTest, PresetRowsReadEverythingOwnedAsFalseWhenAbsent)
{
    norva::gamewindow::TOutfitPresetsModel Model;
    Model.setValues({QJsonObject{{"name", "a"}, {"everythingOwned", true}}, QJsonObject{{"name", "b"}}});
    using M = norva::gamewindow::TOutfitPresetsModel;
    EXPECT_TRUE(Model.data(Model.index(0, 0), M::EverythingOwnedRole).toBool());
    EXPECT_FALSE(Model.data(Model.index(1, 0), M::EverythingOwnedRole).toBool());
    EXPECT_EQ(Model.data(Model.index(1, 0), M::JsonDataRole).toJsonObject(), (QJsonObject{{"name", "b"}}));
    EXPECT_EQ(Model.property("count").toInt(), 2);
}

} // namespace
