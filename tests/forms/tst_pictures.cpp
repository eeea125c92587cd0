// The pictures as the windows draw them: the rasters drawn at build time
// must match their SVGs, be read back whole, and odd scales must still be
// drawn from the SVG.
#include "forms/FormKit.h"
#include "forms/Pictures.h"
#include "platform/qt/PictureRaster.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace zefro;
using namespace zefro::forms;

namespace {

const QStringList kPictures = {"welcome", "face-smile", "face-straight", "palette", "app-icon"};

// Gives the reference the tests compare with, made without pictureImage. render() without bounds
// fits the SVG to the whole image, so the size in device pixels alone sets the scale.
QImage drawnFromSvg(const QString& svgPath, QSize device)
{
    QSvgRenderer svg(svgPath);
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the SVG need not cover each pixel, so it must
    // be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    return image;
}

// Mean difference per channel, 0..255.
double difference(const QImage& a, const QImage& b)
{
    // 255 is the largest difference possible, so a wrong size fails the 0.5 limit; it also keeps
    // the loops below from reading past the smaller image.
    if (a.size() != b.size())
        return 255;
    // Both sides are brought to one 32-bit layout, so that rows can be read as QRgb and an RGB32
    // image compares with a premultiplied one.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col])) + std::abs(qAlpha(p[col]) - qAlpha(q[col]));
    }
    // Four channels per pixel: in a 10x6 image, one channel of one pixel off by 24 gives 24 / 240
    // = 0.1.
    return sum / (4.0 * x.width() * x.height());
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void picturesAtEveryScaleMatchTheirSvg_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("scale");
        for (const QString& name : kPictures)
            for (qreal scale : {1.0, 2.0, 1.5, 1.25, 3.0})
                QTest::addRow("%s at %g", qPrintable(name), scale) << name << scale;
    }
    void picturesAtEveryScaleMatchTheirSvg()
    {
        QFETCH(QString, name);
        QFETCH(qreal, scale);
        const QString path = picturePath(name);
        const QSize natural = QSvgRenderer(path).defaultSize();
        QVERIFY(!natural.isEmpty());
        const QImage image = pictureImage(path, scale);
        // toSize() rounds to the nearest pixel: 553x367 at 1.5 is 829.5x550.5, so 830x551 is
        // expected.
        const QSize device = (QSizeF(natural) * scale).toSize();
        QCOMPARE(image.size(), device);
        QCOMPARE(image.devicePixelRatio(), scale);
        QVERIFY2(difference(image, drawnFromSvg(path, device)) < 0.5, qPrintable(name));
        // Drawn once: asked again, the same image comes back.
        QCOMPARE(pictureImage(path, scale).cacheKey(), image.cacheKey());
    }

    void aPictureWithoutRasterIsDrawnFromItsSvg()
    {
        QTemporaryDir dir;
        // The folder is made at run time, so no raster from build time can exist for this path.
        const QString path = dir.filePath("square.svg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='6'>"
                   "<rect width='10' height='6' fill='#ff0000'/></svg>");
        // Closing flushes the buffered text, which pictureImage then reads through the path.
        file.close();
        const QImage image = pictureImage(path, 1);
        QCOMPARE(image.size(), QSize(10, 6));
        QCOMPARE(image.pixelColor(5, 3), QColor(Qt::red));
        QVERIFY(pictureImage(dir.filePath("missing.svg"), 1).isNull());
    }

    void rasterRoundTripAndDamagedRasters()
    {
        QImage source(3, 2, QImage::Format_ARGB32_Premultiplied);
        source.fill(Qt::transparent);
        source.setPixel(0, 0, qRgba(10, 20, 30, 255));
        // setPixel stores the value as given, so it must already be premultiplied: 200, 100, 50 at
        // alpha 128 become 100, 50, 25.
        source.setPixel(2, 1, qPremultiply(qRgba(200, 100, 50, 128)));
        const QByteArray data = encodeRaster(source);
        // A header of 20 bytes, then 4 bytes per pixel: 44 here.
        QCOMPARE(data.size(), 20 + 3 * 2 * 4);
        QCOMPARE(decodeRaster(data), source);
        // With true the image may use the bytes of data in place, so data has to outlive it.
        const QImage shared = decodeRaster(data, true);
        QCOMPARE(shared, source);
        // The pixels begin 20 bytes in, a multiple of 4, so they are aligned just when data itself
        // is. Only then is the buffer shared; otherwise the pixels are elsewhere.
        QCOMPARE(shared.constBits() == reinterpret_cast<const uchar*>(data.constData()) + 20,
                 quintptr(data.constData()) % 4 == 0);

        // An opaque picture comes back as RGB32, the same pixels.
        QImage solid(2, 2, QImage::Format_ARGB32_Premultiplied);
        solid.fill(qRgb(1, 2, 3));
        const QImage solidBack = decodeRaster(encodeRaster(solid));
        QCOMPARE(solidBack.format(), QImage::Format_RGB32);
        QCOMPARE(solidBack.convertToFormat(QImage::Format_ARGB32_Premultiplied), solid);

        // Each damaged copy differs from the good data in one field, so a refusal can be traced to
        // that field's check.
        QByteArray wrongMagic = data;
        wrongMagic[0] = 'X';
        QByteArray hugeWidth = data;
        hugeWidth[8] = '\xff';
        hugeWidth[9] = '\xff';
        QByteArray zeroHeight = data;
        zeroHeight[12] = 0;
        QByteArray unknownFlag = data;
        unknownFlag[16] = 2;
        // The lengths tried are 0, 19 (header one byte short), 20 (no pixels), 43 and 45 (one byte
        // off either way).
        const QByteArray cases[] = {QByteArray(), data.left(19), data.left(20), data.chopped(1), data + "x",
                                    wrongMagic, hugeWidth, zeroHeight, unknownFlag};
        for (const QByteArray& damaged : cases)
            QVERIFY(decodeRaster(damaged).isNull());
    }

    void aPictureBoxDrawsItsPicture()
    {
        // The welcome picture is taller than its box: drawn from the top left, cut at the bottom.
        PictureBox box(nullptr, "Picture1", QRect(0, 0, 554, 361), Qt::white, false);
        box.setPicture(picturePath("welcome"));
        const QImage shown = box.grab().toImage();
        // The copy drops the bottom 6 rows and adds a transparent column on the right, which turns
        // white once laid over the white image.
        const QImage expected = drawnFromSvg(picturePath("welcome"), QSize(553, 367)).copy(0, 0, 554, 361);
        QImage onWhite(expected.size(), QImage::Format_ARGB32_Premultiplied);
        onWhite.fill(Qt::white);
        // The temporary painter ends with this statement, so onWhite is finished before it is
        // compared.
        QPainter(&onWhite).drawImage(0, 0, expected);
        QVERIFY(difference(shown, onWhite) < 0.5);

        box.autoSize();
        QCOMPARE(box.size(), QSize(553, 367));
        // Without a picture, autoSize() has to leave the box at its last size.
        box.setPicture(QString());
        box.autoSize();
        QCOMPARE(box.size(), QSize(553, 367));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
