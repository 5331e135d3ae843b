#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

namespace norva::input
{

// Types 238 and 297: show a message dialog with a text (238 for the reward wall, 297 for the
// exaltation forge).
class TGameActionShowMessageDialog : public TGameActionSimple
{
public:
    TGameActionShowMessageDialog(int32_t Type, const QString& Text);

    const QString& getText() const;

private:
    QString m_Text;
};

} // namespace norva::input
