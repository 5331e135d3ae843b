#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 283: open the highscores dialog.
class TGameActionOpenHighscoresDialog : public TGameActionSimple
{
public:
    TGameActionOpenHighscoresDialog();
};

} // namespace norva::input
