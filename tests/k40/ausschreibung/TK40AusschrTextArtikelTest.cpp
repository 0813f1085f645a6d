// The tender-text articles: the quantity in the unit its text names, the unit by its text, the
// list's appending and iteration, and the stored form.

#include <gtest/gtest.h>

#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLStreamTyp.h"

#include <QBuffer>

#include <memory>

using namespace Qt::StringLiterals;
using tdb40::TArtikelTyp;
using tdb40::Tk40AuTxtMengenEinheit;

namespace k40 {
namespace {

// Exercises the tender-text article on its own and then inside its list. An article's quantity
// rests on two stored figures, the count and the size of one piece, and the unit decides which of
// them a written quantity lands in. The list creates its articles through AddArtikel, hands them
// in order to a callback that may break off the walk, and is written to a binary stream and read
// back as a new object.
TEST(K40AusschrTextArtikel, TheQuantityReadsAndWritesInTheUnitItsTextNames)
{
    // Counted units read and write the count, and halves round to the even number: 2.5 gives 2,
    // 3.5 gives 4, 0.5 gives 0. Measured units read count times size but write the size alone: 3
    // pieces of 1500 mm read 4500, and writing 2 leaves 3 pieces of 2 mm. Areas and volumes scale
    // by 1e6 and 1e9, so 2 × 1.5e6 reads as 3 m².
    const struct {
        Tk40AuTxtMengenEinheit unit;
        int32_t anzahl;
        double groesse;
        double menge;         // read
        double setTo;         // written
        int32_t anzahlAfter;
        double groesseAfter;
        QString text;
    } cases[] = {
        {Tk40AuTxtMengenEinheit::Stueck, 3, 0, 3, 2.5, 2, 0, u"Stück"_s},
        {Tk40AuTxtMengenEinheit::Stueck, 3, 0, 3, 3.5, 4, 0, u"Stück"_s},
        {Tk40AuTxtMengenEinheit::Gruppe, 2, 0, 2, 6.4, 6, 0, u"Gruppe"_s},
        {Tk40AuTxtMengenEinheit::Satz, 1, 0, 1, 0.5, 0, 0, u"Satz"_s},
        {Tk40AuTxtMengenEinheit::MM, 1, 1100, 1100, 2000, 1, 2000, u"mm"_s},
        {Tk40AuTxtMengenEinheit::MM, 3, 1500, 4500, 2, 3, 2, u"mm"_s},
        {Tk40AuTxtMengenEinheit::CM, 2, 110, 220, 30, 2, 30, u"cm"_s},
        {Tk40AuTxtMengenEinheit::M, 2, 2.4, 4.8, 1.5, 2, 1.5, u"m"_s},
        {Tk40AuTxtMengenEinheit::Liter, 4, 0.2, 0.8, 0.5, 4, 0.5, u"l"_s},
        {Tk40AuTxtMengenEinheit::Kg, 2, 3, 6, 4, 2, 4, u"Kg"_s},
        {Tk40AuTxtMengenEinheit::QM, 2, 1.5e6, 3, 2, 2, 2e6, u"m²"_s},
        {Tk40AuTxtMengenEinheit::CBM, 1, 2e9, 2, 0.5, 1, 0.5e9, u"m³"_s},
    };
    for (const auto& c : cases) {
        TK40AusschrTextArtikel a;
        a.SetMengenEinheit(c.unit);
        a.SetAnzahl(c.anzahl);
        a.SetGroesse(c.groesse);
        EXPECT_DOUBLE_EQ(a.Menge(), c.menge) << c.text.toStdString();
        EXPECT_EQ(a.MengenEinheitText(), c.text);
        a.SetMenge(c.setTo);
        EXPECT_EQ(a.Anzahl(), c.anzahlAfter) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(a.Groesse(), c.groesseAfter) << c.text.toStdString();
    }
}

TEST(K40AusschrTextArtikel, TheUnitIsSetOnlyByItsExactText)
{
    TK40AusschrTextArtikel a;
    EXPECT_EQ(a.MengenEinheit(), Tk40AuTxtMengenEinheit::Stueck);
    EXPECT_EQ(a.ArtikelTyp(), TArtikelTyp::atNone);
    EXPECT_EQ(a.Tag(), 0);
    EXPECT_FALSE(a.IsAutoArtikel());
    EXPECT_FALSE(a.IsExtraArtikel());
    a.SetMengenEinheitText(u"m"_s);
    EXPECT_EQ(a.MengenEinheit(), Tk40AuTxtMengenEinheit::M);
    // The small s matches no unit, so the call changes nothing and raises nothing. The unit is
    // moved to metres first because a new article already stands at Stueck, which would hide a
    // match that ignores case.
    a.SetMengenEinheitText(u"stück"_s);
    EXPECT_EQ(a.MengenEinheit(), Tk40AuTxtMengenEinheit::M);
    a.SetMengenEinheitText(u"Stück"_s);
    EXPECT_EQ(a.MengenEinheit(), Tk40AuTxtMengenEinheit::Stueck);
    a.SetArtikelNr(u"4711"_s);
    EXPECT_EQ(a.GetName(), u"4711"_s);
}

TEST(K40AusschrTextArtikel, TheListAppendsIteratesAndRoundTrips)
{
    TK40AusschrTextArtikelList list;
    int calls = 0;
    // A walk over an empty list counts as completed: true, without a call.
    EXPECT_TRUE(list.IterateAusschrTextArtikel([&](TK40AusschrTextArtikel*, bool&) { ++calls; }));
    EXPECT_EQ(calls, 0);

    TK40AusschrTextArtikel* a = list.AddArtikel(TArtikelTyp::atVerteiler, 1, u"Verteiler"_s, u"100"_s, 2400,
                                                Tk40AuTxtMengenEinheit::MM, true, u"lang"_s, u"kurz"_s, 0);
    list.AddArtikel(TArtikelTyp::atKonsole, 3, u"Konsole"_s, u"200"_s, 0, Tk40AuTxtMengenEinheit::Stueck, false,
                    QString(), QString(), 7);
    list.AddArtikel(TArtikelTyp::atZubehoer, 2, u"Stopfen"_s, u"300"_s, 0, Tk40AuTxtMengenEinheit::Stueck, false,
                    QString(), QString(), 9);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.Artikel(0), a);
    EXPECT_EQ(a->ArtikelTyp(), TArtikelTyp::atVerteiler);
    EXPECT_EQ(a->ArtikelNr(), u"100"_s);
    EXPECT_TRUE(a->ReadOnly());
    EXPECT_EQ(a->AuTxtLang(), u"lang"_s);
    EXPECT_EQ(a->AuTxtKurz(), u"kurz"_s);
    EXPECT_DOUBLE_EQ(a->Menge(), 2400);

