// Draws rich text as a read-only text view would, for looking at it (not a test):
// richtext_show <png> [file.rtf]. Without a file it draws the Japanese test files.
#include "platform/richtext/rtfreader.h"
#include "tests/richtext/fixtures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    // Must exist before any text is laid out, since Qt's font database needs the application
    // object.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: richtext_show <png> [file.rtf]\n");
        return 2;
    }
    QList<QByteArray> inputs;
    if (argc > 2) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 1;
        }
        inputs.append(file.readAll());
    } else {
        inputs = {lmv::test::rtf::kEditorJapanese, lmv::test::rtf::kWordProcessorJapanese,
                  lmv::test::rtf::kDesktopEditorJapanese};
    }
    const int width = 480;
    QList<QImage> pages;
    int height = 0;
    for (const QByteArray& rtf : inputs) {
        QTextDocument doc;
        QString error;
        // A file that cannot be read as rich text still gets a page, showing the reader's message.
        if (!lmv::richtext::loadRtf(rtf, doc, &error))
            doc.setPlainText(error);
        doc.setTextWidth(width);
        // The cast cuts off the fraction, so one more pixel row keeps the last line whole: a
        // height of 50.5 gives 51 rows.
        QImage page(width, static_cast<int>(doc.size().height()) + 1, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        doc.drawContents(&painter);
        painter.end();
        // The 8 pixel gap must match the step in the drawing loop below: pages of 101 and 51 rows
        // give a total of 168, with the second drawn at 109.
        height += page.height() + 8;
        pages.append(page);
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QPainter painter(&image);
    int y = 0;
    for (const QImage& page : pages) {
        painter.drawImage(0, y, page);
        y += page.height() + 8;
    }
    // Painting has to end before the image is saved.
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
