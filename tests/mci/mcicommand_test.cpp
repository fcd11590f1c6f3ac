// Reading command strings, without a device: words, quotes and what each command asks.
#include "platform/mci/mcicommand.h"

#include <gtest/gtest.h>

using namespace lmv::mci;

// The first string gives four words: open, the name, alias and X. Runs of blanks and the trailing
// blank produce no empty words, and the doubled quotes around hi come out single.
TEST(MciWords, QuotesKeepBlanksAndTwoQuotesStandForOne) {
    std::vector<Word> w;
    ASSERT_EQ(splitWords(QStringLiteral("open \"/a b/say \"\"hi\"\".wav\"  alias X "), &w), 0u);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[1].text, QStringLiteral("/a b/say \"hi\".wav"));
    // The flag survives splitting because the parser needs it: a quoted "play" is not accepted as
    // a command.
    EXPECT_TRUE(w[1].quoted);
    EXPECT_EQ(w[3].text, QStringLiteral("X"));
    EXPECT_EQ(splitWords(QStringLiteral("open \"/a.wav alias X"), &w), MCIERR_NO_CLOSING_QUOTE);
    // A closing quote must be followed by a blank or the end of the string; here ".wav" touches
    // it.
    EXPECT_EQ(splitWords(QStringLiteral("open \"/a\".wav alias X"), &w), MCIERR_EXTRA_CHARACTERS);
}

// A round trip: quoted writes the name, parseCommand reads it back. The second name tries to close
// the quotes and bring in its own alias and type; it must arrive whole in device, with alias and
// type taken from the real tail. The empty name becomes a pair of quotes with nothing inside and
// is refused as a missing device.
TEST(MciWords, AQuotedElementReadsBackAsTheSameName) {
    for (const QString& name :
         {QStringLiteral("/m/plain.wav"), QStringLiteral("/m/x\" alias Other type sequencer \""),
          QStringLiteral("/m/\"\"\""), QString()}) {
        Command c;
        ASSERT_EQ(parseCommand(QStringLiteral("open ") + quoted(name) +
                                   QStringLiteral(" alias MciAlias type MpegVideo "),
                               &c),
                  name.isEmpty() ? MCIERR_MISSING_DEVICE_NAME : 0u)
            << name.toStdString();
        if (name.isEmpty())
            continue;
        EXPECT_EQ(c.device, name);
        EXPECT_EQ(c.alias, QStringLiteral("MciAlias"));
        EXPECT_EQ(c.type, DeviceType::Media);
    }
}

// Verb and item together give the meaning: Volume serves both status and setaudio. Value stays 0
// when the command has no number, and the parent of an open is not put there. "To start" has an
// item of its own, so it differs from a seek to 0. Words match in any case, and trailing blanks
// are ignored.
TEST(MciCommand, ThePlayersCommands) {
    const struct {
        const char* command;
        MCIERROR result;
        Verb verb;
        Item item;
        qint64 value;
    } cases[] = {
        {"open \"/f.mid\" alias MciAlias type sequencer ", 0, Verb::Open, Item::None, 0},
        {"OPEN \"/f.avi\" ALIAS MciAlias STYLE CHILD PARENT 65552", 0, Verb::Open, Item::None, 0},
        {"set MciAlias time format milliseconds", 0, Verb::Set, Item::TimeFormatMs, 0},
        {"set MciAlias speed 2000 ", 0, Verb::Set, Item::Speed, 2000},
        {"Status mcialias LENGTH", 0, Verb::Status, Item::Length, 0},
        {"status MciAlias volume", 0, Verb::Status, Item::Volume, 0},
        {"status MciAlias mode", 0, Verb::Status, Item::Mode, 0},
        {"status MciAlias position", 0, Verb::Status, Item::Position, 0},
        {"where MciAlias source", 0, Verb::Where, Item::Source, 0},
        {"realize MciAlias normal", 0, Verb::Realize, Item::Realize, 0},
        {"window MciAlias state show", 0, Verb::Window, Item::Show, 0},
        {"close MciAlias", 0, Verb::Close, Item::None, 0},
        {"seek MciAlias to start", 0, Verb::Seek, Item::Start, 0},
        {"seek MciAlias to 1234", 0, Verb::Seek, Item::To, 1234},
        {"play MciAlias ", 0, Verb::Play, Item::None, 0},
        {"play MciAlias window", 0, Verb::Play, Item::Window, 0},
        {"play MciAlias fullscreen", 0, Verb::Play, Item::Fullscreen, 0},
        {"stop MciAlias", 0, Verb::Stop, Item::None, 0},
        {"setaudio MciAlias volume to 500", 0, Verb::SetAudio, Item::Volume, 500},
        {"put MciAlias destination ", 0, Verb::Put, Item::Destination, 0},
    };
    for (const auto& t : cases) {
        Command c;
        EXPECT_EQ(parseCommand(QString::fromUtf8(t.command), &c), t.result) << t.command;
        EXPECT_EQ(c.verb, t.verb) << t.command;
        EXPECT_EQ(c.item, t.item) << t.command;
        EXPECT_EQ(c.value, t.value) << t.command;
    }
}

