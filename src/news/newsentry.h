#pragma once

#include "news/newsenums.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

namespace norva::news
{

// One news entry as the web service delivers it, always held through std::shared_ptr and without
// a parent. Everything but the read flag is fixed once the entry is handed out; whoever changes
// the read flag goes through setIsRead, which emits changed only on a real change.
class TNewsEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint32 id MEMBER id CONSTANT)
    Q_PROPERTY(quint32 index MEMBER index CONSTANT)
    Q_PROPERTY(norva::news::ENewsCategory category MEMBER category CONSTANT)
    Q_PROPERTY(norva::news::ENewsType type MEMBER type CONSTANT)
    Q_PROPERTY(QString headline MEMBER headline CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString stylesheet READ getStylesheet CONSTANT)
    Q_PROPERTY(QDateTime displayFrom MEMBER displayFrom NOTIFY changed)
    Q_PROPERTY(bool isRead READ getIsRead NOTIFY changed)

public:
    TNewsEntry();
    ~TNewsEntry() override;

    // The style block put in front of every entry's rich text: the resource ":/css/news.css"
    // wrapped in a style element, read once per process.
    static const QString& getStylesheet();

    bool getIsRead() const { return isRead; }
    // Emits changed when the flag really changes; returns whether it did.
    bool setIsRead(bool IsRead);

    TNewsEntryID id = 0;
    // Position within its category as the server numbers it; the dialog pages by it.
    uint32_t index = 0;
    ENewsCategory category = ENewsCategory::UsefulInfo;
    ENewsType type = ENewsType::Regular;
    QString headline;
    // Rich text.
    QString text;
    // Publication time, UTC.
    QDateTime displayFrom;
    // 0 for none.
    int32_t campaignId = 0;
    bool isRead = false;

signals:
    void changed();
};

} // namespace norva::news
