#pragma once

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/renderer.h"

#include <QObject>
#include <QSignalSpy>

#include <vector>

namespace norva::test::optionpages
{

// Sets the process-wide active renderer and support flags that the application sets at start-up,
// and restores the previous ones.
class TRendererScope
{
public:
    TRendererScope(norva::config::EQtRenderer ActiveRenderer, quint32 SupportFlags);
    ~TRendererScope();
    TRendererScope(const TRendererScope&) = delete;
    TRendererScope& operator=(const TRendererScope&) = delete;

private:
    norva::config::EQtRenderer m_PreviousRenderer;
    quint32 m_PreviousFlags;
};

// Records the options a client options object reports through optionChanged.
class TOptionChangeRecorder
{
public:
    explicit TOptionChangeRecorder(norva::config::TClientOptions& ClientOptions);
    std::vector<norva::config::EClientOption> changedOptions() const;

private:
    QSignalSpy m_Spy;
};

// The names of the page's properties in declaration order, and whether each notifies with its
// class's changed() signal and is final.
struct TPagePropertyCheck
{
    std::vector<QString> Names;
    bool AllNotifyChanged = true;
    bool AllFinal = true;
};
TPagePropertyCheck checkPageProperties(const QObject& Page);

} // namespace norva::test::optionpages
