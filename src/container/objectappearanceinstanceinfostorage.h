#pragma once

#include "appearances/types/objectappearanceinstancetypeid.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <map>

namespace norva::container
{

// What the client knows of one object kind: how many the player owns, the name the server gave
// it and a value kept beside the name.
struct TObjectInfo
{
    std::int16_t count = 0;
    QString name;
    std::int32_t value = 0;
};

// Owned counts, names and values per object kind. Kinds that differ only in a pile's size share
// one entry. Any number of changes within one event-loop turn are announced once. GUI thread only.
class TObjectAppearanceInstanceInfoStorage : public QObject
{
    Q_OBJECT

public:
    using TKind = norva::appearances::TObjectAppearanceInstanceTypeID;

    TObjectAppearanceInstanceInfoStorage();
    ~TObjectAppearanceInstanceInfoStorage() override;

    // Sets every count to 0 and forgets the entries that then hold nothing; announces nothing.
    virtual void resetObjectCounts();
    virtual void setObjectCount(const TKind& Kind, std::int16_t Count);
    virtual std::int16_t getObjectCount(const TKind& Kind) const;
    virtual void setObjectName(const TKind& Kind, const QString& Name);
    virtual QString getObjectName(const TKind& Kind) const;
    virtual void setObjectValue(const TKind& Kind, std::int32_t Value);
    virtual std::int32_t getObjectValue(const TKind& Kind) const;

signals:
    void objectInfosChanged();

public slots:
    void onAsyncEmitObjectInfosChanged();

private:
    const TObjectInfo* find(const TKind& Kind) const;

    QTimer m_NotificationTimer;
    std::map<TKind, TObjectInfo, TKind::TCompareWithoutCount> m_Infos;
};

} // namespace norva::container
