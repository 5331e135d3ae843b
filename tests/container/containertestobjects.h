#pragma once

// Object types made here for the container tests, with the flags the container code reads.
#include "../appearances/appearancestestsupport.h"
#include "appearances/appearanceinstancefactory.h"

#include <memory>

namespace norva::test::containers
{

constexpr std::uint16_t Pile = 100;
constexpr std::uint16_t Sword = 200; // upgradeable
constexpr std::uint16_t Backpack = 300;
constexpr std::uint16_t Stash = 400;
constexpr std::uint16_t Ring = 500;
constexpr std::uint16_t WornRing = 501; // counts as the same object as Ring
constexpr std::uint16_t Plain = 600;

inline std::shared_ptr<appearances::TAppearancesManager> makeManager()
{
    pb::Appearances Message;
    addAppearance(Message.mutable_object(), Pile).mutable_flags()->set_cumulative(true);
    addAppearance(Message.mutable_object(), Sword)
        .mutable_flags()
        ->mutable_upgradeclassification()
        ->set_upgrade_classification(1);
    addAppearance(Message.mutable_object(), Backpack).mutable_flags()->set_container(true);
    addAppearance(Message.mutable_object(), Stash);
    addAppearance(Message.mutable_object(), Ring);
    addAppearance(Message.mutable_object(), WornRing)
        .mutable_flags()
        ->mutable_changedtoexpire()
        ->set_former_object_typeid(Ring);
    addAppearance(Message.mutable_object(), Plain);
    // The factory needs the effect that marks tutorial fields.
    addAppearance(Message.mutable_effect(), 13);
    return makeAppearancesManager(Message);
}

} // namespace norva::test::containers
