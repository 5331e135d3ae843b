// The object a creature's HUD item binds to: the health colour, the state icons, the extra-icon
// model and the change signals of a new record.
#include "worldmap/hud/creaturehudqmlrenderinfo.h"
#include "worldmap/hud/creatureothericonmodel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{

using namespace norva;
using creatures::TCreatureOtherIcon;
using worldmap::TCreatureHUDData;
using worldmap::TCreatureHUDQmlRenderInfo;

struct TColorCase
{
    std::uint8_t health;
    bool showBar;
    bool greyed;
    std::uint8_t brightness;
    QColor expected;
};

TEST(CreatureHUDQmlRenderInfoTest, TheHealthColourFollowsHealthGreyAndBrightness)
{
    const std::vector<TColorCase> Cases = {
        {100, true, false, 255, QColor(0, 192, 0)},
        {50, true, false, 255, QColor(192, 192, 0)},
        {2, true, false, 255, QColor(96, 0, 0)},
        {30, false, false, 255, QColor(0, 192, 0)},
        {2, true, true, 255, QColor(192, 192, 192)},
        {50, true, false, 128, QColor(96, 96, 0)},
        {100, true, true, 128, QColor(96, 96, 96)},
        {100, true, false, 0, QColor(0, 0, 0)},
        {100, true, false, 101, QColor(0, 76, 0)},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(::testing::Message() << int(Case.health) << " bar " << Case.showBar << " grey " << Case.greyed
                                          << " light " << int(Case.brightness));
        TCreatureHUDQmlRenderInfo Info;
        TCreatureHUDData Record;
        Record.healthPercent = Case.health;
        Record.showHealthBar = Case.showBar;
        Record.greyed = Case.greyed;
        Record.brightness = Case.brightness;
        Info.updateFromRecord(Record);
        EXPECT_EQ(Info.getHealthColor(), Case.expected) << Info.getHealthColor().name().toStdString();
        EXPECT_EQ(Info.getHealthColor().alpha(), 255);
    }
}

TEST(CreatureHUDQmlRenderInfoTest, StateFlagsBecomeImagesInTheirRows)
{
    TCreatureHUDQmlRenderInfo Info;
    TCreatureHUDData Record;
    Record.stateFlags.partyFlag = 2;
    Record.stateFlags.playerKillerFlag = 4;
    Record.stateFlags.summonFlag = 1;
    Record.stateFlags.guildFlag = 3;
    Info.updateFromRecord(Record);
    EXPECT_EQ(Info.getHorizontalCreatureIcons(),
              QStringList({"image://creaturestateflags-party/1", "image://creaturestateflags-playerkiller/3",
                           "image://creaturestateflags-summon/0"}));
    EXPECT_EQ(Info.getVerticalCreatureIcons(), QStringList({"image://creaturestateflags-guild/2"}));

    // NPC speech 3 stands alone, whatever else is set.
    Record.stateFlags.npcSpeechFlag = 3;
    Info.updateFromRecord(Record);
    EXPECT_EQ(Info.getHorizontalCreatureIcons(), QStringList({"image://creaturestateflags-speech/2"}));

    Info.updateFromRecord(TCreatureHUDData{});
    EXPECT_TRUE(Info.getHorizontalCreatureIcons().isEmpty());
    EXPECT_TRUE(Info.getVerticalCreatureIcons().isEmpty());
}

