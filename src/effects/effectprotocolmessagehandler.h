#pragma once

#include <QObject>

#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::appearances
{
class TAppearanceInstanceFactory;
}

namespace norva::worldmap
{
class TWorldMapStorage;
}

namespace norva::protobuf::protocol
{
class GameserverMessageGraphicalEffects;
class GameserverMessageRemoveGraphicalEffect;
} // namespace norva::protobuf::protocol

namespace norva::effects
{

class TEffectStorage;

// Turns the server's effect messages into effects in the session's effect storage: graphical
// effects on fields (shown at once or after their delay) and missiles, each standing on the
// elevation of its fields as the world-map storage knows it now, and the removal of a graphical
// effect. A full storage drops new effects and a removal that matches nothing does nothing.
// GUI thread only.
class TEffectProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TEffectProtocolMessageHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
                                  std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                  std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                                  std::shared_ptr<::shared::IClockService> pClock);
    ~TEffectProtocolMessageHandler() override;

public slots:
    // Removes the effects of the message's appearance id at the sub-field position of its field
    // lifted by that field's elevation; a message without a field looks at (0, 0, 0).
    virtual void handleRemoveGraphicalEffectMessage(
        const norva::protobuf::protocol::GameserverMessageRemoveGraphicalEffect& RemoveGraphicalEffectMessage);
    // Every effect of one message starts at the same time. An instance with a graphical-effect
    // record is a field effect even when it also carries a missile record; one with neither is
    // ignored.
    virtual void handleGraphicalEffectsMessage(
        const norva::protobuf::protocol::GameserverMessageGraphicalEffects& GraphicalEffectsMessage);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace norva::effects
