/*
 * Checks TNLxmlElement in layers: escaping of text, then attributes, data and CDATA on a lone
 * element, then position, lookup, editing and search in a tree, and finally typed reading and a
 * write and parse round trip. Many checks set the stored, escaped form against the decoded value a
 * caller gets back. The tree tests share a fixture that builds the same small tree anew for each
 * test, so a test may delete nodes freely. Number reading depends on process-wide format settings,
 * which a guard swaps for one test and then restores.
 */
#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/TNLxmlElement.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// Numbers of element texts are read in the default settings: pin them to de-DE.
class SettingsGuard {
public:
    // The member initialiser runs before the body, so the previous settings are saved before they
    // are replaced.
    SettingsGuard() : m_saved(DefaultFormatSettings()) { SetDefaultFormatSettings(TFormatSettings::DeDE()); }
    ~SettingsGuard() { SetDefaultFormatSettings(m_saved); }

private:
    TFormatSettings m_saved;
};

TEST(TNLxmlElement, EncodeAndDecodeEachReferenceExactlyOnce)
{
    struct Case {
        QString text;
        QString stored;
    };
    const Case cases[] = {
        {u"A & B"_s, u"A &amp; B"_s},
        {u"a<b"_s, u"a&lt;b"_s},
        {u"&'><\""_s, u"&amp;&apos;&gt;&lt;&quot;"_s},
        {u"&lt;"_s, u"&amp;lt;"_s},   // a reference in the text is escaped, not kept
        {u"&amp;"_s, u"&amp;amp;"_s},
        {u"Größe"_s, u"Größe"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TNLxmlElement::EncodeXMLText(c.text), c.stored);
        // Decoding must go over the text once: "&amp;lt;" has to give "&lt;". Replacing "&amp;"
        // first and "&lt;" in a second pass would wrongly end at "<".
        EXPECT_EQ(TNLxmlElement::DecodeXMLText(c.stored), c.text);
    }
    // Numeric references and other entities are not the model's business.
    EXPECT_EQ(TNLxmlElement::DecodeXMLText(u"&#228;&nbsp;&amp;#228;"_s), u"&#228;&nbsp;&#228;"_s);
}

TEST(TNLxmlElement, AttributesKeepStoredFormOrderAndPlaceholder)
{
    TNLxmlElement e;
    // Without attributes the list is a null pointer, not an empty list, so callers must check it
    // before dereferencing.
    EXPECT_EQ(e.AttributList(), nullptr);
    EXPECT_EQ(e.GetAttribut(u"Name"_s), QString());
    EXPECT_FALSE(e.ExistsAttribut(u"Name"_s));

    e.SetAttribut(u"Name"_s, u"A & B"_s);
    // An empty value is stored as one blank, giving the entry "x= ", and reads back as empty.
    e.SetAttribut(u"x"_s, QString());
    e.SetAttribut(u"Ölwert"_s, u"1"_s);
    ASSERT_NE(e.AttributList(), nullptr);
    EXPECT_EQ(*e.AttributList(), (QStringList{u"Name=A &amp; B"_s, u"x= "_s, u"Ölwert=1"_s}));
    EXPECT_EQ(e.GetAttribut(u"name"_s), u"A & B"_s);
    EXPECT_TRUE(e.ExistsAttribut(u"X"_s));
    EXPECT_EQ(e.GetAttribut(u"x"_s), QString());
    EXPECT_EQ(e.GetAttribut(u"ölwert"_s), u"1"_s); // beyond A to Z, by the locale's case rules

    // Same name in another case: the place stays, the name is written as now.
    e.SetAttribut(u"NAME"_s, u"C"_s);
    EXPECT_EQ(*e.AttributList(), (QStringList{u"NAME=C"_s, u"x= "_s, u"Ölwert=1"_s}));

    // A value of one blank cannot be told from the placeholder.
    e.SetAttribut(u"b"_s, u" "_s);
    EXPECT_EQ(e.GetAttribut(u"b"_s), QString());
}

TEST(TNLxmlElement, DataAndCData)
{
    TNLxmlElement e;
    e.SetData(u"a<b"_s);
    EXPECT_EQ(e.StoredData(), u"a&lt;b"_s);
    EXPECT_EQ(e.Data(), u"a<b"_s);

    // CDATA content replaces the earlier text and is stored raw between its markers, without
    // escaping.
    e.SetCData(u"x<&y"_s);
    EXPECT_EQ(e.StoredData(), u"<![CDATA[x<&y]]>"_s);
    EXPECT_EQ(e.CData(), u"x<&y"_s);

    // Plain text gives no CDATA. At 5 characters this text is even shorter than the 9-character
    // opening marker.
    e.SetData(u"short"_s);
    EXPECT_EQ(e.CData(), QString());
}

// Builds Root with the children a (index 0) and Cé (index 1), and b below a. The root owns the
// nodes; a, b and c are only borrowed pointers and dangle once their node is deleted.
class TNLxmlElementTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.SetName(u"Root"_s);
        a = root.Add(u"a"_s);
        b = a->Add(u"b"_s);
        c = root.Add(u"Cé"_s);
    }
    TNLxmlElement root;
    TNLxmlElement* a = nullptr;
    TNLxmlElement* b = nullptr;
    TNLxmlElement* c = nullptr;
};

