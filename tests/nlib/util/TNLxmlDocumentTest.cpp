/*
 * Checks an XML document class that reads and writes text, streams and files and keeps its content
 * as a tree of elements. Dump flattens a tree into one line and ErrorOf turns a raised error into
 * its message, so most tests are tables of input and expected string. The tests go from exact
 * output and stable round trips to refused texts, access by path, the choice of encoding and
 * finally files. The file fixture also installs its own handler for application exceptions, to
 * tell errors that are reported from errors that are raised.
 */
#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/TNLxmlDocument.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// Exactly what the writer puts first, including the line end. It also opens most inputs here,
// because a text without a declaration is refused.
const QString kDeclaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"_s;

// The whole tree in one line: name, [stored attribute lines], (children) or {stored data}.
QString Dump(const TNLxmlElement& e)
{
    // Shows data and attributes as stored, that is still escaped: an input of 1&lt;2 appears
    // unchanged, not as 1<2.
    QString s = e.Name();
    // The list can be null, so it is tested before use.
    if (e.AttributList())
        s += u'[' + e.AttributList()->join(u';') + u']';
    // Children take precedence: data stored beside them does not appear, just as the writer leaves
    // it out.
    if (e.Count() > 0) {
        QStringList children;
        for (int i = 0; i < e.Count(); ++i)
            children.append(Dump(*e.Items(i)));
        s += u'(' + children.join(u',') + u')';
    } else if (!e.StoredData().isEmpty()) {
        s += u'{' + e.StoredData() + u'}';
    }
    return s;
}

QString ErrorOf(const std::function<void()>& f)
{
    // Catches only the library's exceptions. Any other type passes on and fails the test, and the
    // text in angle brackets stands for a call that raised nothing.
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<no error>"_s;
}

TEST(TNLxmlDocument, WriterOutputIsByteExact)
{
    TNLxmlDocument doc;
    doc.SetComment(u"Test"_s);
    doc.SetDocType(u"never written"_s);
    TNLxmlElement& root = doc.RootElement();
    root.SetName(u"Root"_s);
    root.SetAttribut(u"a"_s, u"x & y"_s);
    // An empty value is written as a single blank, as the expected text below shows.
    root.SetAttribut(u"e"_s, QString());
    root.Add(u"b"_s)->SetData(u"1<2"_s);
    TNLxmlElement* c = root.Add(u"c"_s);
    c->SetData(u"dropped: an element with children writes none"_s);
    c->Add(u"d"_s);
    c->Add(u"u"_s)->SetData(u"Größe"_s);

    // Lines end in CR LF and each level is indented by two blanks. Markup characters in values and
    // data are escaped, and an element without children and data closes itself.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
                                "<!-- Test -->\r\n"
                                "<Root a=\"x &amp; y\" e=\" \">\r\n"
                                "  <b>1&lt;2</b>\r\n"
                                "  <c>\r\n"
                                "    <d/>\r\n"
                                "    <u>Gr\xC3\xB6\xC3\x9F" "e</u>\r\n"
                                "  </c>\r\n"
                                "</Root>\r\n";

    // Written from position 0, and the old, longer content behind it is cut off.
    QByteArray bytes(2 * expected.size(), 'z');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    // The stream stands in the middle of the old content on purpose; the result must not depend on
    // where it was left.
    buffer.seek(7);
    doc.SaveToStream(buffer);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(doc.Text(), QString::fromUtf8(expected));
}

