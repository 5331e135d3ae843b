#pragma once

#include "input/actions/igameaction.h"

#include <QString>

namespace norva::input
{

// Type 139 (and, through the derived kinds, the other clipboard types): a text to put into the
// system clipboard. The clipboard handler asks first when the text may contain a link.
class TGameActionCopyTextToClipboard : public IGameAction
{
public:
    explicit TGameActionCopyTextToClipboard(const QString& Text);

    int32_t getType() const override;
    const QString& getText() const;

protected:
    // For the derived clipboard kinds, which carry the same text under their own type.
    TGameActionCopyTextToClipboard(int32_t Type, const QString& Text);

private:
    int32_t m_Type;
    QString m_Text;
};

} // namespace norva::input
