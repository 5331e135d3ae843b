#include "news/newsentry.h"

#include <QFile>

namespace norva::news
{

TNewsEntry::TNewsEntry()
    : displayFrom(QDateTime::fromSecsSinceEpoch(0, Qt::UTC))
{
}

TNewsEntry::~TNewsEntry() = default;

const QString& TNewsEntry::getStylesheet()
{
    // Entries are also made on the disk thread, so the first use may happen on two threads at
    // once; a function-local static is initialised exactly once.
    static const QString Stylesheet = []
    {
        QString Css;
        QFile File(QStringLiteral(":/css/news.css"));
        if (File.open(QIODevice::ReadOnly))
        {
            Css = QString::fromUtf8(File.readAll());
        }
        return QStringLiteral("<style type=\"text/css\">\n") + Css + QStringLiteral("\n</style>\n");
    }();
    return Stylesheet;
}

bool TNewsEntry::setIsRead(bool IsRead)
{
    if (isRead == IsRead)
    {
        return false;
    }
    isRead = IsRead;
    emit changed();
    return true;
}

} // namespace norva::news

#include "moc_newsentry.cpp"
