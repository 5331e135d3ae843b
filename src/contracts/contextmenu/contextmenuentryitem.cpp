#include "contracts/contextmenu/contextmenuentryitem.h"

namespace norva::contracts
{

TContextMenuEntryItem::TContextMenuEntryItem(const QString& Text, const QString& ShortcutString, bool IsSeparator)
    : m_Text(Text)
    , m_ShortcutString(ShortcutString)
    , m_IsSeparator(IsSeparator)
{
}

TContextMenuEntryItem::~TContextMenuEntryItem() = default;

} // namespace norva::contracts

#include "moc_contextmenuentryitem.cpp"
