#pragma once

#include <QColor>
#include <QImage>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QStringList>

namespace norva::test
{

// Pictures for the HUD's icon providers: a plain 11 x 11 square per provider, its hue telling the
// providers apart, so that a screenshot can find each icon.
class THUDTestImageProvider : public QQuickImageProvider
{
public:
    explicit THUDTestImageProvider(const QColor& Color)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , m_Color(Color)
    {
    }
    QImage requestImage(const QString&, QSize* pSize, const QSize&) override
    {
        QImage Image(11, 11, QImage::Format_ARGB32);
        Image.fill(m_Color);
        if (pSize)
        {
            *pSize = Image.size();
        }
        return Image;
    }

private:
    QColor m_Color;
};

inline const QStringList& hudIconProviders()
{
    static const QStringList Names = {"creaturestateflags-speech",
                                      "creaturestateflags-party",
                                      "creaturestateflags-playerkiller",
                                      "creaturestateflags-summon",
                                      "creaturestateflags-guild",
                                      "creaturestateflags-otherplayericons",
                                      "creaturestateflags-othercreatureicons"};
    return Names;
}

// The colour of a provider's squares.
inline QColor hudIconColor(const QString& Provider)
{
    return QColor::fromHsv(static_cast<int>(hudIconProviders().indexOf(Provider)) * 45, 255, 255);
}

inline void addHUDTestImageProviders(QQmlEngine& Engine)
{
    for (const QString& Name : hudIconProviders())
    {
        Engine.addImageProvider(Name, new THUDTestImageProvider(hudIconColor(Name)));
    }
}

} // namespace norva::test
