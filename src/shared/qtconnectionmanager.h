#pragma once

#include <QMetaObject>

#include <vector>

namespace shared
{

// The Qt connections an object made that must end with it.
class TQtConnectionManager
{
public:
    TQtConnectionManager() = default;
    virtual ~TQtConnectionManager();
    TQtConnectionManager(const TQtConnectionManager&) = delete;
    TQtConnectionManager& operator=(const TQtConnectionManager&) = delete;

    void add(QMetaObject::Connection Connection);
    void disconnectAll();
    size_t size() const { return m_Connections.size(); }

private:
    std::vector<QMetaObject::Connection> m_Connections;
};

} // namespace shared
