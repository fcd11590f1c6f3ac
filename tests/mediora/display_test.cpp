// The display by file-type code: which viewer shows a file, where a picture goes, the
// failure text, and the lamp off at the end, with picture, icon, text and page files made
// here.
#include "common/filetype.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/mediora/mediorahost.h"
#include "tests/support/testenv.h"

#include <QTextBrowser>
#include <cmath>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;

namespace {

// A rich text file as a Japanese word processor writes it: code page 932, a Japanese font
// name in the font table, Shift-JIS bytes, and Unicode characters with their fallbacks.
const char kJapaneseRtf[] =
    "{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1033\\deflangfe1041"
    "{\\fonttbl{\\f0\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}"
    "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\*\\generator Msftedit 5.41.15.1515;}\\viewkind4\\uc1\\pard\\lang1041\\f0\\fs20 "
    "\\'93\\'fa\\'96\\'7b\\'8c\\'ea\\'82\\'cc\\'83\\'65\\'83\\'4c\\'83\\'58\\'83\\'67\\par\r\n"
    "\\f1\\lang1033 English \\b bold\\b0\\par\r\n"
    "\\f0\\u26085?\\u26412?\\par\r\n}\r\n";

// The files of the display tests, written anew for each test that makes a Fixtures. Members are
// initialised in the order declared, so dir has to stay first: the paths below it, and file(),
// build on it.
struct Fixtures {
    QString dir = makeDir(QStringLiteral("display"));
    QString jpeg = writeQt(dir + QStringLiteral("/photo.jpg"), halves(1600, 1200), "jpeg");
    QString png = writeQt(dir + QStringLiteral("/p.png"), halves(160, 120), "png");
    QString gif = writeMagick(dir + QStringLiteral("/p.gif"), halves(160, 120), "GIF");
    QString bmp = writeQt(dir + QStringLiteral("/p.bmp"), halves(160, 120), "bmp");
    QString tiff = writeQt(dir + QStringLiteral("/p.tif"), halves(160, 120), "tiff");
    QString psd = writeMagick(dir + QStringLiteral("/p.psd"), halves(160, 120), "PSD");
    QString pcx = writeMagick(dir + QStringLiteral("/p.pcx"), halves(160, 120), "PCX");
    QString tall = writeQt(dir + QStringLiteral("/tall.png"), plain(1, 20000, Qt::red), "png");
    QString ico = file(QStringLiteral("a.ico"), iconBytes({plain(32, 32, Qt::red)}));
    QString cur = file(QStringLiteral("a.cur"), cursorBytes({plain(32, 32, Qt::blue)}, {2, 3}));
    QString ani = file(QStringLiteral("a.ani"),
                       animatedCursorBytes({cursorBytes({plain(32, 32, Qt::green)}, {0, 0})}));
    QString rtf = file(QStringLiteral("japanese.rtf"), QByteArray(kJapaneseRtf));
    QString utf8 = file(QStringLiteral("utf8.txt"), "こんにちは UTF-8\r\n二行目\r\n");
    QString cp932 = file(QStringLiteral("sjis.txt"), "\x83\x56\x83\x74\x83\x67JIS\r\n");
    // The characters #, % and ? have a meaning in a URL, so the page is found only if its path is
    // encoded on the way to the browser view.
    QString html = file(QStringLiteral("a#b%20c?.htm"),
                        "<html><body><p>ページの本文</p>"
                        "<img src=\"http://example.invalid/x.png\"></body></html>");
    // Only the path is made, with no file behind it, to bring about the "not found" display.
    QString missing = dir + QStringLiteral("/none.jpg");
    // The file starts with the bytes of a JPEG and goes on with junk, so it is found and
    // recognised but cannot be decoded. The length of 8 is the four marker bytes and "junk".
    QString corrupt = file(QStringLiteral("corrupt.jpg"), QByteArray("\xFF\xD8\xFF\xE0junk", 8));

