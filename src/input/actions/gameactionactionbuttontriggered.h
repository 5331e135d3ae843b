#pragma once

#include "input/actions/igameaction.h"

#include <QtGlobal>

namespace norva::input
{

// Type 232: a button of an action bar was pressed (by click or hotkey).
class TGameActionActionButtonTriggered : public IGameAction
{
public:
    TGameActionActionButtonTriggered(quint8 ActionBar, int32_t ActionButton);

    int32_t getType() const override;
    quint8 getActionBar() const;
    int32_t getActionButton() const;

private:
    quint8 m_ActionBar;
    int32_t m_ActionButton;
};

} // namespace norva::input
