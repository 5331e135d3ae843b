#pragma once

// A small set of object appearances for the action bar tests and a started test session made on
// them, so buttons draw real instances and read real appearance flags.
#include "testgamesession.h"

#include "../../appearances/appearancestestsupport.h"
#include "appearances/appearanceinstancefactory.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "support/tempinstallation.h"

namespace norva::test::actionbars
{

// Object type ids of the set.
inline constexpr std::uint16_t Coins = 3031;      // cumulative
inline constexpr std::uint16_t Rune = 3165;       // multi-use, a rune of the rune table
inline constexpr std::uint16_t Helmet = 3079;     // clothes slot 1
inline constexpr std::uint16_t WornHelmet = 3080; // the helmet's alternate form
inline constexpr std::uint16_t Backpack = 2854;   // a container worn in slot 3
inline constexpr std::uint16_t Arrow = 3447;      // ammunition, cumulative
inline constexpr std::uint16_t Vial = 2874;       // a liquid container
inline constexpr std::uint16_t Torch = 2920;      // takeable, nothing else
inline constexpr std::uint16_t Wall = 1100;       // cannot be taken
inline constexpr std::uint16_t Axe = 7412;        // upgradeable: carries a tier

inline norva::test::pb::Appearances actionBarAppearances()
{
    norva::test::pb::Appearances Message;
    auto add = [&Message](std::uint16_t Id, const char* Name = "") -> norva::test::pb::AppearanceFlags&
    {
        auto& Appearance = norva::test::addAppearance(Message.mutable_object(), Id);
        Appearance.set_name(Name);
        auto& Flags = *Appearance.mutable_flags();
        Flags.set_take(true);
        return Flags;
    };
    add(Coins).set_cumulative(true);
    add(Rune).set_multiuse(true);
    add(Helmet).mutable_clothes()->set_slot(1);
    auto& Worn = add(WornHelmet);
    Worn.mutable_clothes()->set_slot(1);
    Worn.mutable_changedtoexpire()->set_former_object_typeid(Helmet);
    auto& Bag = add(Backpack);
    Bag.set_container(true);
    Bag.mutable_clothes()->set_slot(3);
    auto& Ammo = add(Arrow);
    Ammo.set_ammo(true);
    Ammo.set_cumulative(true);
    Ammo.mutable_clothes()->set_slot(10);
    add(Vial).set_liquidcontainer(true);
    add(Torch, "torch");
    add(Wall).set_take(false);
    add(Axe, "war axe").mutable_upgradeclassification()->set_upgrade_classification(1);
    // The factory looks its fixed effects up when it is made.
    norva::test::addAppearance(Message.mutable_effect(), 13);
    return Message;
}

// A started test session whose appearances are the set above.
struct TActionBarTestWorld
{
    TActionBarTestWorld()
    {
        Services.pAppearancesManager = norva::test::makeAppearancesManager(actionBarAppearances());
        Services.pInstanceFactory =
            std::make_shared<norva::appearances::TAppearanceInstanceFactory>(Services.pAppearancesManager);
        pSession = Services.makeSession();
        pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    }

    norva::test::TTempInstallation Installation;
    norva::test::TGameSessionServices Services{Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> pSession;
};

} // namespace norva::test::actionbars
