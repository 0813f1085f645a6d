/*
 * Walks the manifold sections of a distributor and builds the build-up element grid, its drawings
 * and the outlet text from them. The walks end in IterateVerAbschnitt, where one abort flag stops
 * the section loop and turns the result false. Grid access maps a column to a nozzle through each
 * section's column offset, and from there to its element group and element. Operations that change
 * elements or their selection drop the cached grid drawing, so the next request builds it again. A
 * preview goes from BeginPreview through optional take-over to EndPreview, and FPreviewRunning
 * pairs the process-wide suspension of notification with its release.
 */
#include "k40/abschnitt/Tk40VerAbschnittList.h"

#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// Runs one section operation of a walk's name per section and aborts the section walk when
/// that operation answers false.
template<class M> Tk40VerAbschnittMethod Forward(bool (Tk40VerAbschnitt::*AOp)(const M&), const M& AMethod)
{
    // The method is captured by reference, so the returned callable must not outlive it; the
    // callers here use it up within the same full expression. The section operation's false is
    // turned into the abort flag, which is how an abort set deep inside one section also keeps the
    // following sections from being visited.
    return [AOp, &AMethod](Tk40VerAbschnitt* AAbschnitt, bool& AAbort) {
        if (!(AAbschnitt->*AOp)(AMethod))
            AAbort = true;
    };
}

/// Hands each element on as its interface.
struct ElementIntf {
    // Only a reference is held, so the object may live no longer than the walk that uses it. The
    // abort flag is passed through unchanged and therefore still stops the outer walk.
    const Tk40AufbauelementIntfMethode& Method;
    void Element(TK40AufbauElement* AElement, bool& AAbort) { Method(AElement, AAbort); }
};

/// Collects the outlets of the article designation: per nozzle type its keys and counts.
struct Abgaenge {
    // The slot is the numeric value of the nozzle type; GetArtikelBez casts the slot back to the
    // type for its heading.
    std::array<std::vector<std::pair<QString, int32_t>>, 15> Listen;
    int32_t Anzahl = 0;

    void Stutzen(Tk40Stutzen* AStutzen, bool&)
    {
        const TStutzenTyp typ = AStutzen->SVStutzenTyp()->TypedValue();
        const int32_t index = int32_t(typ);
        // Types outside this range have no place in the text, and the test has to come before the
        // value is used as an index.
        if (index < int32_t(TStutzenTyp::stFlansch) || index > int32_t(TStutzenTyp::stEntleerung))
            return;
        // Disabled nozzles, and below those without a dimension, count neither in a list nor in
        // the total, so the total equals the sum of the listed counts.
        if (!AStutzen->SVEnabled()->TypedValue())
            return;
        TCustomDimension* dimension = AStutzen->SVDimension()->TypedObject();
        if (!dimension)
            return;
        // The value is padded to five digits so that comparing text also orders by number: 50
        // becomes "00050" and sorts before "00100", while a plain "50" would sort after "100".
        QString key = Format(u"%.5d %s", {dimension->Wert(), dimension->GetShortTitle()});
        // A loose flange's key ends after its short title: its nominal pressure has no text.
        if (typ == TStutzenTyp::stFlansch)
            key += u'/' + AStutzen->GetNenndruckText();
        auto& liste = Listen[size_t(index)];
        // Nozzles with an equal key share one line and only raise its count. A flange with another
        // nominal pressure has another key and gets its own line.
        auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.first == key; });
        if (it == liste.end())
            liste.emplace_back(key, 1);
        else
            ++it->second;
        ++Anzahl;
    }
};

} // namespace

Tk40VerAbschnittList::Tk40VerAbschnittList(TNLCustomNode* parent) : Tk40AbschnittList(parent) {}

Tk40VerAbschnittList::~Tk40VerAbschnittList()
{
    // A preview left running would keep notification suspended for the whole process.
    if (FPreviewRunning)
        TNLCustomObject::EnableUpdate();
    // Both drawings belong to the list; deleting a null pointer does nothing, so a list that never
    // drew needs no test.
    delete FTempAufbauelementGraphic;
    delete FTempPreviewAufbauelementGraphic;
}