TEST_F(TNLxmlElementTree, PositionsLevelsAndPaths)
{
    EXPECT_EQ(root.Index(), -1);
    EXPECT_EQ(root.Level(), 0);
    EXPECT_EQ(root.Path(), u"Root"_s);
    EXPECT_EQ(c->Index(), 1);
    // Levels count the steps down from the root: Root is 0, a is 1, b is 2.
    EXPECT_EQ(b->Level(), 2);
    EXPECT_EQ(b->Path(), u"Root/a/b"_s);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(root.IndexOf(b), -1); // a grandchild is not a child
    // Reading outside the range gives null, whereas Insert and Delete throw.
    EXPECT_EQ(root.Items(2), nullptr);
    EXPECT_EQ(root.Items(-1), nullptr);
}

TEST_F(TNLxmlElementTree, NameLookupIgnoresOnlyAsciiCase)
{
    EXPECT_EQ(root.ItemByName(u"A"_s), a);
    // Only C and c differ here, so the name matches; É against é does not. Attribute names are
    // laxer, as "ölwert" finds "Ölwert".
    EXPECT_EQ(root.ItemByName(u"cé"_s), c);
    EXPECT_EQ(root.ItemByName(u"CÉ"_s), nullptr);
    EXPECT_TRUE(root.ExistsElement(u"a"_s));
    // Unlike ItemByName and TryGetElement, ExistsElement compares case exactly.
    EXPECT_FALSE(root.ExistsElement(u"A"_s));

    TNLxmlElement* found = nullptr;
    EXPECT_TRUE(root.TryGetElement(u"A"_s, found));
    EXPECT_EQ(found, a);
    // The variable still holds a from the call before, so this shows that a miss resets it to
    // null.
    EXPECT_FALSE(root.TryGetElement(u"z"_s, found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(TNLxmlElementTree, InsertDeleteAndIndexErrors)
{
    TNLxmlElement* first = root.Insert(0, u"first"_s);
    EXPECT_EQ(root.Items(0), first);
    EXPECT_EQ(a->Index(), 1);

    struct Case {
        bool insert;
        int index;
        const char16_t* message;
    };
    // With three children Insert takes 0 to 3, since 3 appends, but Delete takes only 0 to 2.
    // Index 3 therefore fails for Delete here and works for Insert below.
    const Case cases[] = {
        {true, -1, u"Listenindex außerhalb des gültigen Bereichs (-1)"},
        {true, 4, u"Listenindex außerhalb des gültigen Bereichs (4)"},
        {false, 3, u"Listenindex außerhalb des gültigen Bereichs (3)"},
        {false, -1, u"Listenindex außerhalb des gültigen Bereichs (-1)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        try {
            if (k.insert)
                root.Insert(k.index, u"x"_s);
            else
                root.Delete(k.index);
            ADD_FAILURE() << "no exception";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf16(k.message));
        }
        // A rejected call must leave the children as they were.
        EXPECT_EQ(root.Count(), 3);
    }
    EXPECT_EQ(root.Insert(3, u"last"_s)->Index(), 3);

    root.Delete(1); // frees a and its child b (ASan sees any leak or double free)
    // The order was first, a, Cé, last; with a gone, Cé moves from index 2 to 1.
    EXPECT_EQ(root.Items(1), c);
    root.DeleteAll();
    EXPECT_EQ(root.Count(), 0);
}

TEST_F(TNLxmlElementTree, ClearKeepsOnlyTheParentLink)
{
    a->SetAttribut(u"k"_s, u"v"_s);
    a->SetData(u"text"_s);
    a->Clear();
    EXPECT_EQ(a->Name(), QString());
    EXPECT_EQ(a->AttributList(), nullptr);
    EXPECT_EQ(a->StoredData(), QString());
    EXPECT_EQ(a->Count(), 0);
    EXPECT_EQ(a->Parent(), &root);
    EXPECT_EQ(root.IndexOf(a), 0);
}

TEST_F(TNLxmlElementTree, SearchComparesValuesExactlyAndSkipsEmpty)
{
    // Gives a an empty value, so the last search below has a candidate it must still pass over.
    a->SetAttribut(u"Name"_s, QString());
    c->SetAttribut(u"name"_s, u"Ventil"_s);
    EXPECT_EQ(root.Search(u"NAME"_s, u"Ventil"_s), c);
    EXPECT_EQ(root.Search(u"Name"_s, u"ventil"_s), nullptr);
    EXPECT_EQ(root.Search(u"Name"_s, QString()), nullptr);
}

TEST(TNLxmlElement, TypedChildTexts)
{
    const SettingsGuard guard;
    TNLxmlElement e;
    // Replaces the only child each time, so a lookup can't meet the text of an earlier case.
    auto child = [&e](const QString& text) {
        e.DeleteAll();
        e.Add(u"v"_s)->SetData(text);
    };

    struct Case {
        QString text;
        // Only the expected value: the call itself returns true whenever the child exists, even
        // for text such as "12a".
        bool boolean;
        bool isInt;
        int32_t intValue;
        bool isFloat;
        double floatValue;
    };
    // Integers allow a leading blank but no trailing one, while floats allow both. Hexadecimal
    // takes all 32 bits, so "$FFFFFFFF" is -1, but decimal 2147483648 is one above the largest
    // int32_t and fails. Under the German settings "1,5" is 1.5 and "1.5" is no number.
    const Case cases[] = {
        {u"JA"_s, true, false, 0, false, 0},
        {u"True"_s, true, false, 0, false, 0},
        {u"yes"_s, false, false, 0, false, 0},
        {u"1"_s, true, true, 1, true, 1.0},
        {u"-17"_s, false, true, -17, true, -17.0},
        {u" 42"_s, false, true, 42, true, 42.0},
        {u"42 "_s, false, false, 0, true, 42.0},
        {u"$1F"_s, false, true, 31, false, 0},
        {u"0x10"_s, false, true, 16, false, 0},
        {u"$FFFFFFFF"_s, false, true, -1, false, 0},
        {u"-2147483648"_s, false, true, INT32_MIN, true, -2147483648.0},
        {u"2147483648"_s, false, false, 0, true, 2147483648.0},
        {u"12a"_s, false, false, 0, false, 0},
        {u"1,5"_s, false, false, 0, true, 1.5},
        {u"1.5"_s, false, false, 0, false, 0},
        {QString(), false, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        child(c.text);
        // Starts as the opposite of the expected result, so a call that leaves it untouched is
        // caught.
        bool b = !c.boolean;
        EXPECT_TRUE(e.TryGetDataAsBoolean(u"V"_s, b));
        EXPECT_EQ(b, c.boolean);
        int32_t i = 0;
        EXPECT_EQ(e.TryGetDataAsInteger(u"v"_s, i), c.isInt);
        if (c.isInt) {
            EXPECT_EQ(i, c.intValue);
        }
        double d = 0;
        EXPECT_EQ(e.TryGetDataAsFloat(u"v"_s, d), c.isFloat);
        if (c.isFloat) {
            EXPECT_EQ(d, c.floatValue);
        }
    }

    child(u"Müller € Co"_s);
    QString text;
    QByteArray ansi;
    EXPECT_TRUE(e.TryGetData(u"v"_s, text));
    EXPECT_EQ(text, u"Müller € Co"_s);
    EXPECT_TRUE(e.TryGetDataAsAnsiString(u"v"_s, ansi));
    // The bytes are Windows-1252: ü is FC and € is 80. A hex escape swallows every hex digit after
    // it; here "l" and the blank end it.
    EXPECT_EQ(ansi, QByteArray("M\xFCller \x80 Co"));

    bool b = true;
    int32_t i = 5;
    double d = 5;
    EXPECT_FALSE(e.TryGetData(u"missing"_s, text));
    // The text from the successful read above must be cleared by the miss.
    EXPECT_EQ(text, QString());
    EXPECT_FALSE(e.TryGetDataAsBoolean(u"missing"_s, b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(e.TryGetDataAsInteger(u"missing"_s, i));
    EXPECT_FALSE(e.TryGetDataAsFloat(u"missing"_s, d));
}

TEST(TNLxmlElement, XMLTextWritesAtOwnLevelAndParsesBack)
{
    TNLxmlElement root;
    root.SetName(u"r"_s);
    TNLxmlElement* a = root.Add(u"a"_s);
    a->SetAttribut(u"k"_s, u"\"q\""_s);
    a->Add(u"b"_s)->SetData(u"1 < 2"_s);
    a->Add(u"c"_s);
    // Since a is at level 1, it is indented by two blanks and its children by four, though the
    // root itself isn't written. Lines end in CR LF, and an element without content closes itself.
    const QString expected = u"  <a k=\"&quot;q&quot;\">\r\n"
                             u"    <b>1 &lt; 2</b>\r\n"
                             u"    <c/>\r\n"
                             u"  </a>\r\n"_s;
    EXPECT_EQ(a->XMLText(), expected);

    TNLxmlElement parsed(expected);
    EXPECT_EQ(parsed.Name(), u"a"_s);
    EXPECT_EQ(parsed.GetAttribut(u"k"_s), u"\"q\""_s);
    // Stops the test on a wrong count, because Items would return null and the next lines
    // dereference it.
    ASSERT_EQ(parsed.Count(), 2);
    EXPECT_EQ(parsed.Items(0)->Data(), u"1 < 2"_s);
    EXPECT_EQ(parsed.Items(1)->Name(), u"c"_s);

    // Parsing replaces what the element held.
    parsed.SetXMLText(u"<z/>"_s);
    EXPECT_EQ(parsed.Name(), u"z"_s);
    EXPECT_EQ(parsed.Count(), 0);
    EXPECT_EQ(parsed.AttributList(), nullptr);
}

} // namespace