TEST(TNLxmlDocument, ParseWriteParseIsStable)
{
    struct Case {
        const char* label;
        QString text;
        QString dump;
    };
    // The expected line shows what reading changes. Tabs vanish while line breaks stay: 1, tab, 2,
    // CR LF, 3 becomes 12, CR LF, 3. Text beside child elements is lost. A repeated attribute
    // takes over the place of the first with its own spelling and value, so x=1, y=2, X=3 gives
    // X=3, y=2. An element left open at the end of the text is kept without its data, and a CDATA
    // section stays as written, markers included.
    const Case cases[] = {
        {"escaped text and child", kDeclaration + u"<Root a=\"x &amp; y\">\r\n  <b>1&lt;2</b>\r\n</Root>\r\n"_s,
         u"Root[a=x &amp; y](b{1&lt;2})"_s},
        {"svg prolog",
         u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Generator: Editor 16 -->\n"
         u"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
         u"<svg version=\"1.1\"\n\t width=\"24px\" height=\"24px\">\n"
         u"<g id=\"a\"><path d=\"M0,0 L10,10\"/><rect x=\"1\" y=\"2\"/></g>\n</svg>\n"_s,
         u"svg[version=1.1;width=24px;height=24px](g[id=a](path[d=M0,0 L10,10],rect[x=1;y=2]))"_s},
        {"cdata with markup", kDeclaration + u"<r><t><![CDATA[a<b>&c]]></t></r>"_s, u"r(t{<![CDATA[a<b>&c]]>})"_s},
        {"cdata then text", kDeclaration + u"<r><t><![cdata[<x>]]> tail</t></r>"_s, u"r(t{<![cdata[<x>]]> tail})"_s},
        {"quoted >", kDeclaration + u"<r t=\"1>2\" u=\"\"/>"_s, u"r[t=1>2;u= ]"_s},
        {"empty forms", kDeclaration + u"<r><x/><x></x><x> </x></r>"_s, u"r(x,x,x{ })"_s},
        {"tab removed", kDeclaration + u"<r>1\t2\r\n3</r>"_s, u"r{12\r\n3}"_s},
        {"text between children dropped", kDeclaration + u"<r>x<a/>y<b>z</b>w</r>"_s, u"r(a,b{z})"_s},
        {"repeated attribute", kDeclaration + u"<r x=\"1\" y=\"2\" X=\"3\"/>"_s, u"r[X=3;y=2]"_s},
        {"blanks in end tag", kDeclaration + u"<r><a>1</ a ></r >"_s, u"r(a{1})"_s},
        {"missing end tag", kDeclaration + u"<r><a>text"_s, u"r(a)"_s},
        {"unclosed cdata", kDeclaration + u"<r><![CDATA[abc"_s, u"r"_s},
        {"umlauts", kDeclaration + u"<Maße Öl=\"ä\">ß</Maße>"_s, u"Maße[Öl=ä]{ß}"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TNLxmlDocument first;
        first.SetText(c.text);
        EXPECT_EQ(Dump(first.RootElement()), c.dump);
        // The written text may differ from the input, for example in its line ends. From here on
        // it has to be stable: reading it gives the same tree, and writing that tree gives the
        // same text.
        const QString written = first.Text();
        TNLxmlDocument second;
        second.SetText(written);
        EXPECT_EQ(Dump(second.RootElement()), c.dump);
        EXPECT_EQ(second.Text(), written);
    }
}

TEST(TNLxmlDocument, CommentAndDocTypeAreReadOnlyWhereTheTextHasThem)
{
    TNLxmlDocument doc;
    // Both parts contain a > that does not end them: in the comment only --> does, and in the
    // DOCTYPE the one in quotes and the ones inside the brackets are passed over. The blanks
    // around the comment are dropped.
    doc.SetText(u"<?xml version=\"1.0\"?><!--  a > b  --><!DOCTYPE svg [ <!ENTITY ns \"x>\"> ]><svg/>"_s);
    EXPECT_EQ(doc.Comment(), u"a > b"_s);
    EXPECT_EQ(doc.DocType(), u"svg [ <!ENTITY ns \"x>\"> ]"_s);
    EXPECT_EQ(doc.RootElement().Name(), u"svg"_s);

    // This text has neither a comment nor a DOCTYPE, so the values of the previous one stay. Only
    // Clear empties them.
    doc.SetText(kDeclaration + u"<other/>"_s);
    EXPECT_EQ(doc.Comment(), u"a > b"_s);
    EXPECT_EQ(doc.DocType(), u"svg [ <!ENTITY ns \"x>\"> ]"_s);
    EXPECT_EQ(doc.RootElement().Name(), u"other"_s);

    // The writer puts blanks around the comment and the reader drops them, so the value survives
    // the round trip unchanged.
    TNLxmlDocument written;
    written.SetComment(u"Test"_s);
    written.RootElement().SetName(u"r"_s);
    TNLxmlDocument read;
    read.SetText(written.Text());
    EXPECT_EQ(read.Comment(), u"Test"_s);

    doc.Clear();
    EXPECT_EQ(doc.Comment(), QString());
    EXPECT_EQ(doc.DocType(), QString());
    // An empty dump means that the root element still exists but has lost its name, attributes and
    // children.
    EXPECT_EQ(Dump(doc.RootElement()), QString());
}

TEST(TNLxmlDocument, BrokenAndHostileTextsGiveParseErrors)
{
    const QString broken = u"Fehlerhaftes xml Document"_s;
    // Far deeper than any document in use. The parser has to stop at a bound of its own, as
    // following each level by recursion could exhaust the stack.
    QString deep = kDeclaration;
    for (int i = 0; i < 100000; ++i)
        deep += u"<a>"_s;
    // An end tag that matches no open element counts as a further level, so a long run of them
    // meets the same kind of bound as deep nesting.
    QString strayEndTags = kDeclaration + u"<r>"_s;
    for (int i = 0; i < 10000; ++i)
        strayEndTags += u"</x>"_s;
    // 2 << 20 is 2,097,152 characters in a single value.
    const QString hugeAttribute = kDeclaration + u"<r a=\""_s + QString(2 << 20, u'x') + u"\"/>"_s;

    struct Case {
        const char* label;
        QString text;
    };
    // The declaration is compared with its case and has to end in ?>, and a root element has to
    // follow it. All these texts end in the same message.
    const Case cases[] = {
        {"empty", QString()},
        {"no declaration", u"<r/>"_s},
        {"declaration in other case", u"<?XML version=\"1.0\"?><r/>"_s},
        {"declaration not closed by ?>", u"<?xml version=\"1.0\"><r/>"_s},
        {"nothing after the declaration", kDeclaration},
        {"only text after the declaration", kDeclaration + u"text"_s},
        {"unclosed quote in the root tag", kDeclaration + u"<r a=\"xxxx/>"_s},
        {"deep nesting", deep},
        {"stray end tags nest", strayEndTags},
        {"huge attribute", hugeAttribute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TNLxmlDocument doc;
        EXPECT_EQ(ErrorOf([&] { doc.SetText(c.text); }), broken);
    }

    // The bound must leave room for real documents: 200 levels are still read. The root has level
    // 0, so the innermost element has level 199.
    QString nested = kDeclaration;
    for (int i = 0; i < 200; ++i)
        nested += u"<a>"_s;
    TNLxmlDocument doc;
    doc.SetText(nested);
    const TNLxmlElement* e = &doc.RootElement();
    while (e->Count() > 0)
        e = e->Items(0);
    EXPECT_EQ(e->Level(), 199);
}

TEST(TNLxmlDocument, GetElementWalksAndCreatesByPath)
{
    TNLxmlDocument doc;
    // The document is still empty, so the first part of the path names the root and the others
    // become nested children.
    TNLxmlElement* b = doc.GetElement(u"Root/a/b"_s, true);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Path(), u"Root/a/b"_s);
    EXPECT_EQ(doc.RootElement().Name(), u"Root"_s);

    // The search ignores case and returns the element created above, not a new one.
    EXPECT_EQ(doc.GetElement(u"ROOT/A/B"_s, false), b);
    EXPECT_EQ(doc.GetElement(u"Root/a/x"_s, false), nullptr);
    // Still one child: the failed search for x just before, made without permission to create,
    // added nothing.
    EXPECT_EQ(doc.GetElement(u"Root/a"_s, false)->Count(), 1);
    EXPECT_EQ(doc.GetElement(QString(), false), &doc.RootElement());
    EXPECT_EQ(doc.GetElement(u"root"_s, false), &doc.RootElement());
    // A path with a wrong root name raises an error, also when nothing may be created, whereas a
    // missing element further down gives null.
    EXPECT_EQ(ErrorOf([&] { doc.GetElement(u"Other/a"_s, false); }),
              u"Name des Wurzelelements \"Root\" unterscheidet sich vom Suchnamen \"Other\""_s);
    EXPECT_EQ(doc.GetElement(u"Root/a/b/c"_s, true)->Path(), u"Root/a/b/c"_s);
}

TEST(TNLxmlDocument, SchemaLocation)
{
    TNLxmlDocument doc;
    doc.RootElement().SetName(u"Katalog"_s);
    // Writes two attributes to the root: the schema instance namespace and the location that uses
    // its prefix.
    doc.SetSchemaLocation(u"katalog.xsd"_s);
    EXPECT_EQ(doc.RootElement().GetAttribut(u"xmlns:xsi"_s), u"http://www.w3.org/2001/XMLSchema-instance"_s);
    EXPECT_EQ(doc.RootElement().GetAttribut(u"xsi:noNamespaceSchemaLocation"_s), u"katalog.xsd"_s);
    // An empty location does not remove the attributes. Both stay, with the single blank that
    // stands for an empty value.
    doc.SetSchemaLocation(QString());
    EXPECT_EQ(doc.Text(), kDeclaration + u"<Katalog xmlns:xsi=\" \" xsi:noNamespaceSchemaLocation=\" \"/>\r\n"_s);
}

TEST(TNLxmlDocument, DeclaredEncodingIsHonoured)
{
    // The same word in two encodings: ö and ß take one byte each in Latin-1 and two each in UTF-8.
    const QByteArray latin1Body = "<r>Gr\xF6\xDF" "e</r>";
    const QByteArray utf8Body = "<r>Gr\xC3\xB6\xC3\x9F" "e</r>";
    const QString umlauts = u"Größe"_s;
    // Every byte that cannot be decoded gives one replacement character, hence two for the Latin-1
    // bytes and four for the UTF-8 bytes below.
    const QString lost = u"Gr\uFFFD\uFFFDe"_s;
    const QString lostUtf8 = u"Gr\uFFFD\uFFFD\uFFFD\uFFFDe"_s;

    struct Case {
        const char* label;
        QByteArray bytes;
        // Set before loading; it counts only where the text does not name a usable encoding
        // itself.
        TNLxmlEncoding encoding;
        QString data;
    };
    // A declared encoding wins over the chosen one, in either kind of quotes and with blanks
    // around the equals sign. Nothing declared, or an unknown name, leaves the chosen one in
    // force. So does a 16-bit or 32-bit name: a declaration that could be read byte by byte proves
    // that the file is not in such an encoding.
    const Case cases[] = {
        {"latin-1 in single quotes", "<?xml version='1.0' encoding='ISO-8859-1'?>" + latin1Body,
         TNLxmlEncoding::Ascii, umlauts},
        {"latin-1 in double quotes", "<?xml version=\"1.0\" encoding = \"iso-8859-1\"?>" + latin1Body,
         TNLxmlEncoding::Ascii, umlauts},
        {"utf-8 in single quotes", "<?xml version='1.0' encoding='UTF-8'?>" + utf8Body, TNLxmlEncoding::Ascii,
         umlauts},
        {"utf-8 in double quotes", "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + utf8Body,
         TNLxmlEncoding::Latin1, umlauts},
        {"utf-8 with byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + utf8Body,
         TNLxmlEncoding::Ascii, umlauts},
        {"undeclared, 7-bit default", "<?xml version=\"1.0\"?>" + latin1Body, TNLxmlEncoding::Ascii, lost},
        {"undeclared, latin-1 chosen", "<?xml version=\"1.0\"?>" + latin1Body, TNLxmlEncoding::Latin1, umlauts},
        {"undeclared, utf-8 chosen", "<?xml version=\"1.0\"?>" + utf8Body, TNLxmlEncoding::Utf8, umlauts},
        {"windows code page", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\x80 Gr\xF6\xDF" "e</r>",
         TNLxmlEncoding::Ascii, u"€ Größe"_s},
        {"unknown name falls back", "<?xml version=\"1.0\" encoding=\"x-none\"?>" + utf8Body,
         TNLxmlEncoding::Ascii, lostUtf8},
        {"16-bit name in an 8-bit file", "<?xml version=\"1.0\" encoding=\"utf-16\"?>" + latin1Body,
         TNLxmlEncoding::Latin1, umlauts},
        {"32-bit name in an 8-bit file", "<?xml version=\"1.0\" encoding=\"UTF-32\"?>" + utf8Body,
         TNLxmlEncoding::Utf8, umlauts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // QBuffer needs a byte array it may change, and the table is constant, so each case works
        // on a copy.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TNLxmlDocument doc;
        doc.SetEncoding(c.encoding);
        doc.LoadFromStream(buffer);
        EXPECT_EQ(doc.RootElement().Data(), c.data);
    }
}

TEST(TNLxmlDocument, ALeadingLineBreakIsReadAndBytesNotOfTheDeclaredEncodingAreRefusedWithTheirLine)
{
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    // A case fills either root or message, and an empty message means that the text must be read.
    const struct {
        const char* label;
        QByteArray bytes;
        QString root;    // read: the document element's name
        QString message; // refused
    } cases[] = {
        {"CR LF before the declaration", "\r\n" + utf8 + "<ArmaturGrp Name=\"Gr\xC3\xB6\xC3\x9F" "e\"/>", u"ArmaturGrp"_s, {}},
        {"LF and blanks before the declaration", "\n  " + utf8 + "<ArmaturGrp/>", u"ArmaturGrp"_s, {}},
        {"latin-1 declared as UTF-8", utf8 + "<ArmaturGrp>\r\n<Armatur Name=\"Schr\xE4gsitz\"/>\r\n</ArmaturGrp>", {},
         u"Fehlerhaftes xml Document: Zeile 3 ist nicht in der erklärten Kodierung \"UTF-8\""_s},
        {"a sequence cut short at the end", utf8 + "<r/>\xC3", {},
         u"Fehlerhaftes xml Document: Zeile 2 ist nicht in der erklärten Kodierung \"UTF-8\""_s},
        {"an overlong form", utf8 + "<r>\xC0\xAF</r>", {},
         u"Fehlerhaftes xml Document: Zeile 2 ist nicht in der erklärten Kodierung \"UTF-8\""_s},
        {"a surrogate", utf8 + "<r>\xED\xA0\x80</r>", {},
         u"Fehlerhaftes xml Document: Zeile 2 ist nicht in der erklärten Kodierung \"UTF-8\""_s},
        {"four bytes well formed", utf8 + "<r>\xF0\x9F\x94\xA7</r>", u"r"_s, {}},
        {"8-bit byte declared as ASCII", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><r>\xE4</r>", {},
         u"Fehlerhaftes xml Document: Zeile 1 ist nicht in der erklärten Kodierung \"US-ASCII\""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TNLxmlDocument doc;
        // In Latin-1 every byte is valid. An error therefore shows that the declared encoding was
        // applied and that the reader did not fall back to this one.
        doc.SetEncoding(TNLxmlEncoding::Latin1);
        const QString error = ErrorOf([&] { doc.LoadFromStream(buffer); });
        if (c.message.isEmpty()) {
            EXPECT_EQ(error, u"<no error>"_s);
            EXPECT_EQ(doc.RootElement().Name(), c.root);
        } else {
            EXPECT_EQ(error, c.message);
        }
    }
}

// Supplies a temporary directory and collects the messages that reach the application's exception
// handler while a test runs.
class TNLxmlDocumentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        // Returns the full path; the file is closed, and so completely written, when f goes out of
        // scope.
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    QStringList reported;
    // Declared after reported, so it is destroyed first and the handler cannot run once the list
    // it appends to is gone. The slot is taken over only for the life of the fixture.
    ScopedSlot<TNLExceptionHandler> handler{ApplicationExceptionHandlerSlot(),
                                            [this](const Exception& e) { reported.append(e.Message()); }};
};

TEST_F(TNLxmlDocumentFiles, LoadFailureIsReportedAndAnswered)
{
    const QString missing = dir.filePath(u"missing.xml"_s);
    const QString empty = Write(u"empty.xml"_s, QByteArray());
    // Well formed apart from the missing declaration, which is enough for it to be refused.
    const QString broken = Write(u"broken.xml"_s, "<catalog/>");
    struct Case {
        const char* label;
        QString fileName;
        QString message;
    };
    // A folder gives the same message as a missing file, and an empty file counts as a read error,
    // not as a broken document.
    const Case cases[] = {
        {"no name", QString(), u"Der Dateiname ist leer"_s},
        {"missing", missing, u"Die Datei\r\n\""_s + missing + u"\"\r\nexistiert nicht."_s},
        {"folder", dir.path(), u"Die Datei\r\n\""_s + dir.path() + u"\"\r\nexistiert nicht."_s},
        {"empty", empty, u"Fehler beim Lesen der Datei \""_s + empty + u'"'},
        {"not a document", broken, u"Fehlerhaftes xml Document"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        reported.clear();
        TNLxmlDocument doc;
        // With true the error goes to the application's handler and the call answers false. With
        // false, and in the constructor, the same message is raised to the caller.
        EXPECT_FALSE(doc.LoadFromFile(c.fileName, true));
        EXPECT_EQ(reported, QStringList{c.message});
        EXPECT_EQ(ErrorOf([&] { doc.LoadFromFile(c.fileName, false); }), c.message);
        EXPECT_EQ(ErrorOf([&] { TNLxmlDocument fromFile(c.fileName); }), c.message);
    }
    EXPECT_EQ(reported.size(), 1); // raised, not reported, without handling
}

TEST_F(TNLxmlDocumentFiles, SaveAndLoadFile)
{
    TNLxmlDocument doc;
    TNLxmlElement* group = doc.GetElement(u"Katalog/Gruppe"_s, true);
    group->SetAttribut(u"Name"_s, u"Kugelhähne"_s);
    group->Add(u"DN"_s)->SetData(u"25"_s);

    // The file already holds 4096 blanks, more than the document needs, so a save that only
    // overwrote the beginning would leave a rest behind.
    const QString path = Write(u"catalog.xml"_s, QByteArray(4096, ' '));
    doc.SaveToFile(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), doc.Text().toUtf8());

    TNLxmlDocument loaded;
    // Checked together with the empty list of reports below, because this form of the call reports
    // errors instead of raising them.
    EXPECT_TRUE(loaded.LoadFromFile(path));
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(Dump(loaded.RootElement()), Dump(doc.RootElement()));
    int32_t dn = 0;
    // Looks up the child DN of the group and converts its data; the result says whether both
    // worked, and the number arrives in dn.
    EXPECT_TRUE(loaded.GetElement(u"Katalog/Gruppe"_s, false)->TryGetDataAsInteger(u"DN"_s, dn));
    EXPECT_EQ(dn, 25);
    // The attribute was stored as Name and is found as name, since the lookup ignores case. The
    // temporary document lives to the end of the statement, long enough for the chain of calls.
    EXPECT_EQ(TNLxmlDocument(path).RootElement().Items(0)->GetAttribut(u"name"_s), u"Kugelhähne"_s);
}

} // namespace
