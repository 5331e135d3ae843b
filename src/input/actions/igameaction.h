#pragma once

#include <QMetaType>

#include <cstdint>
#include <memory>

namespace norva::input
{

// One request of the player or of the client itself to the game: an immutable object, identified
// by its action type, that carries the data of the request. Actions are created with make_shared,
// published through publishGameAction signals and handed to every game-action handler, which acts
// only on its own types.
class IGameAction
{
public:
    IGameAction() = default;
    IGameAction(const IGameAction&) = delete;
    IGameAction& operator=(const IGameAction&) = delete;

    // The action type, 1 to 297 (the constants in gameactiontype.h).
    virtual int32_t getType() const = 0;
    virtual ~IGameAction();
    // True only for the manual screenshot, the one action a hotkey may trigger while a dialog holds
    // the keyboard focus.
    virtual bool isManualScreenshot() const;
};

// Registers std::shared_ptr<norva::input::IGameAction> under that name, so that actions can
// travel through queued signal connections. Safe to call more than once.
void registerGameActionMetaType();

} // namespace norva::input

Q_DECLARE_METATYPE(std::shared_ptr<norva::input::IGameAction>)