    QString file(const QString& name, const QByteArray& bytes) const {
        writeFile(dir + u'/' + name, bytes);
        return dir + u'/' + name;
    }
};

// The place of a fitted picture: inside the area, centred, its aspect kept (to a pixel),
// touching the area on its limiting side.
void expectFitted(const QRectF& at, const QRectF& area, double aspect) {
    // Places are in twips, 15 to a pixel: the edges may pass the area by about half a pixel, and
    // the centre may be off by one pixel.
    EXPECT_GE(at.left(), area.left() - 8);
    EXPECT_LE(at.right(), area.right() + 8);
    EXPECT_GE(at.top(), area.top() - 8);
    EXPECT_LE(at.bottom(), area.bottom() + 8);
    EXPECT_NEAR(at.center().x(), area.center().x(), 15);
    EXPECT_NEAR(at.center().y(), area.center().y(), 15);
    // One side is enough, because the aspect decides which one limits: a wide picture reaches the
    // area's width, a tall one its height.
    EXPECT_TRUE(std::abs(at.width() - area.width()) <= 15 ||
                std::abs(at.height() - area.height()) <= 15);
    // Rounding to whole pixels moves the ratio a little, so it is not compared exactly; 4:3 passes
    // from about 1.303 to 1.363.
    EXPECT_NEAR(at.width() / at.height(), aspect, 0.03);
}

} // namespace

TEST(MedioraDisplay, EachCodeShowsItsViewerAndTheLampIsOffAfterwards) {
    const Fixtures f;
    // One host serves all the cases in turn, so each display must also hide the viewer that the
    // case before it left on the panel.
    MedioraHost host;
    const struct {
        QString path;
        qint16 code;
        QString viewer;
    } cases[] = {
        {f.jpeg, ft::Image, QStringLiteral("leadData")},
        {f.png, ft::Image, QStringLiteral("leadData")},
        {f.gif, ft::Gif, QStringLiteral("leadData")},
        {f.bmp, ft::Image, QStringLiteral("leadData")},
        {f.tiff, ft::Image, QStringLiteral("leadData")},
        {f.psd, ft::Image, QStringLiteral("leadData")},
        {f.pcx, ft::Image, QStringLiteral("leadData")},
        {f.tall, ft::Image, QStringLiteral("leadData")},
        {f.ico, ft::Icon, QStringLiteral("picCur")},
        {f.cur, ft::Cursor, QStringLiteral("picCur")},
        {f.ani, ft::AniCursor, QStringLiteral("picCur")},
        {f.rtf, ft::RichText, QStringLiteral("rtfData(0)")},
        {f.utf8, ft::Text, QStringLiteral("rtfData(0)")},
        {f.cp932, ft::Text, QStringLiteral("rtfData(0)")},
        {f.html, ft::Html, QStringLiteral("webData")},
        {f.utf8, ft::Midi, QStringLiteral("imgIconMidi")},
        {f.utf8, ft::Wave, QStringLiteral("imgIconWave")},
        {f.utf8, ft::Video, QStringLiteral("imgIconVideo")},
        {f.utf8, ft::None, QStringLiteral("imgIconOther")},
        {f.missing, ft::Image, QStringLiteral("rtfData(0)")},
        {f.corrupt, ft::Image, QStringLiteral("rtfData(0)")},
        {QString(), ft::Image, QStringLiteral("rtfData(0)")},
        {f.missing, ft::Icon, QStringLiteral("picCur")}, // an empty canvas, no failure
    };
    // The list of shown viewers must hold exactly the expected one. The cases that give the UTF-8
    // text file the MIDI, wave and video codes show that the code picks the icon, not the content.
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 as %2").arg(c.path).arg(c.code).toStdString());
        host.display(c.path, c.code);
        EXPECT_EQ(host.shownViewers(), QStringList{c.viewer});
        EXPECT_FALSE(host.lampShown());
        // For an empty path lastIndexOf gives -1, so mid starts at 0 and the expected caption is
        // empty; otherwise it is what follows the last slash.
        EXPECT_EQ(host.caption(), c.path.mid(c.path.lastIndexOf(u'/') + 1));
    }
    host.display(f.utf8, 11); // a code of no viewer
    EXPECT_TRUE(host.shownViewers().isEmpty());
    EXPECT_EQ(host.caption(), QStringLiteral("utf8.txt"));
}

