// Where printed lines go: the page flow and the breaking of over-wide lines, through a job that
// records what is drawn. No widget, no application, no printer.
#include "RecordingJob.h"
#include "core/PageFlow.h"

#include <QTest>

namespace {

class LinesSource final : public PrintSource
{
public:
    explicit LinesSource(QStringList lines) : m_lines(std::move(lines)) { }
    int lineCount() const override { return int(m_lines.size()); }
    QString line(int index) const override { return m_lines.value(index); }

private:
    QStringList m_lines;
};

// The lines drawn, as page:top:text, joined by |.
QString drawnAsText(const QList<RecordingJob::Drawn> &drawn)
{
    QStringList out;
    for (const auto &line : drawn)
        out.append(QStringLiteral("%1:%2:%3").arg(line.page).arg(line.top).arg(line.text));
    return out.join(QLatin1Char('|'));
}

} // namespace

class PageFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageLayout_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<QString>("drawn"); // page:top:text
        QTest::addRow("one page") << QStringList {"a", "b"} << 100 << "0:0:a|0:12:b";
        QTest::addRow("break after seven lines")
                << QStringList {"a", "b", "c", "d", "e", "f", "g", "h"} << 100
                << "0:0:a|0:12:b|0:24:c|0:36:d|0:48:e|0:60:f|0:72:g|1:0:h";
        QTest::addRow("empty line advances by the character height")
                << QStringList {"a", "", "b"} << 100 << "0:0:a|0:12:|0:22:b";
        QTest::addRow("empty line counts zero for the break")
                << QStringList {"a", "b", "c", "d", "e", "f", "", "x", "y"} << 100
                << "0:0:a|0:12:b|0:24:c|0:36:d|0:48:e|0:60:f|0:72:|0:82:x|1:0:y";
        QTest::addRow("no page after the last line")
                << QStringList {"a", "b", "c", "d", "e", "f", "g"} << 100
                << "0:0:a|0:12:b|0:24:c|0:36:d|0:48:e|0:60:f|0:72:g";
        // Four empty lines and three text lines end at 76: the threshold is the page height less
        // twice the 12 pixels of the text line just printed. Only a top lower than that breaks.
        const QStringList toTheThreshold {"", "", "", "", "a", "b", "c", "d"};
        QTest::addRow("next line exactly on the threshold stays")
                << toTheThreshold << 100 << "0:0:|0:10:|0:20:|0:30:|0:40:a|0:52:b|0:64:c|0:76:d";
        QTest::addRow("next line one pixel below the threshold breaks")
                << toTheThreshold << 99 << "0:0:|0:10:|0:20:|0:30:|0:40:a|0:52:b|0:64:c|1:0:d";
        QTest::addRow("next line one pixel above the threshold stays")
                << toTheThreshold << 101 << "0:0:|0:10:|0:20:|0:30:|0:40:a|0:52:b|0:64:c|0:76:d";
        // After an empty line the threshold is the page height itself: eight empty lines end at 80.
        const QStringList emptyToTheThreshold = QStringList(8, QString()) << "x";
        QTest::addRow("after an empty line, exactly on the page height stays")
                << emptyToTheThreshold << 80
                << "0:0:|0:10:|0:20:|0:30:|0:40:|0:50:|0:60:|0:70:|0:80:x";
        QTest::addRow("after an empty line, one pixel below the page height breaks")
                << emptyToTheThreshold << 79
                << "0:0:|0:10:|0:20:|0:30:|0:40:|0:50:|0:60:|0:70:|1:0:x";
        QTest::addRow("over-wide line breaks between characters")
                << QStringList {"abcdefghijklmno", "z"} << 100
                << "0:0:abcdefghij|0:12:klmno|0:24:z";
        QTest::addRow("blanks are printed") << QStringList {"      x "} << 100 << "0:0:      x ";
    }

    void pageLayout()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, pageHeight);
        RecordingJob job;
        job.height = pageHeight;
        int pauses = 0;
        QVERIFY(sendLines(job, LinesSource(lines), [&pauses] { ++pauses; }));
        QTEST(drawnAsText(job.drawn), "drawn");
        QCOMPARE(pauses, lines.size()); // the windows work after every line
    }

    void breaking_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("pieces");
        QTest::addRow("fits") << "abcd" << 30 << QStringList {"abcd"};
        QTest::addRow("exactly the width") << "abcde" << 30 << QStringList {"abcde"};
        QTest::addRow("one over") << "abcdef" << 30 << QStringList {"abcde", "f"};
        QTest::addRow("empty stays one line") << "" << 30 << QStringList {""};
        QTest::addRow("narrower than a character") << "abc" << 4 << QStringList {"a", "b", "c"};
        // A letter beyond the Basic Multilingual Plane is one character of two code units.
        QTest::addRow("surrogate pairs stay whole")
                << QStringLiteral("a\U0001D11E\U0001D11Eb") << 12
                << QStringList {QStringLiteral("a\U0001D11E"), QStringLiteral("\U0001D11Eb")};
    }

    // Every piece holds at least one character, and the pieces put together are the line.
    void breaking()
    {
        QFETCH(QString, line);
        QFETCH(int, width);
        // Six pixels a character, as the recording job has it; a surrogate pair counts once.
        const auto widthOf = [](const QString &text) { return 6 * int(text.toUcs4().size()); };
        QTEST(breakToWidth(line, width, widthOf), "pieces");
    }

    void errorsStopTheJob_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("drawn");
        QTest::addRow("a line") << "draw" << 2;
        QTest::addRow("a new page") << "page" << 7;
    }

    // The first input/output error ends the sending: nothing is drawn after it.
    void errorsStopTheJob()
    {
        QFETCH(QString, failure);
        RecordingJob job;
        job.failDrawAt = failure == "draw" ? 2 : -1;
        job.failNewPage = failure == "page";
        const QStringList lines(12, QStringLiteral("line"));
        QVERIFY(!sendLines(job, LinesSource(lines), {}));
        QTEST(int(job.drawn.size()), "drawn");
    }

    // The count is taken once; each line is read as it is printed.
    void linesAreReadAsTheyArePrinted()
    {
        class ChangingSource final : public PrintSource
        {
        public:
            int lineCount() const override { return 3; }
            QString line(int index) const override { return lines.value(index); }
            QStringList lines {"a", "b", "c"};
        } source;
        RecordingJob job;
        job.onDraw = [&source](int count) {
            if (count == 1)
                source.lines = {"x", "y", "z", "w"};
        };
        QVERIFY(sendLines(job, source, {}));
        QCOMPARE(drawnAsText(job.drawn), QStringLiteral("0:0:a|0:12:y|0:24:z"));
    }
};

QTEST_APPLESS_MAIN(PageFlowTest)
#include "tst_pageflow.moc"
