#pragma once

#include "renderer/commands/iscenegraphdrawcommand.h"

#include <cstdint>

namespace norva::renderer
{

// Identity and the next-frame flag of every command. Each new command takes the next number of
// one process-wide counter (starting at 0); clones keep the number of their original, so a
// clone and its original are the same command to the node tree.
class TScenegraphDrawCommandBase : public IScenegraphDrawCommand
{
public:
    // The type numbers of the command classes.
    enum ECommandType
    {
        BaseCommand = 0,
        GroupCommand = 1,
        CameraCommand = 2,
        OpacityCommand = 3,
        SpriteCommand = 4,
        ColoredRectangleCommand = 5,
    };

    int getType() const override { return BaseCommand; }
    // Same type number and same id; nothing else is compared.
    bool isEqual(const IScenegraphDrawCommand& Other) const override;
    int getId() const override { return m_Id; }
    bool hasChildren() const override { return false; }
    bool needsNextFrame() const override { return m_NeedsNextFrame; }

    // Set by a producer on a command whose picture changes by itself over time.
    void setNeedsNextFrame(bool NeedsNextFrame) { m_NeedsNextFrame = NeedsNextFrame; }

protected:
    // Takes the next id. The counter is not locked: commands are only made on the thread that
    // synchronises the scene graph or while it does not.
    TScenegraphDrawCommandBase();
    TScenegraphDrawCommandBase(const TScenegraphDrawCommandBase&) = default;
    TScenegraphDrawCommandBase& operator=(const TScenegraphDrawCommandBase&) = default;

private:
    std::int32_t m_Id;
    bool m_NeedsNextFrame = false;
};

} // namespace norva::renderer
