#include "shared/qtconnectionmanager.h"

#include <QObject>

namespace shared
{

TQtConnectionManager::~TQtConnectionManager()
{
    disconnectAll();
}

void TQtConnectionManager::add(QMetaObject::Connection Connection)
{
    m_Connections.push_back(std::move(Connection));
}

void TQtConnectionManager::disconnectAll()
{
    for (const QMetaObject::Connection& Connection : m_Connections)
    {
        QObject::disconnect(Connection);
    }
    m_Connections.clear();
}

} // namespace shared
