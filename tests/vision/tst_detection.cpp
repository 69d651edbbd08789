/*
 * Feeds hand-built network outputs to the person and face decoders and checks the boxes and scores
 * that come back, together with the rectangle helpers for overlap, normalising and suppression. A
 * helper writes one cell into an all-zero array; the decoder then gets the array with a scale, the
 * picture size, a score threshold and an overlap threshold, and returns boxes as fractions of the
 * picture. Expected numbers are worked out from cell, stride and scale. Qt Test runs a slot once
 * for each row of the `_data` slot of the same name. Each test builds its own arrays, so the order
 * of the tests does not matter.
 */
#include "common/testmain.h"
#include "vision/detection.h"

#include <QtTest>
#include <cmath>
#include <vector>

using namespace kelm::vision;

namespace {

// 2704 + 676 + 169 = 3549 rows: the cells of a 416 x 416 input at strides 8, 16 and 32, in that
// order. The decoder tells the grid layout from this count.
constexpr int kYoloxRows = 52 * 52 + 26 * 26 + 13 * 13;

// One grid row of a YOLOX output: offsets, log sizes in cells, objectness, person probability.
void setYoloxRow(std::vector<float> &data, int row, std::array<float, 6> values)
{
    // Rows are 85 floats apart, and the 79 after the first six keep their zeros. Nothing checks
    // the range, so the row must exist in data.
    std::copy(values.begin(), values.end(), data.begin() + qsizetype(row) * 85);
}

// The twelve face outputs over a 640 x 384 input, all zero, by name.
struct YunetOutputs
{
    // Open to the tests, which remove or shorten entries. Pointers handed out by lookup() point
    // into these vectors, so take a new lookup result after a change.
    QHash<QByteArray, std::vector<float>> arrays;
    YunetOutputs()
    {
        for (int stride : {8, 16, 32}) {
            // 80 x 48 = 3840 cells at stride 8, 40 x 24 = 960 at 16 and 20 x 12 = 240 at 32.
            const size_t n = size_t(640 / stride) * size_t(384 / stride);
            const QByteArray s = QByteArray::number(stride);
            arrays.insert("cls_" + s, std::vector<float>(n));
            arrays.insert("obj_" + s, std::vector<float>(n));
            arrays.insert("bbox_" + s, std::vector<float>(4 * n));
            arrays.insert("kps_" + s, std::vector<float>(10 * n));
        }
    }
    // A face of w x h model pixels centred in the cell (i, j) of the stride.
    void place(int stride, int i, int j, float cls, float obj, double w, double h)
    {
        // Cells run row by row: stride 16, row 10, column 20 is cell 10 x 40 + 20 = 420, whose box
        // starts at index 1680.
        const qsizetype k = qsizetype(i) * (640 / stride) + j;
        const QByteArray s = QByteArray::number(stride);
        arrays["cls_" + s][size_t(k)] = cls;
        arrays["obj_" + s][size_t(k)] = obj;
        auto &box = arrays["bbox_" + s];
        // The offset is in cells from the cell's corner, so 0.5 gives the middle: column 20 of
        // stride 16 has its centre at 20.5 x 16 = 328.
        box[size_t(4 * k)] = 0.5f;
        box[size_t(4 * k + 1)] = 0.5f;
        // Sizes are stored as the logarithm of the size in strides: 64 pixels at stride 16 is log
        // 4, which the decoder's exponent turns back into 64. The size must be above zero.
        box[size_t(4 * k + 2)] = float(std::log(w / stride));
        box[size_t(4 * k + 3)] = float(std::log(h / stride));
    }
    OutputLookup lookup() const
    {
        // The function keeps a pointer to this object, which must outlive it. An unknown name
        // gives null and leaves count as it was.
        return [this](const QByteArray &name, qsizetype *count) -> const float * {
            const auto found = arrays.constFind(name);
            if (found == arrays.cend())
                return nullptr;
            *count = qsizetype(found->size());
            return found->data();
        };
    }
};

} // namespace

class DetectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overlap_data()
    {
        QTest::addColumn<QRectF>("a");
        QTest::addColumn<QRectF>("b");
        QTest::addColumn<double>("iou");
        QTest::addRow("disjoint") << QRectF(0, 0, 1, 1) << QRectF(2, 2, 1, 1) << 0.0;
        QTest::addRow("itself") << QRectF(0.1, 0.2, 0.3, 0.4) << QRectF(0.1, 0.2, 0.3, 0.4) << 1.0;
        // The union is 0 here; the result has to be 0 and not the NaN of 0 / 0.
        QTest::addRow("two empty") << QRectF() << QRectF() << 0.0;
        // Intersection 1, union 2 + 2 - 1 = 3.
        QTest::addRow("half over") << QRectF(0, 0, 2, 1) << QRectF(1, 0, 2, 1) << 1.0 / 3.0;
        QTest::addRow("touching edges") << QRectF(0, 0, 1, 1) << QRectF(1, 0, 1, 1) << 0.0;
    }
    void overlap()
    {
        QFETCH(QRectF, a);
        QFETCH(QRectF, b);
        QFETCH(double, iou);
        QVERIFY(qAbs(rectIou(a, b) - iou) < 1e-6);
        // The overlap must not depend on the order of the two boxes.
        QVERIFY(qAbs(rectIou(b, a) - iou) < 1e-6);
    }

    void normalising_data()
    {
        QTest::addColumn<QRectF>("pixels");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("fraction");
        QTest::addRow("inside") << QRectF(64, 36, 128, 72) << QSize(640, 360) << QRectF(0.1, 0.1, 0.2, 0.2);
        // The box runs from 600 to 680 and is cut at 640, which leaves 40 / 640 = 0.0625.
        QTest::addRow("clipped at the right") << QRectF(600, 0, 80, 36) << QSize(640, 360)
                                              << QRectF(0.9375, 0, 0.0625, 0.1);
        QTest::addRow("wholly outside") << QRectF(700, 10, 20, 20) << QSize(640, 360) << QRectF();
        // A side of 0 is taken as 1, so nothing is divided by zero and the numbers pass through
        // unchanged.
        QTest::addRow("empty picture counts 1") << QRectF(0.25, 0.25, 0.5, 0.5) << QSize(0, 0)
                                                << QRectF(0.25, 0.25, 0.5, 0.5);
    }
    void normalising()
    {
        QFETCH(QRectF, pixels);
        QFETCH(QSize, picture);
        QFETCH(QRectF, fraction);
        const QRectF got = normalisedRect(pixels.x(), pixels.y(), pixels.width(), pixels.height(), picture);
        // For an empty result just the emptiness counts; where the empty rectangle lies is left
        // open.
        if (fraction.isEmpty()) {
            QVERIFY(got.isEmpty());
            return;
        }
        QVERIFY2(qAbs(got.x() - fraction.x()) < 1e-9 && qAbs(got.y() - fraction.y()) < 1e-9
                     && qAbs(got.width() - fraction.width()) < 1e-9 && qAbs(got.height() - fraction.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    }

    // An overlap of exactly the threshold keeps both; above it the lower score goes; the order
    // is by score.
    void suppression_data()
    {
        QTest::addColumn<QList<QRectF>>("boxes");
        QTest::addColumn<QList<float>>("scores");
        QTest::addColumn<float>("threshold");
        // Indices into boxes, best score first, not the boxes themselves.
        QTest::addColumn<QList<int>>("kept");
        const QList<QRectF> third{QRectF(0, 0, 2, 1), QRectF(1, 0, 2, 1)}; // overlap 1/3
        QTest::addRow("at the threshold") << third << QList<float>{0.5f, 0.9f} << float(1.0 / 3.0) << QList<int>{1, 0};
        QTest::addRow("above the threshold") << third << QList<float>{0.5f, 0.9f} << 0.3f << QList<int>{1};
        QTest::addRow("disjoint by score") << QList<QRectF>{QRectF(0, 0, 1, 1), QRectF(5, 5, 1, 1), QRectF(9, 9, 1, 1)}
                                           << QList<float>{0.2f, 0.8f, 0.5f} << 0.1f << QList<int>{1, 2, 0};
        // An empty box overlaps nothing, so it neither removes the second box nor is removed.
        QTest::addRow("empty box kept") << QList<QRectF>{QRectF(), QRectF(0, 0, 1, 1)} << QList<float>{0.9f, 0.8f}
                                        << 0.45f << QList<int>{0, 1};
    }
    void suppression()
    {
        QFETCH(QList<QRectF>, boxes);
        QFETCH(QList<float>, scores);
        QFETCH(float, threshold);
        QFETCH(QList<int>, kept);
        QCOMPARE(nonMaximumSuppression(boxes, scores, threshold), kept);
    }

    void yoloxRows_data()
    {
        QTest::addColumn<float>("objectness");
        QTest::addColumn<float>("probability");
        QTest::addColumn<int>("found");
        // The score is the product: 0.36 is above the threshold of 0.35, while 0.30 in the next
        // row is below it.
        QTest::addRow("0.6 x 0.6 passes 0.35") << 0.6f << 0.6f << 1;
        QTest::addRow("0.5 x 0.6 does not") << 0.5f << 0.6f << 0;
    }
    void yoloxRows()
    {
        QFETCH(float, objectness);
        QFETCH(float, probability);
        QFETCH(int, found);
        // The other 3548 rows stay zero and score 0, so a person found can come from row 0 alone.
        std::vector<float> data(size_t(kYoloxRows) * 85);
        setYoloxRow(data, 0, {0.5f, 0.5f, 0.0f, 0.0f, objectness, probability});
        const QList<Person> persons = decodeYolox(data.data(), kYoloxRows, 85, 1.0, QSize(416, 416), 0.35f, 0.45f);
        QCOMPARE(persons.size(), found);
        if (found)
            QVERIFY(qAbs(persons.first().score - 0.36f) < 1e-6);
    }

    // The full grid is decoded by cell and stride; any other row count holds model pixels; the
    // size terms are capped at 10 before the exponent.
    void yoloxLayouts()
    {
        std::vector<float> grid(size_t(kYoloxRows) * 85);
        // Row 3438. Its centre is at (6.5 x 32, 4.5 x 32) = (208, 144), so a box of 100 x 200 has
        // its top left corner at (158, 44).
        const int cell = 52 * 52 + 26 * 26 + 4 * 13 + 6; // stride 32, row 4, column 6
        setYoloxRow(grid, cell, {0.5f, 0.5f, float(std::log(100.0 / 32)), float(std::log(200.0 / 32)), 0.9f, 0.95f});
        // 0.65 is 416 / 640, the scale from picture to model pixels; the decoder divides by it to
        // get back to the picture.
        QList<Person> persons = decodeYolox(grid.data(), kYoloxRows, 85, 0.65, QSize(640, 360), 0.35f, 0.45f);
        QCOMPARE(persons.size(), 1);
        const QRectF expected = normalisedRect(158 / 0.65, 44 / 0.65, 100 / 0.65, 200 / 0.65, QSize(640, 360));
        QVERIFY(qAbs(persons.first().box.x() - expected.x()) < 1e-6);
        // The bottom, 244 / 0.65 = 375, lies below the 360 lines of the picture, so the box is cut
        // there and its height is what remains under its top.
        QVERIFY(qAbs(persons.first().box.height() - (1 - 44 / 0.65 / 360)) < 1e-6);

        std::vector<float> decoded(8400 * 85);
        // The same box given directly as centre and size in pixels. It sits in the last row, so
        // the decoder has to read all 8400.
        setYoloxRow(decoded, 8399, {208, 144, 100, 200, 0.9f, 0.9f});
        persons = decodeYolox(decoded.data(), 8400, 85, 1.0, QSize(416, 416), 0.35f, 0.45f);
        QCOMPARE(persons.size(), 1);
        QVERIFY(qAbs(persons.first().box.x() - 158.0 / 416) < 1e-6);
        QVERIFY(qAbs(persons.first().box.width() - 100.0 / 416) < 1e-6);

        std::vector<float> huge(size_t(kYoloxRows) * 85);
        setYoloxRow(huge, 0, {0.5f, 0.5f, 50.0f, 50.0f, 0.9f, 0.9f});
        // The picture is made this large so that the capped box is not cut at the right.
        persons = decodeYolox(huge.data(), kYoloxRows, 85, 1.0, QSize(1000000, 1000000), 0.35f, 0.45f);
        QCOMPARE(persons.size(), 1);
        // The capped width is exp(10) x 8, about 176212. The centre is at 4, so the left part is
        // cut at 0 and half the width plus 4 remains.
        QVERIFY(qAbs(persons.first().box.width() * 1000000 - (std::exp(10.0) * 8 / 2 + 4)) < 1e-2);

        // Unusable input gives an empty list: no data, rows too short to hold the person
        // probability at index 5, and a scale of 0 that could not be divided by.
        QVERIFY(decodeYolox(nullptr, kYoloxRows, 85, 1.0, QSize(416, 416), 0.35f, 0.45f).isEmpty());
        QVERIFY(decodeYolox(grid.data(), kYoloxRows, 5, 1.0, QSize(416, 416), 0.35f, 0.45f).isEmpty());
        QVERIFY(decodeYolox(grid.data(), kYoloxRows, 85, 0.0, QSize(416, 416), 0.35f, 0.45f).isEmpty());
    }

    void yunetScores_data()
    {
        QTest::addColumn<float>("cls");
        QTest::addColumn<float>("obj");
        QTest::addColumn<int>("found");
        QTest::addRow("0.9 and 0.9") << 0.9f << 0.9f << 1;
        // 1.2 becomes 1 and -0.1 becomes 0, so the combined score is 0.
        QTest::addRow("1.2 and -0.1 clamp to 0") << 1.2f << -0.1f << 0;
        QTest::addRow("0.6 and 0.6 below 0.7") << 0.6f << 0.6f << 0;
    }
    void yunetScores()
    {
        QFETCH(float, cls);
        QFETCH(float, obj);
        QFETCH(int, found);
        YunetOutputs outputs;
        outputs.place(16, 10, 20, cls, obj, 64, 80);
        const QList<Face> faces = decodeYunet(outputs.lookup(), 1.0, QSize(640, 360), 0.7f, 0.3f);
        QCOMPARE(faces.size(), found);
        if (found) {
            // The centre at 328 less half of the 64 pixels gives 296.
            QVERIFY(qAbs(faces.first().box.x() - 296.0 / 640) < 1e-6);
            QVERIFY(qAbs(faces.first().box.height() - 80.0 / 360) < 1e-6);
            QVERIFY(qAbs(faces.first().landmarks[0].x() - 320.0 / 640) < 1e-6); // no offset: the cell's corner
        }
    }

    // A missing or short output removes the faces of its stride and nothing else.
    void yunetMissingStride()
    {
        YunetOutputs outputs;
        outputs.place(16, 10, 20, 0.9f, 0.9f, 64, 80);
        // This face spans 48 to 112 in both directions, well apart from the first at 296 to 360,
        // so suppression keeps both.
        outputs.place(32, 2, 2, 0.9f, 0.9f, 64, 64);
        QCOMPARE(decodeYunet(outputs.lookup(), 1.0, QSize(640, 384), 0.7f, 0.3f).size(), 2);
        // Score and box of the stride 32 face are still there; the lack of its landmarks alone
        // drops it.
        outputs.arrays.remove("kps_32");
        QCOMPARE(decodeYunet(outputs.lookup(), 1.0, QSize(640, 384), 0.7f, 0.3f).size(), 1);
        // 10 floats where 4 x 960 = 3840 are needed. The stride has to be skipped by its count,
        // before anything is read past the end.
        outputs.arrays["bbox_16"].resize(10);
        QVERIFY(decodeYunet(outputs.lookup(), 1.0, QSize(640, 384), 0.7f, 0.3f).isEmpty());
    }
};

VASK_TEST_CLASS(DetectionTest)
#include "tst_detection.moc"
