// The local world's side of the outfit dialog through the live session's network pipeline: the
// client's own writer sends the choice, the world writes every field to its output, the own
// character wears the new outfit on the map and the next outfit dialog starts from it.
#include "support/gameserver/localworld/localworldoutfits.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldinspection.h"

#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "protobuf/assets/appearances.pb.h"
#include "protobuf/assets/staticdata.pb.h"
#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{

namespace outfitpb = norva::protobuf::protocol;

void setColours(outfitpb::OutfitColor* pColours, uint32_t First)
{
    pColours->set_head(First);
    pColours->set_torso(First + 1);
    pColours->set_legs(First + 2);
    pColours->set_detail(First + 3);
}

class LocalWorldOutfitsTest : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    void SetUp() override
    {
        norva::test::TLocalWorldDescription description;
        description.worldName = norva::test::LocalWorldName;
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(description);
        QObject::connect(pServer.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        buildPipeline();
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<outfitpb::GameserverMessage>& Message)
                         { received.push_back(*Message); });
        ASSERT_TRUE(signIn(*pServer, QStringLiteral("Mira Stonehand")));
    }

    int count(outfitpb::EGameserverMessageType Type) const
    {
        return int(std::count_if(received.begin(), received.end(),
                                 [Type](const outfitpb::GameserverMessage& Message)
                                 { return Message.message_type() == Type; }));
    }

    const outfitpb::GameserverMessage& last(outfitpb::EGameserverMessageType Type) const
    {
        return *std::find_if(received.rbegin(), received.rend(),
                             [Type](const outfitpb::GameserverMessage& Message)
                             { return Message.message_type() == Type; });
    }

    bool hasLine(const QString& Line) const { return worldLines.contains(Line); }
    std::string output() const { return worldLines.join('\n').toStdString(); }

    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    std::vector<outfitpb::GameserverMessage> received;
    QStringList worldLines;
};

TEST_F(LocalWorldOutfitsTest, TheOwnChoiceIsLoggedAndWornOnTheMap)
{
    outfitpb::GameclientMessageSetOutfit Message;
    Message.set_target(outfitpb::SETOUTFIT_PLAYER);
    Message.mutable_outfit()->set_outfit_type_id(131);
    setColours(Message.mutable_outfit()->mutable_colors(), 1);
    Message.mutable_outfit()->set_addons(2);
    auto* pMount = Message.mutable_mount_and_summon();
    pMount->set_mount_id(368);
    setColours(pMount->mutable_mount_colors(), 10);
    pMount->set_summon_id(0);
    pMount->set_random_mount(true);
    queue->sendSetOutfit(Message);

    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return count(outfitpb::GAMESERVER_MESSAGE_TYPE_CREATUREOUTFIT) == 1; }))
        << output();
    EXPECT_TRUE(hasLine(QStringLiteral("outfits: set outfit player: outfit 131 colours 1,2,3,4 addons 2 mount 368 "
                                       "colours 10,11,12,13 summon 0 random mount 1")))
        << output();
    const auto& Creature = last(outfitpb::GAMESERVER_MESSAGE_TYPE_CREATUREOUTFIT)
                               .GetExtension(outfitpb::GameserverMessageCreatureOutfit::extension)
                               .creature();
    EXPECT_NE(Creature.creature_id(), 0u);
    EXPECT_EQ(Creature.outfit().outfit_type_id(), 131u);
    EXPECT_EQ(Creature.outfit().colors().detail(), 4u);
    EXPECT_EQ(Creature.outfit().addons(), 2u);
    EXPECT_EQ(Creature.mount().outfit_type_id(), 368u);
    EXPECT_EQ(Creature.mount().colors().head(), 10u);

    // The next outfit dialog starts from the outfit worn now.
    outfitpb::GameclientMessageGetOutfit Request;
    Request.set_request_type(outfitpb::GETOUTFIT_SELECT_FOR_PLAYER);
    queue->sendGetOutfit(Request);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(outfitpb::GAMESERVER_MESSAGE_TYPE_OUTFIT) == 1; }))
        << output();
    const auto& Current =
        last(outfitpb::GAMESERVER_MESSAGE_TYPE_OUTFIT).GetExtension(outfitpb::GameserverMessageOutfit::extension);
    EXPECT_EQ(Current.current_outfit().outfit_type_id(), 131u);
    EXPECT_EQ(Current.current_outfit().colors().head(), 1u);
    EXPECT_EQ(Current.current_outfit().colors().torso(), 2u);
    EXPECT_EQ(Current.current_outfit().colors().detail(), 4u);
    EXPECT_EQ(Current.current_outfit().addons(), 2u);
    // The wish for a random mount too, and the character still stands on its feet.
    EXPECT_TRUE(Current.regular_selection_flag());
    EXPECT_FALSE(Current.general_flag());
}