TEST(MedioraDisplay, PicturesAreFittedIntoTheAreaOrShownAtTheirSize) {
    const Fixtures f;
    MedioraHost host;
    host.display(f.jpeg, ft::Image); // 1600 x 1200, larger than the panel
    expectFitted(host.placeOf(QStringLiteral("leadData")), host.area(), 4.0 / 3);
    const QImage shot = host.shot(QStringLiteral("leadData"));
    // The picture is red on the left and blue on the right. The samples lie at a quarter and three
    // quarters of the width, away from the border between the halves, and are compared loosely
    // because JPEG changes colours slightly.
    EXPECT_TRUE(near(shot.pixelColor(shot.width() / 4, shot.height() / 2), Qt::red));
    EXPECT_TRUE(near(shot.pixelColor(shot.width() * 3 / 4, shot.height() / 2), Qt::blue));

    host.display(f.png, ft::Image); // 160 x 120: its own size, centred
    const QRectF own = host.placeOf(QStringLiteral("leadData"));
    // 160 x 120 pixels are 2400 x 1800 twips: a picture that fits into the area is not enlarged in
    // the mode the host starts with.
    EXPECT_EQ(own.size(), QSizeF(160 * 15, 120 * 15));
    EXPECT_NEAR(own.center().x(), host.area().center().x(), 15);
    EXPECT_NEAR(own.center().y(), host.area().center().y(), 15);
    // The new mode has to take effect through Refresh alone, without a second display of the file.
    // 160 x 120 is 4:3 too, so the same aspect is expected.
    host.mediora->setDataSize(mediora::Stretch); // the same picture stretched to the area
    host.mediora->Refresh();
    expectFitted(host.placeOf(QStringLiteral("leadData")), host.area(), 4.0 / 3);

    host.mediora->setDataSize(mediora::RealSize); // the area, scrolled when larger
    host.display(f.jpeg, ft::Image);
    // In this mode the viewer covers the whole area whatever the picture's size. The picture
    // begins at the top left corner, so the pixel at (10, 10) is from its red half.
    EXPECT_EQ(host.placeOf(QStringLiteral("leadData")), host.area());
    EXPECT_TRUE(near(host.shot(QStringLiteral("leadData")).pixelColor(10, 10), Qt::red));

    host.mediora->setDataSize(3); // no size mode: nothing shown, the caption set
    host.display(f.png, ft::Image);
    EXPECT_TRUE(host.shownViewers().isEmpty());
    EXPECT_EQ(host.caption(), QStringLiteral("p.png"));
}

TEST(MedioraDisplay, ATallPictureInAWidePanelIsFittedWithoutOverflow) {
    const Fixtures f;
    // 20,000 pixels are 300,000 twips and a width of 800 pixels is 12,000, a product of
    // 3,600,000,000, where a signed 32-bit number ends at 2,147,483,647.
    MedioraHost host(QSize(800, 400)); // bh x area width passes 32 bits in twips
    host.display(f.tall, ft::Image);
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("leadData")});
    const QRectF at = host.placeOf(QStringLiteral("leadData"));
    EXPECT_NEAR(at.height(), host.area().height(), 15);
    // Fitted into a height of at most 400 pixels, the picture would be 0.02 pixels wide or less.
    // It must still count as shown, with a width of no more than one pixel.
    EXPECT_LE(at.width(), 15);
    EXPECT_NEAR(at.center().x(), host.area().center().x(), 15);
}

TEST(MedioraDisplay, IconsAndCursorsAreDrawnInTheMiddle) {
    const Fixtures f;
    MedioraHost host;
    const struct {
        QString path;
        qint16 code;
        QColor colour;
    } cases[] = {{f.ico, ft::Icon, Qt::red},
                 {f.cur, ft::Cursor, Qt::blue},
                 {f.ani, ft::AniCursor, Qt::green}};
    for (const auto& c : cases) {
        host.display(c.path, c.code);
        const QRectF at = host.placeOf(QStringLiteral("picCur"));
        // 480 twips are the 32 pixels of the icon, so the canvas is as large as the picture, and
        // (16, 16) below is its middle.
        EXPECT_EQ(at.size(), QSizeF(480, 480));
        EXPECT_NEAR(at.center().x(), host.area().center().x(), 15);
        EXPECT_EQ(host.shot(QStringLiteral("picCur")).pixelColor(16, 16), c.colour)
            << c.path.toStdString();
    }
    // The green cursor was shown last, so a canvas that was not cleared would still be green here.
    // Its middle is compared with a pixel of the panel's own background, found by turning the
    // canvas's left edge from twips into pixels.
    host.display(f.missing, ft::Cursor); // the canvas is shown empty
    EXPECT_EQ(host.shot(QStringLiteral("picCur")).pixelColor(16, 16),
              host.shot().pixelColor(2 + int(host.placeOf(QStringLiteral("picCur")).x() / 15), 5));
}

