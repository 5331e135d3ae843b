#pragma once

#include <QException>

#include <string>

namespace norva::sprites
{

// Carries a decoding failure's message from a pool thread to the thread that reads the result.
class TSpritesheetDecompressorConcurrentException : public QException
{
public:
    explicit TSpritesheetDecompressorConcurrentException(const std::string& Message)
        : m_Message(Message)
    {
    }

    void raise() const override { throw *this; }
    TSpritesheetDecompressorConcurrentException* clone() const override
    {
        return new TSpritesheetDecompressorConcurrentException(*this);
    }
    const char* what() const noexcept override { return m_Message.c_str(); }

private:
    std::string m_Message;
};

} // namespace norva::sprites
