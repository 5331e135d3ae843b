#include "gamewindow/contextmenuentryitem.h"

namespace norva::gamewindow
{

TContextMenuEntryItem::TContextMenuEntryItem(const QString& Text, const QString& ShortcutString, bool IsSeparator)
    : m_Text(Text)
    , m_ShortcutString(ShortcutString)
    , m_IsSeparator(IsSeparator)
{
}

TContextMenuEntryItem::~TContextMenuEntryItem() = default;

} // namespace norva::gamewindow

#include "moc_contextmenuentryitem.cpp"
