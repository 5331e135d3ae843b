#pragma once

#include "config/icharacterconfigurationbase.h"

#include <QtGlobal>

#include <map>

namespace norva::config
{

// Per action bar, the first visible button, so that a scrolled bar comes back scrolled.
class TActionBarOptions : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    TActionBarOptions() = default;

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    // Replaces the map only when "firstVisibleButtons" holds an object; no signal.
    void fromJson(const QJsonObject& Object) override;

    // 0 for a bar without an entry.
    virtual qint32 getFirstVisibleButton(quint8 ActionBarId) const;
    virtual void setFirstVisibleButton(quint8 ActionBarId, qint32 Index);

private:
    std::map<quint8, qint32> m_FirstVisibleButtons;
};

} // namespace norva::config
