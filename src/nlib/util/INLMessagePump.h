#pragma once

namespace nlib {

/// One pass of the calling thread's message processing: handles what is pending and returns.
/// The program pumps Qt's event loop (TNLQtMessagePump); tests bring their own.
class INLMessagePump {
public:
    virtual ~INLMessagePump() = default;
    virtual void ProcessMessages() = 0;
};

/// Processes the pending events of the calling thread's Qt event loop.
class TNLQtMessagePump final : public INLMessagePump {
public:
    void ProcessMessages() override;
};

} // namespace nlib
