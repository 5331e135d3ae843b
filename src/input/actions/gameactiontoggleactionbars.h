#pragma once

#include "input/actions/gameactionsimple.h"

#include <QtGlobal>

namespace norva::input
{

// Type 231: show or hide the action bars of one side (0 bottom, 1 left, 2 right).
class TGameActionToggleActionBars : public TGameActionSimple
{
public:
    explicit TGameActionToggleActionBars(quint32 ActionBarPosition);

    quint32 getActionBarPosition() const;

private:
    quint32 m_ActionBarPosition;
};

} // namespace norva::input
