// Build-up templates: the origin moved to the top-left cell, the template files written and read
// back, foreign and damaged files refused while the loaded templates stay, and the fuzz seeds.

#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "k40/aufbau/Tk40AufbauTemplateFile.h"
#include "k40/aufbau/Tk40AufbauTemplateList.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLStreamTyp.h"
#include "nlib/graphics/NLib5Graphic.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40 {
namespace {

// A column and row pair, used for grid places and for places relative to the offset alike. The
// defaulted comparison is what lets whole vectors be checked at once.
struct AufbauPlace {
    int32_t col, row;
    bool operator==(const AufbauPlace&) const = default;
};

// Keeps the order in which the cells were added, so a comparison also fails if Normalize reorders
// them.
std::vector<AufbauPlace> AufbauCells(const Tk40AufbauTemplateList& ATemplate)
{
    std::vector<AufbauPlace> cells;
    for (int32_t i = 0; i < ATemplate.GetCount(); ++i)
        cells.push_back({ATemplate.Cell(i)->RelCol(), ATemplate.Cell(i)->RelRow()});
    return cells;
}

TEST(K40AufbauTemplateNormalize, MovesTheOriginToTheTopLeftCellAndFindsTheHotSpot)
{
    // First case traced: the smallest column is 3 and the smallest row 2, so the width is 4 - 3 +
    // 1 = 2, the height 5 - 2 + 1 = 4, and the offset moves from 0,0 to 3,2. In the second case
    // the smallest column is -1, so the cell at the old origin ends up at 1,0, which becomes the
    // hot spot. Without a cell at the origin the hot spot is 0,0.
    const struct {
        const char* name;
        AufbauPlace offset;
        std::vector<AufbauPlace> added; // grid places
        int32_t width, height;
        std::vector<AufbauPlace> cells;
        AufbauPlace offsetAfter, hotSpot;
    } cases[] = {
        {"no cell at the origin", {0, 0}, {{3, 2}, {4, 2}, {3, 5}}, 2, 4, {{0, 0}, {1, 0}, {0, 3}}, {3, 2}, {0, 0}},
        {"a cell left of the origin", {0, 0}, {{-1, 0}, {0, 0}, {1, 1}}, 3, 2, {{0, 0}, {1, 0}, {2, 1}}, {-1, 0}, {1, 0}},
        // AufbauCells are added at grid places relative to the offset; the hot spot follows the cell
        // at the old origin.
        {"an origin off the grid's corner", {10, 4}, {{12, 6}, {9, 4}, {10, 4}}, 4, 3, {{3, 2}, {0, 0}, {1, 0}},
         {9, 4}, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tk40AufbauTemplateList t;
        // The offset has to be in place before the cells are added, since their relative places
        // are counted from it.
        t.FOffsetCol = c.offset.col;
        t.FOffsetRow = c.offset.row;
        for (const AufbauPlace& p : c.added)
            t.Add(p.col, p.row, Tk40AufbauTyp::Absperrorgan, QString());
        t.Normalize();
        EXPECT_EQ(t.FWidth, c.width);
        EXPECT_EQ(t.FHeight, c.height);
        EXPECT_EQ(AufbauCells(t), c.cells);
        EXPECT_EQ((AufbauPlace{t.FOffsetCol, t.FOffsetRow}), c.offsetAfter);
        EXPECT_EQ((AufbauPlace{t.FHotSpotCol, t.FHotSpotRow}), c.hotSpot);
    }

    // An empty template keeps whatever it holds.
    Tk40AufbauTemplateList empty;
    // Values that no calculation over zero cells would produce, so any write by Normalize would
    // show.
    empty.FWidth = 7;
    empty.FOffsetCol = -3;
    empty.FHotSpotRow = 2;
    empty.Normalize();
    EXPECT_EQ(empty.FWidth, 7);
    EXPECT_EQ(empty.FOffsetCol, -3);
    EXPECT_EQ(empty.FHotSpotRow, 2);

    // AufbauCells at the ends of the integers (only a damaged file has them) stay within them.
    Tk40AufbauTemplateList wide;
    // The true extent is INT_MAX - INT_MIN + 1 = 4294967296 columns, far more than 32 bits can
    // hold. The width is therefore capped at INT_MAX, and the leftmost cell still lands at 0.
    wide.Add(INT_MIN, 0, Tk40AufbauTyp::Rohrstueck, QString());
    wide.Add(INT_MAX, 0, Tk40AufbauTyp::Rohrstueck, QString());
    wide.Normalize();
    EXPECT_EQ(wide.FWidth, INT_MAX);
    EXPECT_EQ(wide.Cell(0)->RelCol(), 0);
}

/// Name, extent, origin and hot spot of every template, then each cell: place, kind, title.
QStringList AufbauDescribe(const Tk40AufbauTemplateListList& AList)
{
    // Turns the lists into plain text lines, so two of them can be compared in one step and a
    // mismatch can be read in the test's output. Cell states such as selected or enabled are not
    // included and need checks of their own.
    QStringList lines;
    for (int32_t i = 0; i < AList.GetCount(); ++i) {
        Tk40AufbauTemplateList* t = AList.Template(i);
        lines << u"%1 %2x%3 @%4,%5 hot %6,%7"_s.arg(t->GetName())
                     .arg(t->FWidth)
                     .arg(t->FHeight)
                     .arg(t->FOffsetCol)
                     .arg(t->FOffsetRow)
                     .arg(t->FHotSpotCol)
                     .arg(t->FHotSpotRow);
        for (int32_t j = 0; j < t->GetCount(); ++j) {
            Tk40AufbauTemplate* cell = t->Cell(j);
            // The call with two strings fills both places in a single pass, so a percent sign in
            // the kind's name cannot be mistaken for the title's place.
            lines << u"  %1,%2 %3 '%4'"_s.arg(cell->RelCol()).arg(cell->RelRow()).arg(cell->GetName(), cell->Title());
        }
    }
    return lines;
}

Tk40AufbauTemplateList* AufbauUserTemplate(Tk40AufbauTemplateListList& AList)
{
    // With the offset at 5,1 the cells at 6,1 and 5,2 get the relative places 1,0 and 0,1, so
    // Normalize finds a 2 x 2 extent and has nothing to shift. No cell sits at the origin, hence
    // hot spot 0,0. The template stays in AList, and callers use the returned pointer to alter
    // single cells.
    auto* t = static_cast<Tk40AufbauTemplateList*>(AList.Add());
    t->SetName(u"Meine Pumpengruppe"_s);
    t->FOffsetCol = 5;
    t->FOffsetRow = 1;
    t->Add(6, 1, Tk40AufbauTyp::PumpeRSKvl, u"Pumpe Süd"_s);
    t->Add(5, 2, Tk40AufbauTyp::Lufttopf, QString());
    t->Normalize();
    return t;
}

TEST(K40AufbauTemplateFile, TheDemoAndAUsersTemplatesAreWrittenAndReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the path of the file it wrote, which is then loaded like any other template file.
    const QString appl = WriteDemoAufbauTemplates(dir.path());
    EXPECT_TRUE(appl.endsWith(u"/K40.Template.Aufbau.Appl.k40ET"_s));

    // The expected content is generated in memory by the demo builder, so the check compares what
    // was written with what came back and not with a second copy of the data.
    Tk40AufbauTemplateListList written;
    CreateDemoAufbauTemplates(written);
    Tk40AufbauTemplateListList loaded;
    LoadAufbauTemplates(loaded, appl);
    EXPECT_EQ(AufbauDescribe(loaded), AufbauDescribe(written));
    ASSERT_EQ(loaded.GetCount(), 4);
    Tk40AufbauTemplateList* gemischt = loaded.FindTemplate(u"Heizkreis gemischt"_s);
    ASSERT_NE(gemischt, nullptr);
    EXPECT_EQ(gemischt->FWidth, 2);
    EXPECT_EQ(gemischt->FHeight, 4);
    EXPECT_EQ(gemischt->Cell(2)->Title(), u"Mischer"_s);
    EXPECT_EQ(loaded.FindTemplate(u"Fehlt"_s), nullptr);
    std::unique_ptr<nlib::TNLGraphicGroup> graphic(gemischt->GetGraphic());
    // Eight symbols are drawn, as many as the 2 x 4 extent has places.
    EXPECT_EQ(graphic->Count(), 8);

    // The user's file, saved twice: the second save replaces the first.
    const QString user = dir.filePath(QString::fromUtf16(kAufbauTemplateUserFileName));
    Tk40AufbauTemplateListList mine;
    // The first save writes an empty list. The reread below must show exactly one template, so
    // nothing of the first save may remain.
    SaveAufbauTemplates(mine, user);
    AufbauUserTemplate(mine);
    SaveAufbauTemplates(mine, user);
    Tk40AufbauTemplateListList reread;
    LoadAufbauTemplates(reread, user);
    EXPECT_EQ(AufbauDescribe(reread), (QStringList{u"Meine Pumpengruppe 2x2 @5,1 hot 0,0"_s,
                                             u"  1,0 Pumpe mit Rückschlagklappe Vorlauf 'Pumpe Süd'"_s,
                                             u"  0,1 Lufttopf ''"_s}));
    // The description leaves states out, so this is checked separately: a loaded cell must not be
    // enabled, or the template's drawing would skip it.
    EXPECT_FALSE(reread.Template(0)->Cell(0)->GetEnabled());
}

// Writes any object as the root of a binary object file in memory, which lets the tests build
// files with an unexpected root as easily as valid ones.
QByteArray AufbauSaved(nlib::TObject* AObject)
{
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLIO::Save(&out, AObject, nlib::TNLStreamTyp::Bin);
    return out.data();
}

TEST(K40AufbauTemplateFile, ForeignAndDamagedFilesAreRefusedAndTheTemplatesStay)
{
    Tk40AufbauTemplateListList demo;
    CreateDemoAufbauTemplates(demo);
    const QByteArray good = AufbauSaved(&demo);

    // A single template as the root; the list stored as its ancestor class; a cell of a kind
    // beyond the table; a cell far off the grid; a file cut short; no object file at all.
    Tk40AufbauTemplateList single;
    single.Add(0, 0, Tk40AufbauTyp::Absperrorgan, QString());
    QBuffer ancestorOut;
    ancestorOut.open(QIODevice::ReadWrite);
    // The type passed here makes the stream name the ancestor as the root class. Such a file is
    // readable but is not a template list, which is why it has its own message in the table.
    nlib::TNLIO::Save(&ancestorOut, &demo, nlib::TypeOf<nlib::TNLListNode<Tk40AufbauTemplateList>>(),
                      nlib::TNLStreamTyp::Bin);
    Tk40AufbauTemplateListList unknownKind;
    // The setter takes a kind beyond the table unchanged, so the file carries it and the refusal
    // has to come from reading.
    AufbauUserTemplate(unknownKind)->Cell(0)->SetAufbauTyp(Tk40AufbauTyp(40));
    Tk40AufbauTemplateListList offGrid;
    // The row is set after the helper has normalized the template; set earlier, Normalize would
    // have moved it into the grid. The cell can be read as such, so the later content check
    // refuses it and names the template.
    AufbauUserTemplate(offGrid)->Cell(1)->SetRelRow(INT_MIN);
    const struct {
        const char* name;
        QByteArray bytes;
        const char16_t* says;
    } refused[] = {
        {"template root", AufbauSaved(&single), u"kann nicht gelesen werden"},
        {"ancestor root", ancestorOut.data(), u"enthält keine Aufbauvorlagen"},
        {"unknown kind", AufbauSaved(&unknownKind), u"kann nicht gelesen werden"},
        {"off the grid", AufbauSaved(&offGrid),
         u"ist beschädigt: Vorlage \"Meine Pumpengruppe\" enthält ein Element außerhalb des Rasters"},
        {"cut short", good.left(good.size() / 2), u"kann nicht gelesen werden"},
        {"noise", QByteArray("keine Vorlagen"), u"kann nicht gelesen werden"},
    };

    Tk40AufbauTemplateListList loaded;
    {
        // QBuffer needs a byte array it may modify, so the constant bytes are copied first.
        QByteArray bytes = good;
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        LoadAufbauTemplates(loaded, &in, u"gut"_s);
    }
    const QStringList kept = AufbauDescribe(loaded);
    ASSERT_EQ(kept, AufbauDescribe(demo));
    // Every bad file is loaded into the same filled list, and the list is compared after each one.
    // A loader that changed the list before accepting the file would fail here.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        QByteArray bytes = r.bytes;
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        try {
            LoadAufbauTemplates(loaded, &in, u"fremd.k40ET"_s);
            // Reached only when the load did not throw, meaning the bad file was accepted.
            ADD_FAILURE() << "taken";
        } catch (const nlib::ENLIOException& e) {
            const QString text = QString::fromUtf8(e.what());
            // The message has to quote the name passed to the loader, since a stream has no file
            // name of its own to report.
            EXPECT_TRUE(text.contains(u"\"fremd.k40ET\""_s)) << e.what();
            EXPECT_TRUE(text.contains(QString::fromUtf16(r.says))) << e.what();
        }
        EXPECT_EQ(AufbauDescribe(loaded), kept);
    }
    // A file that cannot be opened raises the same exception class as a damaged one and leaves the
    // list alone as well.
    EXPECT_THROW(LoadAufbauTemplates(loaded, u"/nonexistent/K40.Template.Aufbau.User.k40ET"_s), nlib::ENLIOException);
    EXPECT_EQ(AufbauDescribe(loaded), kept);
}

// The fuzz target's seeds are files of the current classes: a seed naming a class that is gone
// only reaches the reader's error path. With KP7_UPDATE_GOLDEN set they are written anew.
TEST(K40AufbauTemplateFile, TheFuzzSeedsLoadAsTheFilesTheyWereMadeFrom)
{
    const QString folder = u"fuzz/corpus/aufbautemplate/"_s;
    Tk40AufbauTemplateListList demo;
    CreateDemoAufbauTemplates(demo);
    Tk40AufbauTemplateListList user;
    // The mark gives the seed a cell whose state differs from the default. The comparison below
    // does not cover it, as the description omits states.
    AufbauUserTemplate(user)->Cell(0)->SetState(nlib::TNLObjectState::osSelected, true);
    Tk40AufbauTemplateList single;
    single.Add(0, 0, Tk40AufbauTyp::MischerblockLi, u"M"_s);
    const struct {
        const char16_t* file;
        nlib::TObject* object;
    } seeds[] = {{u"demo-templates", &demo}, {u"user-template", &user}, {u"template-root", &single}};
    // A run that writes the seeds ends with the skip and compares nothing; a second run without
    // the variable is needed to check them.
    if (qEnvironmentVariableIsSet("KP7_UPDATE_GOLDEN")) {
        for (const auto& s : seeds) {
            QFile out(kp7test::SourcePath(folder + QString::fromUtf16(s.file)));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray bytes = AufbauSaved(s.object);
            ASSERT_EQ(out.write(bytes), bytes.size());
        }
        GTEST_SKIP() << "seeds written below " << kp7test::SourcePath(folder).toStdString();
    }
    Tk40AufbauTemplateListList loaded;
    LoadAufbauTemplates(loaded, kp7test::SourcePath(folder + u"demo-templates"_s));
    EXPECT_EQ(AufbauDescribe(loaded), AufbauDescribe(demo));
    // Loaded into the list that still holds the demo templates. The result must equal the user's
    // list alone, so loading replaces the content and does not append.
    LoadAufbauTemplates(loaded, kp7test::SourcePath(folder + u"user-template"_s));
    EXPECT_EQ(AufbauDescribe(loaded), AufbauDescribe(user));
    // This seed is a well-formed file with a single template as its root, so it is expected to be
    // refused.
    EXPECT_THROW(LoadAufbauTemplates(loaded, kp7test::SourcePath(folder + u"template-root"_s)), nlib::ENLIOException);
}

} // namespace
} // namespace k40
