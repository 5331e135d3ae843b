#pragma once

#include <QObject>

#include <cstdint>

namespace norva::contracts
{

// What the player owns of each object type and upgrade tier, as the object lists show it; tier 0
// stands for objects without a tier.
class IObjectCountStorage : public QObject
{
    Q_OBJECT

public:
    IObjectCountStorage();
    ~IObjectCountStorage() override;

    virtual std::int32_t getObjectCount(std::uint16_t TypeID, std::uint8_t Tier) const = 0;

signals:
    void objectCountsChanged();
};

} // namespace norva::contracts
