#include "chat/ui/whiteblacklistqmlentry.h"

namespace norva::chat
{

TWhiteBlacklistQmlEntry::TWhiteBlacklistQmlEntry(QString Name, bool Permanently, bool EditmodeEnabled, QObject* pParent)
    : QObject(pParent)
    , m_Name(std::move(Name))
    , m_Permanently(Permanently)
    , m_EditmodeEnabled(EditmodeEnabled)
{
}

void TWhiteBlacklistQmlEntry::setName(const QString& Name)
{
    if (Name != m_Name)
    {
        m_Name = Name;
        emit changed();
    }
}

void TWhiteBlacklistQmlEntry::setPermanently(bool Permanently)
{
    if (Permanently != m_Permanently)
    {
        m_Permanently = Permanently;
        emit changed();
    }
}

void TWhiteBlacklistQmlEntry::setEditmodeEnabled(bool Enabled)
{
    if (Enabled != m_EditmodeEnabled)
    {
        m_EditmodeEnabled = Enabled;
        emit edditmodeEnabledChanged();
    }
}

} // namespace norva::chat

#include "moc_whiteblacklistqmlentry.cpp"
