#pragma once

#include <QObject>

namespace norva::config
{

class TClientOptions;

// One page of the options menu: a QObject that QML edits, holding working copies of a group of
// client options. The client options change only when the options menu applies its pages.
class TOptionPageQMLWrapperBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Copies the page's options into its members, then notifies QML.
    virtual void loadFromClientOptions(const TClientOptions& ClientOptions) = 0;
    // Writes the page's members back into the client options.
    virtual void applyToClientOptions(TClientOptions& ClientOptions) = 0;
};

} // namespace norva::config
