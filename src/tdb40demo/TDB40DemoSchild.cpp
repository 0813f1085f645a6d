// Name plates of the demo database (our own values: no public standard covers them).

#include "tdb40demo/TDB40DemoFamilie.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// Engraved aluminium plates, ordered in lots of ten; the first is the one the manifolds get.
struct TSchildRow {
    const char16_t* Nr;
    const char16_t* Text;
    double Gewicht;
};
constexpr TSchildRow kSchilder[] = {
    {u"SCHILD-100x60", u"Bezeichnungsschild Aluminium 100 x 60 mm, graviert", 0.04},
    {u"SCHILD-150x80", u"Bezeichnungsschild Aluminium 150 x 80 mm, graviert", 0.07},
};
constexpr int32_t kSchildLos = 10;

} // namespace

void DemoBezeichnungsschilder(const TDemoContext& ctx)
{
    TBauBezeichnungsschildLinkList& list = *ctx.Root.BauteilGrp()->SonstBauteilGrp()->ZubehoerGrp()->BezeichnungsschildList();
    for (const TSchildRow& r : kSchilder) {
        TBauBezeichnungsschild* s = list.Add();
        DemoArtikel(s, QString::fromUtf16(r.Nr), nullptr, r.Gewicht, 60);
        s->SetArtikelText(QString::fromUtf16(r.Text));
        DemoArtikelDef(*s->Artikel(), *s, kSchildLos);
    }
}

} // namespace tdb40demo
