// The pieces of a field's text a screen reader asks for, at every offset that matters: each
// answer found, and found at once, at the end of the text too.
#include "core/TextBoundaries.h"

#include <QTest>

Q_DECLARE_METATYPE(TextUnit)
Q_DECLARE_METATYPE(TextSide)

class TestTextBoundaries final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<TextUnit>("unit");
        QTest::addColumn<TextSide>("side");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        using enum TextUnit;
        using enum TextSide;
        const QString date = QStringLiteral("15 марта 2024 г.");
        const QString name = QStringLiteral("Плотность почвы-отчет");
        // The end of the text: where Qt's own line edit never returns for a sentence, or for a
        // word when the text ends in one.
        QTest::newRow("sentence at the end") << date << 16 << Sentence << At << date << 0 << 16;
        QTest::newRow("word at the end") << name << 21 << Word << At << "отчет" << 16 << 21;
        QTest::newRow("word after the end") << name << 21 << Word << After << "" << -1 << -1;
        QTest::newRow("word before the end") << name << 21 << Word << Before << "-" << 15 << 16;
        QTest::newRow("no character at the end") << date << 16 << Character << At << "" << -1 << -1;
        QTest::newRow("character before the end")
                << date << 16 << Character << Before << "." << 15 << 16;
        QTest::newRow("line at the end") << date << 16 << Line << At << date << 0 << 16;
        QTest::newRow("whole at the end") << date << 16 << Whole << At << date << 0 << 16;
        // The start, the middle.
        QTest::newRow("first character") << date << 0 << Character << At << "1" << 0 << 1;
        QTest::newRow("nothing before the first")
                << date << 0 << Character << Before << "" << -1 << -1;
        QTest::newRow("word at the start") << date << 0 << Word << At << "15" << 0 << 2;
        QTest::newRow("word in the middle") << date << 5 << Word << At << "марта" << 3 << 8;
        QTest::newRow("word after the middle") << date << 5 << Word << After << " " << 8 << 9;
        QTest::newRow("word before the middle") << date << 5 << Word << Before << " " << 2 << 3;
        QTest::newRow("two sentences") << "Да. Нет." << 5 << Sentence << At << "Нет." << 4 << 8;
        QTest::newRow("sentence before")
                << "Да. Нет." << 5 << Sentence << Before << "Да. " << 0 << 4;
        QTest::newRow("second line") << "раз\nдва" << 5 << Line << At << "два" << 4 << 7;
        QTest::newRow("line before") << "раз\nдва" << 5 << Line << Before << "раз\n" << 0 << 4;
        // Offsets that are not in the text, and no text at all.
        QTest::newRow("before the start") << date << -1 << Word << At << "" << -1 << -1;
        QTest::newRow("past the end") << date << 17 << Sentence << At << "" << -1 << -1;
        QTest::newRow("empty text") << QString() << 0 << Sentence << At << "" << -1 << -1;
    }
    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(TextUnit, unit);
        QFETCH(TextSide, side);
        QFETCH(QString, piece);
        QFETCH(int, start);
        QFETCH(int, end);
        const TextPiece found = textPiece(text, offset, unit, side);
        QCOMPARE(found.text, piece);
        QCOMPARE(found.start, start);
        QCOMPARE(found.end, end);
    }
};

QTEST_APPLESS_MAIN(TestTextBoundaries)
#include "tst_textboundaries.moc"
