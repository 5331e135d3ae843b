#include "optionpagestestsupport.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace norva::test::optionpages
{

TRendererScope::TRendererScope(norva::config::EQtRenderer ActiveRenderer, quint32 SupportFlags)
    : m_PreviousRenderer(norva::config::getActiveQtRenderer())
    , m_PreviousFlags(norva::config::getSupportedRendererFlags())
{
    norva::config::setActiveQtRenderer(ActiveRenderer);
    norva::config::setSupportedRendererFlags(SupportFlags);
}

TRendererScope::~TRendererScope()
{
    norva::config::setActiveQtRenderer(m_PreviousRenderer);
    norva::config::setSupportedRendererFlags(m_PreviousFlags);
}

TOptionChangeRecorder::TOptionChangeRecorder(norva::config::TClientOptions& ClientOptions)
    : m_Spy(&ClientOptions, &norva::config::TClientOptions::optionChanged)
{
}

std::vector<norva::config::EClientOption> TOptionChangeRecorder::changedOptions() const
{
    std::vector<norva::config::EClientOption> Options;
    for (const QList<QVariant>& Arguments : m_Spy)
    {
        Options.push_back(Arguments.at(0).value<norva::config::EClientOption>());
    }
    return Options;
}

TPagePropertyCheck checkPageProperties(const QObject& Page)
{
    TPagePropertyCheck Check;
    const QMetaObject* pMeta = Page.metaObject();
    for (int Index = pMeta->propertyOffset(); Index < pMeta->propertyCount(); ++Index)
    {
        const QMetaProperty Property = pMeta->property(Index);
        Check.Names.push_back(QString::fromLatin1(Property.name()));
        Check.AllFinal = Check.AllFinal && Property.isFinal();
        if (!Property.isConstant())
        {
            const QMetaMethod Notify = Property.notifySignal();
            Check.AllNotifyChanged = Check.AllNotifyChanged && Notify.methodSignature() == "changed()" &&
                                     Notify.enclosingMetaObject() == pMeta;
        }
    }
    return Check;
}

} // namespace norva::test::optionpages
