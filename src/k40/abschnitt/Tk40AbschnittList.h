#pragma once

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnittList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLSuperValue.h"

#include <functional>

namespace nlib {
struct TNLMatrix33;
class TNLSVDouble;
class TNLSVInteger;
template<class T>
class TNLObjectSuperValueT;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
}

namespace k40 {

class Ik40Abschnitt;
class Ik40StutzenSummen;
class Ik40AbschnittVerknuepfung;
class Tk40Abschnitt;
class Tk40AbschnittVerknuepfung;
class Tk40AutoStutzen;
class Tk40StutzenSummen;

/// Called per section with an abort flag; setting the flag stops the iteration.
using Tk40AbschnittMethod = std::function<void(Tk40Abschnitt* AAbschnitt, bool& AAbort)>;
/// The sections of a product and the links between them, alternating: link 0, section 0,
/// link 1, ..., section n-1, link n; section i is item 2i + 1. The list sums what the product
/// reads of its sections and copies the chamber list's width and height.
class Tk40AbschnittList : public nlib::TNLListNode<Tk40AbschnittItem>, public virtual Ik40AbschnittList {
    NL_OBJECT(Tk40AbschnittList, nlib::TNLListNode<Tk40AbschnittItem>)
public:
    explicit Tk40AbschnittList(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Abschnitte"); }

    nlib::TNLSVDouble* SVGestreckteLaenge() const { return FSVGestreckteLaenge; }
    nlib::TNLSVDouble* SVMaxBreite() const { return FSVMaxBreite; }
    nlib::TNLSVDouble* SVHoehe() const { return FSVHoehe; }
    nlib::TNLSVInteger* SVStutzenAnzahl() const { return FSVStutzenAnzahl; }
    nlib::TNLObjectSuperValueT<Tk40StutzenSummen>* SVStutzenSummen() const { return FSVStutzenSummen; }
    nlib::TNLSVInteger* SVKonsoleIstAnzahl() const { return FSVKonsoleIstAnzahl; }
    nlib::TNLSVDouble* SVLichtesVolumen() const { return FSVLichtesVolumen; }
    nlib::TNLSVDouble* SVAussenFlaeche() const { return FSVAussenFlaeche; }

    nlib::TNLSVDouble* GetSVGestreckteLaenge() const override { return FSVGestreckteLaenge; }
    nlib::TNLSVDouble* GetSVMaxBreite() const override { return FSVMaxBreite; }
    nlib::TNLSVDouble* GetSVHoehe() const override { return FSVHoehe; }
    nlib::TNLSVInteger* GetSVStutzenAnzahl() const override { return FSVStutzenAnzahl; }
    nlib::TNLSVInteger* GetSVKonsoleIstAnzahl() const override { return FSVKonsoleIstAnzahl; }
    /// The totals object; none before the first validation.
    Ik40StutzenSummen* GetStutzenSummenIntf() const override;

    /// (item count - 1) / 2, truncated: none below three items.
    int32_t GetAbschnittCount() const override;
    /// Item 2i + 1; none outside the sections.
    Tk40Abschnitt* GetAbschnitt(int32_t AIndex) const;
    Tk40Abschnitt* GetFirstAbschnitt() const;
    Tk40Abschnitt* GetLastAbschnitt() const;
    Ik40Abschnitt* GetAbschnittIntf(int32_t AIndex) const override;
    Ik40Abschnitt* GetFirstAbschnittIntf() const override;
    Ik40Abschnitt* GetLastAbschnittIntf() const override;
    /// The links before (item 2i) and after (item 2i + 2) section i; none outside the sections.
    Tk40AbschnittVerknuepfung* GetLeftAbschnittVerknuepfung(int32_t AIndex) const;
    Tk40AbschnittVerknuepfung* GetRightAbschnittVerknuepfung(int32_t AIndex) const;
    Ik40AbschnittVerknuepfung* GetLeftAbschnittVerknuepfungIntf(int32_t AIndex) const override;
    Ik40AbschnittVerknuepfung* GetRightAbschnittVerknuepfungIntf(int32_t AIndex) const override;

    /// Section 0, 1, ... until the callback sets its flag; false when it did, even at the
    /// last section.
    bool IterateAbschnitt(const Tk40AbschnittMethod& AMethod);
    bool IterateAbschnittIntf(const Tk40AbschnittIntfMethod& AMethod) override;

    /// The section's iteration of the same name for section 0, 1, ... in order, until a
    /// section answers false; true when every section answered true.
    bool IterateStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateValidStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateExtraStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateAutoStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateValidExtraStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateValidAutoStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;

    /// The first enabled automatic nozzle in section order whose class is exactly the class
    /// (a derived class does not match) and whose ID is the ID, any ID for -1; none.
    Tk40AutoStutzen* FindAutoStutzen(const nlib::TypeInfo& AClass, int32_t AAutoStuID) const;
    Tk40AutoStutzen* FindAutoStutzen(const nlib::TypeInfo& AClass) const { return FindAutoStutzen(AClass, -1); }
    /// The first enabled automatic nozzle in section order on the side (and of the chamber;
    /// -1 any). False while a nozzle met on the way cannot tell its side or chamber yet; true
    /// with none when no nozzle matches.
    bool FindAutoStutzen(nlib::TNLSide ASide, int32_t AKammerIndex, Tk40AutoStutzen*& AStutzen) const;
    bool FindAutoStutzen(nlib::TNLSide ASide, Tk40AutoStutzen*& AStutzen) const { return FindAutoStutzen(ASide, -1, AStutzen); }

    /// Counted by the distributor's list; 0 here.
    virtual int32_t GetStutzenCount(tdb40::Tk40StutzenListModes AModes) { return 0; }
    virtual int32_t GetArmaturCount(tdb40::Tk40StutzenListModes AModes) { return 0; }
    /// Called when the product drops its drawings; nothing to drop here.
    virtual void InvalidateGraphic() {}

    /// Lays the items out in the product's drawing: each draws into a layer of its own, then
    /// a section is placed by the view: in the top view by its own absolute frame, in the
    /// front view one after another along X.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData);
    virtual void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AGraphicData, Tk40Abschnitt* AAbschnitt, nlib::TNLMatrix33& AMatrix);
    virtual void MakeGraphic2DUnder(tdb40::Tk40GraphicData2D& AGraphicData, Tk40Abschnitt* AAbschnitt, nlib::TNLMatrix33& AMatrix) {}
    /// The developed front view: the mitre cut lines of angle links reaching further than
    /// 0.1 mm, and the next section moved on by length, distance and mitre.
    virtual void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AGraphicData, Tk40Abschnitt* AAbschnitt, nlib::TNLMatrix33& AMatrix);

    /// The sum of the sections' nozzle counts; invalid while one is.
    virtual void ValidateStutzenAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);

private:
    void ValidateStutzenSummen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKonsoleIstAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateGestreckteLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMaxBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The chamber list's value into the value being validated; invalid while the product
    /// cannot answer its chamber list.
    void CopyFromKammerList(nlib::TNLSuperValue* ASender, bool& AValid, bool AMaxBreite);
    /// The sum of one value over the sections; invalid while one is.
    void SumAbschnitte(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSVDouble* (Tk40AbschnittItem::*AValue)() const);

    nlib::TNLSVDouble* FSVGestreckteLaenge;
    nlib::TNLSVDouble* FSVMaxBreite;
    nlib::TNLSVDouble* FSVHoehe;
    nlib::TNLSVInteger* FSVStutzenAnzahl;
    nlib::TNLObjectSuperValueT<Tk40StutzenSummen>* FSVStutzenSummen;
    nlib::TNLSVInteger* FSVKonsoleIstAnzahl;
    nlib::TNLSVDouble* FSVLichtesVolumen;
    nlib::TNLSVDouble* FSVAussenFlaeche;
};

void RegisterTypesOfTk40AbschnittList();

} // namespace k40
