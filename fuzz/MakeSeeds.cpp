// Writes the seed corpora: small files and texts made by the libraries themselves.
// Usage: fuzz_make_seeds <fuzz folder>; files go to <folder>/corpus/<target>/.

#include "FuzzCommon.h"

#include "IOSample.h"
#include "LinkSample.h"
#include "StreamSample.h"
#include "SuperValueSample.h"

#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLSVAction.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPoint3dArray.h"
#include "nlib/math/TSIValue.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/Format.h"
#include "nlib/util/TNLHistory.h"
#include "nlib/util/TNLHistoryGrp.h"
#include "nlib/util/TNLxmlDocument.h"
#include "nlib/util/TStringList.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// Set by main before the first seed is made; Write builds every path from it.
QString g_root;

// Creates the target's folder when needed and replaces a file of the same name, so a second run
// refreshes the corpus. A failed open or a short write ends the whole program with 1, which leaves
// the seeds written so far in place.
void Write(const char* target, const QString& name, const QByteArray& bytes)
{
    const QString dir = g_root + u"/corpus/"_s + QString::fromUtf8(target);
    QDir().mkpath(dir);
    QFile f(dir + u'/' + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

// Streams the object into memory rather than to disk, since the same bytes go into several seeds,
// some behind a prefix.
QByteArray Saved(TObject* object, TNLStreamTyp typ)
{
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    TNLIO::Save(&out, object, typ);
    return out.data();
}

/// A text input of the text targets: UTF-8 behind an even first byte.
QByteArray TextInput(const QString& text)
{
    // Zero has its lowest bit clear, which is what kp7fuzz::Text tests to choose UTF-8. "ab"
    // becomes the bytes 00 61 62, and an empty text still yields one byte.
    return QByteArray(1, '\0') + text.toUtf8();
}

/// An input of the number/text target: routine, number, text.
QByteArray NumberInput(uint8_t pick, double number, const QString& text)
{
    QByteArray b(1, char(pick));
    // Copies the eight bytes of the double as they lie in memory, so the seed has the byte order
    // of the machine that makes it. The text part therefore starts at offset 9 with its own zero
    // byte: pick 5 with "%%" gives 1 + 8 + 1 + 2 = 12 bytes.
    b.append(reinterpret_cast<const char*>(&number), 8);
    return b + TextInput(text);
}

// Fills an item with values that show a wrong width or sign on reading: 60000 does not fit a
// signed 16-bit number, 4000000000 not a signed 32-bit one, and the 64-bit value needs more than
// 32 bits. The child gets only a text and keeps its other fields as constructed.
std::unique_ptr<streamsample::TItem> FullItem()
{
    using namespace streamsample;
    auto item = std::make_unique<TItem>();
    item->m_i8 = -8;
    item->m_u16 = 60000;
    item->m_i32 = -320000;
    item->m_u32 = 4000000000u;
    item->m_i64 = -6400000000000LL;
    item->m_single = 1.25f;
    item->m_double = -2.5e-7;
    item->m_flag = true;
    item->m_shade = TShade::Dark;
    item->m_shades.Bits = 0b101;
    item->m_ansiChar = 'q';
    item->m_char = QChar(0x263A);
    item->m_text = u"Grüße"_s;
    item->m_bytes = QByteArray("\x01\x02\xFF", 3);
    item->m_spot = {7, u"spot"_s};
    item->m_triple = {{1, -2, 3}};
    item->m_names = {{u"a"_s, QString()}};
    item->m_ids = {5, 6, 7};
    item->m_spots.push_back({1, u"one"_s});
    item->m_spots.push_back({2, u"two"_s});
    item->m_kind = &TStranger::StaticType();
    item->m_child = new TItem(item.get());
    item->m_child->m_text = u"child"_s;
    return item;
}

void ObjectFiles()
{
    // The name in each pair is the stem of the seed files and also the key looked up in the table
    // of given objects below.
    std::vector<std::pair<QString, std::unique_ptr<TObject>>> objects;
    objects.emplace_back(u"item"_s, FullItem());
    objects.emplace_back(u"parts"_s, iosample::MakeDoc());
    {
        auto doc = std::make_unique<linksample::TDoc>();
        auto* a = new linksample::TTarget(doc.get());
        a->Value = 1;
        auto* b = new linksample::TTarget(doc.get());
        b->Value = 2;
        doc->Holder().List().Add(a);
        doc->Holder().List().Add(b);
        // The second target is reached three ways: through the list, through the holder's link and
        // through the first target's Next. The stream thus has to carry several references to one
        // object.
        doc->Holder().Link().SetTypedObject(b);
        a->Next().SetTypedObject(b);
        objects.emplace_back(u"links"_s, std::move(doc));
    }
    {
        auto node = std::make_unique<svsample::TSVNode>();
        node->AddValue(u"Breite"_s)->Set(3);
        node->AddChild(u"Kind"_s)->AddValue(u"Tiefe"_s)->Set(-4);
        objects.emplace_back(u"values"_s, std::move(node));
    }
    {
        auto node = std::make_unique<kp7fuzz::TFuzzNode>();
        node->Anzahl->SetTypedValue(12);
        node->Name->SetTypedValue(u"Verteiler"_s);
        node->Laenge->SetTypedValue(1.5);
        node->Aktiv->SetTypedValue(true);
        // The matrix, the position list and the range list are not set, so they are saved in the
        // state the node's constructor leaves them in.
        node->Berechnung->SetAction(new TNLSVAction(node.get()));
        node->Punkt->SetTypedValue(TNLPoint3D(1, 2, 3));
        node->Kontur->SetTypedValue(TNLPoint3dArray{TNLPoint3D(0, 0, 0), TNLPoint3D(1, 0, 0), TNLPoint3D(1, 1, 0)});
        objects.emplace_back(u"properties"_s, std::move(node));
    }
    {
        auto lines = std::make_unique<streamsample::TLines>();
        lines->m_strings = {u"eins"_s, u"zwei"_s, QString()};
        lines->m_duplicates = 1;
        objects.emplace_back(u"lines"_s, std::move(lines));
        auto blob = std::make_unique<streamsample::TBlob>();
        // The length is passed explicitly because the data begins with a zero byte; taken as a C
        // string it would be empty.
        blob->m_bytes = QByteArray("\x00\x01\x02\x03", 4);
        blob->m_tag = 9;
        objects.emplace_back(u"blob"_s, std::move(blob));
        auto hooked = std::make_unique<streamsample::THooked>();
        hooked->m_own = u"own"_s;
        hooked->m_value = 5;
        objects.emplace_back(u"hooked"_s, std::move(hooked));
    }
    // binreader: 0 LoadDebug, 1 primitive reads, 2 + n a load into the given object of kind n
    const std::pair<QString, int> given[] = {{u"item"_s, 0}, {u"lines"_s, 1}, {u"blob"_s, 2}, {u"parts"_s, 3},
                                             {u"links"_s, 4}, {u"values"_s, 5}, {u"hooked"_s, 7}, {u"properties"_s, 8}};
    // Each object yields five seeds: the plain and the ZBin stream for tnlio, and the plain stream
    // behind three different prefixes for binreader.
    for (auto& [name, object] : objects) {
        const QByteArray plain = Saved(object.get(), TNLStreamTyp::Bin);
        Write("tnlio", name + u".bin"_s, plain);
        Write("tnlio", name + u".zbin"_s, Saved(object.get(), TNLStreamTyp::ZBin));
        Write("binreader", u"debug-"_s + name, QByteArray(1, '\0') + plain);
        // every primitive read and value read once, in order, over the whole stream
        QByteArray ops;
        for (int op = 0; op < 16; ++op)
            ops.append(char(op == 5 ? 0x25 : op));
        ops.append("\x0c\x0c\x0c\x0f\x0f", 5);
        // The second byte is the number of operation bytes, 16 + 5 = 21, so a reader can tell
        // where they end and the stream begins.
        Write("binreader", u"reads-"_s + name, QByteArray(1, '\1') + char(ops.size()) + ops + plain);
        for (const auto& [gname, kind] : given)
            if (gname == name)
                Write("binreader", u"into-"_s + name, QByteArray(1, char(2 + kind)) + plain);
    }
}

void XmlFiles()
{
    TNLxmlDocument doc;
    doc.SetComment(u"Einstellungen"_s);
    TNLxmlElement* e = doc.GetElement(u"Settings/Fenster/Haupt"_s, true);
    e->SetAttribut(u"Breite"_s, u"800"_s);
    // The angle brackets, ampersand and quotes force the writer to escape the attribute, and the
    // reader to undo it.
    e->SetAttribut(u"Titel"_s, u"<Plan & \"Verteiler\">"_s);
    doc.GetElement(u"Settings/Text"_s, true)->SetData(u"Grüße\r\nzweite Zeile"_s);
    // Holds "]]" without a following ">", so it comes close to the end mark of a CDATA section
    // without being one.
    doc.GetElement(u"Settings/Roh"_s, true)->SetCData(u"a]]b<c>"_s);
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    doc.SaveToStream(out);
    Write("xml", u"settings.xml"_s, out.data());
    // Written by hand as single Latin-1 bytes. E4 and FC as they stand here are not valid UTF-8,
    // so the text reads correctly only if the encoding in the declaration is followed.
    Write("xml", u"latin1.xml"_s,
          QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<!DOCTYPE a>\r\n<a b=\"\xE4\">\xFC<c/></a>\r\n"));
}

void HistoryFiles()
{
    TNLHistoryGrp group;
    TNLHistory& files = group.GetHistory(u"Dateien"_s);
    files.Add(u"/tmp/plan1.k7p"_s);
    files.Add(u"/tmp/plan2.k7p"_s);
    files.SetFix(0, true);
    group.GetHistory(u"Suche"_s).Add(u"Verteiler 5"_s);
    QDomDocument dom;
    QDomElement root = dom.createElement(u"Settings"_s);
    dom.appendChild(root);
    group.Save(root);
    Write("history", u"group.xml"_s, dom.toByteArray());
    QDomDocument single;
    QDomElement h = single.createElement(u"History"_s);
    single.appendChild(h);
    // Saves one history directly into its element, whereas the seed above nests the whole group
    // under a Settings root; the target thus gets both shapes.
    group.GetHistory(u"Suche"_s).Save(h);
    Write("history", u"single.xml"_s, single.toByteArray());
}

void SiTexts()
{
    const TSIValue values[] = {TSIValue(1500, u"mm"), TSIValue(2.5, u"m\u00B3/h"), TSIValue(7850, u"kg/m\u00B3"),
                               TSIValue(-0.25, u"um"), TSIValue(3, u"kN*IndMinute^-4"), TSIValue(12, u"\u20AC"),
                               TSIValue(4.5)};
    int i = 0;
    for (const TSIValue& v : values)
        Write("si", u"value-"_s + QString::number(i++), TextInput(v.AsText()));
    // Built from the second entry of values, 2.5 m³/h times 3 h, so reordering the array changes
    // this seed too.
    Write("si", u"calc-product"_s, TextInput(values[1].AsText() + u" * 3 h"_s));
    Write("si", u"calc-brackets"_s, TextInput(u"(1 h + 20 min) / 4"_s));
    // Covers chained division, a unit as divisor and a sign directly after a minus.
    Write("si", u"calc-per-second"_s, TextInput(u"10/2/s - -1"_s));
    Write("si", u"unit"_s, TextInput(TSIUnitExpression(u"kg*m/s\u00B2").AsText()));
}

void CsvFiles()
{
    TStringList header;
    for (const char16_t* h : {u"Artikel", u"Bezeichnung", u"Preis"})
        header.Add(QString::fromUtf16(h));
    // The rows cover a separator inside quotes, doubled quotes that stand for one quote (the
    // second article reads Kugelhahn "DN 25") and empty fields.
    const QString lines[] = {
        u"Artikel;Bezeichnung;Preis"_s,
        u"4711;\"Verteiler; 5-fach\";"_s + FormatFloat(u"0.00", 129.5),
        u"4712;\"Kugelhahn \"\"DN 25\"\"\";"_s + FormatFloat(u"0.00", 17.25),
        u"4713;;"_s,
    };
    QString file;
    for (const QString& l : lines)
        file += l + u"\r\n"_s;
    Write("csv", u"articles.csv"_s, file.toUtf8());
    // A single row without header or line end, in contrast to the file above, where every row
    // including the last ends in CR LF.
    Write("csv", u"oneline.csv"_s, lines[1].toUtf8());
}

void NumberTexts()
{
    const TFormatSettings& de = TFormatSettings::DeDE();
    const TFormatSettings& en = TFormatSettings::EnUS();
    int n = 0;
    // Numbers the seeds in call order, case-0 to case-20. Inserting a case shifts the names of all
    // later ones.
    auto put = [&](uint8_t pick, double number, const QString& text) {
        Write("text", u"case-"_s + QString::number(n++), NumberInput(pick, number, text));
    };
    put(0, 0, FloatToStr(862.9058251716895, de));
    // The US English text goes with 0x80, the German one above with 0: the same low bits, but the
    // top bit set.
    put(0x80, 0, FloatToStr(-1.5e-300, en));
    put(0, 0, u"  -1,25E3 "_s);
    put(1, 0, u"0x1F"_s);
    put(1, 0, u"$FFFFFFFF"_s);
    // The smallest signed 32-bit number; its magnitude alone would no longer fit the type.
    put(1, 0, u"-2147483648"_s);
    put(2, 1234.5678, u"#,##0.00;-#,##0.00;\"null\""_s);
    put(0x82, -0.5, u"0.###E+00"_s);
    // The section before the semicolon is empty, and 1.5 is positive.
    put(2, 1.5, u";neg"_s);
    // 29 February exists only in leap years such as 2024, and the 7 milliseconds need leading
    // zeros under zzz.
    put(3, EncodeDateTime(2024, 2, 29, 13, 5, 9, 7), u"dd.mm.yyyy hh:nn:ss.zzz"_s);
    put(0x83, 45000.75, u"dddd, d. mmmm yy \"Uhr\" am/pm"_s);
    put(4, 3.14159, u"%d|%1:d|%-8s|%*.*f|%8.3e|%g|%x|%u|%n|%p|%%"_s);
    put(4, 2.5, u"%0:s %3:d %2:.1f"_s);
    put(5, 0, u"%%"_s);
    put(6, 862.9058251716895, {});
    put(0x86, 2.5, {});
    TStringList list;
    // Entries with a blank, quotes, a comma, nothing at all and a leading U+0000 put the quoting
    // of CommaText to the test.
    for (const QString& s : {u"a b"_s, u"\"q\""_s, u"x,y"_s, QString(), QString(QChar(0)) + u"z"_s})
        list.Add(s);
    put(7, 0, list.CommaText());
    // The eight number bytes carry the integer 12 here, not the value 12.0. bit_cast keeps the
    // bits, and NumberInput copies them unchanged; a normal conversion to double would store a
    // different pattern.
    put(8, std::bit_cast<double>(uint64_t(12)), u"Ein langer Text mit Bindestrich-Wörtern\r\nund Zeilen"_s);
    put(9, std::bit_cast<double>(uint64_t(1)), u"a;b;;c;"_s);
    put(10, 0, u"eins\r\nzwei\nder dritte"_s);
    put(11, 0, FloatToStr(-1234567.125, de));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds <fuzz folder>\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    // Has to come before ObjectFiles, which saves objects of the classes registered here.
    kp7fuzz::StartLibraries();
    ObjectFiles();
    XmlFiles();
    HistoryFiles();
    SiTexts();
    CsvFiles();
    NumberTexts();
    return 0;
}