Tk40VerAbschnitt* Tk40VerAbschnittList::GetVerAbschnitt(int32_t AIndex) const
{
    return dynamic_cast<Tk40VerAbschnitt*>(GetAbschnitt(AIndex));
}

// -- walks

bool Tk40VerAbschnittList::IterateVerAbschnitt(const Tk40VerAbschnittMethod& AMethod)
{
    // The count is taken once before the walk. Sections of another kind are skipped and do not
    // abort it. The result is also false when the last section sets the flag, so false does not
    // mean that sections were left out.
    const int32_t n = GetAbschnittCount();
    bool abort = false;
    for (int32_t i = 0; i < n && !abort; ++i)
        if (Tk40VerAbschnitt* abschnitt = GetVerAbschnitt(i))
            AMethod(abschnitt, abort);
    return !abort;
}

bool Tk40VerAbschnittList::IterateVerAbschnittIntf(const Tk40VerAbschnittIntfMethod& AMethod)
{
    return IterateVerAbschnitt([&AMethod](Tk40VerAbschnitt* AAbschnitt, bool& AAbort) { AMethod(AAbschnitt, AAbort); });
}

bool Tk40VerAbschnittList::IterateAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateAbstandStutzen, AMethod));
}

bool Tk40VerAbschnittList::IteratePrimaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IteratePrimaryAbstandStutzen, AMethod));
}

bool Tk40VerAbschnittList::IterateSecondaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateSecondaryAbstandStutzen, AMethod));
}

bool Tk40VerAbschnittList::IterateValidAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateValidAbstandStutzen, AMethod));
}

bool Tk40VerAbschnittList::IterateValidPrimaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateValidPrimaryAbstandStutzen, AMethod));
}

bool Tk40VerAbschnittList::IterateValidSecondaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateValidSecondaryAbstandStutzen, AMethod));
}

bool Tk40VerAbschnittList::IterateAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateAbstandStutzenIntf, AMethod));
}

bool Tk40VerAbschnittList::IteratePrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IteratePrimaryAbstandStutzenIntf, AMethod));
}

bool Tk40VerAbschnittList::IterateSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateSecondaryAbstandStutzenIntf, AMethod));
}

bool Tk40VerAbschnittList::IterateValidAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateValidAbstandStutzenIntf, AMethod));
}

bool Tk40VerAbschnittList::IterateValidPrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateValidPrimaryAbstandStutzenIntf, AMethod));
}

bool Tk40VerAbschnittList::IterateValidSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateValidSecondaryAbstandStutzenIntf, AMethod));
}

bool Tk40VerAbschnittList::IterateAufbauelementGrp(const Tk40AufbauelementGrpMethode& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateAufbauelementGrp, AMethod));
}

bool Tk40VerAbschnittList::IterateAufbauelement(const Tk40AufbauelementMethode& AMethod)
{
    return IterateVerAbschnitt(Forward(&Tk40VerAbschnitt::IterateAufbauelement, AMethod));
}

bool Tk40VerAbschnittList::IterateAufbauelementIntf(const Tk40AufbauelementIntfMethode& AMethod)
{
    // The adapter lives on the stack, which suffices because the walk has finished before the
    // function returns.
    ElementIntf weiter{AMethod};
    return IterateAufbauelement(Tk40AufbauelementMethode(&weiter, &ElementIntf::Element));
}

int32_t Tk40VerAbschnittList::GetStutzenCount(Tk40StutzenListModes AModes)
{
    // The qualified call takes the base list's own figure; unqualified it would call this override
    // again without end. The walk then adds each manifold section's count and never aborts.
    int32_t anzahl = Tk40AbschnittList::GetStutzenCount(AModes);
    IterateVerAbschnitt([&](Tk40VerAbschnitt* AAbschnitt, bool&) { anzahl += AAbschnitt->GetStutzenCount(AModes); });
    return anzahl;
}