// Before any choice the outfit dialog starts from the colours the map shows the character in.
TEST_F(LocalWorldOutfitsTest, TheFirstOutfitDialogShowsTheColoursOfTheCharacterOnTheMap)
{
    const auto& Player = pServer->getSessions().front()->character->creature;
    outfitpb::GameclientMessageGetOutfit Request;
    Request.set_request_type(outfitpb::GETOUTFIT_SELECT_FOR_PLAYER);
    queue->sendGetOutfit(Request);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(outfitpb::GAMESERVER_MESSAGE_TYPE_OUTFIT) == 1; }))
        << output();
    const auto& Colours = last(outfitpb::GAMESERVER_MESSAGE_TYPE_OUTFIT)
                              .GetExtension(outfitpb::GameserverMessageOutfit::extension)
                              .current_outfit()
                              .colors();
    EXPECT_EQ((std::array<uint32_t, 4>{Colours.head(), Colours.torso(), Colours.legs(), Colours.detail()}),
              (std::array<uint32_t, 4>{Player.colours[0], Player.colours[1], Player.colours[2], Player.colours[3]}));
    // The map's description of the character, which the client drew it from.
    const QByteArray Map = norva::test::TLocalWorldGame(pServer->getWorld().map, Player.id, Player.name).enterWorld().front();
    const QByteArray MapColours = QByteArray().append(char(Player.outfit & 0xFF)).append(char(Player.outfit >> 8))
                                      .append(char(Colours.head())).append(char(Colours.torso()))
                                      .append(char(Colours.legs())).append(char(Colours.detail()));
    EXPECT_TRUE(Map.contains(MapColours)) << Map.toHex().toStdString();
}

// Trying a look on the character itself (the store's outfit for the player) brings the dialog of
// that try-on for the character: the look in the character's colours among the character's own
// outfits, and nothing of a hireling's dialog.
TEST_F(LocalWorldOutfitsTest, TheCharactersTryOnStartsFromTheLookAmongItsOwnOutfits)
{
    using Inspection = norva::test::TLocalWorldInspection;
    const auto& Player = pServer->getSessions().front()->character->creature;
    const uint16_t Tried = Inspection::offeredOutfitForms().front().second;
    ASSERT_NE(Tried, Player.outfit);
    outfitpb::GameclientMessageGetOutfit Request;
    Request.set_request_type(outfitpb::GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT);
    Request.set_try_on_id(Tried);
    queue->sendGetOutfit(Request);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(outfitpb::GAMESERVER_MESSAGE_TYPE_OUTFIT) == 1; }))
        << output();
    const auto& Dialog =
        last(outfitpb::GAMESERVER_MESSAGE_TYPE_OUTFIT).GetExtension(outfitpb::GameserverMessageOutfit::extension);
    EXPECT_EQ(Dialog.dialog_mode(), outfitpb::TRY_OUTFIT);
    EXPECT_EQ(Dialog.current_outfit().outfit_type_id(), Tried);
    const auto& Colours = Dialog.current_outfit().colors();
    EXPECT_EQ((std::array<uint32_t, 4>{Colours.head(), Colours.torso(), Colours.legs(), Colours.detail()}),
              (std::array<uint32_t, 4>{Player.colours[0], Player.colours[1], Player.colours[2], Player.colours[3]}));
    std::vector<uint32_t> Listed;
    for (const auto& Outfit : Dialog.available_outfits())
    {
        Listed.push_back(Outfit.outfit_id());
    }
    std::vector<uint32_t> Owned;
    for (const auto& [Id, Name] : Inspection::offeredOutfits())
    {
        Owned.push_back(Id);
    }
    EXPECT_EQ(Listed, Owned);
    EXPECT_EQ(Dialog.available_mounts_size(), int(Inspection::offeredMounts().size()));
    EXPECT_EQ(Dialog.both_gender_outfits_size(), 0);
    EXPECT_FALSE(Dialog.has_hireling_id());
    EXPECT_FALSE(Dialog.has_regular_selection_flag());
}

