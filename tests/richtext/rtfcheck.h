#pragma once
// Reading rich text in the tests: the text a document shows and the format of a piece.

#include "platform/richtext/rtfreader.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>

namespace lmv::test {

// The document's text with one "\n" between paragraphs; line breaks stay U+2028.
inline QString shownText(const QTextDocument& doc) {
    QString text = doc.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// The text of rich text bytes, loaded into a fresh document.
inline QString rtfText(const QByteArray& rtf) {
    QTextDocument doc;
    EXPECT_TRUE(richtext::loadRtf(rtf, doc)) << rtf.left(60).toStdString();
    return shownText(doc);
}

// Rich text and the text it must show.
struct RtfTextCase {
    const char* name;
    QByteArray rtf;
    const char16_t* text;
};

inline void expectRtfTexts(std::initializer_list<RtfTextCase> cases) {
    for (const RtfTextCase& c : cases)
        EXPECT_EQ(rtfText(c.rtf), QString::fromUtf16(c.text)) << c.name;
}

// The format of the first piece of text that holds the text looked for.
inline std::optional<QTextCharFormat> formatOf(const QTextDocument& doc, const QString& text) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().contains(text))
                return fragment.charFormat();
        }
    }
    return std::nullopt;
}

} // namespace lmv::test
