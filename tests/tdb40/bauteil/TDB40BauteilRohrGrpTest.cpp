// The tube groups of steel and stainless steel: their fixed lists in order, named by kind and
// material, and the import of each list from its legacy path.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/util/Exception.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

/// A legacy entry of a tube with the master data, "D", "s" and `extra`.
QString RohrEntry(const QString& path, int id, const QString& extra)
{
    // Argument %1 is the path, %2 the number, used twice, and %3 the extra fields. For id 21 the
    // entry gets ID="21" and the FEPAID R21, which later turns up as the article number. The texts
    // go in without XML escaping, so path and extra must be valid XML as they stand.
    return u"<E Path=\"%1\" ID=\"%2\"><FEPAID>R%2</FEPAID><WerkstoffID>0</WerkstoffID>"
           u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
           u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
           u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
           u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>1</Gewicht><D>60,3</D><s>2,9</s>%3</E>\n"_s.arg(path)
        .arg(id)
        .arg(extra);
}

// Entry 10 is a tube dimension and entry 11 a thread, both with Dim 50. The test entries refer to
// them by these numbers in DimensionID and GewindeID.
const QString kRohrDims = u"<E Path=\"\\Grunddaten\\Dimensionen\\Rohr\" ID=\"10\"><Dim>50</Dim><RohrD>60,3</RohrD>"
                          u"<MinAbst>80</MinAbst><Dichtungsitz>1</Dichtungsitz><Nutbreite>8</Nutbreite>"
                          u"<Nuttiefe>1,6</Nuttiefe><MinWandstaerke>2,9</MinWandstaerke></E>\n"
                          u"<E Path=\"\\Grunddaten\\Dimensionen\\Gewinde\" ID=\"11\"><Dim>50</Dim><RohrD>60,3</RohrD>"
                          u"<MinAbst>60</MinAbst><Name>R 2</Name><D>59,614</D><D1>56,656</D1><D2>58,135</D2>"
                          u"<P>2,309</P><H1>1,479</H1></E>\n"_s;

// Fixture for the two tube groups: NewGrp() adds an empty group of a given material, and Export()
// writes a legacy file and returns a handler ready to import from it.
class RohrGrpTest : public BauteilTest {
protected:
    template<class G> G* NewGrp(TWerkstoffTyp typ)
    {
        // The material is set on the parent before the group is built under it. It stays set, so a
        // later call with another material changes the parent of the earlier groups as well.
        m_db.Grp().SetWerkstoffTyp(typ);
        auto* grp = new G(&m_db.Grp());
        m_db.Grp().Add(grp);
        return grp;
    }
    /// The export with the dimensions and `entries`, read by a new handler.
    std::unique_ptr<TTDB30ImportHandler> Export(const QString& entries)
    {
        // The name is fixed, so a second export in the same test overwrites the first file.
        const QString name = m_dir.filePath(u"export.xml"_s);
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + kRohrDims + entries + u"</TDB30>\n"_s).toUtf8());
        // Closing writes out the buffered text before the handler opens the same file.
        f.close();
        auto h = std::make_unique<TTDB30ImportHandler>(&m_db.Doc(), name);
        // The dimensions are imported before the handler is returned, because the tubes refer to
        // them by number and need them to exist.
        m_db.Root().BasicGrp()->DimensionGrp()->TDB30Import(*h);
        return h;
    }

    QTemporaryDir m_dir;
};

