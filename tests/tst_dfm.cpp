// The form description parser: the tree it builds, and the message for each malformed text,
// whatever the locale.
#include <QTest>
#include <clocale>
#include <string>

#include "read_error.h"
#include "vcl/dfm.h"

// Feeds short form descriptions to ParseDfm and compares either the tree it returns or the message
// it throws. Well-formed text is checked field by field, including the line numbers stored in the
// tree. Malformed text comes as table rows, which Qt Test passes one at a time to the function
// whose name lacks the _data suffix; ReadErrorOf turns the failure into a string to compare. The
// locale test changes process-wide state and must put it back, since the other tests run in the
// same process.
class TestDfm : public QObject {
    Q_OBJECT

private slots:
    void readsEveryKindOfValueInOrder()
    {
        const TDfmObject form = ParseDfm(R"(object Form1: TForm1
  Left = -251
  Color = $0000FF
  Caption = 'It''s ' + 'joined' +
    ' across lines'#33
  BorderStyle = bsSingle
  Font.Style = [fsBold, fsItalic]
  Empty = []
  object Group: TRadioGroup
    Items.Strings = (
      'Low Tone'
      'High'#39's')
    Tag = 0
  end
end
)",
                                         "form.dfm");
        QCOMPARE(form.name, std::string("Form1"));
        QCOMPARE(form.className, std::string("TForm1"));
        // Only the form's own six count: Items.Strings and Tag belong to the nested group.
        QCOMPARE(form.properties.size(), size_t(6));
        QCOMPARE(form.properties[0].name, std::string("Left"));
        QCOMPARE(form.properties[0].value.integer, -251);
        QCOMPARE(form.properties[1].value.integer, 255);
        QCOMPARE(form.properties[2].value.kind, TDfmValue::Kind::String);
        // A doubled quote stands for one quote, '+' joins pieces even across a line break, and
        // #33, the code of '!', attaches to the string before it without a '+'.
        QCOMPARE(form.properties[2].value.text, std::string("It's joined across lines!"));
        QCOMPARE(form.properties[3].value.kind, TDfmValue::Kind::Identifier);
        QCOMPARE(form.properties[3].value.text, std::string("bsSingle"));
        QCOMPARE(form.properties[3].line, 6);
        QCOMPARE(form.properties[4].name, std::string("Font.Style"));
        QCOMPARE(form.properties[4].value.items, (std::vector<std::string>{"fsBold", "fsItalic"}));
        QVERIFY(form.properties[5].value.items.empty());
        QCOMPARE(form.children.size(), size_t(1));
        const TDfmObject& group = form.children[0];
        QCOMPARE(group.line, 9);
        QCOMPARE(group.properties[0].value.kind, TDfmValue::Kind::List);
        // Inside a list, pieces that touch form one item: 'High', #39 (a quote) and 's' give
        // "High's". The line break after 'Low Tone' starts a new item, with no comma or '+'
        // involved.
        QCOMPARE(group.properties[0].value.items, (std::vector<std::string>{"Low Tone", "High's"}));
        QCOMPARE(group.properties[1].line, 13);
    }

    void keepsCharacterCodesAsUtf8()
    {
        // Codes are Unicode code points: 228 is U+00E4, two bytes in UTF-8 (C3 A4), and 8364 is
        // U+20AC, three bytes (E2 82 AC).
        const TDfmObject form = ParseDfm("object F: TF\n  Caption = #228'x'#8364\nend", "f.dfm");
        QCOMPARE(QString::fromStdString(form.properties[0].value.text), QString::fromUtf8("\xC3\xA4x\xE2\x82\xAC"));
    }

