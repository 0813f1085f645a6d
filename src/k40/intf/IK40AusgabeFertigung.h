/*
 * Hands out the profile cutting of a production output as an interface pointer.
 */
#pragma once

namespace k40 {

class IK40FertProfilzuschnitt;

class IK40AusgabeFertigung {
public:
    virtual IK40FertProfilzuschnitt* GetProfilzuschnittIntf() = 0;

protected:
    ~IK40AusgabeFertigung() = default;
};

} // namespace k40
