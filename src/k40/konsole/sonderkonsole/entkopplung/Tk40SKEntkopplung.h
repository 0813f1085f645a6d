#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <cstdint>
#include <functional>

namespace nlib {
class TNLGraphicGroup;
class TNLSuperValue;
class TNLSVDouble;
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
}

namespace k40 {

class Ik40ArtikelHandler;

/// The damping element between the upper and the lower column of a special console: two
/// plates or flanges with a damping layer of the chosen thickness, at the chosen distance below
/// the distributor (the length of the upper column). Its drawings have the decoupling's top at
/// y = 0, its height going downwards. This base has no part: its height is the layer's.
class Tk40SKEntkopplung : public nlib::TNLNode {
    NL_OBJECT(Tk40SKEntkopplung, nlib::TNLNode)
public:
    explicit Tk40SKEntkopplung(nlib::TNLCustomNode* parent = nullptr);

    virtual void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData) {}
    virtual void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData) {}
    virtual void MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData) {}
    /// The articles for AAnzahl consoles: both plates or flanges of each.
    virtual void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) {}
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) {}

    /// The top view or the front view by the record's view direction.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AData);
    void MakeDetailGraphic2D(tdb40::Tk40GraphicData2D& AData) { MakeGraphic2DDetail(AData); }

    /// The distance below the distributor (mm), the user's.
    nlib::TNLSVDouble* SVAbstand() const { return FSVAbstand; }
    /// The damping layer's thickness (mm), the user's.
    nlib::TNLSVDouble* SVDicke() const { return FSVDicke; }
    /// The whole height (mm).
    nlib::TNLSVDouble* SVHoehe() const { return FSVHoehe; }

protected:
    /// The height of two plates or flanges of height APlatte around the damping layer, validated.
    void SetPlattenHoehe(bool& AValid, double APlatte);
    /// The damping layer in the front view between plates of height APlatte, AHalbeBreite to
    /// either side of the axis, down to the decoupling's height AHoehe.
    static void AddDaempfung2D(nlib::TNLGraphicGroup* AGroup, double AHalbeBreite, double APlatte, double AHoehe);
    /// The measures of the four holes AAbstand inside the corners of a plate 2 AC x 2 AD centred
    /// on the axis, and their diameter.
    static void AddBohrungMasse(nlib::TNLGraphicGroup* AMeasure, double AC, double AD, double AAbstand, double ADurchm);
    /// The three layers from the top: plate A, the damping layer of thickness ADicke and plate B,
    /// each with its name, its thickness, the height of its underside and whether it damps.
    using TPlatteFn = std::function<void(const QString& AName, double ALaenge, double APosZ, bool ADaempfung)>;
    static void ForEachPlatte(double APlatte, double ADicke, double AHoehe, const TPlatteFn& AFn);

private:
    nlib::TNLSVDouble* FSVAbstand;
    nlib::TNLSVDouble* FSVDicke;
    nlib::TNLSVDouble* FSVHoehe;
};

/// The value of a special console that holds its decoupling, or none.
using Tk40SVSKEntkopplung = nlib::TNLObjectSuperValueT<Tk40SKEntkopplung>;

void RegisterTypesOfTk40SKEntkopplung();

} // namespace k40
