#include "imbuing/ui/qmlimbuementslots.h"

namespace norva::imbuing
{

TQmlImbuementSlots::TQmlImbuementSlots(QObject* pParent)
    : QObject(pParent)
{
}

TQmlImbuementSlots::~TQmlImbuementSlots() = default;

void TQmlImbuementSlots::setSlotId(uint SlotId)
{
    if (m_SlotId != SlotId)
    {
        m_SlotId = SlotId;
        emit changed();
    }
}

void TQmlImbuementSlots::setIsActiveInUi(bool Active)
{
    if (m_IsActiveInUi != Active)
    {
        m_IsActiveInUi = Active;
        emit changed();
    }
}

void TQmlImbuementSlots::setIsAvailableForImbuement(bool Available)
{
    if (m_IsAvailableForImbuement != Available)
    {
        m_IsAvailableForImbuement = Available;
        emit changed();
    }
}

void TQmlImbuementSlots::setImageSource(const QString& Source)
{
    if (m_ImageSource != Source)
    {
        m_ImageSource = Source;
        emit changed();
    }
}

} // namespace norva::imbuing

#include "moc_qmlimbuementslots.cpp"
