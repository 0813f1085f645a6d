#include "tdb40/param/TDB40ParamIsolierung.h"

#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/param/ParamTable.h"

#include <cmath>
#include <utility>

using namespace nlib;

namespace tdb40 {

QString TTDB40MFIsoZuschnitt::GetName() { return Format(u"%.0f mm", {FZuschnitt}); }

QString TTDB40MFIsoStutzenAusschnitt::GetName()
{
    return Format(u"%.0f mm -> %.0f mm", {StutzenDurchm(), AusschnittBreite()});
}

double TTDB40MFIsoStutzenAusschnittList::GetAusschnittBreite(double durchm) const
{
    double result = -1;
    double best = 1000000;
    for (int32_t i = 0; i < GetCount(); ++i) {
        const TTDB40MFIsoStutzenAusschnitt* item = GetListItem(i);
        if (item->StutzenDurchm() < durchm - 0.1)
            continue;
        const double d = std::abs(item->StutzenDurchm() - durchm);
        if (d < best) {
            result = item->AusschnittBreite();
            best = d;
        }
    }
    return result;
}

TTDB40MFIsoParam::TTDB40MFIsoParam(TNLCustomNode* parent)
    : TTDB40CustomParamNode(parent), FZuschnittList(new TTDB40MFIsoZuschnittList(this)),
      FStutzenAusschnittList(new TTDB40MFIsoStutzenAusschnittList(this))
{
}

TTDB40MFIsoParam::~TTDB40MFIsoParam()
{
    delete std::exchange(FZuschnittList, nullptr);
    delete std::exchange(FStutzenAusschnittList, nullptr);
}

TNLCustomNode* TTDB40MFIsoParam::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return FZuschnittList;
    case 1: return FStutzenAusschnittList;
    default: return nullptr;
    }
}

TTDB40IsolierungParamGrp::TTDB40IsolierungParamGrp(TNLCustomNode* parent)
    : TTDB40CustomParamNode(parent), FPUIsoParam(new TTDB40PUIsoParam(this)), FMFIsoParam(new TTDB40MFIsoParam(this))
{
}

TTDB40IsolierungParamGrp::~TTDB40IsolierungParamGrp()
{
    delete std::exchange(FPUIsoParam, nullptr);
    delete std::exchange(FMFIsoParam, nullptr);
}

TNLCustomNode* TTDB40IsolierungParamGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return FPUIsoParam;
    case 1: return FMFIsoParam;
    default: return nullptr;
    }
}

// --- registration ----------------------------------------------------------------------------
// Value rows: field, member, caption, category, sort, format, description, edit sort.

NL_REGISTER_TEMPLATE_CLASS(TTDB40CustomParamList, "TDB40.Param")
{
    c.Property(u"Name", &TTDB40CustomParamList<T>::GetName);
}

NL_REGISTER_CLASS(TTDB40MFIsoZuschnitt, "TDB40.Param.Isolierung.MF.Zuschnitt")
{
    using C = TTDB40MFIsoZuschnitt;
    param::DeclareValues<C>(c, {
        {u"FZuschnitt", &C::FZuschnitt, nullptr, nullptr, 0, u"0. mm", nullptr, 0},
    });
}

NL_REGISTER_CLASS(TTDB40MFIsoZuschnittList, "TDB40.Param.Isolierung.MF.Zuschnitt") {}

NL_REGISTER_CLASS(TTDB40MFIsoAusschnitt, "TDB40.Param.Isolierung.MF.Ausschnitt")
{
    using C = TTDB40MFIsoAusschnitt;
    param::DeclareValues<C>(c, {
        {u"FAusschnittBreite", &C::FAusschnittBreite, u"Ausschnitt-Breite", nullptr, 0, u"0. mm", nullptr, 120},
    });
}

NL_REGISTER_CLASS(TTDB40MFIsoStutzenAusschnitt, "TDB40.Param.Isolierung.MF.Ausschnitt")
{
    using C = TTDB40MFIsoStutzenAusschnitt;
    param::DeclareValues<C>(c, {
        {u"FStutzenDurchm", &C::FStutzenDurchm, u"Stutzen-Durchmesser", nullptr, 0, u"0. mm", nullptr, 110},
    });
}

