/*
 * Turns an MCI command string into a Command. parseCommand has splitWords cut the string into
 * words, takes the first as the verb and the second as the device, and passes the rest to
 * parseItem through a Reader, a cursor that stays where it is when a word is refused. That lets
 * callers ask atEnd() to tell a missing parameter from a wrong one. The first error ends the parse
 * and is returned unchanged. In the other direction, quoted wraps a file name so that splitWords
 * reads it back as one word.
 */
#include "platform/mci/mcicommand.h"

#include <initializer_list>
#include <map>

namespace lmv::mci {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The words of a command after its verb, read from left to right.
class Reader {
public:
    explicit Reader(const std::vector<Word>& words) : words_(words) {}

    bool atEnd() const { return next_ >= words_.size(); }
    // The next word, when it is one of the keywords (any letter case).
    bool take(std::initializer_list<const char*> keywords, QString* which = nullptr) {
        // A quoted word is never taken as a keyword, so quotes let a value be spelled like one.
        if (atEnd() || words_[next_].quoted)
            return false;
        for (const char* k : keywords) {
            if (words_[next_].text.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) {
                // The caller gets the list's spelling, not the user's: LENGTH comes back as
                // "length", so it can be compared exactly or looked up in a map.
                if (which)
                    *which = QLatin1String(k);
                ++next_;
                return true;
            }
        }
        return false;
    }
    bool take(const char* keyword) { return take({keyword}); }
    std::optional<QString> word() {
        if (atEnd())
            return std::nullopt;
        return words_[next_++].text;
    }
    // A whole number 0..4294967295: MCIERR_MISSING_PARAMETER or MCIERR_BAD_INTEGER.
    MCIERROR number(qint64* out) {
        if (atEnd())
            return MCIERR_MISSING_PARAMETER;
        const QString& t = words_[next_].text;
        // Only ASCII digits pass, which rules out signs, an empty quoted word and the digits of
        // other scripts. 4294967295 is accepted; 4294967296 and -1 give MCIERR_BAD_INTEGER, as
        // does a number too long for 64 bits, because toULongLong then clears ok.
        bool ok = !t.isEmpty();
        for (QChar c : t)
            ok = ok && c.isDigit() && c.unicode() < 128;
        const qulonglong v = ok ? t.toULongLong(&ok) : 0;
        if (!ok || v > 0xFFFFFFFFull)
            return MCIERR_BAD_INTEGER;
        ++next_;
        *out = static_cast<qint64>(v);
        return 0;
    }
    // Nothing may follow a complete command.
    MCIERROR end() const { return atEnd() ? 0 : MCIERR_UNRECOGNIZED_KEYWORD; }

private:
    // A reference to the caller's vector, which must outlive the Reader.
    const std::vector<Word>& words_;
    // Words 0 and 1 are the verb and the device; parseCommand makes sure both exist before it
    // makes a Reader.
    size_t next_ = 2;
};

// Reads the options of open in any order until the words run out. With "type sequencer alias m
// parent 1234" it sets type to Sequencer, alias to "m" and parent to 1234. Options that are not
// given keep the defaults of Command.
MCIERROR parseOpen(Reader& r, Command* c) {
    bool haveAlias = false, haveType = false, haveStyle = false;
    while (!r.atEnd()) {
        QString key;
        if (!r.take({"alias", "type", "style", "parent", "shareable", "wait"}, &key))
            return MCIERR_UNRECOGNIZED_KEYWORD;
        // Accepted without effect, so these two may also be repeated.
        if (key == QLatin1String("shareable") || key == QLatin1String("wait"))
            continue;
        if (key == QLatin1String("parent")) {
            // The optional itself records that a parent was given, so a handle of 0 counts too and
            // a second parent is still caught.
            if (c->parent)
                return MCIERR_DUPLICATE_FLAGS;
            qint64 handle = 0;
            if (const MCIERROR e = r.number(&handle))
                return e;
            c->parent = handle;
            continue;
        }
        // Repeats are detected by flags and not by the stored values, since a given value can
        // equal the default: style popup leaves styleChild false.
        bool& seen = key == QLatin1String("alias")  ? haveAlias
                     : key == QLatin1String("type") ? haveType
                                                    : haveStyle;
        if (seen)
            return MCIERR_DUPLICATE_FLAGS;
        seen = true;
        if (key == QLatin1String("style")) {
            QString style;
            if (!r.take({"child", "popup", "overlapped"}, &style))
                return r.atEnd() ? MCIERR_MISSING_PARAMETER : MCIERR_BAD_CONSTANT;
            c->styleChild = style == QLatin1String("child");
            continue;
        }
        // Any word will do as a value, even an option's name: "alias type" makes the alias "type".
        const std::optional<QString> value = r.word();
        if (!value || value->isEmpty())
            return MCIERR_MISSING_PARAMETER;
        if (key == QLatin1String("alias")) {
            c->alias = *value;
            continue;
        }
        if (value->compare(QLatin1String("sequencer"), Qt::CaseInsensitive) == 0)
            c->type = DeviceType::Sequencer;
        else if (value->compare(QLatin1String("mpegvideo"), Qt::CaseInsensitive) == 0)
            c->type = DeviceType::Media;
        else
            return MCIERR_INVALID_DEVICE_NAME;
    }
    return 0;
}

// Checks the words after the device against the form of each verb and fills in item and, where
// there is a number, value. Every form has to use up all the words: the branches finish with
// r.end(), and parseOpen loops to the end itself.
MCIERROR parseItem(Verb verb, Reader& r, Command* c) {
    switch (verb) {
    case Verb::Open:
        return parseOpen(r, c);
    case Verb::Close:
    case Verb::Stop:
        return r.end();
    case Verb::Set:
        if (r.take("time")) {
            if (!r.take("format"))
                return MCIERR_MISSING_PARAMETER;
            // Tested apart from the unit, so that a missing unit is MCIERR_MISSING_PARAMETER and
            // an unknown one MCIERR_BAD_TIME_FORMAT.
            if (r.atEnd())
                return MCIERR_MISSING_PARAMETER;
            if (!r.take({"milliseconds", "ms"}))
                return MCIERR_BAD_TIME_FORMAT;
            c->item = Item::TimeFormatMs;
            return r.end();
        }
        if (r.take("speed")) {
            c->item = Item::Speed;
            if (const MCIERROR e = r.number(&c->value))
                return e;
            return r.end();
        }
        return r.atEnd() ? MCIERR_MISSING_PARAMETER : MCIERR_UNRECOGNIZED_KEYWORD;
    case Verb::Status: {
        static const std::map<QString, Item> items{{QStringLiteral("length"), Item::Length},
                                                   {QStringLiteral("volume"), Item::Volume},
                                                   {QStringLiteral("mode"), Item::Mode},
                                                   {QStringLiteral("position"), Item::Position}};
        QString key;
        if (!r.take({"length", "volume", "mode", "position"}, &key))
            return r.atEnd() ? MCIERR_MISSING_PARAMETER : MCIERR_UNRECOGNIZED_KEYWORD;
        // at() cannot throw here, because take() accepts just the keys of this map. A new status
        // item has to be added to both lists.
        c->item = items.at(key);
        return r.end();
    }
    case Verb::Where:
        if (!r.take("source"))
            return r.atEnd() ? MCIERR_MISSING_PARAMETER : MCIERR_UNRECOGNIZED_KEYWORD;
        c->item = Item::Source;
        return r.end();
    case Verb::Realize:
        if (!r.take({"normal", "background"}))
            return r.atEnd() ? MCIERR_MISSING_PARAMETER : MCIERR_UNRECOGNIZED_KEYWORD;
        // Both words give the same item; which one was used is not kept.
        c->item = Item::Realize;
        return r.end();
    case Verb::Window: {
        if (!r.take("state"))
            return r.atEnd() ? MCIERR_MISSING_PARAMETER : MCIERR_UNRECOGNIZED_KEYWORD;
        QString state;
        if (!r.take({"show", "hide"}, &state))
            return r.atEnd() ? MCIERR_MISSING_PARAMETER : MCIERR_BAD_CONSTANT;
        c->item = state == QLatin1String("show") ? Item::Show : Item::Hide;
        return r.end();
    }
    case Verb::Seek:
        if (!r.take("to"))
            return r.atEnd() ? MCIERR_MISSING_PARAMETER : MCIERR_UNRECOGNIZED_KEYWORD;
        // The two words are tried first because number() would refuse them as bad integers. When
        // nothing follows "to", number() supplies MCIERR_MISSING_PARAMETER.
        if (r.take("start"))
            c->item = Item::Start;
        else if (r.take("end"))
            c->item = Item::End;
        else if (const MCIERROR e = r.number(&c->value))
            return e;
        else
            c->item = Item::To;
        return r.end();
    case Verb::Play:
        if (r.take("window"))
            c->item = Item::Window;
        else if (r.take("fullscreen"))
            c->item = Item::Fullscreen;
        // Plain play leaves item at None. Only one of the two words is taken, so "window
        // fullscreen" fails here on the second.
        return r.end();
    case Verb::SetAudio:
        if (!r.take("volume"))
            return r.atEnd() ? MCIERR_MISSING_PARAMETER : MCIERR_UNRECOGNIZED_KEYWORD;
        if (!r.take("to"))
            return MCIERR_MISSING_PARAMETER;
        c->item = Item::Volume;
        if (const MCIERROR e = r.number(&c->value))
            return e;
        return r.end();
    case Verb::Put:
        if (!r.take("destination"))
            return r.atEnd() ? MCIERR_MISSING_PARAMETER : MCIERR_UNRECOGNIZED_KEYWORD;
        c->item = Item::Destination;
        return r.end();
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
}

} // namespace

// Works through the string once with the index i. An empty or blank string succeeds with no words;
// after an error *out still holds the words read before it.
MCIERROR splitWords(const QString& command, std::vector<Word>* out) {
    out->clear();
    qsizetype i = 0;
    const qsizetype n = command.size();
    while (true) {
        while (i < n && isBlank(command[i]))
            ++i;
        if (i >= n)
            return 0;
        Word w;
        if (command[i] == u'"') {
            w.quoted = true;
            ++i;
            while (true) {
                if (i >= n)
                    return MCIERR_NO_CLOSING_QUOTE;
                if (command[i] == u'"') {
                    // A doubled quote is looked for before a closing one. In "a ""b""" the pairs
                    // around b each add one quote and the last quote closes, giving the text a
                    // "b".
                    if (i + 1 < n && command[i + 1] == u'"') {
                        w.text += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                w.text += command[i++];
            }
            if (i < n && !isBlank(command[i]))
                return MCIERR_EXTRA_CHARACTERS;
        } else {
            // A quote inside an unquoted word is an ordinary character; it opens a quoted word
            // only at the start of one.
            const qsizetype start = i;
            while (i < n && !isBlank(command[i]))
                ++i;
            w.text = command.mid(start, i - start);
        }
        // A pair of quotes with nothing between still makes a word, with empty text; the parsers
        // refuse it where a name or value is needed.
        out->push_back(std::move(w));
    }
}

QString quoted(const QString& element) {
    QString inner = element;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled as well.
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + inner + u'"';
}

MCIERROR parseCommand(const QString& command, Command* out) {
    std::vector<Word> words;
    if (const MCIERROR e = splitWords(command, &words))
        return e;
    if (words.empty())
        return MCIERR_MISSING_COMMAND_STRING;
    static const std::map<QString, Verb> verbs{
        {QStringLiteral("open"), Verb::Open},         {QStringLiteral("close"), Verb::Close},
        {QStringLiteral("set"), Verb::Set},           {QStringLiteral("status"), Verb::Status},
        {QStringLiteral("where"), Verb::Where},       {QStringLiteral("realize"), Verb::Realize},
        {QStringLiteral("window"), Verb::Window},     {QStringLiteral("seek"), Verb::Seek},
        {QStringLiteral("play"), Verb::Play},         {QStringLiteral("stop"), Verb::Stop},
        {QStringLiteral("setaudio"), Verb::SetAudio}, {QStringLiteral("put"), Verb::Put},
    };
    // The map's keys are lower case, so the verb is lowered for the search. A verb in quotes is
    // not recognized.
    const auto verb = words[0].quoted ? verbs.end() : verbs.find(words[0].text.toLower());
    if (verb == verbs.end())
        return MCIERR_UNRECOGNIZED_COMMAND;
    // The verb is judged first: an unknown verb alone gives MCIERR_UNRECOGNIZED_COMMAND, while
    // "play" alone gets this code.
    if (words.size() < 2 || words[1].text.isEmpty())
        return MCIERR_MISSING_DEVICE_NAME;
    // Filled in locally and moved to *out only on success, so a failed parse leaves the caller's
    // command as it was.
    Command c;
    c.verb = verb->second;
    c.device = words[1].text;
    Reader r(words);
    if (const MCIERROR e = parseItem(c.verb, r, &c))
        return e;
    *out = std::move(c);
    return 0;
}

} // namespace lmv::mci