int32_t Tk40VerAbschnittList::GetArmaturCount(Tk40StutzenListModes AModes)
{
    int32_t anzahl = Tk40AbschnittList::GetArmaturCount(AModes);
    IterateVerAbschnitt([&](Tk40VerAbschnitt* AAbschnitt, bool&) { anzahl += AAbschnitt->GetArmaturCount(AModes); });
    return anzahl;
}

// -- the grid

Tk40AbstStutzen* Tk40VerAbschnittList::GetStutzen(int32_t ACol) const
{
    if (ACol < 0)
        return nullptr;
    // The search stops at the first section that ends beyond the column, so it relies on offsets
    // that rise from section to section.
    for (int32_t i = 0; i < GetAbschnittCount(); ++i) {
        Tk40VerAbschnitt* abschnitt = GetVerAbschnitt(i);
        Tk40PrimaryStutzenList* reihe = abschnitt ? abschnitt->GetPrimaryList() : nullptr;
        // A section of another kind or one without a primary row takes up no columns.
        if (!reihe)
            continue;
        const int32_t o = abschnitt->GetSVAufbauColOffset()->TypedValue();
        const int32_t n = reihe->GetStutzenCount();
        if (ACol >= o + n)
            continue;
        // A negative difference means the column lies in the gap before this section. With offset
        // 0 and 3 nozzles, then offset 4 and 2 nozzles, column 3 gives 3 - 4 = -1 and thus none,
        // while column 5 gives the second section's nozzle 1.
        return ACol - o >= 0 ? dynamic_cast<Tk40AbstStutzen*>(reihe->GetItem(ACol - o)) : nullptr;
    }
    return nullptr;
}

Tk40AufbauElementGrp* Tk40VerAbschnittList::GetAufbauelementGrp(int32_t ACol) const
{
    Tk40AbstStutzen* stutzen = GetStutzen(ACol);
    return stutzen ? stutzen->AufbauElementGrp() : nullptr;
}

TK40AufbauElement* Tk40VerAbschnittList::GetAufbauelement(const TAufbauPos& APos) const
{
    Tk40AufbauElementGrp* gruppe = GetAufbauelementGrp(APos.Col);
    return gruppe ? gruppe->GetAufbauElement(APos.Row) : nullptr;
}

// -- preview and insertion

void Tk40VerAbschnittList::BeginPreview()
{
    // The flag makes sure that one DisableUpdate is matched by one EnableUpdate. The sections
    // below are told on each call, even when a preview is already running.
    if (!FPreviewRunning) {
        TNLCustomObject::DisableUpdate();
        FPreviewRunning = true;
    }
    IterateVerAbschnitt([](Tk40VerAbschnitt* AAbschnitt, bool&) { AAbschnitt->BeginPreview(); });
}

// Taking over does not end the preview: notification stays suspended until EndPreview, which also
// sends the refresh.
void Tk40VerAbschnittList::TakeOverPreview()
{
    IterateVerAbschnitt([](Tk40VerAbschnitt* AAbschnitt, bool&) { AAbschnitt->TakeOverPreview(); });
    InvalidateAufbauelementeGraphic();
}

void Tk40VerAbschnittList::EndPreview()
{
    if (!FPreviewRunning)
        return;
    // The sections finish while notification is still suspended. The refresh has to come after
    // EnableUpdate, otherwise it would fall into the suspension itself.
    IterateVerAbschnitt([](Tk40VerAbschnitt* AAbschnitt, bool&) { AAbschnitt->EndPreview(); });
    FPreviewRunning = false;
    TNLCustomObject::EnableUpdate();
    SignalChange();
}

void Tk40VerAbschnittList::ClearAufbauelementSelection()
{
    IterateVerAbschnitt([](Tk40VerAbschnitt* AAbschnitt, bool&) { AAbschnitt->ClearAufbauelementSelection(); });
    InvalidateAufbauelementeGraphic();
}

void Tk40VerAbschnittList::ResetCanInsertHeightOffset()
{
    IterateVerAbschnitt([](Tk40VerAbschnitt* AAbschnitt, bool&) { AAbschnitt->ResetCanInsertHeightOffset(); });
}

void Tk40VerAbschnittList::ResetPreviewInsert(bool ACopyMode)
{
    IterateVerAbschnitt([ACopyMode](Tk40VerAbschnitt* AAbschnitt, bool&) { AAbschnitt->ResetPreviewInsert(ACopyMode); });
}

