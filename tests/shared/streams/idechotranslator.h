#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QTranslator>

// Translates the listed ids into "<id>" followed by ":%1", ":%2", ... for each placeholder the
// id takes, so a test sees which id was used and which values filled it. Installed for the
// lifetime of the object; ids it does not list stay untranslated.
class TIdEchoTranslator : public QTranslator
{
public:
    explicit TIdEchoTranslator(QMap<QString, int> PlaceholderCounts)
        : m_PlaceholderCounts(std::move(PlaceholderCounts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TIdEchoTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char* Context, const char* SourceText, const char* Disambiguation, int Count) const override
    {
        Q_UNUSED(Context)
        Q_UNUSED(Disambiguation)
        Q_UNUSED(Count)
        const QString id = QString::fromUtf8(SourceText);
        const auto found = m_PlaceholderCounts.constFind(id);
        if (found == m_PlaceholderCounts.constEnd())
        {
            return QString();
        }
        QString text = id;
        for (int placeholder = 1; placeholder <= found.value(); ++placeholder)
        {
            text += QStringLiteral(":%") + QString::number(placeholder);
        }
        return text;
    }

private:
    QMap<QString, int> m_PlaceholderCounts;
};