// Trying a look on a hireling (the store's outfit of both genders) brings the dialog of that
// try-on, which starts from the look and names the outfits' male and female forms.
TEST_F(LocalWorldOutfitsTest, AHirelingsTryOnStartsFromTheLookAndNamesTheOutfitsForms)
{
    using Inspection = norva::test::TLocalWorldInspection;
    const uint16_t Female = Inspection::offeredOutfitForms().front().second;
    outfitpb::GameclientMessageGetOutfit Request;
    Request.set_request_type(outfitpb::GETOUTFIT_TRY_HIRELING_OUTFIT);
    Request.set_try_on_id(Female);
    queue->sendGetOutfit(Request);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(outfitpb::GAMESERVER_MESSAGE_TYPE_OUTFIT) == 1; }))
        << output();
    const auto& Dialog =
        last(outfitpb::GAMESERVER_MESSAGE_TYPE_OUTFIT).GetExtension(outfitpb::GameserverMessageOutfit::extension);
    EXPECT_EQ(Dialog.dialog_mode(), outfitpb::HIRELING_TRY_OUTFIT);
    EXPECT_EQ(Dialog.current_outfit().outfit_type_id(), Female);
    EXPECT_EQ(Dialog.available_outfits_size(), int(Inspection::offeredOutfits().size()));
    ASSERT_EQ(Dialog.both_gender_outfits_size(), 1);
    EXPECT_EQ(Dialog.both_gender_outfits(0).male_outfit_id(), Inspection::offeredOutfitForms().front().first);
    EXPECT_EQ(Dialog.both_gender_outfits(0).female_outfit_id(), Female);
    // Both forms are outfits the dialog lists.
    for (const uint16_t Form : {Inspection::offeredOutfitForms().front().first, Female})
    {
        const auto Offered = Inspection::offeredOutfits();
        EXPECT_TRUE(
            std::any_of(Offered.begin(), Offered.end(), [Form](const auto& Entry) { return Entry.first == Form; }))
            << Form;
    }
}

TEST_F(LocalWorldOutfitsTest, HirelingAndSocketChoicesAreOnlyLogged)
{
    outfitpb::GameclientMessageSetOutfit Hireling;
    Hireling.set_target(outfitpb::SETOUTFIT_HIRELING);
    Hireling.mutable_outfit()->set_outfit_type_id(136);
    setColours(Hireling.mutable_outfit()->mutable_colors(), 5);
    Hireling.mutable_outfit()->set_addons(1);
    Hireling.set_hireling_id(4711);
    queue->sendSetOutfit(Hireling);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this]
        {
            return hasLine(QStringLiteral("outfits: set outfit hireling 4711: outfit 136 colours "
                                          "5,6,7,8 addons 1"));
        }))
        << output();
    EXPECT_EQ(count(outfitpb::GAMESERVER_MESSAGE_TYPE_CREATUREOUTFIT), 0);
}

// What the outfit dialog offers are outfit appearances of the generated asset set, so that the
// client knows how each looks.
TEST(LocalWorldOutfitOffers, EveryOfferedOutfitMountAndFamiliarIsAnOutfitOfTheAssetSet)
{
    const std::vector<norva::test::assetgen::TGeneratedSpritesheet> Sheets = {
        {QString(), 1, 144, 0}, {QString(), 145, 180, 3}, {QString(), 181, 252, 1}};
    norva::protobuf::appearances::Appearances Appearances;
    const QByteArray Bytes = norva::test::assetgen::makeAppearances(Sheets);
    ASSERT_TRUE(Appearances.ParseFromArray(Bytes.constData(), Bytes.size()));
    std::set<uint32_t> Outfits;
    for (const auto& Outfit : Appearances.outfit())
    {
        Outfits.insert(Outfit.id());
    }
    // The cave troll wears a look of its own, not the one the world's characters wear.
    norva::protobuf::staticdata::StaticData Static;
    const QByteArray StaticBytes = norva::test::assetgen::makeStaticData();
    ASSERT_TRUE(Static.ParseFromArray(StaticBytes.constData(), StaticBytes.size()));
    const auto Troll = std::find_if(Static.monsters().begin(), Static.monsters().end(),
                                    [](const auto& Monster) { return Monster.name() == "cave troll"; });
    ASSERT_NE(Troll, Static.monsters().end());
    EXPECT_EQ(Outfits.count(Troll->outfit().outfit_type_id()), 1u);
    EXPECT_NE(Troll->outfit().outfit_type_id(), norva::test::TLocalWorldMapDescription::makeDefault().playerOutfit);

    using Inspection = norva::test::TLocalWorldInspection;
    for (const auto& List : {Inspection::offeredOutfits(), Inspection::offeredMounts(), Inspection::offeredFamiliars()})
    {
        for (const auto& [Id, Name] : List)
        {
            EXPECT_EQ(Outfits.count(Id), 1u) << Name.toStdString() << " " << Id;
        }
    }
}

} // namespace