bool Tk40VerAbschnittList::CanAufbauelementInsert(int32_t ACol, int32_t ARow, bool ACopyMode)
{
    Tk40AufbauElementGrp* gruppe = GetAufbauelementGrp(ACol);
    return gruppe && gruppe->CanInsert(ARow, ACopyMode);
}

void Tk40VerAbschnittList::AufbauelementPreviewInsert(int32_t ACol, int32_t ARow, int32_t AAufbauTyp, const QString& ATitle)
{
    // A column without a nozzle or group is passed over silently, so the caller learns nothing
    // from this call.
    if (Tk40AufbauElementGrp* gruppe = GetAufbauelementGrp(ACol))
        gruppe->PreviewInsert(ARow, Tk40AufbauTyp(AAufbauTyp), ATitle);
}

void Tk40VerAbschnittList::DeleteSelectedElements()
{
    struct Loeschen {
        void Grp(Tk40AufbauElementGrp* AGrp, bool&) { AGrp->DeleteSelectedElements(); }
    } loeschen;
    IterateAufbauelementGrp(Tk40AufbauelementGrpMethode(&loeschen, &Loeschen::Grp));
    // The cached drawing is dropped before the signal; a listener that fetches the drawing during
    // the notification would otherwise get the deleted elements again.
    InvalidateAufbauelementeGraphic();
    SignalChange();
}

void Tk40VerAbschnittList::SignalChange()
{
    Change(TNLChangeMode::cmBeginUpdate, -1, QString());
    Change(TNLChangeMode::cmEndUpdate, -1, QString());
}

// -- drawings

void Tk40VerAbschnittList::BuildAufbauelementeGraphic(TNLDeepSortingGraphicGroup* ATarget, bool APreview, bool ADropRoom)
{
    ATarget->SetBrushID(2);
    ATarget->SetPenID(1);
    // The target receives one outer group holding the frame first and the contents second. The
    // contents are filled first because the frame's size is taken from them.
    auto* aussen = new TNLGraphicGroup;
    aussen->SetDeep(0);
    auto* rahmen = new TNLGraphicGroup;
    auto* inhalt = new TNLGraphicGroup;
    IterateVerAbschnitt([&](Tk40VerAbschnitt* AAbschnitt, bool&) {
        const int32_t offset = AAbschnitt->GetSVAufbauColOffset()->TypedValue();
        struct Zeichnen {
            TNLGraphicGroup* Inhalt;
            bool Preview;
            int32_t Offset;
            void Grp(Tk40AufbauElementGrp* AGrp, bool&)
            {
                TNLGraphicGroup* g = Preview ? AGrp->GetPreviewGraphic() : AGrp->GetGraphic();
                // A group with no drawing of the wanted kind leaves its column empty, and the
                // other columns keep their places.
                if (!g)
                    return;
                // The group places its column by its own offset; the grid's column is the
                // section's offset plus the nozzle's place in its row.
                g->Move((Offset - AGrp->SVAufbauColOffset()->TypedValue()) * 100.0, 0);
                Inhalt->Add(g);
            }
        } zeichnen{inhalt, APreview, offset};
        AAbschnitt->IterateAufbauelementGrp(Tk40AufbauelementGrpMethode(&zeichnen, &Zeichnen::Grp));
    });
    // One column is 100 wide, so a group with its own offset 1 in a section with offset 4 has been
    // moved by 300 before this measurement.
    TNLRect2d r = inhalt->OuterRect();
    // The comparisons are negated so that bounds that are not numbers are caught as well as
    // inverted ones; both fall back to a default rectangle.
    if (!(r.Left <= r.Right) || !(r.Bottom <= r.Top))
        r = TNLRect2d();
    // Never smaller than 1000 x 700, so an empty or small grid still has room to drop onto; a
    // printed page keeps the width (a few nozzles are not drawn huge) but not the empty rows.
    if (ADropRoom)
        r.Top = std::max(r.Top, 700.0);
    // Contents reaching 300 to the right and 250 up get a frame up to 1000 and 700 on screen, but
    // up to 1000 and 250 in print.
    r.Right = std::max(r.Right, 1000.0);
    rahmen->Add(new TNLGraphic({TNLPoint2d(r.Left, r.Top), TNLPoint2d(r.Right, r.Bottom)}));
    aussen->Add(rahmen);
    aussen->Add(inhalt);
    ATarget->Add(aussen);
}

