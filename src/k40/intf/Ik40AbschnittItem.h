/*
 * Holds what sections and the links between them have in common: distance, angle and pivot, the
 * matrices and positions derived for placement, and the overall size, volume and surface.
 * Ik40Abschnitt and Ik40AbschnittVerknuepfung both inherit it virtually, so code can treat either
 * as a plain list item.
 */
#pragma once

namespace nlib {
class TNLSVBoolean;
class TNLSVDouble;
class TNLSVMatrix3D;
} // namespace nlib

namespace tdb40 {
class Tk40SVPosition3D;
} // namespace tdb40

namespace k40 {

/// An item of the section list as the nodes beside and below it read it.
class Ik40AbschnittItem {
public:
    virtual nlib::TNLSVDouble* GetSVAbstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVWinkel() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsAbgewinkelt() const = 0;
    virtual nlib::TNLSVDouble* GetSVDrehpunktDX() const = 0;
    virtual nlib::TNLSVDouble* GetSVDrehpunktDY() const = 0;
    virtual nlib::TNLSVMatrix3D* GetSVRelMatrix() const = 0;
    // Matrix and position both come as an A and B pair; Ik40Abschnitt continues these suffixes for
    // its own values.
    virtual nlib::TNLSVMatrix3D* GetSVAbsMatrixA() const = 0;
    virtual nlib::TNLSVMatrix3D* GetSVAbsMatrixB() const = 0;
    virtual tdb40::Tk40SVPosition3D* GetSVAbsPositionA() const = 0;
    virtual tdb40::Tk40SVPosition3D* GetSVAbsPositionB() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVLichtesVolumen() const = 0;
    virtual nlib::TNLSVDouble* GetSVAussenFlaeche() const = 0;

protected:
    ~Ik40AbschnittItem() = default;
};

} // namespace k40
