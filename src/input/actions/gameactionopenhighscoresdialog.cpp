#include "input/actions/gameactionopenhighscoresdialog.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenHighscoresDialog::TGameActionOpenHighscoresDialog()
    : TGameActionSimple(GameActionType::OpenHighscoresDialog)
{
}

} // namespace norva::input