// The returned pointer stays valid only until the next invalidation, so callers should fetch it
// again rather than keep it. The member is set after the build, so it never points to a half-built
// drawing.
TNLDeepSortingGraphicGroup* Tk40VerAbschnittList::GetAufbauelementeGraphic()
{
    if (!FTempAufbauelementGraphic) {
        auto* g = new TNLDeepSortingGraphicGroup;
        g->SetData(this);
        BuildAufbauelementeGraphic(g, false);
        FTempAufbauelementGraphic = g;
    }
    return FTempAufbauelementGraphic;
}

TNLDeepSortingGraphicGroup* Tk40VerAbschnittList::GetPreviewAufbauelementeGraphic()
{
    delete FTempPreviewAufbauelementGraphic;
    // Cleared before the build, so that the member does not point to freed memory while the groups
    // are asked for their previews. A pointer from an earlier call is no longer valid.
    FTempPreviewAufbauelementGraphic = nullptr;
    auto* g = new TNLDeepSortingGraphicGroup;
    g->SetData(this);
    BuildAufbauelementeGraphic(g, true);
    FTempPreviewAufbauelementGraphic = g;
    return g;
}

TNLDeepSortingGraphicGroup* Tk40VerAbschnittList::NewAufbauelementePrintGraphic()
{
    auto* g = new TNLDeepSortingGraphicGroup;
    g->SetData(this);
    BuildAufbauelementeGraphic(g, false, false);
    return g;
}

void Tk40VerAbschnittList::InvalidateAufbauelementeGraphic()
{
    // May be called at any time, also without a cached drawing. The preview drawing needs no such
    // step because it is rebuilt on each request.
    delete FTempAufbauelementGraphic;
    FTempAufbauelementGraphic = nullptr;
}

void Tk40VerAbschnittList::InvalidateGraphic()
{
    Tk40AbschnittList::InvalidateGraphic();
    InvalidateAufbauelementeGraphic();
}

// -- outlet text

QString Tk40VerAbschnittList::GetArtikelBez()
{
    Abgaenge abgaenge;
    // The inherited nozzle walk fills the collector; all text is made afterwards, since the total
    // has to stand in the first line.
    IterateStutzen(Tk40StutzenMethod(&abgaenge, &Abgaenge::Stutzen));
    if (abgaenge.Anzahl < 1)
        return QStringLiteral("keine Abgänge\r\n");
    QString text = Format(u"%d Abgänge davon:", {abgaenge.Anzahl}) + QStringLiteral("\r\n");
    // The headings follow the numeric order of the types, and types without a counted nozzle get
    // none.
    for (size_t typ = 0; typ < abgaenge.Listen.size(); ++typ) {
        auto& liste = abgaenge.Listen[typ];
        if (liste.empty())
            continue;
        // The padded value at the front of the key decides the order; the title, compared without
        // regard to case, only separates keys of equal value.
        std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) {
            return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
        });
        text += QStringLiteral("   ") + StutzenTypText(TStutzenTyp(typ)) + QStringLiteral("\r\n");
        // The first five characters are the sort digits and are cut off here: "00050 DN 50" leaves
        // the part from the blank on.
        for (const auto& [key, anzahl] : liste)
            text += QStringLiteral("      ") + QString::number(anzahl) + QStringLiteral(" x ") + key.mid(5) + QStringLiteral("\r\n");
    }
    return text;
}

// No field is registered: the drawings and the preview flag are working state that can be built
// anew.
NL_REGISTER_CLASS(Tk40VerAbschnittList, "K40.Abschnitt.List.Ver") {}

void RegisterTypesOfTk40VerAbschnittList() { TypeOf<Tk40VerAbschnittList>(); }

} // namespace k40