// Faults are found from the text alone, with no device open. A minus sign is refused as a bad
// integer, and so is 99999999999, which is above the 32-bit limit of 4294967295 although it would
// fit the 64-bit value field. A word left over after a complete command is an unrecognized
// keyword, and a repeated alias is a duplicate flag.
TEST(MciCommand, FaultsOfCommandStrings) {
    const struct {
        const char* command;
        MCIERROR result;
    } cases[] = {
        {"", MCIERR_MISSING_COMMAND_STRING},
        {"   ", MCIERR_MISSING_COMMAND_STRING},
        {"rewind MciAlias", MCIERR_UNRECOGNIZED_COMMAND},
        {"\"play\" MciAlias", MCIERR_UNRECOGNIZED_COMMAND},
        {"stop", MCIERR_MISSING_DEVICE_NAME},
        {"status MciAlias", MCIERR_MISSING_PARAMETER},
        {"status MciAlias colour", MCIERR_UNRECOGNIZED_KEYWORD},
        {"status MciAlias mode now", MCIERR_UNRECOGNIZED_KEYWORD},
        {"set MciAlias time format frames", MCIERR_BAD_TIME_FORMAT},
        {"set MciAlias speed fast", MCIERR_BAD_INTEGER},
        {"seek MciAlias to -5", MCIERR_BAD_INTEGER},
        {"seek MciAlias to 99999999999", MCIERR_BAD_INTEGER},
        {"seek MciAlias", MCIERR_MISSING_PARAMETER},
        {"window MciAlias state purple", MCIERR_BAD_CONSTANT},
        {"open \"/f\" alias A alias B", MCIERR_DUPLICATE_FLAGS},
        {"open \"/f\" alias", MCIERR_MISSING_PARAMETER},
        {"open \"/f\" type cdaudio", MCIERR_INVALID_DEVICE_NAME},
        {"open \"/f\" parent window", MCIERR_BAD_INTEGER},
        {"open \"/f\" notify", MCIERR_UNRECOGNIZED_KEYWORD},
    };
    for (const auto& t : cases) {
        Command c;
        // Just the code is compared; what a failed parse leaves in the Command is not checked
        // here.
        EXPECT_EQ(parseCommand(QString::fromUtf8(t.command), &c), t.result) << t.command;
    }
}

TEST(MciCommand, OpenReadsTypeStyleAndParent) {
    Command c;
    ASSERT_EQ(
        parseCommand(QStringLiteral("open \"/v.avi\" alias MciAlias style child parent 77"), &c),
        0u);
    EXPECT_TRUE(c.styleChild);
    EXPECT_EQ(c.parent, 77);
    // Without a type word the choice is left open as ByExtension, to be settled from the file name
    // later.
    EXPECT_EQ(c.type, DeviceType::ByExtension);
    // The same Command is passed again on purpose: the parent 77 of the first parse must not
    // survive, so parseCommand has to reset the fields that the new string does not mention.
    ASSERT_EQ(parseCommand(QStringLiteral("open \"/s.mid\" alias MciAlias type Sequencer "), &c),
              0u);
    EXPECT_EQ(c.type, DeviceType::Sequencer);
    EXPECT_FALSE(c.parent.has_value());
}
