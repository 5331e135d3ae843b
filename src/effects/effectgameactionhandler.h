#pragma once

#include <QObject>

#include <memory>

namespace norva::appearances
{
class TAppearanceInstanceFactory;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::effects
{

class TEffectStorage;

// Lets the tutorial mark map fields: a marker put on a field (with or without a stack position)
// becomes the marker's two field effects there, upper part first; removing all markers ends
// every marker effect. Markers on other places and other actions are ignored. GUI thread only.
class TEffectGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TEffectGameActionHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
                             std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TEffectGameActionHandler() override;

public slots:
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

} // namespace norva::effects