    void reportsMalformedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "f.dfm:1: 'object' expected at the end of the text";
        // The character reported is the one after the word that was read, here the space behind
        // 'form'. In the "no colon" row the space is skipped first, so the 'T' is reported.
        QTest::newRow("not an object") << "form F: TF\nend"
                                       << "f.dfm:1: 'object' expected, found ' '";
        QTest::newRow("inherited") << "inherited F: TF\nend"
                                   << "f.dfm:1: 'inherited' objects are not supported";
        QTest::newRow("no colon") << "object F TF\nend"
                                  << "f.dfm:1: F: ':' expected, found 'T'";
        QTest::newRow("no class") << "object F: 5\nend"
                                  << "f.dfm:1: F: class name expected, found '5'";
        QTest::newRow("no equals") << "object F: TF\n  Left 5\nend"
                                   << "f.dfm:2: F.Left: '=' expected, found '5'";
        QTest::newRow("no value") << "object F: TF\n  Left = )\nend"
                                  << "f.dfm:2: F.Left: value expected, found ')'";
        QTest::newRow("missing end") << "object F: TF\n  Left = 5\n"
                                     << "f.dfm:3: F: 'end' expected at the end of the text";
        QTest::newRow("text after end") << "object F: TF\nend\nend"
                                        << "f.dfm:3: text after the last 'end'";
        QTest::newRow("unterminated string") << "object F: TF\n  Caption = 'abc\nend"
                                             << "f.dfm:2: F.Caption: unterminated string";
        QTest::newRow("dangling plus") << "object F: TF\n  Caption = 'a' +\nend"
                                       << "f.dfm:3: F.Caption: string expected after '+', found 'e'";
        QTest::newRow("number too big") << "object F: TF\n  Left = 99999999999999999999\nend"
                                        << "f.dfm:2: F.Left: number out of range";
        QTest::newRow("float") << "object F: TF\n  Left = 1.5\nend"
                               << "f.dfm:2: F.Left: unexpected '.' after a number";
        // The last Unicode code point is 1114111, well below this number.
        QTest::newRow("bad character code") << "object F: TF\n  Caption = #99999999\nend"
                                            << "f.dfm:2: F.Caption: character code out of range";
        QTest::newRow("unclosed set") << "object F: TF\n  Font.Style = [fsBold\nend"
                                      << "f.dfm:3: F.Font.Style: ',' expected, found 'e'";
        QTest::newRow("number in list") << "object F: TF\n  Items.Strings = (1)\nend"
                                        << "f.dfm:2: F.Items.Strings: string expected in a list, found '1'";
        QTest::newRow("unclosed list") << "object F: TF\n  Items.Strings = ('a'"
                                       << "f.dfm:2: F.Items.Strings: ')' expected at the end of the text";
        QTest::newRow("binary data") << "object F: TF\n  Data = {0A0B}\nend"
                                     << "f.dfm:2: F.Data: binary data is not supported";
        QTest::newRow("trailing dot") << "object F: TF\n  Font. = 1\nend"
                                      << "f.dfm:2: F.Font.: identifier expected after '.'";
        // The message names only the innermost object, B.Left and not F.B.Left.
        QTest::newRow("nested child error") << "object F: TF\n  object B: TButton\n    Left = ?\n  end\nend"
                                            << "f.dfm:3: B.Left: value expected, found '?'";
        // A character that can't be printed is given by its number instead of in quotes.
        QTest::newRow("control character")
            << QString("object F: TF\n  \x01\nend") << "f.dfm:2: F: property name expected, found character 1";
    }

    void reportsMalformedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const std::string bytes = text.toStdString();
        QCOMPARE(ReadErrorOf([&] { ParseDfm(bytes, "f.dfm"); }), message);
    }

    void readsTheSameUnderAnyLocale_data()
    {
        // Turkish pairs 'i' with a dotted capital and 'I' with a dotless small letter; in a
        // single-byte code page those and other letters beyond ASCII are one byte each.
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("Turkish, UTF-8") << QByteArray("tr_TR.UTF-8");
        QTest::newRow("Turkish, ISO-8859-9") << QByteArray("tr_TR.ISO-8859-9");
    }

    void readsTheSameUnderAnyLocale()
    {
        QFETCH(QByteArray, locale);
        // Copied into a string because the next setlocale call may overwrite the buffer that the
        // returned pointer refers to.
        const std::string before = std::setlocale(LC_ALL, nullptr);
        // A null result means the locale is not installed and the current one is unchanged, so
        // skipping here leaves nothing to restore.
        if (!std::setlocale(LC_ALL, locale.constData()))
            QSKIP(qPrintable("locale " + locale + " is not installed (scripts/install-deps makes it)"));
        // A failing QCOMPARE returns from the function at once; the destructor still runs then, so
        // the Turkish locale can't leak into later tests.
        struct Restore {
            std::string locale;
            ~Restore() { std::setlocale(LC_ALL, locale.c_str()); }
        } restore{before};

        const TDfmObject form = ParseDfm("OBJECT F: TF\n  Color = $Ff\n  Object B: TB\n  END\nEND", "f.dfm");
        QCOMPARE(form.properties[0].value.integer, 255);
        QCOMPARE(form.children.size(), size_t(1));
        // The keyword is recognised in capitals, yet the message quotes it as the text spells it.
        // INHERITED and Inline matter here because they contain the letter that Turkish case rules
        // treat differently.
        QCOMPARE(ReadErrorOf([] { ParseDfm("INHERITED F: TF\nEND", "f.dfm"); }),
                 QStringLiteral("f.dfm:1: 'INHERITED' objects are not supported"));
        QCOMPARE(ReadErrorOf([] { ParseDfm("object F: TF\n  Inline B: TB\n  end\nend", "f.dfm"); }),
                 QStringLiteral("f.dfm:2: F: 'Inline' objects are not supported"));
        // 0xFD is the dotless small i in ISO-8859-9: a letter there, but no part of a name.
        QCOMPARE(ReadErrorOf([] { ParseDfm("object F\xFD: TF\nend", "f.dfm"); }),
                 QStringLiteral("f.dfm:1: F: ':' expected, found character 253"));
        QVERIFY(SameText("Inline", "INLINE"));
        QCOMPARE(UpperCase("TMainForm"), std::string("TMAINFORM"));
        QCOMPARE(LowerCase("INHERITED"), std::string("inherited"));
        // These are the dotless small i in ISO-8859-9 (FD) and in UTF-8 (C4 B1). Case conversion
        // that followed the locale could turn the first into a plain 'I'.
        QCOMPARE(UpperCase("\xFD\xC4\xB1"), std::string("\xFD\xC4\xB1")); // bytes beyond ASCII stay
    }

    void stopsAtDeepNesting()
    {
        // No object is closed, so each line opens a child of the one before, 10000 levels deep.
        // Only the exception's type is compared, not its message.
        std::string text;
        for (int i = 0; i < 10000; ++i)
            text += "object A: TA\n";
        QVERIFY_THROWS_EXCEPTION(EReadError, ParseDfm(text, "deep.dfm"));
    }
};

// No application object is created, as nothing here needs an event loop or a display.
QTEST_APPLESS_MAIN(TestDfm)
#include "tst_dfm.moc"
