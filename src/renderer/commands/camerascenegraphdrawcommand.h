#pragma once

#include "renderer/commands/scenegraphdrawcommandwithchilds.h"

#include <QMatrix4x4>

namespace norva::renderer
{

// A group drawn through a transformation. The matrix is kept whole (values and classification),
// so the copy a node receives compares equal to it.
class TCameraScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds
{
public:
    // An empty camera group with the next id and a copy of the matrix.
    static std::unique_ptr<TCameraScenegraphDrawCommand> create(const QMatrix4x4& Transformation);

    explicit TCameraScenegraphDrawCommand(const QMatrix4x4& Transformation);

    int getType() const override { return CameraCommand; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const QMatrix4x4& getTransformation() const { return m_Transformation; }
    void setTransformation(const QMatrix4x4& Transformation) { m_Transformation = Transformation; }

protected:
    TCameraScenegraphDrawCommand(const TCameraScenegraphDrawCommand& Other) = default;

private:
    QMatrix4x4 m_Transformation;
};

} // namespace norva::renderer