TEST(CreatureHUDQmlRenderInfoTest, ExtraIconsAreSortedShowTheirValuesByKindAndMarkFiendishMonsters)
{
    TCreatureHUDQmlRenderInfo Info;
    const auto* pModel = Info.getOtherIconModel();
    TCreatureHUDData Record;
    Record.stateFlags.otherIcons = {
        {TCreatureOtherIcon::CreatureIcon, 3, 0},  // no value: shown without it
        {TCreatureOtherIcon::PlayerIcon, 2, 0},    // a player icon always shows its value
        {TCreatureOtherIcon::CreatureIcon, 0, 9},  // icon 0: not listed
        {TCreatureOtherIcon::CreatureIcon, 1, 12},
    };
    Info.updateFromRecord(Record);
    ASSERT_EQ(pModel->rowCount(), 3);
    const auto row = [pModel](int Row)
    {
        const QModelIndex Index = pModel->index(Row);
        return std::make_tuple(pModel->data(Index, 257).toString(), pModel->data(Index, 258).toInt(),
                               pModel->data(Index, 259).toBool());
    };
    EXPECT_EQ(row(0), std::make_tuple(QString("image://creaturestateflags-othercreatureicons/0"), 12, true));
    EXPECT_EQ(row(1), std::make_tuple(QString("image://creaturestateflags-othercreatureicons/2"), 0, false));
    EXPECT_EQ(row(2), std::make_tuple(QString("image://creaturestateflags-otherplayericons/1"), 0, true));
    EXPECT_EQ(pModel->roleNames().value(257), "image");
    EXPECT_FALSE(Info.isFiendishMonster());

    // A value change updates its row in place; a new icon is inserted at its sorted place.
    QSignalSpy Changed(pModel, &QAbstractItemModel::dataChanged);
    QSignalSpy Inserted(pModel, &QAbstractItemModel::rowsInserted);
    QSignalSpy Removed(pModel, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Fiendish(&Info, &TCreatureHUDQmlRenderInfo::fiendishMonsterChanged);
    Record.stateFlags.otherIcons[3].value = 13;
    Record.stateFlags.otherIcons.push_back({TCreatureOtherIcon::CreatureIcon, 5, 0});
    Info.updateFromRecord(Record);
    EXPECT_EQ(Changed.count(), 1);
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(Removed.count(), 0);
    EXPECT_EQ(std::get<1>(row(0)), 13);
    EXPECT_TRUE(Info.isFiendishMonster());
    EXPECT_EQ(Fiendish.count(), 1);

    // Icon 5 of the player set is no fiendish mark.
    Record.stateFlags.otherIcons = {{TCreatureOtherIcon::PlayerIcon, 5, 1}};
    Info.updateFromRecord(Record);
    EXPECT_FALSE(Info.isFiendishMonster());
    EXPECT_EQ(pModel->rowCount(), 1);
}

TEST(CreatureHUDQmlRenderInfoTest, ANewRecordAnnouncesOnlyWhatChanged)
{
    TCreatureHUDQmlRenderInfo Info;
    QStringList Emitted;
    using TSignal = void (TCreatureHUDQmlRenderInfo::*)();
    const std::vector<std::pair<TSignal, QString>> Signals = {
        {&TCreatureHUDQmlRenderInfo::nameChanged, "nameChanged"},
        {&TCreatureHUDQmlRenderInfo::healthPercentChanged, "healthPercentChanged"},
        {&TCreatureHUDQmlRenderInfo::manaPercentChanged, "manaPercentChanged"},
        {&TCreatureHUDQmlRenderInfo::manaShieldPercentChanged, "manaShieldPercentChanged"},
        {&TCreatureHUDQmlRenderInfo::healthColorChanged, "healthColorChanged"},
        {&TCreatureHUDQmlRenderInfo::showCreatureNameChanged, "showCreatureNameChanged"},
        {&TCreatureHUDQmlRenderInfo::showHealthBarChanged, "showHealthBarChanged"},
        {&TCreatureHUDQmlRenderInfo::showManaBarChanged, "showManaBarChanged"},
        {&TCreatureHUDQmlRenderInfo::showManaShieldBarChanged, "showManaShieldBarChanged"},
        {&TCreatureHUDQmlRenderInfo::horizontalCreatureIconsChanged, "horizontalCreatureIconsChanged"},
        {&TCreatureHUDQmlRenderInfo::verticalCreatureIconsChanged, "verticalCreatureIconsChanged"},
        {&TCreatureHUDQmlRenderInfo::fiendishMonsterChanged, "fiendishMonsterChanged"},
        {&TCreatureHUDQmlRenderInfo::showAsArcChanged, "showAsArcChanged"},
        {&TCreatureHUDQmlRenderInfo::scaleFactorChanged, "scaleFactorChanged"},
    };
    for (const auto& [Signal, Name] : Signals)
    {
        QObject::connect(&Info, Signal, [&Emitted, Name = Name] { Emitted.append(Name); });
    }
    TCreatureHUDData Record;
    Info.updateFromRecord(Record);
    EXPECT_TRUE(Emitted.isEmpty()) << "the default record changes nothing";

    Record.healthPercent = 80;
    Record.showHealthBar = true;
    Info.updateFromRecord(Record);
    EXPECT_EQ(Emitted, QStringList({"healthPercentChanged", "healthColorChanged", "healthPercentChanged",
                                    "healthColorChanged", "showHealthBarChanged"}));

    Emitted.clear();
    Record.name = "Rat";
    Record.brightness = 40;
    Record.scaleFactor = 2.0f;
    Record.stateFlags.partyFlag = 1;
    Info.updateFromRecord(Record);
    EXPECT_EQ(Emitted, QStringList({"nameChanged", "healthColorChanged", "scaleFactorChanged",
                                    "horizontalCreatureIconsChanged", "verticalCreatureIconsChanged",
                                    "fiendishMonsterChanged"}));
    EXPECT_DOUBLE_EQ(Info.getHealthPercent(), 0.8);

    Emitted.clear();
    Info.updateFromRecord(Record);
    EXPECT_TRUE(Emitted.isEmpty());
}

} // namespace
