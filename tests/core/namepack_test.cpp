// Texts packed into one shared block stay the texts they were, each a string on its own:
// changed, moved or outliving the others, a packed text never touches its neighbours.
#include "lmv/core/namepack.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

std::vector<QString*> pointersTo(std::vector<QString>& texts) {
    std::vector<QString*> out;
    for (QString& t : texts)
        out.push_back(&t);
    return out;
}

} // namespace

TEST(PackTexts, PackedTextsEqualTheirOriginalsAndEndInNul) {
    const std::vector<QString> cases[] = {
        {QStringLiteral("a.jpg"), QString(), QStringLiteral("写真.JPG"), QStringLiteral(""),
         QStringLiteral("\U0001F600"), QStringLiteral("IMG_0001.jpg")},
        {QString(), QString()},
        {},
    };
    for (const std::vector<QString>& given : cases) {
        std::vector<QString> texts = given;
        std::vector<QString*> ptrs = pointersTo(texts);
        PackTexts(ptrs);
        ASSERT_EQ(texts, given);
        for (const QString& t : texts) {
            if (!t.isEmpty()) {
                EXPECT_EQ(t.utf16()[t.size()], u'\0') << t.toStdString();
            }
        }
    }
}

TEST(PackTexts, APackedTextChangedOrLeftAloneKeepsItsNeighboursAsTheyWere) {
    std::vector<QString> texts = {QStringLiteral("one"), QStringLiteral("two"),
                                  QStringLiteral("three")};
    std::vector<QString*> ptrs = pointersTo(texts);
    PackTexts(ptrs);
    texts[0].append(QStringLiteral("-more"));
    texts[1][0] = u'T';
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("one-more"), QStringLiteral("Two"),
                                           QStringLiteral("three")}));
    // The last holder of the block may grow in place: nothing else reads it.
    QString last = texts[2];
    texts.clear();
    last.append(QStringLiteral(" and four"));
    EXPECT_EQ(last, QStringLiteral("three and four"));
}

TEST(UnpackTexts, EachTextBeforeANulIsOneText) {
    const struct {
        QString block;
        std::vector<QString> texts;
    } cases[] = {
        {QStringLiteral("a.jpg\0写真.png\0\U0001F600\0"),
         {QStringLiteral("a.jpg"), QStringLiteral("写真.png"), QStringLiteral("\U0001F600")}},
        {QStringLiteral("last without its nul"), {QStringLiteral("last without its nul")}},
        {QString(), {}},
    };
    for (const auto& c : cases) {
        std::vector<QString> texts = UnpackTexts(c.block);
        EXPECT_EQ(texts, c.texts) << c.block.toStdString();
        if (!texts.empty()) {
            texts.front().append(u'!'); // its own copy: the next text stays
            EXPECT_EQ(std::vector<QString>(texts.begin() + 1, texts.end()),
                      std::vector<QString>(c.texts.begin() + 1, c.texts.end()));
        }
    }
}
