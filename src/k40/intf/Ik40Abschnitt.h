/*
 * Gives neighbouring nodes one abstract way into a section: its dimensions and joint values, its
 * two nozzle lists, its chambers and its ends. Measured values come out as pointers to value
 * objects, while neighbours, lists and chambers come out as interface pointers. Lookups named
 * ValidGet return a bool and write their result to a reference parameter, and the Iterate methods
 * take a callback. Ik40AbschnittItem is a virtual base, so an implementation that reaches it by
 * several paths holds it once.
 */
#pragma once

#include "k40/intf/Ik40AbschnittItem.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "nlib/core/NLib5Types.h"

#include <cstdint>
#include <functional>
#include <QString>

namespace nlib {
class TNLListNodeSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
class TNLSVInteger;
enum class TNLSide : uint8_t;
class TOCC_Assembly;
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
class Tk40SVAbschnVerknTyp;
} // namespace tdb40

namespace k40 {

// Declared ahead of the class because the callback alias below already names a pointer to it.
class Ik40Abschnitt;
class Ik40AbschnKammer;
class Ik40AbschnKammerList;
class Ik40AbschnittEnde;
class Ik40StutzenList;

using Tk40AbschnittIntfMethod = std::function<void(Ik40Abschnitt* AAbschnitt, bool& AAbort)>;

/// A section of a product as the nodes below and beside it reach it.
class Ik40Abschnitt : public virtual Ik40AbschnittItem {
public:
    virtual QString GetNr() const = 0;
    virtual nlib::TNLSVDouble* GetSVPosA() const = 0;
    virtual nlib::TNLSVDouble* GetSVPosB() const = 0;
    virtual nlib::TNLSVDouble* GetSVLaenge() const = 0;
    virtual tdb40::Tk40SVAbschnVerknTyp* GetSVAbschnVerknTypA() const = 0;
    virtual tdb40::Tk40SVAbschnVerknTyp* GetSVAbschnVerknTypB() const = 0;
    virtual nlib::TNLListNodeSuperValue* GetSVExtraList() const = 0;
    virtual nlib::TNLListNodeSuperValue* GetSVAutoList() const = 0;
    virtual nlib::TNLSVInteger* GetSVFirstExtraStuNr() const = 0;
    virtual nlib::TNLSVInteger* GetSVLastExtraStuNr() const = 0;
    virtual nlib::TNLSVInteger* GetSVFirstAutoStuNr() const = 0;
    virtual nlib::TNLSVInteger* GetSVLastAutoStuNr() const = 0;
    virtual int32_t GetKonsoleAnzahl() const = 0;
    virtual nlib::TNLSVInteger* GetSVStutzenAnzahl() const = 0;
    virtual nlib::TNLListNodeSuperValue* GetSVAbschnKammerList() const = 0;
    virtual nlib::TNLSVBoolean* GetSVMitNaechstemAbschnFertigen() const = 0;
    virtual nlib::TNLSVDouble* GetSVWinkelA() const = 0;
    virtual nlib::TNLSVDouble* GetSVWinkelB() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbstandA() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbstandB() const = 0;
    // Takes the side as an argument, whereas the angle and distance getters above come in separate
    // A and B versions.
    virtual nlib::TNLSVDouble* GetSVSchnittWinkel(nlib::TNLSide ASide) const = 0;
    virtual nlib::TNLSVDouble* GetSVWinkelOffset(nlib::TNLSide ASide) const = 0;
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) = 0;
    virtual void MakeStutzenGraphic3D(nlib::Tk40GraphicData3D& AGraphicData, nlib::TNLSide ASide, int32_t AKammerIndex) = 0;
    virtual void AddKammerSubtrahend(nlib::TOCC_Assembly* AAssembly, nlib::TNLSides ASides, int32_t AKammerIndex) = 0;
    virtual Ik40Abschnitt* PrevAbschnittIntf() const = 0;
    virtual Ik40Abschnitt* NextAbschnittIntf() const = 0;
    virtual Ik40Abschnitt* FirstAbschnittIntf() const = 0;
    virtual Ik40Abschnitt* LastAbschnittIntf() const = 0;
    virtual bool IsFirstAbschnitt() const = 0;
    virtual bool IsLastAbschnitt() const = 0;
    virtual int32_t AbschnittIndex() const = 0;
    virtual Ik40StutzenList* GetExtraListIntf() const = 0;
    virtual Ik40StutzenList* GetAutoListIntf() const = 0;
    virtual bool IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    // Uses the same callback type as the unfiltered iterations above, so a caller can switch
    // between them without changing its callback.
    virtual bool IterateValidStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateValidExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateValidAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateBohrungIntf(const Tk40BohrungIntfMethod& AMethod) = 0;
    virtual bool IterateStutzenBohrungIntf(const Tk40StutzenBohrungIntfMethod& AMethod) = 0;
    // The two overloads differ only in the chamber index. A class that overrides just one of them
    // hides the other for calls made through that class.
    virtual bool ValidGetFirstStutzenIntf(nlib::TNLSide ASide, Ik40Stutzen*& AStutzen) = 0;
    virtual bool ValidGetFirstStutzenIntf(nlib::TNLSide ASide, int32_t AKammerIndex, Ik40Stutzen*& AStutzen) = 0;
    // The bool can report a failed lookup apart from a null list, which the plain getter
    // GetExtraListIntf has no way to express. Not const, so it cannot be called on a const
    // section, unlike the chamber lookups below.
    virtual bool ValidGetExtraListIntf(Ik40StutzenList*& AList) = 0;
    virtual bool ValidGetAutoListIntf(Ik40StutzenList*& AList) = 0;
    // The callback type is written out because Ik40AbschnKammer is only forward-declared here; the
    // alias in Ik40AbschnKammer.h is a TNLEvent, not this std::function. A lambda has to take the
    // flag as bool&: with a plain bool it still compiles, but setting it changes only a copy.
    virtual bool IterateAbschnKammerIntf(const std::function<void(Ik40AbschnKammer*, bool&)>& AMethod) = 0;
    // AEnde needs a variable of exactly this pointer type, since a pointer to a derived class does
    // not bind to the reference.
    virtual bool ValidGetAbschnittEndeIntf(nlib::TNLSide ASide, Ik40AbschnittEnde*& AEnde) const = 0;
    virtual bool ValidGetAbschnKammerListIntf(Ik40AbschnKammerList*& AList) const = 0;
    virtual bool ValidGetAbschnKammerIntf(int32_t AIndex, Ik40AbschnKammer*& AKammer) const = 0;
    virtual bool ValidGetFirstAbschnKammerIntf(Ik40AbschnKammer*& AKammer) const = 0;
    virtual bool ValidGetLastAbschnKammerIntf(Ik40AbschnKammer*& AKammer) const = 0;

protected:
    ~Ik40Abschnitt() = default;
};

} // namespace k40
