#pragma once

namespace norva::friends::friendgroups
{

// The friend groups as the friend system numbers them.
constexpr int NoFriend = 0;
constexpr int Contact = 1;
constexpr int Friend = 2;
constexpr int CloseFriend = 3;

} // namespace norva::friends::friendgroups
