/*
 * Assembles small PDF files as bytes in memory from page descriptions, and compares plane points
 * within a tolerance. The object bodies are collected first, then written out with their numbers
 * while their byte offsets are noted for the cross-reference table. The bodies refer to one
 * another by numbers computed beforehand, so the order of collecting must match them.
 */
#include "PdfSamples.h"

#include <gtest/gtest.h>

namespace kp7test {

QByteArray HandMadePdf(const std::vector<PdfPageSpec>& APages)
{
    std::vector<QByteArray> objects;
    const int pageCount = int(APages.size());
    // 1 catalogue, 2 pages, 3 font, then per page its page object and its content.
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    // Page i is object 4 + 2i and its content 5 + 2i: two pages give the kids 4 and 6 with the
    // contents 5 and 7.
    for (int i = 0; i < pageCount; ++i)
        kids += QByteArray::number(4 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Pages /Kids [ " + kids + "] /Count " + QByteArray::number(pageCount) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    for (int i = 0; i < pageCount; ++i) {
        const PdfPageSpec& p = APages[size_t(i)];
        QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(p.Width) + " "
                        + QByteArray::number(p.Height) + "] /Resources << /Font << /F1 3 0 R >> >> /Contents "
                        + QByteArray::number(5 + 2 * i) + " 0 R";
        if (p.Rotate != 0)
            page += " /Rotate " + QByteArray::number(p.Rotate);
        objects.push_back(page + " >>");
        QByteArray content = "0 0 1 rg 36 36 100 50 re f";
        if (!p.Text.isEmpty())
            content += " BT /F1 24 Tf 72 72 Td (" + p.Text.toLatin1() + ") Tj ET";
        objects.push_back("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
                          + "\nendstream");
    }
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so that it points at the object's own number.
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(qsizetype(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 heads the free list, so one page with its five objects gives a count of 6.
    pdf += "xref\n0 " + QByteArray::number(qsizetype(objects.size() + 1)) + "\n0000000000 65535 f \n";
    // Ten digits, the generation, the letter, a space and the newline make the 20 bytes an entry
    // must have.
    for (qsizetype o : offsets)
        pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(qsizetype(objects.size() + 1)) + " /Root 1 0 R >>\nstartxref\n"
         + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

void ExpectNear2d(const nlib::TNLPoint2d& AActual, const nlib::TNLPoint2d& AExpected, double ATolerance)
{
    EXPECT_NEAR(AActual.X, AExpected.X, ATolerance);
    EXPECT_NEAR(AActual.Y, AExpected.Y, ATolerance);
}

} // namespace kp7test
