// The character trade's record of the offered character as its dialog reads it: the values it
// shows and the outfit object that each update replaces.
#include "trade/ui/charactertrade/qmlcharacterdata.h"
#include "shared/colorpalette.h"

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::trade::TQMLCharacterData;

TEST(AccountData, TradeCharacterReplacesItsOutfitOnEveryUpdate)
{
    TQMLCharacterData Data;
    EXPECT_EQ(Data.getCharacterName(), QString());
    EXPECT_EQ(Data.getOutfitConfiguration()->property("id").toInt(), 0);

    norva::trade::TCharacterTradeCharacterInfo Info;
    Info.characterName = "Anna";
    Info.vocation = "Elder Druid";
    Info.level = 65535;
    Info.worldType = "Optional PvP";
    Info.outfitLookType = 140;
    Info.torsoColor = 12;
    Info.firstAddon = true;
    QSignalSpy Changed(&Data, &TQMLCharacterData::characterDataChanged);
    QPointer<QObject> pOldOutfit = Data.getOutfitConfiguration();
    Data.setCharacterInfo(Info);
    EXPECT_EQ(Changed.size(), 1);
    EXPECT_EQ(Data.property("characterName").toString(), "Anna");
    EXPECT_EQ(Data.property("characterVocation").toString(), "Elder Druid");
    EXPECT_EQ(Data.property("characterLevel").toInt(), 65535);
    EXPECT_EQ(Data.property("characterWorldType").toString(), "Optional PvP");
    QObject* pOutfit = Data.property("outfitConfiguration").value<QObject*>();
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_NE(pOutfit, pOldOutfit.data());
    EXPECT_EQ(pOutfit->parent(), &Data);
    EXPECT_EQ(pOutfit->property("id").toInt(), 140);
    EXPECT_EQ(pOutfit->property("torsoColor").value<QColor>(), shared::outfitColorFromIndex(12));
    EXPECT_TRUE(pOutfit->property("firstAddOn").toBool());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOldOutfit.isNull()) << "the replaced outfit goes";
}

} // namespace
