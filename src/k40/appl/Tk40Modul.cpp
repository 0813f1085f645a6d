/*
 * Implements a project's module: it hands out the product held by a super value and an output
 * group made on demand, and brings both in line with the loaded database. Setup prepares the
 * children and then runs Update, which compares revisions, resets linked segments if needed and
 * starts the validation of all values. The validators bound in the constructor do the rest: one
 * rejects a locked order, one passes the product on to an overridable method, and one empties the
 * output group. Outputs are therefore filled after a validation and have to be fetched again after
 * the next.
 */
#include "k40/appl/Tk40Modul.h"

#include "k40/appl/Tk40TDBData.h"
#include "k40/ausgabe/TK40AusgabeFertigung.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "k40/intf/Ik40AusschrTextArtikelGrp.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Project.h"
#include "k40/product/Tk40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLRecordCache.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40Root.h"

// The module's list base, made here with the module: a program linking the model has it without
// any test's instance.
NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)

using namespace nlib;
using namespace Qt::StringLiterals;

namespace k40 {

namespace {
constexpr uint16_t kFirstTDBSegmentID = 100;
} // namespace

// The product value is bound to ValidateProductSlot, which calls the virtual ValidateProduct, so
// an override is reached although the binding is made in the base constructor.
Tk40Modul::Tk40Modul(TNLCustomNode* parent)
    : TNLListNode<TNLCustomNode>(parent), FMessageList(new TNLMessageList(this)),
      FSVLock(new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Modul::ValidateLock))),
      FSVProduct(new TSVProduct(this, TNLValidateEvent(this, &Tk40Modul::ValidateProductSlot))),
      FSVDeleteAusgabe(new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Modul::ValidateDeleteAusgabe)))
{
}

// The outputs go before the product and the messages: their lists point at the model's parts.
Tk40Modul::~Tk40Modul()
{
    FreeAusgabeGrp();
    delete FMessageList;
    FMessageList = nullptr;
}

void Tk40Modul::FreeAusgabeGrp()
{
    // Clearing the pointer makes a second call harmless: a subclass destructor may free the group
    // early, and the base destructor then deletes null.
    delete FAusgabeGrp;
    FAusgabeGrp = nullptr;
}

QString Tk40Modul::GetName()
{
    Tk40Product* product = Product();
    return product ? product->GetName() : u"Modul:"_s;
}

QString Tk40Modul::GetShortName()
{
    Tk40Product* product = Product();
    return product ? product->ShortName() : u"Modul:"_s;
}

TNLCustomNode* Tk40Modul::GetItem(int32_t AIndex) const
{
    // Either child may be null, so a walk up to GetCount has to check each one. The group is read
    // from its field because AusgabeGrp() would create it during a mere walk of the tree.
    switch (AIndex) {
    case 0: return Product();
    case 1: return FAusgabeGrp;
    default: return nullptr;
    }
}

bool Tk40Modul::GetIsItemValid(int32_t AIndex) const { return AIndex == 0 ? FSVProduct->IsValid() : true; }

Tk40Product* Tk40Modul::Product() const { return FSVProduct->TypedObject(); }

Ik40Project* Tk40Modul::Project() const { return FindParentIntfOrNil<Ik40Project>(); }

tdb40::TApplicationTyp Tk40Modul::GetApplTyp() const
{
    Ik40Project* project = Project();
    // Inside a project the module's own FApplTyp is ignored, even after SetApplTyp.
    return project ? project->GetApplTyp() : FApplTyp;
}

const TypeInfo* Tk40Modul::GetProductDataClass() const
{
    Ik40Project* project = Project();
    return project ? project->GetProductDataClass() : nullptr;
}

Ik40Product* Tk40Modul::GetProductIntf() const { return Product(); }

Tk40AusgabeGrp* Tk40Modul::AusgabeGrp()
{
    // The output group is made and filled as the documents are asked for, without a change
    // notice; whoever takes it may fill it, so a kept record of the module is stale from here.
    NoteSilentChange(this);
    // The base factory answers null; the field then stays null, the next call asks the factory
    // again, and callers must cope with no group.
    if (!FAusgabeGrp)
        FAusgabeGrp = CreateAusgabeGrp();
    return FAusgabeGrp;
}

Ik40AusgabeGrp* Tk40Modul::GetAusgabeGrpIntf() { return AusgabeGrp(); }

IK40FertProfilzuschnitt* Tk40Modul::GetProfilzuschnittIntf()
{
    Tk40AusgabeGrp* grp = AusgabeGrp();
    return grp && grp->AusgabeFertigung() ? grp->AusgabeFertigung()->GetProfilzuschnittIntf() : nullptr;
}

Tk40AusgabeGrp* Tk40Modul::CreateAusgabeGrp() { return nullptr; }

void Tk40Modul::ClearAusgabe()
{
    // Works on the field, so clearing never creates a group just to empty it.
    if (FAusgabeGrp)
        FAusgabeGrp->Clear();
}

