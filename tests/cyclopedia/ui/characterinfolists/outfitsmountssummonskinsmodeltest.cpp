// The appearances page's model and filter: one kind at a time, the source filter with the
// sources a kind cannot have refused, and the preview colours of the shown kind.
#include "cyclopedia/ui/characterinfolists/outfitmountsummonskinslistdatamodelsortfilterproxy.h"
#include "cyclopedia/ui/characterinfolists/outfitsmountssummonskinsmodel.h"
#include "shared/colorpalette.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace outfitsmountssummonskinsmodeltest
{
namespace
{

using norva::cyclopedia::EOutfitMountSummonSkinSource;
using norva::cyclopedia::TOutfitMountSummonSkinsListDataModelSortFilterProxy;
using norva::cyclopedia::TOutfitsMountsSummonSkinsModel;
using TProxy = TOutfitMountSummonSkinsListDataModelSortFilterProxy;

EOutfitMountSummonSkinSource source(int Value)
{
    return static_cast<EOutfitMountSummonSkinSource>(Value);
}

// Two outfits, three mounts and two summon skins, one of each source and an out-of-range source.
norva::cyclopedia::TOutfitsMountsSummonSkinsStorage appearances()
{
    norva::cyclopedia::TOutfitsMountsSummonSkinsStorage Storage;
    Storage.outfits = {{128, "Citizen", 0, 3, source(0)}, {130, "Mage", 11, 2, source(7)}};
    Storage.mounts = {{1, "Horse", 0, source(1)}, {2, "Lion", 55, source(2)}, {3, "Bear", 0, source(0)}};
    Storage.summonSkins = {{40, "Shade", 0, source(1)}, {41, "Wisp", 66, source(0)}};
    Storage.outfitColors = {1, 2, 3, 4};
    Storage.mountColors = {10, 20, 30, 40};
    return Storage;
}

QStringList shownNames(const TProxy& Proxy)
{
    QStringList Names;
    for (int Row = 0; Row < Proxy.rowCount(); ++Row)
    {
        Names << Proxy.index(Row, 0).data(TOutfitsMountsSummonSkinsModel::NameRole).toString();
    }
    return Names;
}

class CharacterAppearancesProxy : public testing::Test
{
protected:
    CharacterAppearancesProxy()
    {
        const auto Storage = appearances();
        m_Proxy.getModel()->setValues(TOutfitsMountsSummonSkinsModel::entriesOf(Storage));
        m_Proxy.setColorIndices(Storage.outfitColors, Storage.mountColors);
    }

    QVariant role(int Row, int Role) const { return m_Proxy.getModel()->index(Row, 0).data(Role); }

    TProxy m_Proxy;
};

TEST_F(CharacterAppearancesProxy, TheDefaultsListEveryOutfitInStorageOrderAndNothingElse)
{
    EXPECT_EQ(m_Proxy.getTypeFilter(), TProxy::Outfits);
    EXPECT_EQ(m_Proxy.getSourceFilter(), TProxy::All);
    EXPECT_EQ(shownNames(m_Proxy), (QStringList{"Citizen", "Mage"}));
    m_Proxy.setTypeFilter(TProxy::Mounts);
    EXPECT_EQ(shownNames(m_Proxy), (QStringList{"Horse", "Lion", "Bear"}));
    m_Proxy.setTypeFilter(TProxy::SummonSkins);
    EXPECT_EQ(shownNames(m_Proxy), (QStringList{"Shade", "Wisp"}));
}

TEST_F(CharacterAppearancesProxy, RolesTellTheKindAddonsAndSource)
{
    struct TCase
    {
        int row;
        int id;
        int source;
        int offer;
        bool first, second, outfit, mount, skin;
    };
    const TCase Cases[] = {
        {0, 128, 0, 0, true, true, true, false, false},
        // Addons byte 2 is the second addon only; source 7 counts as Standard.
        {1, 130, 0, 11, false, true, true, false, false},
        {3, 2, 2, 55, false, false, false, true, false},
        {5, 40, 1, 0, false, false, false, false, true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.row);
        EXPECT_EQ(role(Case.row, TOutfitsMountsSummonSkinsModel::OutfitIdRole).toInt(), Case.id);
        EXPECT_EQ(role(Case.row, TOutfitsMountsSummonSkinsModel::SourceRole).toInt(), Case.source);
        EXPECT_EQ(role(Case.row, TOutfitsMountsSummonSkinsModel::OfferIdRole).toInt(), Case.offer);
        EXPECT_EQ(role(Case.row, TOutfitsMountsSummonSkinsModel::HasFirstAddonRole).toBool(), Case.first);
        EXPECT_EQ(role(Case.row, TOutfitsMountsSummonSkinsModel::HasSecondAddonRole).toBool(), Case.second);
        EXPECT_EQ(role(Case.row, TOutfitsMountsSummonSkinsModel::IsOutfitRole).toBool(), Case.outfit);
        EXPECT_EQ(role(Case.row, TOutfitsMountsSummonSkinsModel::IsMountRole).toBool(), Case.mount);
        EXPECT_EQ(role(Case.row, TOutfitsMountsSummonSkinsModel::IsSummonSkinRole).toBool(), Case.skin);
    }
    EXPECT_FALSE(role(0, 266).isValid());
    EXPECT_FALSE(role(7, TOutfitsMountsSummonSkinsModel::NameRole).isValid());
    EXPECT_EQ(m_Proxy.getModel()->roleNames().value(257), "outfitID");
    EXPECT_EQ(m_Proxy.getModel()->roleNames().value(265), "isSummonSkin");
}

TEST_F(CharacterAppearancesProxy, TheSourceFilterSelectsBySourceWithinTheShownKind)
{
    struct TCase
    {
        TProxy::EQmlOutfitMountTypeFilter type;
        TProxy::EQmlOutfitMountSourceFilter sourceFilter;
        QStringList names;
    };
    const TCase Cases[] = {
        {TProxy::Outfits, TProxy::Standard, {"Citizen", "Mage"}},
        {TProxy::Outfits, TProxy::Quest, {}},
        {TProxy::Mounts, TProxy::Quest, {"Horse"}},
        {TProxy::Mounts, TProxy::Store, {"Lion"}},
        {TProxy::SummonSkins, TProxy::Standard, {"Wisp"}},
        {TProxy::SummonSkins, TProxy::All, {"Shade", "Wisp"}},
    };
    for (const TCase& Case : Cases)
    {
        TProxy Proxy;
        Proxy.getModel()->setValues(TOutfitsMountsSummonSkinsModel::entriesOf(appearances()));
        Proxy.setTypeFilter(Case.type);
        Proxy.setSourceFilter(Case.sourceFilter);
        EXPECT_EQ(shownNames(Proxy), Case.names) << Case.type << " " << Case.sourceFilter;
    }
}

TEST_F(CharacterAppearancesProxy, ASourceTheShownKindCannotHaveIsRefused)
{
    m_Proxy.setSourceFilter(TProxy::Store);
    QSignalSpy TypeChanged(&m_Proxy, &TProxy::typeFilterChanged);
    QSignalSpy SourceChanged(&m_Proxy, &TProxy::sourceFilterChanged);

    m_Proxy.setTypeFilter(TProxy::Mounts);
    EXPECT_EQ(TypeChanged.count(), 1);
    EXPECT_EQ(m_Proxy.getSourceFilter(), TProxy::Store) << "switching the kind keeps the source filter";
    EXPECT_EQ(shownNames(m_Proxy), QStringList{"Lion"});

    m_Proxy.setSourceFilter(TProxy::Standard);
    EXPECT_EQ(m_Proxy.getSourceFilter(), TProxy::Store);
    EXPECT_EQ(SourceChanged.count(), 0);

    m_Proxy.setTypeFilter(TProxy::SummonSkins);
    m_Proxy.setSourceFilter(TProxy::Quest);
    m_Proxy.setSourceFilter(TProxy::Store);
    EXPECT_EQ(m_Proxy.getSourceFilter(), TProxy::Quest);
    EXPECT_EQ(SourceChanged.count(), 1);

    m_Proxy.setTypeFilter(TProxy::SummonSkins);
    m_Proxy.setSourceFilter(TProxy::Quest);
    EXPECT_EQ(TypeChanged.count(), 2);
    EXPECT_EQ(SourceChanged.count(), 1);
}

TEST_F(CharacterAppearancesProxy, ColoursAreThoseOfTheShownKindAndBlackForSummonSkins)
{
    using ::shared::outfitColorFromIndex;
    EXPECT_EQ(m_Proxy.getHeadColor(), outfitColorFromIndex(1));
    EXPECT_EQ(m_Proxy.getDetailColor(), outfitColorFromIndex(4));
    m_Proxy.setTypeFilter(TProxy::Mounts);
    EXPECT_EQ(m_Proxy.getTorsoColor(), outfitColorFromIndex(20));
    EXPECT_EQ(m_Proxy.getLegsColor(), outfitColorFromIndex(30));
    m_Proxy.setTypeFilter(TProxy::SummonSkins);
    for (const QColor& Color :
         {m_Proxy.getHeadColor(), m_Proxy.getTorsoColor(), m_Proxy.getLegsColor(), m_Proxy.getDetailColor()})
    {
        EXPECT_EQ(Color, QColor(Qt::black));
    }
    EXPECT_EQ(m_Proxy.getMountColorIndices(), (TProxy::TColorIndices{10, 20, 30, 40}));
}

TEST_F(CharacterAppearancesProxy, SettingTheColoursSignalsEachPartOutfitsFirst)
{
    TProxy Proxy;
    QStringList Signals;
    QObject::connect(&Proxy, &TProxy::headColorIndexChanged, [&] { Signals << "head"; });
    QObject::connect(&Proxy, &TProxy::torsoColorIndexChanged, [&] { Signals << "torso"; });
    QObject::connect(&Proxy, &TProxy::legsColorIndexChanged, [&] { Signals << "legs"; });
    QObject::connect(&Proxy, &TProxy::detailColorIndexChanged, [&] { Signals << "detail"; });
    Proxy.setColorIndices({5, 6, 7, 8}, {9, 10, 11, 12});
    EXPECT_EQ(Signals, (QStringList{"head", "torso", "legs", "detail", "head", "torso", "legs", "detail"}));
    EXPECT_EQ(Proxy.getOutfitColorIndices(), (TProxy::TColorIndices{5, 6, 7, 8}));
    Proxy.setOutfitColorIndex(4, 99);
    EXPECT_EQ(Signals.size(), 8) << "a part past detail is ignored";

    // Switching the shown kind changes what the colours read, so each colour signals once.
    Signals.clear();
    Proxy.setTypeFilter(TProxy::Mounts);
    EXPECT_EQ(Signals, (QStringList{"head", "torso", "legs", "detail"}));
    Proxy.setTypeFilter(TProxy::Mounts);
    EXPECT_EQ(Signals.size(), 4);
}

} // namespace
} // namespace outfitsmountssummonskinsmodeltest