NL_REGISTER_CLASS(TTDB40MFIsoStutzenAusschnittList, "TDB40.Param.Isolierung.MF.Ausschnitt") {}

NL_REGISTER_CLASS(TTDB40PUIsoParam, "TDB40.Param.Isolierung.PU") {}

NL_REGISTER_CLASS(TTDB40MFIsoParam, "TDB40.Param.Isolierung.MF")
{
    using C = TTDB40MFIsoParam;
    c.Field(u"FZuschnittList", &C::FZuschnittList).IO();
    c.Field(u"FStutzenAusschnittList", &C::FStutzenAusschnittList).IO();
    c.Property(u"ZuschnittList", &C::ZuschnittList);
    c.Property(u"StutzenAusschnittList", &C::StutzenAusschnittList);
    // The properties are declared grouped by category: Allgemein, Konsole, Winkel.
    param::DeclareValues<C>(c, {
        {u"FMaxBlechLaenge", &C::FMaxBlechLaenge, u"max. Blech Länge", u"Allgemein", 101, u"0. mm", nullptr, 0},
        {u"FMaxBlechBreite", &C::FMaxBlechBreite, u"max. Blech Breite", u"Allgemein", 101, u"0. mm", nullptr, 0},
        {u"FAbstandStoss", &C::FAbstandStoss, u"Abstand im Stoß", u"Allgemein", 101, u"0. mm", nullptr, 0},
        {u"FEndeFalz", &C::FEndeFalz, u"Falzbreite an den Enden", u"Allgemein", 101, u"0. mm", nullptr, 0},
        {u"FMinWinkelAbstand", &C::FMinWinkelAbstand, u"min. Abstand", u"Winkel", 103, u"0. mm", u"Kleinst mögliche Länge an einer Winkelstelle gemessen an der Innenseite.", 0},
        {u"FMaxWinkelAbstand", &C::FMaxWinkelAbstand, u"max. Abstand", u"Winkel", 103, u"0. mm", u"Größt mögliche Länge an einer Winkelstelle gemessen an der Innenseite.", 0},
        {u"FWinkelZugabe", &C::FWinkelZugabe, u"Zugabe", u"Winkel", 103, u"0. mm", nullptr, 0},
        {u"FZuschnittFalz", &C::FZuschnittFalz, u"Falzbreite am Zuschnitt", u"Allgemein", 101, u"0. mm", nullptr, 0},
        {u"FKonsolentopfDurchm", &C::FKonsolentopfDurchm, u"Konsolentopf Durchmesser", u"Konsole", 102, u"0. mm", nullptr, 0},
        {u"FKonsAusschnittBreite", &C::FKonsAusschnittBreite, u"Ausschnitt Breite", u"Konsole", 102, u"0. mm", nullptr, 0},
        {u"FKonsAusschnittTiefe", &C::FKonsAusschnittTiefe, u"Ausschnitt Tiefe", u"Konsole", 102, u"0. mm", nullptr, 0},
        {u"FKonsAusschnittRadius", &C::FKonsAusschnittRadius, u"Ausschnitt Radius", u"Konsole", 102, u"0. mm", nullptr, 0},
        {u"FKonsAusschnittBreiteDK", &C::FKonsAusschnittBreiteDK, u"Ausschnitt Breite (Doppelkonsole)", u"Konsole", 102, u"0. mm", u"Die Tiefe des Auschnitts bei Doppelkonsolen errechnet sich aus\r\nT= F + (Ak+Bs+Ba)/2 - R\r\n\r\nT   -> Tiefe\r\nF   -> Falz\r\nAk -> Abstand Konsolen\r\nBs -> Breite Konsolenschuh\r\nBa -> Breite Konsolenausschnitt\r\nR   -> Radius\r\n\r\nder Wert von T wird auf 5mm gerundet", 0},
        {u"FKonsAusschnittZugabe", &C::FKonsAusschnittZugabe, u"Ausschnitt Zugabe", u"Konsole", 102, u"0. mm", nullptr, 0},
        {u"FKonsInnenMinAbstand", &C::FKonsInnenMinAbstand, u"min. Abstand Innen", u"Konsole", 102, u"0. mm", u"Bei ausreichend Mindestabstand werden für\r\ndenKonsolenausschnitt die Standardwerte\r\n\"Ausschnitt Breite\" und\r\n\"Ausschnitt Tiefe\" verwendet.\r\n\r\nAnsonsten erfolgt eine genaue Berechung der \r\nbenötigten Ausschnittgröße plus rings herum\r\nder Zugabe \"Ausschnitt Zugabe\".", 0},
        {u"FMinRohrAbstStandard", &C::FMinRohrAbstStandard, u"min. Abstand Band - Rohr", u"Allgemein", 101, u"0. mm", nullptr, 0},
        {u"FMinRohrAbstGedreht", &C::FMinRohrAbstGedreht, u"min. Abstand Band - Rohr (gedrehter Zuschnitt)", u"Allgemein", 101, u"0. mm", nullptr, 0},
        {u"FVierSegMinDurchm", &C::FVierSegMinDurchm, u"1/4 Segment ab Stutzendurchmesser", u"Allgemein", 101, u"0. mm", u"Bei Stuzten Vorne/Hinen werden ab diesem\r\nStutzendurchmesser 1/4 Segmente verwendet.\r\n\r\nBei Flanschstutzen werden grundsätzlich\r\n1/4 Segmente angewendet.", 0},
    }, {u"FMaxBlechLaenge",
        u"FMaxBlechBreite",
        u"FAbstandStoss",
        u"FEndeFalz",
        u"FZuschnittFalz",
        u"FMinRohrAbstStandard",
        u"FMinRohrAbstGedreht",
        u"FVierSegMinDurchm",
        u"FKonsolentopfDurchm",
        u"FKonsAusschnittBreite",
        u"FKonsAusschnittTiefe",
        u"FKonsAusschnittRadius",
        u"FKonsAusschnittBreiteDK",
        u"FKonsAusschnittZugabe",
        u"FKonsInnenMinAbstand",
        u"FMinWinkelAbstand",
        u"FMaxWinkelAbstand",
        u"FWinkelZugabe"});
}

