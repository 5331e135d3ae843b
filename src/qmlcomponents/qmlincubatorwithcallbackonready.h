#pragma once

#include <QQmlIncubator>

#include <functional>

namespace norva::qmlcomponents
{

// An asynchronous QML incubator that runs a callback as soon as its object is ready. Owners keep
// it in a shared pointer for as long as the incubation and the created object matter; when the
// incubator is already ready after QQmlComponent::create, the owner handles the object at once,
// otherwise it assigns its handler to m_CallbackOnReady. The callback runs once per successful
// incubation and never for a failed one; an owner that cares about errors asks the incubator.
class TQmlIncubatorWithCallbackOnReady : public QQmlIncubator
{
public:
    TQmlIncubatorWithCallbackOnReady();
    ~TQmlIncubatorWithCallbackOnReady() override;

    std::function<void()> m_CallbackOnReady;

protected:
    void statusChanged(QQmlIncubator::Status Status) override;
};

} // namespace norva::qmlcomponents
