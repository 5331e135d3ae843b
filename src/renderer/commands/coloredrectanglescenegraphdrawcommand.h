#pragma once

#include "renderer/commands/scenegraphdrawcommandbase.h"

#include <QColor>
#include <QRect>
#include <QRectF>

namespace norva::renderer
{

// One filled rectangle.
class TColoredRectangleScenegraphDrawCommand : public TScenegraphDrawCommandBase
{
public:
    TColoredRectangleScenegraphDrawCommand(const QColor& Color, const QRect& Rectangle);

    int getType() const override { return ColoredRectangleCommand; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const QColor& getColor() const { return m_Color; }
    const QRectF& getRectangle() const { return m_Rectangle; }

protected:
    TColoredRectangleScenegraphDrawCommand(const TColoredRectangleScenegraphDrawCommand& Other) = default;

private:
    QColor m_Color;
    QRectF m_Rectangle;
};

} // namespace norva::renderer