    QStringList seen;
    // The article that sets stop is still seen, since the flag is read after the callback returns:
    // tag 0 goes on, tag 7 stops, and 300 is not reached. False reports the walk that was broken
    // off.
    EXPECT_FALSE(list.IterateAusschrTextArtikel([&](TK40AusschrTextArtikel* artikel, bool& stop) {
        seen << artikel->ArtikelNr();
        stop = artikel->Tag() == 7;
    }));
    EXPECT_EQ(seen, (QStringList{u"100"_s, u"200"_s}));
    calls = 0;
    EXPECT_TRUE(list.IterateAusschrTextArtikel([&](TK40AusschrTextArtikel*, bool&) { ++calls; }));
    EXPECT_EQ(calls, 3);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLIO::Save(&buffer, &list, nlib::TNLStreamTyp::Bin);
    // Saving leaves the buffer at its end; loading has to start from the first byte.
    buffer.seek(0);
    nlib::TObject* loaded = nullptr;
    nlib::TNLIO::Load(&buffer, loaded);
    // Takes ownership before the cast and the assertions, so that a failed ASSERT, which returns
    // at once, still frees the loaded object.
    std::unique_ptr<nlib::TObject> owner(loaded);
    auto* copy = dynamic_cast<TK40AusschrTextArtikelList*>(loaded);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetCount(), 3);
    EXPECT_EQ(copy->Artikel(0)->MengenEinheit(), Tk40AuTxtMengenEinheit::MM);
    EXPECT_DOUBLE_EQ(copy->Artikel(0)->Groesse(), 2400);
    EXPECT_EQ(copy->Artikel(1)->Tag(), 7);
    EXPECT_EQ(copy->Artikel(2)->Bezeichnung(), u"Stopfen"_s);
    EXPECT_EQ(copy->Artikel(2)->ArtikelTyp(), TArtikelTyp::atZubehoer);
}

} // namespace
} // namespace k40
