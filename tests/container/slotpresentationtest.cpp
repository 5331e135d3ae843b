// The slot and object-type list entries that QML binds to.
#include "containertestobjects.h"

#include "container/presentation/containerslotqmlinformation.h"
#include "container/presentation/qmlitemslotdata.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva::container;
namespace objects = norva::test::containers;

TEST(ContainerSlotQmlInformation, ShowsTheObjectAndAnnouncesOnlyTheGroupsThatChanged)
{
    norva::appearances::TAppearanceInstanceFactory Factory{objects::makeManager()};
    TContainerSlotQmlInformation Slot;
    EXPECT_EQ(Slot.getObjectID(), 0u);
    EXPECT_EQ(Slot.getObjectCount(), 1u);
    EXPECT_EQ(Slot.getUpgradeTier(), 0u);

    TContainerSlotData Data;
    Data.slotID = 6;
    Data.object = Factory.createCumulativeObject(objects::Pile, 100, {});
    Data.text = QStringLiteral("100");
    Slot.setSlotData(Data);
    EXPECT_EQ(Slot.getObjectID(), objects::Pile);
    EXPECT_EQ(Slot.getObjectCount(), 100u);

    QSignalSpy Text(&Slot, &TContainerSlotQmlInformation::textChanged);
    QSignalSpy Appearance(&Slot, &TContainerSlotQmlInformation::appearanceChanged);
    QSignalSpy Marker(&Slot, &TContainerSlotQmlInformation::tutorialMarkerIDChanged);
    QSignalSpy SlotID(&Slot, &TContainerSlotQmlInformation::slotIDChanged);
    Slot.setSlotData(Data);
    Data.tutorialMarkerID = 4;
    Data.hasObject = true;
    Slot.setSlotData(Data);
    EXPECT_EQ(Text.count() + Appearance.count() + SlotID.count(), 0);
    EXPECT_EQ(Marker.count(), 1);

    Data.object = Factory.createUpgradeableObject(objects::Sword, 3, {});
    Slot.setSlotData(Data);
    EXPECT_EQ(Appearance.count(), 1);
    EXPECT_EQ(Slot.getUpgradeTier(), 3u);
}

TEST(QMLItemSlotData, LimitsTheCountShownAndOrdersByNameThenType)
{
    TQMLItemSlotData Unnamed(5, 1000, QString());
    EXPECT_EQ(Unnamed.getCumulativeCount(), 255);
    EXPECT_TRUE(Unnamed.getTooltipString().isEmpty());
    TQMLItemSlotData Named(5, 1500, QStringLiteral("arrows"));
    EXPECT_EQ(Named.getTooltipString(), QStringLiteral("1,500x arrows"));
    EXPECT_EQ(Named.getCountString(), QStringLiteral("1,500\u009C1500\u009C1k\u009C0kk"));

    QSignalSpy TypeChanged(&Named, &TQMLItemSlotData::typeIDchanged);
    Named.setDisplayTypeID(5);
    Named.setDisplayTypeID(9);
    EXPECT_EQ(TypeChanged.count(), 1);
    EXPECT_EQ(Named.getDisplayTypeID(), 9);

    TQMLItemSlotData Upper(20, 1, QStringLiteral("Arrows"));
    TQMLItemSlotData Lower(10, 1, QStringLiteral("arrows"));
    TQMLItemSlotData Bolts(30, 1, QStringLiteral("bolts"));
    EXPECT_TRUE(lessByNameThenTypeID(&Lower, &Upper));
    EXPECT_FALSE(lessByNameThenTypeID(&Upper, &Lower));
    EXPECT_TRUE(lessByNameThenTypeID(&Upper, &Bolts));
    EXPECT_FALSE(lessByNameThenTypeID(&Bolts, &Lower));
}

} // namespace
