#pragma once

#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "nlib/core/TNLListNode.h"

namespace nlib {
class Tk40GraphicData3D;
}

namespace tdb40 {
struct Tk40GraphicData2D;
}

namespace k40 {

/// The section chambers of a section: section chamber i belongs to product chamber i.
class Tk40AbschnKammerList : public nlib::TNLListNode<Tk40AbschnKammer>, public Ik40AbschnKammerList {
    NL_OBJECT(Tk40AbschnKammerList, nlib::TNLListNode<Tk40AbschnKammer>)
public:
    using nlib::TNLListNode<Tk40AbschnKammer>::TNLListNode;

    /// "AbschnittKammerList".
    QString GetName() override;
    const nlib::TypeInfo* DefaultChildClass() const override;

    /// Index -1: true with no end; otherwise the section chamber's answer.
    bool ValidGetAbschnKammerEnde(int32_t AIndex, nlib::TNLSide ASide, Tk40AbschnKammerEnde*& AEnde) const;
    bool ValidGetAbschnKammerEndeIntf(int32_t AIndex, nlib::TNLSide ASide, Ik40AbschnKammerEnde*& AEnde) const override;
    Ik40AbschnKammer* GetAbschnKammerIntf(int32_t AIndex) const override;

    /// Every section chamber in list order on the same context.
    void MakeGraphic2D(const tdb40::Tk40GraphicData2D& AData);
    /// The "Kammerliste" assembly, closed also when a section chamber fails.
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData);
};

void RegisterTypesOfTk40AbschnKammerList();

} // namespace k40
