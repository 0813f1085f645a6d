#pragma once

#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVAction.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVPlane.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVSideEnum.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/TNLSuperValueHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace nlib::typedsample {

/// An enumeration of the model's own, for a kind declared outside the base library.
enum class TKammerTyp : uint8_t { Rund, Eckig, Oval };
NL_DECLARE_TYPE(TKammerTyp)

} // namespace nlib::typedsample

NL_DECLARE_SUPER_VALUE(nlib::typedsample::TKammerTyp)
NL_DECLARE_ENUM_SUPER_VALUE(nlib::typedsample::TKammerTyp)

namespace nlib::typedsample {

class TSVKammerTyp : public TNLSuperValueT<TKammerTyp> {
    NL_OBJECT(TSVKammerTyp, TNLSuperValueT<TKammerTyp>)
public:
    using TNLSuperValueT<TKammerTyp>::TNLSuperValueT;
};

class TSVKammerTypEnum : public TNLEnumSuperValueT<TKammerTyp> {
    NL_OBJECT(TSVKammerTypEnum, TNLEnumSuperValueT<TKammerTyp>)
public:
    using TNLEnumSuperValueT<TKammerTyp>::TNLEnumSuperValueT;
};

/// A model node with one value of every typed kind; each value's callback runs the rule the
/// test gives it (none: valid at once).
class TKammer : public TNLCustomNode {
    NL_OBJECT(TKammer, TNLCustomNode)
public:
    using TRule = std::function<void(TNLSuperValue& self, bool& valid)>;

    explicit TKammer(TNLCustomNode* parent = nullptr);
    ~TKammer() override;

    TNLSVInteger* Anzahl() const { return m_anzahl; }
    TNLSVDouble* Laenge() const { return m_laenge; }
    TNLSVBoolean* Aktiv() const { return m_aktiv; }
    TNLSVString* Bezeichnung() const { return m_bezeichnung; }
    TNLSVColor* Farbe() const { return m_farbe; }
    TNLSVPlane* Ebene() const { return m_ebene; }
    TNLSVSide* Seite() const { return m_seite; }
    TNLMessageList* Messages() const { return m_messages; }

    void ValidateValue(TNLSuperValue* sender, bool& valid);
    std::map<const TNLSuperValue*, TRule> Rules;

private:
    TNLSVInteger* m_anzahl;
    TNLSVDouble* m_laenge;
    TNLSVBoolean* m_aktiv;
    TNLSVString* m_bezeichnung;
    TNLSVColor* m_farbe;
    TNLSVPlane* m_ebene;
    TNLSVSide* m_seite;
    TNLMessageList* m_messages;
};

/// A distributor: the chamber kinds plus choice lists, a part calculation and a list of
/// chambers (children outside the node's own child list). The sides offered are fixed:
/// Above "oben", Under "unten".
class TVerteiler : public TKammer {
    NL_OBJECT(TVerteiler, TKammer)
public:
    explicit TVerteiler(TNLCustomNode* parent = nullptr);

    TNLSVIntegerEnum* Kammern() const { return m_kammern; }
    TNLSVDoubleEnum* Durchmesser() const { return m_durchmesser; }
    TNLSVSideEnum* Seiten() const { return m_seiten; }
    TNLActionSuperValue* Berechnung() const { return m_berechnung; }
    TNLListNodeSuperValue* Abgaenge() const { return m_abgaenge; }
    TSVKammerTyp* Typ() const { return m_typ; }
    TSVKammerTypEnum* Typen() const { return m_typen; }

private:
    TNLSVIntegerEnum* m_kammern;
    TNLSVDoubleEnum* m_durchmesser;
    TNLSVSideEnum* m_seiten;
    TNLActionSuperValue* m_berechnung;
    TNLListNodeSuperValue* m_abgaenge;
    TSVKammerTyp* m_typ;
    TSVKammerTypEnum* m_typen;
};

/// A part calculation that fails as told; counts the instances alive.
class TRechnung : public TNLSVAction {
    NL_OBJECT(TRechnung, TNLSVAction)
public:
    explicit TRechnung(TNLCustomNode* parent = nullptr) : TNLSVAction(parent) { ++Alive; }
    TRechnung(TNLCustomNode* parent, int32_t errorID, bool strict = false);
    ~TRechnung() override { --Alive; }
    void Execute() override;

    int32_t ErrorID = 0; ///< not 0: ESVError with this code
    bool Strict = false; ///< ESVStrictError
    bool Foreign = false; ///< an error of no value kind
    int32_t Runs = 0;
    static int Alive;
};

/// Registers the sample types in their own registration phase (at start-up: CoreTestTypes.cpp).
void RegisterTypedValueSamples();

/// The application's message dialog: keeps the texts it was shown and answers as told.
struct TAnswer {
    bool TakeOver = true;
    QStringList Seen;
    void Show(TNLMessageList* list, bool& takeOver);
    void Attach() { SuperValueHandler().OnShowMessages = TNLShowMessageEvent(this, &TAnswer::Show); }
};

/// A fresh handler per test and a root node "Modul".
class TypedValueFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateSuperValueHandler();
        root.SetName(QStringLiteral("Modul"));
    }
    void TearDown() override { CreateSuperValueHandler(); }
    TNLSuperValueHandler& Handler() { return SuperValueHandler(); }

    TVerteiler root;
    TAnswer dialog;
};

} // namespace nlib::typedsample