NL_REGISTER_CLASS(TTDB40IsolierungParamGrp, "TDB40.Param.IsolierungGrp")
{
    using C = TTDB40IsolierungParamGrp;
    c.Field(u"FPUIsoParam", &C::FPUIsoParam).IO();
    c.Field(u"FMFIsoParam", &C::FMFIsoParam).IO();
    c.Property(u"PUIsoParam", &C::PUIsoParam);
    c.Property(u"MFIsoParam", &C::MFIsoParam);
    param::DeclareValues<C>(c, {
        {u"FStdIsoDickeDim", &C::FStdIsoDickeDim, u"Std. Isolier Dicke Dim ", nullptr, 0, nullptr, u"Verteilerdimension bis/ab Standard Dicke verwendet wird", 0},
        {u"FStdIsoDickeBis", &C::FStdIsoDickeBis, u"Std. Isolier Dicke bis Dim", nullptr, 0, u"0. mm", u"Standard Dicke bis Verteilerdimension", 0},
        {u"FStdIsoDickeAb", &C::FStdIsoDickeAb, u"Std. Isolier Dicke ab Dim", nullptr, 0, u"0. mm", u"Standard Dicke ab Verteilerdimension", 0},
    });
}

void RegisterTypesOfTDB40ParamIsolierung()
{
    TypeOf<TTDB40IsolierungParamGrp>();
}

} // namespace tdb40

NL_INSTANTIATE_LIST_NODE(tdb40::TTDB40MFIsoZuschnitt)
NL_INSTANTIATE_LIST_NODE(tdb40::TTDB40MFIsoStutzenAusschnitt)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40CustomParamList, tdb40::TTDB40MFIsoZuschnitt)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40CustomParamList, tdb40::TTDB40MFIsoStutzenAusschnitt)