void Tk40Modul::Setup()
{
    TNLListNode<TNLCustomNode>::Setup();
    // A locked module with a product kind ends here too, since Update answers false for it.
    // Without a product the message names "Modul:".
    if (!Update())
        throw Exception(Format(u"Das Produkt \"%s\" kann nicht erstellt werden.", {GetName()}));
}

bool Tk40Modul::Update()
{
    // Tested before the lock, so a locked module without product kind still succeeds.
    if (FProductTyp == tdb40::Tk40ProductTyp::None)
        return true;
    if (FSVLock->TypedValue())
        return false;
    Ik40Project* project = FindParentIntf<Ik40Project>();
    Tk40TDBData* data = TK40ApplData::TDBData(project->GetApplTyp());
    tdb40::TTDBRoot* root = data ? data->TDBRoot() : nullptr;
    // Without a loaded database there is nothing to bring the links in line with.
    if (root && project->GetTDB40Revision() != root->Revision()) {
        auto* owner = FindParent<TNLOwner>();
        // With project revision 7 and loaded revision 8, segment 99 is left alone and segment 100
        // is reset.
        for (int32_t i = 0; i < owner->GetCount(); ++i) {
            TNLOwnerSegment* segment = owner->GetSegmentByIndex(i);
            if (segment && segment->GetSegmentID() >= kFirstTDBSegmentID)
                segment->ResetSubOwner();
        }
        // Noted only after the loop: an exception during a reset leaves the old revision in place,
        // and the next Update starts the reset again. Other modules of the project then find equal
        // revisions and skip it.
        project->SetTDB40Revision(root->Revision());
    }
    return TNLSuperValue::UpdateAll(this);
}

bool Tk40Modul::IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod)
{
    Tk40AusgabeGrp* grp = AusgabeGrp();
    if (!grp)
        return true;
    // The first item offering the interface decides the result; later items are not asked.
    for (int32_t i = 0; i < grp->GetCount(); ++i)
        if (auto* texte = dynamic_cast<Ik40AusschrTextArtikelGrp*>(grp->GetItem(i)))
            return texte->IterateAusschrTextArtikel(AMethod);
    // The system's output group holds the articles in its tender-text group's article group.
    if (TK40AusschreibungstextGrp* texte = grp->AusschreibungstextGrp())
        if (TK40AusschrTextArtikelGrp* artikel = texte->ArtikelGrp())
            return artikel->IterateAusschrTextArtikel(AMethod);
    return true;
}

void Tk40Modul::ValidateLock(TNLSuperValue* ASender, bool& AValid)
{
    // Update turns a locked module away before validating, so this error serves validations
    // started by other routes. AValid keeps the value the caller passed in.
    if (FSVLock->TypedValue()) {
        ASender->StrictError(u"Auftrag gesperrt. Änderungen sind nicht möglich"_s);
        return;
    }
    AValid = true;
}

void Tk40Modul::ValidateProduct(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40Modul::ValidateDeleteAusgabe(TNLSuperValue*, bool& AValid)
{
    ClearAusgabe();
    AValid = true;
}

NL_REGISTER_CLASS(Tk40Modul, "K40.Appl.Modul")
{
    using C = Tk40Modul;
    c.Field(u"FProductTyp", &C::FProductTyp).IO();
    c.Field(u"FBezeichnung", &C::FBezeichnung).IO();
    c.Field(u"FBemerkungen", &C::FBemerkungen).IO();
    c.Field(u"FMessageList", &C::FMessageList).IO();
    c.Field(u"FSVLock", &C::FSVLock).IO();
    c.Field(u"FSVProduct", &C::FSVProduct).IO();
    // Registered without IO, unlike the other fields here. FApplTyp is not registered at all, so a
    // type set with SetApplTyp is not among the stored fields.
    c.Field(u"FSVDeleteAusgabe", &C::FSVDeleteAusgabe);
    c.Field(u"FAusgabeGrp", &C::FAusgabeGrp).IO();
    c.Property(u"MessageList", &C::MessageList);
    c.Property(u"ApplTyp", &C::GetApplTyp);
    c.Property(u"ProductTyp", &C::GetProductTyp, &C::SetProductTyp);
    c.Property(u"ShortName", &C::ShortName);
    c.Property(u"Bezeichnung", &C::Bezeichnung, &C::SetBezeichnung);
    c.Property(u"Bemerkungen", &C::Bemerkungen, &C::SetBemerkungen);
    c.Property(u"SVLock", &C::SVLock);
    c.Property(u"SVProduct", &C::SVProduct);
    c.Property(u"Product", &C::Product);
    c.Property(u"SVDeleteAusgabe", &C::SVDeleteAusgabe);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

void RegisterTypesOfTk40Modul() { TypeOf<Tk40Modul>(); }

} // namespace k40