TEST(MedioraDisplay, TextInItsCodePageAndTheFailureText) {
    const Fixtures f;
    MedioraHost host;
    host.mediora->setTextFontSize(14);
    host.display(f.rtf, ft::RichText);
    const QString rich = host.textBox(0)->toPlainText();
    EXPECT_TRUE(rich.contains(QStringLiteral("日本語のテキスト"))) << rich.toStdString();
    EXPECT_TRUE(rich.contains(QStringLiteral("English bold")));
    EXPECT_TRUE(rich.contains(QStringLiteral("日本")));
    EXPECT_FALSE(rich.contains(u'?'));
    host.display(f.utf8, ft::Text);
    // The file has CR LF line ends; the text box gives back a single line feed for each.
    EXPECT_EQ(host.textBox(0)->toPlainText(), QStringLiteral("こんにちは UTF-8\n二行目\n"));
    EXPECT_EQ(host.textBox(0)->font().pointSizeF(), 14);
    host.display(f.cp932, ft::Text);
    EXPECT_EQ(host.textBox(0)->toPlainText(), QStringLiteral("シフトJIS\n"));
    // An empty name and the name of a file that does not exist give the same message. The corrupt
    // file further down exists, and has a message of its own.
    for (const QString& path : {f.missing, QString()}) {
        host.display(path, ft::Image);
        EXPECT_EQ(host.textBox(0)->toPlainText(), QStringLiteral("ファイルが見つかりません。"));
    }
    host.display(f.corrupt, ft::Image);
    EXPECT_EQ(host.textBox(0)->toPlainText(),
              QStringLiteral("画像ファイルが壊れているか、途中で切れています。"));
    // Taken as rich text, the file has no RTF header. The text box is still the viewer, but the
    // file's words must not appear in it as if they had been read.
    host.display(f.utf8, ft::RichText); // plain text is no rich text
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("rtfData(0)")});
    EXPECT_FALSE(host.textBox(0)->toPlainText().contains(QStringLiteral("こんにちは")));
}

TEST(MedioraDisplay, HtmlFromAFileWhateverItsNameAndNothingFromTheNetwork) {
    const Fixtures f;
    MedioraHost host;
    host.display(f.html, ft::Html);
    auto* web = host.container->findChild<QTextBrowser*>(QStringLiteral("webData"));
    ASSERT_TRUE(web);
    // Comparing with fromLocalFile shows that the whole name arrived as a path: parsed as a URL,
    // "a#b%20c?.htm" would be cut at the # and its %20 turned into a space.
    EXPECT_EQ(web->source(), QUrl::fromLocalFile(f.html));
    EXPECT_TRUE(web->toPlainText().contains(QStringLiteral("ページの本文")));
    // The view is asked directly for the picture that the page names. A null answer shows that a
    // remote address is not looked up, so the test needs no network.
    EXPECT_TRUE(web->loadResource(QTextDocument::ImageResource,
                                  QUrl(QStringLiteral("http://example.invalid/x.png")))
                    .isNull());
    // The same page again is read again.
    writeFile(f.html, "<html><body>変わった</body></html>");
    // The path is the same and only the bytes have changed, so a view that kept its page for an
    // unchanged source would still show the old text.
    host.display(f.html, ft::Html);
    EXPECT_TRUE(web->toPlainText().contains(QStringLiteral("変わった")));
    // A page under any name is shown as a page when shown as HTML.
    const QString page = f.file(QStringLiteral("page.txt"), "<p><b>太字</b>の本文</p>");
    // The code decides how the file is read, not its .txt ending: the tags must be gone from the
    // text.
    host.display(page, ft::Html);
    EXPECT_EQ(web->toPlainText().trimmed(), QStringLiteral("太字の本文"));
}

TEST(MedioraDisplay, AnEmptyNameWithCode99BlanksThePanel) {
    const Fixtures f;
    MedioraHost host;
    host.display(f.jpeg, ft::Image);
    // A picture is shown first so that blanking has something to remove; the icon and the empty
    // caption must replace it.
    host.display(QString(), ft::None);
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("imgIconOther")});
    EXPECT_EQ(host.caption(), QString());
    const QRectF icon = host.placeOf(QStringLiteral("imgIconOther"));
    // 540 twips are 36 pixels, the size of the icon on the panel.
    EXPECT_EQ(icon.size(), QSizeF(540, 540));
    EXPECT_NEAR(icon.center().x(), host.area().center().x(), 15);
    EXPECT_NEAR(icon.center().y(), host.area().center().y(), 15);
}

