#pragma once

#include <memory>

namespace norva::input
{
class IGameAction;
} // namespace norva::input

namespace norva::gamewindow
{

// Opens the store on the experience boost category; the skills widget's and the status bar's boost
// buttons send it.
std::shared_ptr<norva::input::IGameAction> makeOpenStoreXpBoostGameAction();

} // namespace norva::gamewindow
