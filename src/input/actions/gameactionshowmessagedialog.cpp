#include "input/actions/gameactionshowmessagedialog.h"

namespace norva::input
{

TGameActionShowMessageDialog::TGameActionShowMessageDialog(int32_t Type, const QString& Text)
    : TGameActionSimple(Type)
    , m_Text(Text)
{
}

const QString& TGameActionShowMessageDialog::getText() const
{
    return m_Text;
}

} // namespace norva::input