TEST_F(RohrGrpTest, TheGroupsHoldTheirListsInFieldOrder)
{
    struct Case {
        TCustomWSGrp* grp;
        std::vector<QString> names;
    };
    // Both groups hang under the same parent, whose material ends as stainless steel; the steel
    // group must still give its own names.
    auto* stahl = NewGrp<TBauStahlRohrGrp>(TWerkstoffTyp::wsStahl);
    auto* edelstahl = NewGrp<TBauEdelstahlRohrGrp>(TWerkstoffTyp::wsEdelstahl);
    const Case cases[] = {
        {stahl,
         {u"Nahtloses Stahlrohr DIN 2448"_s, u"Kesselrohr DIN 2448 / DIN 17175"_s,
          u"Starkwandiges Kesselrohr DIN 2448 / DIN 17175"_s, u"Gewinderohr DIN 2440"_s,
          u"Geschweißtes Stahlrohr DIN 2458"_s, u"Sonderrohr"_s, u"Zuganker"_s}},
        {edelstahl, {u"Rohr"_s, u"Rohr zum Gewindeschneiden"_s, u"Pressfitting"_s, u"Zuganker"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grp->ClassName().toStdString());
        EXPECT_EQ(c.grp->GetName(), u"Rohr"_s);
        // ASSERT, because the loop takes its limit from the group and would otherwise read past
        // the end of names.
        ASSERT_EQ(c.grp->GetCount(), int32_t(c.names.size()));
        for (int32_t i = 0; i < c.grp->GetCount(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(c.grp->GetItem(i), nullptr);
            EXPECT_EQ(c.grp->GetItem(i)->GetName(), c.names[size_t(i)]);
            EXPECT_EQ(c.grp->GetItem(i)->Parent(), c.grp);
        }
        // One past the end and -1 both give null instead of an error.
        EXPECT_EQ(c.grp->GetItem(c.grp->GetCount()), nullptr);
        EXPECT_EQ(c.grp->GetItem(-1), nullptr);
    }
    // The accessor by name and the access by index must return the same list; the threaded tube is
    // fourth in steel but second in stainless steel.
    EXPECT_EQ(stahl->GetItem(3), stahl->GewinderohrList());
    EXPECT_EQ(edelstahl->GetItem(1), edelstahl->GewinderohrList());
}

TEST_F(RohrGrpTest, EachListImportsFromItsLegacyPath)
{
    auto* stahl = NewGrp<TBauStahlRohrGrp>(TWerkstoffTyp::wsStahl);
    const QString s = u"\\Bauteile\\Stahl\\Rohr\\"_s;
    const QString dim = u"<DimensionID>10</DimensionID>"_s;
    // The seamless and the welded tubes also carry the SonderKonsole flag; the other steel lists
    // are fed without it.
    const QString sk = u"<DimensionID>10</DimensionID><SonderKonsole>Ja</SonderKonsole>"_s;
    std::unique_ptr<TTDB30ImportHandler> h =
        Export(RohrEntry(s + u"Nahtlose Stahlrohre DIN 2448"_s, 20, sk) + RohrEntry(s + u"Nahtlose Stahlrohre DIN 2448"_s, 21, sk)
               + RohrEntry(s + u"Starkwandige Kesselrohre DIN 2448 / DIN 17175"_s, 22, dim)
               + RohrEntry(s + u"Gewinderohre DIN 2440"_s, 23, u"<GewindeID>11</GewindeID>"_s)
               + RohrEntry(s + u"Geschweißte Stahlrohre DIN 2458"_s, 24, sk)
               + RohrEntry(s + u"Sonderrohre"_s, 25, dim) + RohrEntry(s + u"Zuganker"_s, 26, dim)
               // Other spellings and other materials belong to no steel list.
               + RohrEntry(s + u"Gewinderohr DIN 2440"_s, 27, u"<GewindeID>11</GewindeID>"_s)
               + RohrEntry(u"\\Bauteile\\Edelstahl\\Rohr\\Zuganker"_s, 28, dim));
    // Each list picks the entries whose path matches its own, so a single call fills the whole
    // group.
    stahl->TDB30Import(*h);
    // In list order: two seamless tubes (20, 21), no boiler tube, then one entry each from 22 to
    // 26. Entries 27 and 28 match no path and are counted nowhere.
    const int32_t counts[] = {2, 0, 1, 1, 1, 1, 1};
    for (int32_t i = 0; i < stahl->GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stahl->GetItem(i)->GetCount(), counts[i]) << "a path without entries leaves only its list empty";
    }
    // The second item is entry 21, so the order of the file is kept.
    TBauNahtlosStahlRohr* nahtlos = stahl->NahtlStahlrohrList()->GetListItem(1);
    EXPECT_EQ(nahtlos->ArtikelNr(), u"R21"_s);
    EXPECT_EQ(nahtlos->DimWert(), 50);
    EXPECT_TRUE(nahtlos->Sonderkonsole());
    // The steel thread comes through GewindeID 11, whose entry bears the name R 2.
    EXPECT_EQ(stahl->GewinderohrList()->GetListItem(0)->GewindeName(), u"R 2"_s);
    EXPECT_EQ(stahl->ZugankerList()->GetListItem(0)->DimWert(), 50);

    auto* edelstahl = NewGrp<TBauEdelstahlRohrGrp>(TWerkstoffTyp::wsEdelstahl);
    const QString e = u"\\Bauteile\\Edelstahl\\Rohr\\"_s;
    // Entries 31 and 32 differ in the case of one letter and in the field that names the thread.
    // The pressfitting has no dimension at all and is still accepted.
    h = Export(RohrEntry(e + u"Rohr"_s, 30, sk) + RohrEntry(e + u"Rohr zum gewindeschneiden"_s, 31, u"<DimensionID>11</DimensionID>"_s)
               + RohrEntry(e + u"Rohr zum Gewindeschneiden"_s, 32, u"<GewindeID>11</GewindeID>"_s)
               + RohrEntry(e + u"Pressfitting"_s, 33, QString()) + RohrEntry(e + u"Zuganker"_s, 34, dim));
    edelstahl->TDB30Import(*h);
    // One tube for threading although two were written: the path is compared with its case, so
    // entry 32 is left out.
    const int32_t edelCounts[] = {1, 1, 1, 1};
    for (int32_t i = 0; i < edelstahl->GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(edelstahl->GetItem(i)->GetCount(), edelCounts[i]);
    }
    EXPECT_EQ(edelstahl->GewinderohrList()->GetListItem(0)->ArtikelNr(), u"R31"_s) << "the legacy lower-case spelling";
    // Here the thread is found through DimensionID 11, not through GewindeID as in steel.
    EXPECT_EQ(edelstahl->GewinderohrList()->GetListItem(0)->GewindeName(), u"R 2"_s);
    EXPECT_DOUBLE_EQ(edelstahl->PressfittingList()->GetListItem(0)->GetDurchm(), 60.3);
}

TEST_F(RohrGrpTest, TheFirstFaultEndsTheImportAndKeepsWhatWasRead)
{
    auto* stahl = NewGrp<TBauStahlRohrGrp>(TWerkstoffTyp::wsStahl);
    const QString s = u"\\Bauteile\\Stahl\\Rohr\\"_s;
    const QString dim = u"<DimensionID>10</DimensionID>"_s;
    // The lists are read in field order: entry 20 is read, entry 21 raises, and entry 22 is never
    // reached.
    std::unique_ptr<TTDB30ImportHandler> h =
        Export(RohrEntry(s + u"Nahtlose Stahlrohre DIN 2448"_s, 20, dim + u"<SonderKonsole>Nein</SonderKonsole>"_s)
               // A boiler tube without its dimension reference.
               + RohrEntry(s + u"Kesselrohre DIN 2448 / DIN 17175"_s, 21, QString())
               + RohrEntry(s + u"Zuganker"_s, 22, dim));
    EXPECT_THROW(stahl->TDB30Import(*h), Exception);
    // Nothing is rolled back: the seamless tube read before the exception stays in its list.
    EXPECT_EQ(stahl->NahtlStahlrohrList()->GetCount(), 1);
    EXPECT_EQ(stahl->ZugankerList()->GetCount(), 0) << "the lists after the fault are not read";
}

TEST_F(RohrGrpTest, AReloadedDocumentKeepsTheGroupsTubesAndLinks)
{
    auto* stahl = NewGrp<TBauStahlRohrGrp>(TWerkstoffTyp::wsStahl);
    // This test calls no Export(), so the dimension is one that the document already holds.
    TRohrDimension* dn = m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->GetListItem(0);
    TBauZuganker* z = stahl->ZugankerList()->Add();
    z->SetArtikelNr(u"Z1"_s);
    z->SetWandst(4);
    z->DimLink()->SetTypedObject(dn);
    TBauGewindeRohr* g = stahl->GewinderohrList()->Add();
    g->SetArtikelNr(u"G1"_s);
    g->SetDurchm(33.7);
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(m_dir.filePath(u"rohrgrp.tdb"_s));
    TBauStahlRohrGrp* back = nullptr;
    TBauteilTestGrp* grp = TBauteilDB::RootOf(*loaded).TestGrp();
    // Goes through the loaded group's items and stops at the first steel tube group.
    for (int32_t i = 0; i < grp->GetCount() && !back; ++i)
        back = dynamic_cast<TBauStahlRohrGrp*>(grp->GetItem(i));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->ZugankerList()->GetCount(), 1);
    // The original document is still alive, so its dimension can serve as the expected value.
    EXPECT_EQ(back->ZugankerList()->GetListItem(0)->DimWert(), dn->Wert());
    EXPECT_DOUBLE_EQ(back->ZugankerList()->GetListItem(0)->Wandst(), 4);
    ASSERT_EQ(back->GewinderohrList()->GetCount(), 1);
    EXPECT_DOUBLE_EQ(back->GewinderohrList()->GetListItem(0)->GetDurchm(), 33.7);
    EXPECT_EQ(back->GewinderohrList()->GetName(), u"Gewinderohr DIN 2440"_s);
}

} // namespace
} // namespace tdb40::test
