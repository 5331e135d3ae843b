#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::game
{

// The translated text and the icon of one premium feature, for the premium panel and the
// character selection. Both are fixed at construction; a feature outside the known ones has
// an empty text but still its icon URL.
class TPremiumMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ getMessage CONSTANT FINAL)
    Q_PROPERTY(QString imageUrl READ getImageUrl CONSTANT)

public:
    TPremiumMessage(std::uint8_t Feature, bool BigIcons);
    ~TPremiumMessage() override;

    virtual std::uint8_t getFeature() const;
    virtual QString getMessage() const;
    virtual QString getImageUrl() const;

    // The text id of a feature's message; null for a feature outside the known ones.
    static const char* textIdOfFeature(std::uint8_t Feature);

private:
    std::uint8_t m_Feature;
    QString m_Message;
    QString m_ImageUrl;
};

} // namespace norva::game