TEST(MedioraDisplay, TheCaptionIsTheNameWhateverTheDepthOfThePath) {
    const Fixtures f;
    MedioraHost host;
    QString deep = f.dir;
    // The loop adds 240 characters to the path. The folders do not exist yet, so the test counts
    // on writeFile to make them.
    for (int i = 0; i < 120; ++i) // more folders than a fixed list of parts would hold
        deep += QStringLiteral("/d");
    const QString path = deep + QStringLiteral("/深い.txt");
    writeFile(path, "x");
    host.display(path, ft::Text);
    EXPECT_EQ(host.caption(), QStringLiteral("深い.txt"));
    EXPECT_EQ(host.textBox(0)->toPlainText(), QStringLiteral("x"));
}

TEST(MedioraDisplay, ALongTextShowsItsBeginningWithTheNoteThatItGoesOn) {
    const Fixtures f;
    MedioraHost host;
    const QString note =
        QStringLiteral("（ファイルの先頭だけを表示しています。この先は省略しました。）");
    // 1,048,576 bytes. Divided by the 11 bytes of a Japanese line this leaves 1, so a cut at
    // exactly one mebibyte falls after the first of the three bytes of あ.
    const qsizetype mib = 1 << 20;
    // 11 bytes a line: the first mebibyte ends inside a character.
    const QByteArray japanese = QByteArray("あいう\r\n").repeated(3 * mib / 11);
    const struct {
        const char* name;
        QString path;
        qint16 code;
        QString begins;
        qsizetype most; // characters shown at most, the note's line not counted
    } cases[] = {
        {"plain text",
         f.file(QStringLiteral("long.txt"), QByteArray("line\n").repeated(3 * mib / 5)), ft::Text,
         QStringLiteral("line\nline\n"), mib},
        {"UTF-8", f.file(QStringLiteral("japanese.txt"), japanese), ft::Text,
         QStringLiteral("あいう\nあいう"), mib},
        {"one long line", f.file(QStringLiteral("line.txt"), QByteArray(200000, 'x')), ft::Text,
         QStringLiteral("xxxx"), 1 << 16},
        {"rich text",
         f.file(QStringLiteral("long.rtf"),
                "{\\rtf1 " + QByteArray("para\\par ").repeated(mib / 2)),
         ft::RichText, QStringLiteral("para\npara\n"), mib},
    };
    // The sources are larger than their limits: about 3 MiB for the two texts of short lines, 4.5
    // MiB for the rich text, and 200,000 characters against 65,536 for the single line, which has
    // a lower limit of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.display(c.path, c.code);
        EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("rtfData(0)")});
        const QString text = host.textBox(0)->toPlainText();
        EXPECT_TRUE(text.startsWith(c.begins)) << text.left(20).toStdString();
        EXPECT_TRUE(text.endsWith(u'\n' + note)) << text.right(40).toStdString();
        // The extra 1 is the line feed that sets the note apart from the text.
        EXPECT_LE(text.size(), c.most + note.size() + 1);
        // A character cut in half would be decoded to the replacement character, so the cut has to
        // step back to a whole one.
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    }
    // A page: its beginning and the note.
    const QString page = f.file(QStringLiteral("long.htm"),
                                "<html><body>" + QByteArray("<p>段落</p>\n").repeated(mib / 8));
    host.display(page, ft::Html);
    auto* web = host.container->findChild<QTextBrowser*>(QStringLiteral("webData"));
    ASSERT_TRUE(web);
    const QString shown = web->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("段落"))) << shown.left(20).toStdString();
    EXPECT_TRUE(shown.trimmed().endsWith(note)) << shown.right(40).toStdString();
    // The limit is 262,144 characters. The page has 131,072 paragraphs of two characters and a
    // line end, about 393,000 in all, so a page shown whole would fail here.
    EXPECT_LE(shown.size(), 1 << 18);
    // A short file shows whole, without the note.
    host.display(f.utf8, ft::Text);
    // This comes after the long files, so it also shows that the note does not stay in the view.
    EXPECT_EQ(host.textBox(0)->toPlainText(), QStringLiteral("こんにちは UTF-8\n二行目\n"));
}

