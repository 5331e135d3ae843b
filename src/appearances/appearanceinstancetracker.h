#pragma once

#include "sprites/spritesheetid.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace norva::sprites
{
class TAppearanceTypeSpritesheetMapping;
}

namespace norva::appearances
{

class TAppearanceType;

// What the tracker counts by: a type's kind and the low 16 bits of its id.
struct TAppearanceKey
{
    int Kind = 0;
    std::uint16_t Id = 0;
};

// Counts the live instances of every appearance type and asks for the sprite sheets of a type
// when its first instance appears, so the sheets are decoded before its sprites are drawn. The
// factory reports every creation and destruction; destruction may happen on any thread, so the
// counts are locked. Signals are emitted without the lock held.
class TAppearanceInstanceTracker : public QObject
{
    Q_OBJECT

public:
    // Registers "norva::sprites::TSpritesheetID" with Qt's meta-type system for queued signals.
    explicit TAppearanceInstanceTracker(std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> pMapping);
    ~TAppearanceInstanceTracker() override;

    // Counts the instance; the first of its type requests the type's sheets.
    virtual void instanceCreated(const TAppearanceType& Type);
    // Requests the sheets of all the types, each sheet once, in file-name order; counts stay.
    virtual void requestSpritesheets(const std::set<const TAppearanceType*>& Types);
    // A count already at 0 stays there and is logged.
    virtual void instanceDestroyed(const TAppearanceType& Type);
    // The same by the key keyOf gave at creation: an instance may outlive the appearance type it
    // drew from (the appearances are reloaded or their manager goes first), so its end is
    // reported without reading the type.
    void instanceDestroyed(const TAppearanceKey& Key);
    static TAppearanceKey keyOf(const TAppearanceType& Type);
    virtual int getInstanceCount(const TAppearanceType& Type);
    int getInstanceCount(const TAppearanceKey& Key);

signals:
    void loadSpritesheetWithID(norva::sprites::TSpritesheetID SpritesheetID);

private:
    std::map<int, std::map<std::uint16_t, int>> m_InstanceCounts;
    std::recursive_mutex m_CountsMutex;
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_pMapping;
};

} // namespace norva::appearances
