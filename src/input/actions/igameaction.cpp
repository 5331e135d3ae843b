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

namespace
{

// Known to Qt's meta-type system from the program's start, among its first types: every queued
// connection of a published action can carry it whichever object publishes first, and its id stays
// within the range of QMetaType::Type that recorders of signal arguments keep.
const bool GameActionMetaTypeRegistered = (registerGameActionMetaType(), true);

} // namespace

} // namespace norva::input