TEST(MedioraDisplay, PicturesMakeNoHtmlViewNorFirstTextBoxWhichComeInTheirPlacesWhenNeeded) {
    const Fixtures f;
    MedioraHost host;
    for (const QString& picture : {f.jpeg, f.png})
        host.display(picture, ft::Image);
    // A null pointer means that the control has not been made yet. Code that looks up these two by
    // name must expect that until a page or a text is shown.
    EXPECT_EQ(host.inner(QStringLiteral("webData")), nullptr);
    EXPECT_EQ(host.inner(QStringLiteral("rtfData(0)")), nullptr);
    host.display(f.html, ft::Html);
    host.display(f.utf8, ft::Text);
    for (const char* name : {"webData", "rtfData(0)"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(host.inner(QLatin1String(name)), nullptr);
        // A control made late misses the earlier layout of the panel, so it has to be given the
        // area's place when it is made.
        EXPECT_EQ(host.placeOf(QLatin1String(name)), host.area());
    }
    // Stacked as if they had been made with the panel: the lamp on top of everything.
    QStringList order;
    // Qt keeps child widgets in stacking order, the lowest first, so the list of children can be
    // read as the stack. Children without a name are left out.
    for (const QObject* child : host.inner(QStringLiteral("MedioraBase"))->children())
        if (child->isWidgetType() && !child->objectName().isEmpty())
            order << child->objectName();
    // webData and rtfData(0) were made last here and would lie on top if simply added; they must
    // be put under their neighbours. A new inner control has to be entered in this list at its
    // place.
    EXPECT_EQ(order, QStringList({"leadData", "webData", "picCur", "rtfData(0)", "rtfData(1)",
                                  "picData", "imgIconOther", "imgIconVideo", "imgIconWave",
                                  "imgIconMidi", "lblFileName", "picInd"}));
}

TEST(MedioraDisplay, AViewThatIsHiddenLetsGoOfItsDocument) {
    const Fixtures f;
    MedioraHost host;
    host.mediora->setRtfScroll(true);
    host.display(f.utf8, ft::Text);
    // Each view is checked after another kind of file has taken its place: the text box after the
    // page, then the page after the picture.
    host.display(f.html, ft::Html);
    EXPECT_TRUE(host.textBox(1)->document()->isEmpty());
    host.display(f.png, ft::Image);
    auto* web = host.container->findChild<QTextBrowser*>(QStringLiteral("webData"));
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->document()->isEmpty());
    // The page shows again when it is shown again.
    host.display(f.html, ft::Html);
    // The page was emptied when it was hidden, so the same file must be loaded again although its
    // name has not changed.
    EXPECT_TRUE(web->toPlainText().contains(QStringLiteral("ページの本文")));
}

TEST(MedioraDisplay, PlainTextAndTheFailureTextKeepThePreviewFontAfterRichText) {
    const Fixtures f;
    MedioraHost host;
    host.mediora->setTextFontName(QStringLiteral("DejaVu Sans Mono"));
    host.mediora->setTextFontSize(14);
    // \fs24 counts half points, so the text is 12 pt. Font, size, bold and italic all differ from
    // the preview font, so whichever of them stays behind is noticed below.
    const QString rtf = f.file(QStringLiteral("bold.rtf"),
                               "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24\\b\\i "
                               "bold italic 12 pt}");
    const struct {
        const char* name;
        QString path;
        qint16 code;
    } cases[] = {{"plain text", f.utf8, ft::Text}, {"failure text", f.corrupt, ft::Image}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rich text is shown again before each case, and its text is asserted, because without
        // it in the box the checks that follow would prove nothing.
        host.display(rtf, ft::RichText);
        ASSERT_EQ(host.textBox(0)->toPlainText(), QStringLiteral("bold italic 12 pt"));
        host.display(c.path, c.code);
        QTextEdit* box = host.textBox(0);
        EXPECT_EQ(box->font().family(), QStringLiteral("DejaVu Sans Mono"));
        EXPECT_EQ(box->font().pointSizeF(), 14);
        // A cursor reports the format of the character before it, so position 1 is the first
        // character. The other position is the end of the text, which for the plain text file is
        // its empty last line.
        for (int at : {1, int(box->toPlainText().size())}) {
            QTextCursor cursor(box->document());
            cursor.setPosition(at);
            // A character format holds only what was set on it. Resolving against the document's
            // default font fills in the rest and gives the font that is drawn.
            const QFont shown = cursor.charFormat().font().resolve(box->document()->defaultFont());
            EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans Mono")) << at;
            EXPECT_EQ(shown.pointSizeF(), 14) << at;
            EXPECT_EQ(shown.weight(), QFont::Normal) << at;
            EXPECT_FALSE(shown.italic()) << at;
        }
    }
}
