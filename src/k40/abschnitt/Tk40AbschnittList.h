#pragma once

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLSuperValue.h"

#include <functional>

namespace nlib {
class TNLSVDouble;
class TNLSVInteger;
template<class T>
class TNLObjectSuperValueT;
} // namespace nlib

namespace k40 {

class Ik40Abschnitt;
class Ik40AbschnittVerknuepfung;
class Tk40Abschnitt;
class Tk40AbschnittVerknuepfung;
class Tk40AutoStutzen;
class Tk40StutzenSummen;

/// Called per section with an abort flag; setting the flag stops the iteration.
using Tk40AbschnittMethod = std::function<void(Tk40Abschnitt* AAbschnitt, bool& AAbort)>;
using Tk40AbschnittIntfMethod = std::function<void(Ik40Abschnitt* AAbschnitt, bool& AAbort)>;

/// The section list as the product and its nodes read it.
class Ik40AbschnittList {
public:
    virtual nlib::TNLSVDouble* GetSVGestreckteLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVHoehe() const = 0;
    virtual nlib::TNLSVInteger* GetSVStutzenAnzahl() const = 0;
    virtual nlib::TNLSVInteger* GetSVKonsoleIstAnzahl() const = 0;
    virtual int32_t GetAbschnittCount() const = 0;
    /// None for an index outside the sections.
    virtual Ik40Abschnitt* GetAbschnittIntf(int32_t AIndex) const = 0;
    virtual Ik40AbschnittVerknuepfung* GetLeftAbschnittVerknuepfungIntf(int32_t AIndex) const = 0;
    virtual Ik40AbschnittVerknuepfung* GetRightAbschnittVerknuepfungIntf(int32_t AIndex) const = 0;
    virtual Ik40Abschnitt* GetFirstAbschnittIntf() const = 0;
    virtual Ik40Abschnitt* GetLastAbschnittIntf() const = 0;
    virtual bool IterateAbschnittIntf(const Tk40AbschnittIntfMethod& AMethod) = 0;

protected:
    ~Ik40AbschnittList() = default;
};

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

    /// The nozzles of section 0, 1, ... in order, until a section answers false.
    bool IterateStutzen(const Tk40StutzenMethod& AMethod);

    /// The first enabled automatic nozzle in section order whose class is exactly the class
    /// (a derived class does not match) and whose ID is the ID, any ID for -1; none.
    Tk40AutoStutzen* FindAutoStutzen(const nlib::TypeInfo& AClass, int32_t AAutoStuID) const;
    Tk40AutoStutzen* FindAutoStutzen(const nlib::TypeInfo& AClass) const { return FindAutoStutzen(AClass, -1); }

    /// The sum of the sections' nozzle counts; invalid while one is.
    virtual void ValidateStutzenAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);

private:
    void ValidateAsItStands(nlib::TNLSuperValue* ASender, bool& AValid);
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
