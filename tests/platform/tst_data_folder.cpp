/*
 * Checks how DOS paths and bare file names turn into paths in a data folder and a media folder,
 * and how the files there are found, decoded, limited, saved and locked. Table tests come in
 * pairs: a slot ending in _data fills the rows, and its namesake fetches them by column name and
 * type, so the two must change together. Tests that touch the disk work on real files in temporary
 * folders of their own. The environment variables and the save hook belong to the whole process:
 * the variables stay as the first test leaves them, while the hook is taken out again after use.
 */
#include "fakes/Fakes.h"
#include "platform/DataFolder.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <sys/statvfs.h>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;

// Serves both as the size limit given to readFile and as the length of the test rows around it:
// 1048576 bytes must pass, 1048577 must not.
constexpr int kMB = 1024 * 1024;

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    // The steps build on one another: each changes one variable and asks fromEnvironment again,
    // which must read the environment afresh at every call.
    void environmentChoosesTheFolder()
    {
        QTemporaryDir dir;
        // The slash at the end is there to be dropped. Callers add "/" and a name to the root, so
        // keeping it would give paths such as /d//users.dat, which differ as text from what other
        // tests compare.
        qputenv("ZEFRO_DATA_DIR", (dir.path() + "/d/").toUtf8());
        // Cleared because the shell that runs the test may have set it. Without it the data folder
        // has to serve as the media folder too.
        qunsetenv("ZEFRO_MEDIA_DIR");
        DataFolder f = DataFolder::fromEnvironment();
        QCOMPARE(f.dataRoot(), dir.path() + "/d");
        QCOMPARE(f.mediaRoot(), dir.path() + "/d");
        qputenv("ZEFRO_MEDIA_DIR", (dir.path() + "/m").toUtf8());
        QCOMPARE(DataFolder::fromEnvironment().mediaRoot(), dir.path() + "/m");

        // With its own variable gone, the data root falls back to XDG_DATA_HOME plus "/zef1".
        // Setting that one to the temporary folder keeps the result independent of the user's
        // home.
        qunsetenv("ZEFRO_DATA_DIR");
        qputenv("XDG_DATA_HOME", (dir.path() + "/xdg").toUtf8());
        QCOMPARE(DataFolder::fromEnvironment().dataRoot(), dir.path() + "/xdg/zef1");
    }

    void mapsTheFixedFolders_data()
    {
        QTest::addColumn<QString>("dosPath");
        QTest::addColumn<QString>("local");
        // "<D>" and "<M>" stand for the two folders
        QTest::newRow("users") << "c:\\zef1\\users.dat" << "<D>/users.dat";
        // Case is ignored in the fixed folder part only. The file name keeps its spelling, so
        // TTuse1.dat does not become ttuse1.dat when no such file exists.
        QTest::newRow("upper case") << "C:\\ZEF1\\TTuse1.dat" << "<D>/TTuse1.dat";
        QTest::newRow("stem with a point") << "c:\\zef1\\M1234567.89" << "<D>/M1234567.89";
        QTest::newRow("media") << "a:\\m1.mdi" << "<M>/m1.mdi";
        // From here on the expected text is empty: that is map's answer to any path that is not a
        // plain name directly inside one of the two fixed folders. A caller has to test for it
        // before opening anything.
        QTest::newRow("climbing out") << "c:\\zef1\\..\\x" << "";
        QTest::newRow("sub folder") << "c:\\zef1\\a\\b" << "";
        QTest::newRow("slash inside") << "c:\\zef1\\a/b" << "";
        QTest::newRow("empty name") << "c:\\zef1\\" << "";
        QTest::newRow("other drive") << "d:\\zef1\\users.dat" << "";
        QTest::newRow("control character") << "c:\\zef1\\a\tb" << "";
    }
    void mapsTheFixedFolders()
    {
        QFETCH(QString, dosPath);
        QFETCH(QString, local);
        test::TempDataFolder t;
        // The roots are temporary paths unknown when the rows were made, so they go in here. The
        // mark is three characters long and mid(3) keeps the slash after it: "<D>/users.dat"
        // becomes the data root plus "/users.dat". An empty expectation passes through unchanged.
        if (local.startsWith("<D>"))
            local = t.folder.dataRoot() + local.mid(3);
        else if (local.startsWith("<M>"))
            local = t.folder.mediaRoot() + local.mid(3);
        QCOMPARE(t.folder.map(dosPath), local);
    }

    void plainFileNames()
    {
        // "..a" begins like the parent folder but is an ordinary name, so only the exact names "."
        // and ".." are special. The last entry holds two accented letters in UTF-8: names are not
        // confined to ASCII.
        for (const char* good : {"M-notreg", "T1234567.125", "..a", "Ann Lee", "\xc3\xa9l\xc3\xa8ve"})
            QVERIFY2(DataFolder::isPlainFileName(QString::fromUtf8(good)), good);
        // Both kinds of slash are refused, also the backslash, which Linux itself would take as
        // part of a name. "\x7f" is a control character above the printable ASCII range, so
        // testing only for codes below 32 would let it through.
        for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "c:x", "a\rb", "a\x7f"})
            QVERIFY2(!DataFolder::isPlainFileName(QString::fromUtf8(bad)), bad);
    }

    void folderIsCreatedOnFirstNeed()
    {
        test::TempDataFolder t;
        // Shows that the folder is really absent at first; otherwise the check after dataFile
        // would prove nothing. Asking for the path is enough to create the folder, before any file
        // is written.
        QVERIFY(!QFileInfo::exists(t.folder.dataRoot()));
        const QString path = t.folder.dataFile("users.dat");
        QVERIFY(QFileInfo(t.folder.dataRoot()).isDir());
        QCOMPARE(path, t.folder.dataRoot() + "/users.dat");
    }

    // Each line on its own: UTF-8 when valid, else Windows-1252; line ends
    // and a byte-order mark at the very start are not part of any line.
    void decodesEachLineUtf8ElseWindows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Ann,M1") << QString("Ann,M1");
        QTest::newRow("UTF-8") << QByteArray("Z\xc3\xbcrich") << QString::fromUtf8("Z\u00fcrich");
        // 0xfc can never occur in UTF-8, so the line is read as Windows-1252. The 0x80 tells that
        // encoding from Latin-1: it must give the euro sign, not a control character.
        QTest::newRow("Windows-1252") << QByteArray("Z\xfcrich \x80") << QString::fromUtf8("Z\u00fcrich \u20ac");
        // Two encodings in one file: c3 ab is valid UTF-8, while e9 followed by a comma is not. If
        // one bad line decided for the whole file, the name on the first line would come out as
        // two wrong letters at its end.
        QTest::newRow("UTF-8 line, then a Windows-1252 one")
            << QByteArray("Zo\xc3\xab,m\rJos\xe9,m\r\n") << QString::fromUtf8("Zo\u00eb,m\rJos\u00e9,m\r\n");
        // Empty lines and mixed line ends must survive exactly: "\r\r\n" is a bare "\r" followed
        // by a "\r\n", and neither may be merged or normalised.
        QTest::newRow("Windows-1252 first, each line end kept")
            << QByteArray("Jos\xe9\n\nZo\xc3\xab\r\r\n\xe2\x82\xac")
            << QString::fromUtf8("Jos\u00e9\n\nZo\u00eb\r\r\n\u20ac");
        // Windows-1252 bytes that happen to form UTF-8 are UTF-8: no way to tell.
        QTest::newRow("a sequence cut by a line end is two bad lines")
            << QByteArray("a\xc3\r\xab" "b") << QString::fromUtf8("a\u00c3\r\u00abb");
        // These five bytes have no character in Windows-1252. Each becomes the code point of the
        // same number, 0x81 giving U+0081, so that no byte is lost or replaced by a question mark.
        QTest::newRow("unassigned Windows-1252 bytes stay C1")
            << QByteArray("\x81\x8d\x8f\x90\x9d") << QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d");
        // The literals are split before A and B because a hex escape swallows every hex digit that
        // follows it: "\xbfA" would be read as one oversized number.
        QTest::newRow("a mark at the start goes, on a later line it stays")
            << QByteArray("\xef\xbb\xbf" "A\r\xef\xbb\xbf" "B\rJos\xe9")
            << QString::fromUtf16(u"A\r\ufeffB\rJos\u00e9");
        // The mark has to go before the line is judged. The final e9 makes the line invalid as
        // UTF-8, and decoding the three mark bytes as Windows-1252 would put three stray
        // characters before the name.
        QTest::newRow("a mark before a Windows-1252 first line")
            << QByteArray("\xef\xbb\xbfJos\xe9") << QString::fromUtf8("Jos\u00e9");
    }
    void decodesEachLineUtf8ElseWindows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(textfile::decode(bytes), text);
        // Written back, every line is UTF-8 and reads as the same text.
        QCOMPARE(textfile::decode(textfile::encode(text)), text);
        // Compares the bytes themselves, since a round trip alone would not show which encoding
        // was written. Windows-1252 has no Cyrillic; in UTF-8 each of these letters takes two
        // bytes, U+0418 giving d0 98.
        QCOMPARE(textfile::encode(QString::fromUtf8("\u0418\u0440\u0430")), QByteArray("\xd0\x98\xd1\x80\xd0\xb0"));
    }

    // Old installations name the files in capitals: a file spelt otherwise
    // is used when the program's own spelling is not there.
    void findsFilesWhateverTheirCase_data()
    {
        // A name ending in "/" is created as a folder and one ending in "@" as a link that leads
        // nowhere; the others become files.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");
        QTest::newRow("own spelling") << QStringList{"users.dat"} << "users.dat" << "users.dat";
        QTest::newRow("capitals") << QStringList{"USERS.DAT"} << "users.dat" << "USERS.DAT";
        QTest::newRow("mixed case") << QStringList{"Users.dat"} << "users.dat" << "Users.dat";
        QTest::newRow("top three") << QStringList{"TTUSE1.DAT"} << "TTuse1.dat" << "TTUSE1.DAT";
        QTest::newRow("history stem") << QStringList{"m1234567.5"} << "M1234567.5" << "m1234567.5";
        QTest::newRow("own spelling wins") << QStringList{"USERS.DAT", "users.dat", "Users.dat"} << "users.dat"
                                           << "users.dat";
        // Neither entry has the asked spelling, so byte order decides: "S" (0x53) sorts before "s"
        // (0x73), and USERS.DAT wins although it is created second. The answer must not depend on
        // the order in which the system lists the folder.
        QTest::newRow("of two others the first") << QStringList{"Users.dat", "USERS.DAT"} << "users.dat"
                                                 << "USERS.DAT";
        // Near misses: one name is a letter short, the other has a letter in front, so the whole
        // name has to match. The caller still gets a usable path, under which a new file can be
        // created.
        QTest::newRow("none: the own spelling") << QStringList{"users.da", "xusers.dat"} << "users.dat"
                                                << "users.dat";
        QTest::newRow("a folder counts too") << QStringList{"USERS.DAT/"} << "users.dat" << "USERS.DAT";
        // An ordinary existence test follows the link, finds nothing and would let USERS.DAT win.
        // The link itself has to count as an entry with the program's own spelling.
        QTest::newRow("a dangling link of the own spelling") << QStringList{"USERS.DAT", "users.dat@"}
                                                             << "users.dat" << "users.dat";
        QTest::newRow("media file") << QStringList{"M1.MDI"} << "m1.mdi" << "M1.MDI";
        // ASCII entries are compared as bytes, the others decoded: each kind
        // beside a name of either kind.
        QTest::newRow("ASCII name, an entry of another length") << QStringList{"USERS.DA", "USERS.DATX", "USERS.DAT"}
                                                                << "users.dat" << "USERS.DAT";
        // U+017F, the long s, folds to a plain "s". An ASCII name can therefore match an entry
        // outside ASCII, and such entries cannot be skipped to save time.
        QTest::newRow("ASCII name, an entry that folds to it") << QStringList{QString::fromUtf8("\u017fums.dat")}
                                                               << "sums.dat" << QString::fromUtf8("\u017fums.dat");
        QTest::newRow("accented name, capitals") << QStringList{QString::fromUtf8("L\u00c9A.DAT")}
                                                 << QString::fromUtf8("l\u00e9a.dat") << QString::fromUtf8("L\u00c9A.DAT");
        // Folding evens out case, not accents: "é" and "E" remain different letters, so LEA.DAT is
        // left alone and the asked name comes back.
        QTest::newRow("accented name, an ASCII entry is not it") << QStringList{"LEA.DAT"}
                                                                 << QString::fromUtf8("l\u00e9a.dat")
                                                                 << QString::fromUtf8("l\u00e9a.dat");
    }
    void findsFilesWhateverTheirCase()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QTemporaryDir dir;
        // Data and media roots are the same folder here, so one expected path serves whichever of
        // the two lookups the row uses.
        DataFolder folder(dir.path(), dir.path());
        for (const QString& name : present) {
            const QString path = dir.path() + '/' + QString(name).remove(QRegularExpression("[/@]$"));
            if (name.endsWith('/'))
                QVERIFY(QDir().mkpath(path));
            else if (name.endsWith('@'))
                QVERIFY(QFile::link(dir.path() + "/nowhere", path));
            else
                QVERIFY(textfile::writeAtomically(path, name.toUtf8()));
        }
        QCOMPARE(asked == "m1.mdi" ? folder.mediaFile(asked) : folder.dataFile(asked), dir.path() + '/' + found);
        // The DOS path must go through the same search. If map merely joined folder and name, the
        // capitals row would give users.dat here but USERS.DAT from dataFile.
        QCOMPARE(folder.map("c:\\zef1\\" + asked), folder.dataFile(asked));
    }

    void noticesAreNewOncePerFileAndKind()
    {
        test::TempDataFolder t;
        // Asking is also recording: the first call uses the notice up, so the order of these lines
        // matters. The key is the kind together with the file, which is why M2 is new, and M1 is
        // new again under the other kind.
        QVERIFY(t.folder.firstNotice(kUnsafeStemsNotice, "M1"));
        QVERIFY(!t.folder.firstNotice(kUnsafeStemsNotice, "M1"));
        QVERIFY(t.folder.firstNotice(kUnsafeStemsNotice, "M2"));
        QVERIFY(t.folder.firstNotice(kUnreadableNotice, "M1"));
        // A copy of the folder is the same folder in the same run.
        const DataFolder copy = t.folder;
        // The copy is const, so firstNotice has to be callable on a const folder although it
        // remembers what was asked.
        QVERIFY(!copy.firstNotice(kUnreadableNotice, "M1"));
        // Another run (another folder object) tells again.
        QVERIFY(DataFolder(t.folder.dataRoot(), t.folder.mediaRoot()).firstNotice(kUnsafeStemsNotice, "M1"));
    }

    void filesBeyondTheLimitsAreNotRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The status travels as an int, which QTest can store and print without the enum being
        // registered as a meta-type.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("lines"); // the most lines allowed, 0 for any
        using Status = textfile::FileRead::Status;
        const QByteArray line(100, 'x');
        // Made of "\r" alone, so every line is empty and the limit of 100 bytes a line cannot
        // interfere. A megabyte of "x" would be refused for its line length and prove nothing
        // about the size.
        QTest::newRow("at the size limit") << QByteArray(kMB, '\r') << int(Status::Read) << "" << 0;
        QTest::newRow("one byte over") << QByteArray(kMB + 1, '\r') << int(Status::TooLarge)
                                       << "it is larger than 1 MB, more than any file of this program holds" << 0;
        // The line end does not count towards the length: 100 bytes followed by "\r\n" still pass.
        QTest::newRow("a line at its limit") << line + "\r\n" + line << int(Status::Read) << "" << 0;
        // The overlong line is the last one and has no line end, so a length check made only on
        // reaching a line end would miss its 101st byte.
        QTest::newRow("a line one byte over") << line + "\r\n" + line + 'x' << int(Status::TooLarge)
                                              << "a line of it is longer than 100 bytes, more than any file of "
                                                 "this program holds"
                                              << 0;
        // A line end closes a line and does not open another: fifty times "a\r" is 50 lines, not
        // 51. In the next row the single "a" after them is the 51st, though nothing ends it.
        QTest::newRow("as many lines as allowed") << QByteArray("a\r").repeated(50) << int(Status::Read) << "" << 50;
        QTest::newRow("a line more") << QByteArray("a\r").repeated(50) + 'a' << int(Status::TooLarge)
                                     << "it has more than 50 lines, more than any file of this program holds" << 50;
    }
    void filesBeyondTheLimitsAreNotRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, state);
        QFETCH(QString, error);
        QFETCH(int, lines);
        test::TempDataFolder t;
        const QString path = t.folder.dataFile("TTuse1.dat");
        QVERIFY(textfile::writeAtomically(path, bytes));
        // The limits are, in this order, bytes in the file, bytes in a line and number of lines.
        const textfile::FileRead read = textfile::readFile(path, {kMB, 100, lines});
        QCOMPARE(int(read.status), state);
        QCOMPARE(read.reason, error);
        // A refused file yields no bytes at all, so a caller cannot mistake its beginning for the
        // whole.
        QCOMPARE(read.bytes, read.ok() ? bytes : QByteArray());
        // A file that does not exist has a status of its own, distinct from one that was refused.
        // The limit on lines may be left out.
        QCOMPARE(int(textfile::readFile(t.folder.dataFile("TTuse2.dat"), {kMB, 100}).status),
                 int(textfile::FileRead::Status::Missing));
    }

    void atomicWriteReplacesOrKeepsTheOldFile()
    {
        test::TempDataFolder t;
        const QString path = t.folder.dataFile("users.dat");
        QVERIFY(textfile::writeAtomically(path, "old\r"));
        // readBytes returns an optional. Dereferencing it relies on the write just before having
        // succeeded; on an empty optional that would be undefined behaviour.
        QCOMPARE(*textfile::readBytes(path), QByteArray("old\r"));
        QVERIFY(textfile::writeAtomically(path, "new\r\n"));
        QCOMPARE(*textfile::readBytes(path), QByteArray("new\r\n"));

        QString error;
        // A save does not create missing parent folders: it returns false and puts the reason into
        // error.
        QVERIFY(!textfile::writeAtomically(t.folder.dataRoot() + "/no/such/dir/f", "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!textfile::writeAtomically(QString(), "x", &error));
        QVERIFY(!textfile::readBytes(t.folder.dataRoot() + "/missing").has_value());
        // nothing but the file itself is left in the folder
        QCOMPARE(QDir(t.folder.dataRoot()).entryList(QDir::Files | QDir::Hidden), QStringList{"users.dat"});
    }

    void lockIsExclusiveWhileHeld()
    {
        test::TempDataFolder t;
        // Has to be the very file that DataLock uses: with another name the probe would lock a
        // file nobody holds, and the check inside the block would fail.
        const QByteArray path = QFile::encodeName(t.folder.dataRoot() + "/.zef1.lock");
        // Plays the part of another process. An flock lock belongs to the open file, so a second
        // open competes even within one process. LOCK_NB makes it answer at once; a waiting call
        // would hang, as the holder is this same thread. Closing the descriptor gives up whatever
        // the probe gained.
        auto othersCanLock = [&] {
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0666);
            const bool ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (fd >= 0)
                ::close(fd);
            return ok;
        };
        {
            // The inner block ends this object's life, and with it the lock: there is no separate
            // call to release it.
            DataLock first(t.folder);
            QVERIFY(first.isLocked());
            QVERIFY(!othersCanLock());
        }
        QVERIFY(othersCanLock());
        // A folder where the lock file cannot be made gives no lock, at once.
        test::TempDataFolder bad;
        // An ordinary file stands where a parent folder is needed, so "file/data" cannot be
        // created by anyone. Taking away write permission would not do, since root ignores it.
        QVERIFY(textfile::writeAtomically(bad.dir.path() + "/file", "x"));
        DataFolder inFile(bad.dir.path() + "/file/data", bad.dir.path());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!DataLock(inFile).isLocked());
        // Tells an immediate refusal from waiting for a lock that can never come; a second leaves
        // room for a slow machine.
        QVERIFY(timer.elapsed() < 1000);
    }

    // Want of room told by its kind: a full disk, an account over its
    // share, a disk with bytes left but no file entries.
    void noRoomIsToldByItsKind_data()
    {
        QTest::addColumn<int>("error");
        // Column, row values and QFETCH must agree on the exact type, hence qulonglong(500) in the
        // rows: a bare 500 is an int and QTest would stop on it.
        QTest::addColumn<qulonglong>("freeEntries");
        QTest::addColumn<QString>("said");
        // ENOSPC covers two causes, no bytes left or no file entries left. Only the count of free
        // entries tells them apart: 500 means a full disk, 0 means no room for another file.
        QTest::newRow("full") << ENOSPC << qulonglong(500) << "the disk is full";
        QTest::newRow("no file entries") << ENOSPC << qulonglong(0) << "the disk has no room for another file";
        QTest::newRow("over the account's share") << EDQUOT << qulonglong(500)
                                                  << "this account has used all the room it may have on the disk";
        // EDQUOT settles the matter alone: a count of 0 must not turn it into the message about
        // file entries.
        QTest::newRow("over the share, no entries") << EDQUOT << qulonglong(0)
                                                    << "this account has used all the room it may have on the disk";
    }
    void noRoomIsToldByItsKind()
    {
        QFETCH(int, error);
        QFETCH(qulonglong, freeEntries);
        QFETCH(QString, said);
        struct statvfs disk {};
        // A total above zero gives a free count of 0 its meaning. Some file systems have no fixed
        // number of entries and report 0 for both while there is still room.
        disk.f_files = 1000;
        // One field counts entries free in all, the other those open to ordinary users. Setting
        // both alike keeps the row valid whichever is read.
        disk.f_ffree = disk.f_favail = freeEntries;
        QCOMPARE(textfile::noRoomReason(error, &disk), said);
        // Without the disk's state, as plainReason says it.
        QCOMPARE(textfile::noRoomReason(error, nullptr), textfile::plainReason(error, true));
        // A save that meets it at its first step tells it so.
        static int injected;
        // Assigned separately from the declaration because a static's initialiser runs once only:
        // later rows would keep the first row's error. Being static, it also lets the hook do
        // without a capture.
        injected = error;
        QTemporaryDir dir;
        // The hook's result is the error number with which the step shall fail, 0 letting it go
        // ahead. Failing at Create means that nothing has been written yet.
        textfile::setSaveFault([](textfile::SaveStep step, const char*) {
            return step == textfile::SaveStep::Create ? injected : 0;
        });
        QString why;
        const bool saved = textfile::writeAtomically(dir.filePath("M1"), "x", &why);
        // Removed before the checks, since a failing QVERIFY leaves the slot at once and the hook
        // would then go on failing saves elsewhere.
        textfile::setSaveFault(nullptr);
        QVERIFY(!saved);
        QCOMPARE(why, textfile::plainReason(error, true));
    }
};

// Sets up a core application without a GUI, so the tests run where there is no display.
QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
