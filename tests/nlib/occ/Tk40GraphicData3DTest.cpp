// The build context over a document's scene tree: which node is current after a sequence of
// begins and ends, and what the tree looks like then. No kernel is needed: nothing is made.

#include "TestSupport.h"

#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/occ/Tk40GraphicData3D.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {
namespace {

// "Root(A(p),D{B})": assemblies list their children in parentheses, a difference its
// minuend's in braces.
QString Dump(TOCC_Node* node)
{
    QString text = node->GetName();
    if (auto* difference = dynamic_cast<TOCC_Difference*>(node)) {
        QStringList children;
        for (int32_t i = 0; i < difference->Minuend()->GetCount(); ++i)
            children << Dump(difference->Minuend()->GetNode(i));
        return text + u'{' + children.join(u',') + u'}';
    }
    if (node->GetCount() == 0 || !dynamic_cast<TOCC_Assembly*>(node))
        return text;
    QStringList children;
    for (int32_t i = 0; i < node->GetCount(); ++i)
        children << Dump(node->GetNode(i));
    return text + u'(' + children.join(u',') + u')';
}

QString NameOf(TOCC_Node* node)
{
    return node ? node->GetName() : u"-"_s;
}

// Words of a sequence: "A+" opens assembly A, "D+" difference D, "-t"/"-f" EndAssembly with
// true/false, "d-" EndDifference, "p" a part in the current assembly.
void RunWord(Tk40GraphicData3D& g, const QString& word)
{
    if (word.endsWith(u'+') && word.startsWith(u'D'))
        g.BeginDifference(word.chopped(1));
    else if (word.endsWith(u'+'))
        g.BeginAssembly(word.chopped(1));
    else if (word == u"-t"_s || word == u"-f"_s)
        g.EndAssembly(word == u"-t"_s);
    else if (word == u"d-"_s)
        g.EndDifference();
    else
        g.CurAssembly()->AddNew<TTubePart>(word);
}

TEST(Tk40GraphicData3D, BeginAndEndSequencesGiveTheTreeAndTheCurrentNodes)
{
    struct Case {
        const char* words;
        const char16_t* tree;
        const char16_t* curAssembly;
        const char16_t* curDifference;
        const char16_t* error; // of the last word, "" for none
    };
    const Case cases[] = {
        {"", u"Root", u"Root", u"-", u""},
        {"A+ -t", u"Root", u"Root", u"-", u""},
        {"A+ p -t", u"Root(A(p))", u"Root", u"-", u""},
        {"A+ -f", u"Root(A)", u"Root", u"-", u""},
        {"A+ B+", u"Root(A(B))", u"B", u"-", u""},
        {"D+", u"Root(D{})", u"Minuend", u"D", u""},
        {"D+ p", u"Root(D{p})", u"Minuend", u"D", u""},
        {"D+ A+", u"Root(D{A})", u"A", u"-", u""},
        {"D+ A+ p -t", u"Root(D{A(p)})", u"Minuend", u"D", u""},
        {"D+ A+ -t", u"Root(D{})", u"Minuend", u"D", u""},
        {"D+ d-", u"Root(D{})", u"Root", u"-", u""},
        // B is removed, which empties A, which goes at its own end.
        {"A+ B+ -t -t", u"Root", u"Root", u"-", u""},
        {"A+ B+ -t -f", u"Root(A)", u"Root", u"-", u""},
        {"A+ B+ p -t -t", u"Root(A(B(p)))", u"Root", u"-", u""},
        {"A+ D+ -f -t", u"Root(A(D{}))", u"Root", u"-", u""}, // a difference is a child
        // Ends beyond the root: the stack empties, then every read and end raises.
        {"-f", u"Root", u"!", u"!", u""},
        {"-f -f", u"Root", u"!", u"!", u"Unbalanced stack or queue operation"},
        {"d- d-", u"Root", u"!", u"!", u"Unbalanced stack or queue operation"},
        {"-t", u"Root", u"!", u"!", u"Unbalanced stack or queue operation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        TOCC_Document doc;
        Tk40GraphicData3D g(&doc);
        QString error;
        for (const QString& word : QString::fromLatin1(c.words).split(u' ', Qt::SkipEmptyParts))
            error = MessageOf([&] { RunWord(g, word); });
        EXPECT_EQ(error == u"<no exception>"_s ? QString() : error, QString::fromUtf16(c.error));
        EXPECT_EQ(Dump(doc.Root()), QString::fromUtf16(c.tree));
        const QString cur = QString::fromUtf16(c.curAssembly);
        if (cur == u"!"_s) {
            EXPECT_THROW(g.CurAssembly(), EListError);
            EXPECT_THROW(g.CurDifference(), EListError);
            continue;
        }
        EXPECT_EQ(NameOf(g.CurAssembly()), cur);
        EXPECT_EQ(NameOf(g.CurDifference()), QString::fromUtf16(c.curDifference));
        EXPECT_EQ(g.OccDocument(), &doc);
    }
}

TEST(Tk40GraphicData3D, MinuendOfTheOpenDifferenceTakesThePartsAndCurAbschnIsAPlainField)
{
    TOCC_Document doc;
    Tk40GraphicData3D g(&doc);
    EXPECT_EQ(g.CurAssembly(), doc.Root());
    EXPECT_EQ(g.CurAbschn(), 0);
    g.SetCurAbschn(3);
    g.BeginDifference(u"Platte"_s);
    TOCC_Difference* d = g.CurDifference();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(g.CurAssembly(), d->Minuend());
    g.CurDifference()->Subtrahend()->AddNew<TTubePart>(u"Bohrung"_s);
    g.EndDifference();
    EXPECT_EQ(d->Subtrahend()->GetCount(), 1);
    EXPECT_EQ(doc.Root()->IndexOf(d), 0);
    EXPECT_EQ(g.CurAbschn(), 3); // nothing resets it
    {
        // The context owns nothing: the nodes stay with the document when it goes.
        Tk40GraphicData3D other(&doc);
        other.BeginAssembly(u"A"_s);
    }
    EXPECT_EQ(doc.Root()->GetCount(), 2);
}

} // namespace
} // namespace kp7test
