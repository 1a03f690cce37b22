/*
 * Checks the function that picks the help window's rectangle from the free area, the converter's
 * frame, a preferred size and a least size. Each row gives the two rectangles and the expected
 * result; the test body adds the two sizes and also requires the result to lie inside the free
 * area. Together the rows fix an order of choices: full size beside, below or above the converter,
 * then shrunk to the room there, and covering part of the converter last.
 */
#include <app/help_placement.h>

#include <QTest>

// Where the help window goes beside the converter, worked out on rectangles alone: frames on a
// screen's free area, the help window at 530 x 594 (520 x 560 and a frame) and at least 370 x 334.
class HelpPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void placeHelpWindow_data();
    void placeHelpWindow();
};

void HelpPlacementTest::placeHelpWindow_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("converter");
    QTest::addColumn<QRect>("help");

    const QSize converter(453, 307);
    const auto centredOn = [converter](const QRect &area) {
        return QRect(area.x() + (area.width() - converter.width()) / 2,
            area.y() + (area.height() - converter.height()) / 2, converter.width(),
            converter.height());
    };
    const QRect wide(0, 0, 1920, 1080);
    // Halves round down, so the converter sits at 733, 386. Its right side is at 733 + 453 = 1186,
    // and a gap of 8 gives 1194.
    QTest::newRow("1920 x 1080, centred: right, level with the top")
        << wide << centredOn(wide) << QRect(1194, 386, 530, 594);
    QTest::newRow("converter at the right edge: left")
        << wide << QRect(1467, 300, 453, 307) << QRect(929, 300, 530, 594);
    QTest::newRow("near the bottom: moved up as far as needed")
        << wide << QRect(100, 900, 453, 180) << QRect(561, 486, 530, 594);
    const QRect tall(0, 0, 1280, 1024);
    QTest::newRow("1280 x 1024, centred: shrunk to the room on the right")
        << tall << centredOn(tall) << QRect(874, 358, 406, 594);
    const QRect panel(0, 30, 1280, 960);
    // Only 406 pixels are free on the right, but 345 + 594 = 939 stays within the area's end at
    // 990, so full size below wins over shrinking.
    QTest::newRow("free area below a panel, room below: below at full size")
        << panel << QRect(413, 30, 453, 307) << QRect(413, 345, 530, 594);
    const QRect narrowTall(0, 0, 600, 1400);
    QTest::newRow("no room beside: below at full size")
        << narrowTall << QRect(73, 100, 453, 307) << QRect(70, 415, 530, 594);
    QTest::newRow("no room beside nor below: above")
        << narrowTall << QRect(73, 1000, 453, 307) << QRect(70, 398, 530, 594);
    QTest::newRow("only a little room below: shrunk to it")
        << QRect(0, 0, 600, 700) << QRect(73, 0, 453, 307) << QRect(70, 315, 530, 385);
    const QRect small(0, 0, 1024, 768);
    // The converter at 285, 230 leaves 278 on its right, less than the least width of 370. At the
    // right edge the help window covers 84 of its columns, at the left edge it would cover 85.
    QTest::newRow("1024 x 768, centred: readable width at the right edge, covering least")
        << small << centredOn(small) << QRect(654, 174, 370, 594);
    QTest::newRow("wide converter on a low screen: readable height at the bottom")
        << QRect(0, 0, 1400, 700) << QRect(0, 200, 1400, 300) << QRect(0, 366, 530, 334);
    QTest::newRow("screen smaller than the help window: as much as the screen holds")
        << QRect(0, 0, 400, 300) << QRect(0, 0, 300, 200) << QRect(30, 0, 370, 300);
}

void HelpPlacementTest::placeHelpWindow()
{
    QFETCH(QRect, available);
    QFETCH(QRect, converter);
    QFETCH(QRect, help);
    // The leading colons reach the free function; without them the name would find this class's
    // own slot, which takes no arguments.
    const QRect placed = ::placeHelpWindow(available, converter, { 530, 594 }, { 370, 334 });
    QCOMPARE(placed, help);
    QVERIFY(available.contains(placed));
}

QTEST_MAIN(HelpPlacementTest)
#include "help_placement_test.moc"
