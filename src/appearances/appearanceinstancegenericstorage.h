#pragma once

#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace norva::appearances
{

class TAppearanceInstance;
class TAppearanceInstanceFactory;

// The instances one QML item renderer shows (an item icon, an outfit preview), kept alive and
// animated once per frame by the storages manager. GUI thread only.
class TAppearanceInstanceGenericStorage : public QObject
{
    Q_OBJECT

public:
    using TInstances = std::unordered_map<std::int32_t, std::shared_ptr<TAppearanceInstance>>;

    explicit TAppearanceInstanceGenericStorage(std::shared_ptr<TAppearanceInstanceFactory> pFactory);
    // Ends the connections registered with the storage.
    ~TAppearanceInstanceGenericStorage() override;

    // Keeps the instance under its serial number, replacing an entry of the same number.
    void insertInstance(const std::shared_ptr<TAppearanceInstance>& pInstance);
    const TInstances& getInstances() const { return m_Instances; }
    // Releases every instance.
    void clear() { m_Instances.clear(); }

    // The factory the storage's users make their instances with.
    const std::shared_ptr<TAppearanceInstanceFactory>& getFactory() const { return m_pFactory; }
    // Connections that must end with the storage.
    ::shared::TQtConnectionManager& getConnections() { return m_Connections; }

    // A storage that is not animated keeps its instances at their phase; its renderer copies its
    // own animated property here.
    bool isAnimated() const { return m_Animated; }
    void setAnimated(bool Animated) { m_Animated = Animated; }

signals:
    void appearancesUpdated();

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory;
    TInstances m_Instances;
    ::shared::TQtConnectionManager m_Connections;
    bool m_Animated = true;
};

} // namespace norva::appearances
