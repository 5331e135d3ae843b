#include "input/actions/igameaction.h"

namespace norva::input
{

IGameAction::~IGameAction() = default;

bool IGameAction::isManualScreenshot() const
{
    return false;
}

void registerGameActionMetaType()
{
    qRegisterMetaType<std::shared_ptr<norva::input::IGameAction>>("std::shared_ptr<norva::input::IGameAction>");
}

} // namespace norva::input
