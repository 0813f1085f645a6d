#pragma once

// The fixture of the tests of the threaded nozzle parts: the sample database with a thread dimension R 1
// (outer 33.25, core 30.3, pitch 2.309, usable length 15, reference plane 7.5) appended to the
// builder's, and a writer of legacy export files whose entries carry the component's master
// data.

#include "tdb40/bauteil/BauteilTest.h"

#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tdb40::test {

class GewindeStutzenTest : public BauteilTest {
protected:
    void SetUp() override
    {
        BauteilTest::SetUp();
        m_gewinde = m_db.Root().BasicGrp()->DimensionGrp()->GewindeDimensionList()->Add();
        m_gewinde->SetName(QStringLiteral("R 1"));
        m_gewinde->SetWert(25);
        m_gewinde->SetDurchm(33.25);
        m_gewinde->SetAussenDurchm(33.25);
        m_gewinde->SetKernDurchm(30.3);
        m_gewinde->SetSteigung(2.309);
        m_gewinde->SetNutzbareGewindeLaenge(15);
        m_gewinde->SetBezugsebene(7.5);
    }

    /// A new component in the first list of class L of the test group.
    template<class L> auto* New(const QString& artikelNr = QStringLiteral("S1"))
    {
        L* list = m_db.Grp().List<L>();
        if (!list)
            list = m_db.Grp().AddList<L>();
        auto* b = list->Add();
        b->SetArtikelNr(artikelNr);
        return b;
    }

    /// A legacy export with one entry per body under the path "\S", IDs from 20 on; each entry
    /// holds the component's master data followed by the body.
    QString WriteExport(std::initializer_list<QString> bodies)
    {
        QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<TDB30>\n");
        int id = 20;
        for (const QString& body : bodies)
            xml += QStringLiteral(
                       "<E Path=\"\\S\" ID=\"%1\"><FEPAID>S%1</FEPAID><WerkstoffID>0</WerkstoffID>"
                       "<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
                       "<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
                       "<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
                       "<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>1</Gewicht>%2</E>\n")
                       .arg(id++)
                       .arg(body);
        xml += QStringLiteral("</TDB30>\n");
        const QString name = m_exportDir.filePath(QStringLiteral("export%1.xml").arg(m_exports++));
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
        return name;
    }

    TGewindeDimension* m_gewinde = nullptr;
    QTemporaryDir m_exportDir;
    int m_exports = 0;
};

} // namespace tdb40::test
