#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlError>
#include <QStringList>

namespace norva::test
{

// Collects what a QML engine reports as warnings while it exists: a binding that reads a property
// its object does not have (the value is undefined, so the binding fails to assign it), a value of
// the wrong type, a failing script. Tests that load real QML require the list to stay empty, which
// turns a misspelt controller property into a failing test.
class TQmlWarnings
{
public:
    explicit TQmlWarnings(QQmlEngine& Engine)
    {
        QObject::connect(&Engine, &QQmlEngine::warnings, &m_Receiver,
                         [this](const QList<QQmlError>& Warnings)
                         {
                             for (const QQmlError& Warning : Warnings)
                             {
                                 m_Texts.append(Warning.toString());
                             }
                         });
    }
    TQmlWarnings(const TQmlWarnings&) = delete;
    TQmlWarnings& operator=(const TQmlWarnings&) = delete;

    QStringList texts() const { return m_Texts; }

    // The warnings of a name the QML reads that the engine does not know: a type the program
    // registers that the engine at hand lacks, or a misspelt id.
    QStringList referenceErrors() const { return m_Texts.filter(QStringLiteral("ReferenceError")); }

private:
    QObject m_Receiver;
    QStringList m_Texts;
};

} // namespace norva::test
