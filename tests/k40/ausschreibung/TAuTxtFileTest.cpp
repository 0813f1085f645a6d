// The catalogue file: the demo catalogue written and read back, foreign and damaged files
// refused while the loaded catalogue stays.

#include <gtest/gtest.h>

#include "k40/ausschreibung/TAuTxtFile.h"
#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLStreamTyp.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace k40 {
namespace {

// Every item of both languages has a long and a short template, and each expands.
void ExpectEveryItemFilled(nlib::TNLCustomNode* ANode, int& AItems)
{
    // Whatever is not an item counts as a container and is searched in turn, so the depth of the
    // tree does not matter. The counter is passed by reference and adds up over all levels.
    for (int32_t i = 0; i < ANode->GetCount(); ++i) {
        nlib::TNLCustomNode* child = ANode->GetItem(i);
        if (auto* item = dynamic_cast<TAuTxtItem*>(child)) {
            ++AItems;
            EXPECT_FALSE(item->DefineLang().isEmpty()) << item->GetName().toStdString();
            EXPECT_FALSE(item->DefineKurz().isEmpty()) << item->GetName().toStdString();
            // What is left after expansion gives a faulty template away: a begin marker without
            // its end stays in the text, and so does a parameter name that is not known.
            EXPECT_FALSE(item->LangText().contains(u"begin"_s)) << item->GetName().toStdString();
            EXPECT_FALSE(item->LangText().contains(QRegularExpression(u"\\bpar[A-Z]"_s))) << item->GetName().toStdString();
        } else {
            ExpectEveryItemFilled(child, AItems);
        }
    }
}

// Writes the demo catalogue to a temporary folder, loads it into an empty one and expands a
// template from the loaded copy.
TEST(K40AuTxtFile, TheDemoCatalogueIsWrittenAndReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = WriteDemoAusschreibungsText(dir.path());
    EXPECT_TRUE(fileName.endsWith(u"/K40.Ausschreibungstext.mat"_s));

    TAusschreibungsText catalogue;
    LoadAusschreibungsText(catalogue, fileName);
    int items = 0;
    ExpectEveryItemFilled(catalogue.LanguageList(), items);
    // One number for each of the eleven sets in tree order, 73 items together, times two
    // languages: 146.
    EXPECT_EQ(items, 2 * (16 + 6 + 1 + 6 + 12 + 4 + 7 + 9 + 5 + 5 + 2));

    TAuTxtParameter& p = *catalogue.Parameter();
    // Clear turns the switches off and empties the values, so the text below shows what is set
    // here and no sample data.
    p.Clear();
    p.SetSectionValue(101, true);
    p.SetParamValue(1, u"4711"_s);
    p.SetParamValue(103, u"Heizungsverteiler"_s);
    p.SetParamValue(140, u"grundiert"_s);
    const QString text = catalogue.LanguageList()->De()->WSHeizungsverteiler()->Stahl()->Einkammer()->LangText();
    EXPECT_TRUE(text.startsWith(u"Heizungsverteiler Einkammer aus Stahl,\r\ngrundiert"_s)) << text.toStdString();
    // The article number heads the article in the module's text; the template does not repeat it.
    EXPECT_FALSE(text.contains(u"4711"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Betriebsdruck"_s)) << text.toStdString();
    // Only section 101, steel, is on, so the stainless steel blocks must have been cut.
    EXPECT_FALSE(text.contains(u"Edelstahl"_s));
}

// Loads a good catalogue first and then tries four bad streams on the same object. Each must throw
// and leave the loaded texts untouched, so a user keeps a working catalogue after picking a wrong
// file.
TEST(K40AuTxtFile, ForeignAndDamagedFilesAreRefusedAndTheCatalogueStays)
{
    TAusschreibungsText catalogue;
    CreateDemoAusschreibungsText(catalogue);
    TAuTxtItem* probe = catalogue.LanguageList()->En()->Konsole()->Standkonsole200();
    const QString kept = probe->DefineLang();

    QBuffer good;
    good.open(QIODevice::ReadWrite);
    nlib::TNLIO::Save(&good, &catalogue, nlib::TNLStreamTyp::Bin);

    // A stored parameter object, a stored text set (an ancestor class of the root) and a file
    // cut short.
    TAuTxtParameter parameter;
    QBuffer foreign;
    foreign.open(QIODevice::ReadWrite);
    nlib::TNLIO::Save(&foreign, &parameter, nlib::TNLStreamTyp::Bin);
    QBuffer ancestor;
    ancestor.open(QIODevice::ReadWrite);
    // The type argument makes the stream name the ancestor class. The loader has to insist on the
    // catalogue class itself; being related to it is not enough.
    nlib::TNLIO::Save(&ancestor, &catalogue, nlib::TypeOf<TAuTxtCustomSet>(), nlib::TNLStreamTyp::Bin);
    QByteArray cut = good.data().left(good.data().size() / 2);
    // The buffer works on the byte array it is given and does not copy it, so cut has to outlive
    // it; the same holds for garbage below.
    QBuffer damaged(&cut);
    damaged.open(QIODevice::ReadOnly);
    QByteArray garbage("not a catalogue");
    QBuffer noise(&garbage);
    noise.open(QIODevice::ReadOnly);

    TAusschreibungsText loaded;
    // Saving left the position at the end, so the buffer has to be rewound before reading.
    good.seek(0);
    LoadAusschreibungsText(loaded, &good, u"gut"_s);
    ASSERT_EQ(loaded.LanguageList()->En()->Konsole()->Standkonsole200()->DefineLang(), kept);

    QBuffer* refused[] = {&foreign, &ancestor, &damaged, &noise};
    for (QBuffer* file : refused) {
        file->seek(0);
        EXPECT_THROW(LoadAusschreibungsText(loaded, file, u"fremd"_s), nlib::ENLIOException);
        EXPECT_EQ(loaded.LanguageList()->En()->Konsole()->Standkonsole200()->DefineLang(), kept);
    }
    // The loop has already shown that this stream throws; here the message is read, which must
    // contain the file name handed in.
    try {
        foreign.seek(0);
        LoadAusschreibungsText(loaded, &foreign, u"fremd.mat"_s);
    } catch (const nlib::ENLIOException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"fremd.mat"_s)) << e.what();
    }
    // A missing file gives the same exception type as a bad one, so callers need one handler for
    // both.
    EXPECT_THROW(LoadAusschreibungsText(loaded, u"/nonexistent/K40.Ausschreibungstext.mat"_s), nlib::ENLIOException);
}

} // namespace
} // namespace k40
