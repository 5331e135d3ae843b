#pragma once

#include "shared/clockservice.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <list>
#include <memory>

namespace norva::appearances
{

class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStorage;

// Advances the animations of every registered instance storage once per frame and tells each
// storage's renderer when one of its instances changed phase. Published to QML as the context
// property "AppearanceInstanceGenericStorageManager". GUI thread only.
class TAppearanceInstanceGenericStoragesManager : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* ContextPropertyName = "AppearanceInstanceGenericStorageManager";

    // Registers the pointer type as "TAppearanceInstanceGenericStoragesManager*" so QML context
    // look-ups can convert it.
    explicit TAppearanceInstanceGenericStoragesManager(std::shared_ptr<TAppearanceInstanceFactory> pFactory);
    ~TAppearanceInstanceGenericStoragesManager() override;

    const std::shared_ptr<TAppearanceInstanceFactory>& getFactory() const { return m_pFactory; }
    // Appends the storage to the list; the manager does not keep it alive.
    void registerStorage(const std::weak_ptr<TAppearanceInstanceGenericStorage>& pStorage);
    std::size_t getStorageCount() const { return m_Storages.size(); }

    // For each storage in registration order: drops it when it is gone; otherwise, when it is
    // animated, updates every instance and emits its appearancesUpdated once when any changed.
    void updateAnimations(::shared::TMilliseconds Now);

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory;
    // A list: a slot of appearancesUpdated may register a new storage during the walk.
    std::list<std::weak_ptr<TAppearanceInstanceGenericStorage>> m_Storages;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace norva::appearances
