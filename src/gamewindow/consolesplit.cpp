#include "gamewindow/consolesplit.h"

#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

#include <algorithm>

namespace norva::gamewindow
{

void TConsoleSplit::registerQmlType()
{
    static const bool Registered = []
    {
        qmlRegisterType<TConsoleSplit>(qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
                                       qmlcomponents::QmlTypesModuleMinorVersion, "ConsoleSplit");
        return true;
    }();
    Q_UNUSED(Registered);
}

TConsoleSplit::TConsoleSplit(QObject* pParent)
    : QObject(pParent)
{
}

template <typename TSet>
void TConsoleSplit::change(TSet&& Set)
{
    const int Wished = m_WishedHeight;
    const int Shown = getShownHeight();
    const int MapWindow = getMapWindowHeight();
    Set();
    if (m_WishedHeight != Wished)
    {
        emit wishedHeightChanged();
    }
    if (getShownHeight() != Shown)
    {
        emit shownHeightChanged();
    }
    if (getMapWindowHeight() != MapWindow)
    {
        emit mapWindowHeightChanged();
    }
}

void TConsoleSplit::setInput(int& Field, int Value, void (TConsoleSplit::*Changed)())
{
    if (Value == Field)
    {
        return;
    }
    change([&] { Field = Value; });
    emit(this->*Changed)();
}

int TConsoleSplit::getRoom() const
{
    return m_Room;
}

void TConsoleSplit::setRoom(int Room)
{
    setInput(m_Room, Room, &TConsoleSplit::roomChanged);
    if (m_Room > 0 && m_PendingMapWindowHeight)
    {
        const int Pending = *m_PendingMapWindowHeight;
        m_PendingMapWindowHeight.reset();
        applyStoredMapWindowHeight(Pending);
    }
}

int TConsoleSplit::getMinimumHeight() const
{
    return m_MinimumHeight;
}

void TConsoleSplit::setMinimumHeight(int Height)
{
    setInput(m_MinimumHeight, Height, &TConsoleSplit::limitsChanged);
}

int TConsoleSplit::getMaximumHeight() const
{
    return m_MaximumHeight;
}

void TConsoleSplit::setMaximumHeight(int Height)
{
    setInput(m_MaximumHeight, Height, &TConsoleSplit::limitsChanged);
}

int TConsoleSplit::getStartHeight() const
{
    return m_StartHeight;
}

void TConsoleSplit::setStartHeight(int Height)
{
    setInput(m_StartHeight, Height, &TConsoleSplit::startHeightChanged);
}

int TConsoleSplit::getDefaultMapWindowHeight() const
{
    return m_DefaultMapWindowHeight;
}

void TConsoleSplit::setDefaultMapWindowHeight(int Height)
{
    setInput(m_DefaultMapWindowHeight, Height, &TConsoleSplit::defaultMapWindowHeightChanged);
}

int TConsoleSplit::getWishedHeight() const
{
    return m_WishedHeight;
}

int TConsoleSplit::getShownHeight() const
{
    return std::max(m_MinimumHeight, std::min(m_WishedHeight, m_MaximumHeight));
}

int TConsoleSplit::getMapWindowHeight() const
{
    return m_Room - m_WishedHeight;
}

void TConsoleSplit::drag(int Height)
{
    change([&] { m_WishedHeight = std::max(m_MinimumHeight, std::min(Height, m_MaximumHeight)); });
    m_HasWish = true;
}

void TConsoleSplit::applyStoredMapWindowHeight(int MapWindowHeight)
{
    if (m_Room <= 0)
    {
        m_PendingMapWindowHeight = MapWindowHeight;
        if (!m_HasWish)
        {
            change([&] { m_WishedHeight = m_StartHeight; });
        }
        return;
    }
    m_PendingMapWindowHeight.reset();
    const bool Known = MapWindowHeight == getMapWindowHeight() || MapWindowHeight == m_StoredMapWindowHeight;
    m_StoredMapWindowHeight = MapWindowHeight;
    if (m_HasWish && Known)
    {
        return;
    }
    const bool Chosen = MapWindowHeight != m_DefaultMapWindowHeight;
    change([&] { m_WishedHeight = Chosen ? m_Room - MapWindowHeight : m_StartHeight; });
    m_HasWish = true;
}

} // namespace norva::gamewindow
