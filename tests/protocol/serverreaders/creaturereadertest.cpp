// Light, effects and creature property messages.
#include "serverreaderharness.h"

#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

pb::AppearanceInstance effect(int TypeId, int X, int Y, int Z, int Delay)
{
    pb::AppearanceInstance instance;
    instance.set_appearance_type_id(TypeId);
    pb::GraphicalEffectAppearanceInstance* pEffect = instance.MutableExtension(pb::graphical_effect);
    setCoordinate(*pEffect->mutable_coordinate(), X, Y, Z);
    pEffect->set_delay(Delay);
    return instance;
}

pb::AppearanceInstance missile(int TypeId, int FromX, int FromY, int ToX, int ToY)
{
    pb::AppearanceInstance instance;
    instance.set_appearance_type_id(TypeId);
    pb::MissileEffectAppearanceInstance* pMissile = instance.MutableExtension(pb::missile_effect);
    setCoordinate(*pMissile->mutable_source_coordinate(), FromX, FromY, 7);
    setCoordinate(*pMissile->mutable_target_coordinate(), ToX, ToY, 7);
    return instance;
}

TEST(GraphicalEffects, codeStream)
{
    struct Case
    {
        const char* name;
        const char* codes;
        std::vector<pb::AppearanceInstance> effects;
    };
    // Origin (100, 200, 7).
    const Case cases[] = {
        {"offsets count rows 18 wide", "01 14 03 07 00", {effect(7, 102, 201, 7, 0)}},
        {"offsets add up", "01 05 01 0D 03 07 00", {effect(7, 100, 201, 7, 0)}},
        {"a delay holds for the next effect only",
         "02 2C01 03 07 03 08 00",
         {effect(7, 100, 200, 7, 300), effect(8, 100, 200, 7, 0)}},
        {"a missile resets the delay",
         "02 2C01 04 05 02 FD 03 08 00",
         {missile(5, 100, 200, 102, 197), effect(8, 100, 200, 7, 0)}},
        {"missile towards the position", "05 05 02 FD 00", {missile(5, 102, 197, 100, 200)}},
        {"unknown codes carry nothing", "06 FF 80 03 09 00", {effect(9, 100, 200, 7, 0)}},
        {"no effects", "00", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pb::GameserverMessageGraphicalEffects expected;
        for (const pb::AppearanceInstance& instance : c.effects)
        {
            *expected.add_effects() = instance;
        }
        expectReads((std::string("83 6400 C800 07 ") + c.codes).c_str(), 131, expected);
    }
    expectReadFails("83 6400 C800 07 03 07", "not enough bytes (1) available at position 8");
}

TEST(CreatureMessages, lightAndEffectRemoval)
{
    pb::GameserverMessageAmbientLight light;
    light.set_intensity(250);
    light.set_color(215);
    expectReads("82 FA D7", 130, light);

    pb::GameserverMessageRemoveGraphicalEffect removal;
    setCoordinate(*removal.mutable_effect()->MutableExtension(pb::graphical_effect)->mutable_coordinate(), 1, 2, 3);
    removal.mutable_effect()->set_appearance_type_id(12);
    expectReads("84 0100 0200 03 0C", 132, removal);
}

pb::CreatureData known(uint32_t Id)
{
    pb::CreatureData creature;
    creature.set_replaced_creature_id(Id);
    creature.set_creature_id(Id);
    return creature;
}

TEST(CreatureMessages, singlePropertiesNameTheCreatureInBothIdFields)
{
    pb::GameserverMessageCreatureHealth health;
    *health.mutable_creature() = known(16);
    health.mutable_creature()->set_health_percent(40);
    expectReads("8C 10000000 28", 140, health);

    pb::GameserverMessageCreatureLight creatureLight;
    *creatureLight.mutable_creature() = known(16);
    creatureLight.mutable_creature()->set_light_brightness(3);
    creatureLight.mutable_creature()->set_light_color(4);
    expectReads("8D 10000000 03 04", 141, creatureLight);

    pb::GameserverMessageCreatureOutfit outfit;
    *outfit.mutable_creature() = known(16);
    outfit.mutable_creature()->mutable_outfit()->set_outfit_type_id(130);
    outfit.mutable_creature()->mutable_outfit()->set_addons(1);
    outfit.mutable_creature()->mutable_mount();
    expectReads("8E 10000000 8200 00000000 01 0000", 142, outfit);

    pb::GameserverMessageCreatureSpeed speed;
    *speed.mutable_creature() = known(16);
    speed.set_first_speed(110);
    speed.mutable_creature()->set_speed(220);
    expectReads("8F 10000000 6E00 DC00", 143, speed);

    pb::GameserverMessageCreatureSkull skull;
    *skull.mutable_creature() = known(16);
    skull.mutable_creature()->set_player_killer_flag(static_cast<pb::PLAYER_KILLER_FLAG>(9));
    expectReads("90 10000000 09", 144, skull);

    pb::GameserverMessageCreatureParty party;
    *party.mutable_creature() = known(16);
    party.mutable_creature()->set_party_flag(pb::PARTY_FLAG_OTHER);
    expectReads("91 10000000 0B", 145, party);

    pb::GameserverMessageCreatureUnpass unpass;
    *unpass.mutable_creature() = known(16);
    unpass.mutable_creature()->set_is_unpassable(true);
    expectReads("92 10000000 01", 146, unpass);

    pb::GameserverMessageCreatureMarks marks;
    marks.set_creature_id(16);
    marks.set_mark_kind(1);
    marks.set_mark_color(200);
    expectReads("93 10000000 01 C8", 147, marks);

    pb::GameserverMessageCreatureType monster;
    monster.set_creature_id(16);
    monster.set_creature_type(pb::CREATURE_TYPE_MONSTER);
    expectReads("95 10000000 01", 149, monster);
    pb::GameserverMessageCreatureType summon;
    summon.set_creature_id(16);
    summon.set_creature_type(pb::CREATURE_TYPE_PLAYERSUMMON);
    summon.set_master_id(32);
    expectReads("95 10000000 03 20000000", 149, summon);
}

TEST(CreatureMessages, updateKinds)
{
    pb::GameserverMessageCreatureUpdate direction;
    direction.mutable_creature()->set_replaced_creature_id(17);
    direction.mutable_creature()->set_creature_id(17);
    direction.mutable_creature()->set_direction(pb::CREATURE_DIRECTION_SOUTH);
    direction.mutable_creature()->set_is_unpassable(false);
    expectReads("8B 10000000 00 6300 11000000 02 00", 139, direction);

    pb::GameserverMessageCreatureUpdate otherMarker;
    otherMarker.mutable_creature()->set_creature_id(16);
    expectReads("8B 10000000 00 E803", 139, otherMarker);

    pb::GameserverMessageCreatureUpdate attribute;
    *attribute.mutable_creature() = known(16);
    attribute.mutable_creature()->set_mana_percent(80);
    expectReads("8B 10000000 0B 50", 139, attribute);

    pb::GameserverMessageCreatureUpdate flag;
    *flag.mutable_creature() = known(16);
    flag.mutable_creature()->set_in_shared_experience_distance(true);
    expectReads("8B 10000000 0C 01", 139, flag);

    pb::GameserverMessageCreatureUpdate vocation;
    *vocation.mutable_creature() = known(16);
    vocation.mutable_creature()->set_vocation(static_cast<pb::VOCATION>(2));
    expectReads("8B 10000000 0D 0C", 139, vocation);

    pb::GameserverMessageCreatureUpdate icons;
    *icons.mutable_creature() = known(16);
    icons.mutable_creature()->set_has_other_icons(true);
    icons.mutable_creature()->add_other_icons()->set_creature_icon(pb::CREATUREICON_FIENDISH_MONSTER);
    icons.mutable_creature()->mutable_other_icons(0)->set_value(3);
    expectReads("8B 10000000 0E 01 05 01 0300", 139, icons);

    pb::GameserverMessageCreatureUpdate nothing;
    *nothing.mutable_creature() = known(16);
    expectReads("8B 10000000 05", 139, nothing);
}

} // namespace
