#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace norva::client
{

class TClientModuleContext;
class TGameClient;

// One long-lived object of the game client that takes part in its game-action routing; Find
// returns it, or null while it does not exist (the row is then skipped).
struct TGameActionWiringRow
{
    const char* name;
    std::function<QObject*(TGameClient& Client, const TClientModuleContext& Context)> find;
};

// The objects whose signal publishGameAction feeds the client's router, in connection order.
const std::vector<TGameActionWiringRow>& getGameActionPublisherTable();
// The objects the client's router hands every action to, in this order (the base services that the
// routing step connected when the main window arrived come before them).
const std::vector<TGameActionWiringRow>& getGameActionHandlerTable();

// Names the objects of both tables that exist to the context and connects them to the router the
// context knows. Runs once, at the end of the game window build.
void wireGameActions(TGameClient& Client, TClientModuleContext& Context);

} // namespace norva::client
