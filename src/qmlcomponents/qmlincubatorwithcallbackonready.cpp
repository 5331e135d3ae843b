#include "qmlcomponents/qmlincubatorwithcallbackonready.h"

namespace norva::qmlcomponents
{

TQmlIncubatorWithCallbackOnReady::TQmlIncubatorWithCallbackOnReady()
    : QQmlIncubator(QQmlIncubator::Asynchronous)
    , m_CallbackOnReady([] {})
{
}

TQmlIncubatorWithCallbackOnReady::~TQmlIncubatorWithCallbackOnReady() = default;

void TQmlIncubatorWithCallbackOnReady::statusChanged(QQmlIncubator::Status Status)
{
    QQmlIncubator::statusChanged(Status);
    if (Status == QQmlIncubator::Ready && m_CallbackOnReady)
    {
        m_CallbackOnReady();
    }
}

} // namespace norva::qmlcomponents
