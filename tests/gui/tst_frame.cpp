// The real program's window under a real X server: without a window manager
// the client area is the stored 686 x 435 at 276, 227; under openbox the
// frame, title bar and borders included, is. The test starts Xvfb (on a
// display that the server itself finds free, so that runs side by side never
// meet) and openbox itself and reads the windows with xwininfo; it is skipped
// where they are not installed.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr int Seconds = 1000;

// A process of the test's own, ended when the test is done with it.
class Running {
public:
    Running(const QString& program, const QStringList& arguments, const QString& display,
            const QString& scale = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        if (!scale.isEmpty()) environment.insert("QT_SCALE_FACTOR", scale);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // Under AddressSanitizer: libxkbcommon-x11, which Qt's xcb platform
        // uses, gives strndup a bounded buffer without a terminating NUL,
        // which the strict string check takes for an overflow.
        if (environment.contains("ASAN_OPTIONS"))
            environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":strict_string_checks=0");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
    }
    ~Running()
    {
        process_.terminate();
        if (!process_.waitForFinished(5 * Seconds)) process_.kill();
        process_.waitForFinished(Seconds);
    }
    bool Started() { return process_.waitForStarted(5 * Seconds); }
    // The first line it writes to standard output; empty when none comes.
    QString FirstLine()
    {
        while (!process_.canReadLine() && process_.waitForReadyRead(10 * Seconds)) {}
        return QString::fromLatin1(process_.readLine()).trimmed();
    }
    bool Exited() const { return process_.state() == QProcess::NotRunning; }
    // How it ended, once it has: its exit code, or the signal that ended it.
    QString Ending() const
    {
        return process_.exitStatus() == QProcess::CrashExit ? "ended by a signal"
                                                            : QString("exit code %1").arg(process_.exitCode());
    }

private:
    QProcess process_;
};

// Runs an X client tool on `display` and returns what it printed.
QString Tool(const QString& display, const QString& program, const QStringList& arguments)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(5 * Seconds)) tool.kill();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Waits up to `timeout` for `ready`, and no longer once `process` has exited,
// since then what it was to bring never comes. Empty when `ready` held, else
// what was waited for and why it did not come.
QString WaitFor(const Running& process, const QString& what, const std::function<bool()>& ready, int timeout)
{
    bool done = false;
    static_cast<void>(QTest::qWaitFor([&] { return (done = ready()) || process.Exited(); }, timeout));
    if (done) return {};
    return process.Exited() ? what + ": the process that was to bring it has exited, " + process.Ending()
                            : QString("%1: not within %2 s").arg(what).arg(timeout / Seconds);
}

QString Field(const QString& text, const QString& pattern)
{
    return QRegularExpression(pattern).match(text).captured(1);
}

// The screen geometry of an X window, null when xwininfo cannot tell.
QRect Geometry(const QString& display, const QString& window)
{
    const QString info = Tool(display, "xwininfo", {"-id", window});
    const QString x = Field(info, "Absolute upper-left X:\\s+(-?\\d+)");
    const QString y = Field(info, "Absolute upper-left Y:\\s+(-?\\d+)");
    const QString w = Field(info, "Width:\\s+(\\d+)");
    const QString h = Field(info, "Height:\\s+(\\d+)");
    if (x.isEmpty() || y.isEmpty() || w.isEmpty() || h.isEmpty()) return {};
    return QRect(x.toInt(), y.toInt(), w.toInt(), h.toInt());
}

// The program's main window, found by its class; empty until it is mapped.
QString ClientWindow(const QString& display)
{
    const QString tree = Tool(display, "xwininfo", {"-root", "-tree"});
    return Field(tree, "(0x[0-9a-f]+) \"[^\\n]*\": \\(\"transport\" \"transport\"\\)");
}

// The window that holds `window` directly below the root: the window
// manager's frame, or the window itself when nothing frames it.
QString TopWindow(const QString& display, QString window)
{
    for (int depth = 0; depth < 10; ++depth) {
        const QString tree = Tool(display, "xwininfo", {"-tree", "-id", window});
        const QString parent = Field(tree, "Parent window id: (0x[0-9a-f]+)");
        if (parent.isEmpty() || parent == Field(tree, "Root window id: (0x[0-9a-f]+)")) return window;
        window = parent;
    }
    return {};
}

// Xvfb with a screen of `size` ("1280x1024") on a display it finds free and
// names on standard output (-displayfd 1); null when it does not come up.
std::unique_ptr<Running> StartServer(const QString& size, QString& display)
{
    auto server = std::make_unique<Running>(
        "Xvfb", QStringList{"-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp"}, QString());
    if (!server->Started()) return nullptr;
    const QString number = server->FirstLine();
    if (number.isEmpty()) return nullptr;
    display = ":" + number;
    const QString answering = WaitFor(
        *server, "Xvfb answering on " + display, [&] { return !Tool(display, "xprop", {"-root"}).isEmpty(); },
        10 * Seconds);
    return answering.isEmpty() ? std::move(server) : nullptr;
}

// `manager` managing the screen of `display`; empty when it does, else why not.
// A manager that exits at once is started again: openbox does so now and then
// when several start side by side (exit code 1, nothing said).
QString StartManager(std::unique_ptr<Running>& running, const QString& manager, const QString& display)
{
    QString managing;
    for (int attempt = 0; attempt < 3; ++attempt) {
        running = std::make_unique<Running>(manager, QStringList{"--sm-disable"}, display);
        if (!running->Started()) return manager + " did not start";
        managing = WaitFor(
            *running, manager + " managing the screen",
            [&] {
                return Tool(display, "xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
            },
            10 * Seconds);
        if (managing.isEmpty() || !running->Exited()) return managing;
    }
    return managing;
}

// The program's window, frame included, once it is mapped and framed; null
// when it does not come.
QRect ProgramWindow(const Running& program, const QString& display)
{
    QString client;
    const QString mapped = WaitFor(
        program, "the program's window", [&] { return !(client = ClientWindow(display)).isEmpty(); }, 10 * Seconds);
    if (!mapped.isEmpty()) return {};
    QTest::qWait(500);  // settled in its frame
    return Geometry(display, TopWindow(display, client));
}

}  // namespace

class TestFrame : public QObject {
    Q_OBJECT
    std::unique_ptr<Running> server_;
    QString display_;

private slots:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "xwininfo", "xprop"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP(qPrintable(QString("%1 is not installed").arg(tool)));
        server_ = StartServer("1280x1024", display_);
        if (!server_) QSKIP("Xvfb did not come up");
    }
    void cleanupTestCase() { server_.reset(); }

    void outerSize_data()
    {
        QTest::addColumn<QString>("windowManager");
        QTest::newRow("no window manager") << QString();
        QTest::newRow("openbox") << "openbox";
    }
    void outerSize()
    {
        QFETCH(QString, windowManager);
        std::unique_ptr<Running> manager;
        if (!windowManager.isEmpty()) {
            if (QStandardPaths::findExecutable(windowManager).isEmpty())
                QSKIP(qPrintable(windowManager + " is not installed"));
            const QString managing = StartManager(manager, windowManager, display_);
            QVERIFY2(managing.isEmpty(), qPrintable(managing));
        }

        Running program(TRANSPORT_PROGRAM, {}, display_);
        QVERIFY(program.Started());
        QString client;
        const QString mapped = WaitFor(
            program, "the program's window", [&] { return !(client = ClientWindow(display_)).isEmpty(); },
            10 * Seconds);
        QVERIFY2(mapped.isEmpty(), qPrintable(mapped));
        const QRect outer(276, 227, 686, 435);
        const auto top = [&] { return Geometry(display_, TopWindow(display_, client)); };
        const QString placed = WaitFor(
            program, "the window at 276, 227, 686 x 435", [&] { return top() == outer; }, 5 * Seconds);
        const QRect at = top();
        QVERIFY2(placed.isEmpty(), qPrintable(QString("%1 (at %2, %3, %4 x %5)")
                                                  .arg(placed)
                                                  .arg(at.x())
                                                  .arg(at.y())
                                                  .arg(at.width())
                                                  .arg(at.height())));
        const QRect inner = Geometry(display_, client);
        if (manager)
            QVERIFY2(outer.contains(inner) && inner != outer, "the frame holds the client area");
        else
            QCOMPARE(inner, outer);
        // Settled: nothing moves or resizes it afterwards.
        QTest::qWait(300);
        QCOMPARE(top(), outer);
        QCOMPARE(Geometry(display_, client), inner);
    }

    // On a screen too small for the stored place at that scale, the window,
    // frame included, opens whole on it, at its size.
    void wholeOnAScaledScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QRect>("whole");
        QTest::newRow("1366 x 768 at 125 %") << "1366x768"
                                             << "1.25" << QRect(0, 0, 1366, 768);
        QTest::newRow("1366 x 768 at 150 %") << "1366x768"
                                             << "1.5" << QRect(0, 0, 1366, 768);
    }
    void wholeOnAScaledScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, scale);
        QFETCH(QRect, whole);
        if (QStandardPaths::findExecutable("openbox").isEmpty()) QSKIP("openbox is not installed");
        QString display;
        const std::unique_ptr<Running> server = StartServer(screen, display);
        if (!server) QSKIP("Xvfb did not come up");
        std::unique_ptr<Running> manager;
        const QString managing = StartManager(manager, "openbox", display);
        QVERIFY2(managing.isEmpty(), qPrintable(managing));
        Running program(TRANSPORT_PROGRAM, {}, display, scale);
        QVERIFY(program.Started());
        const QRect window = ProgramWindow(program, display);
        QVERIFY2(!window.isNull(), "the program's window never came");
        // Scaled, the place and size round to a device pixel either way.
        const QSize stored = QSize(686, 435) * scale.toDouble();
        QVERIFY2(whole.adjusted(-1, -1, 1, 1).contains(window) && window.width() >= stored.width() - 2,
                 qPrintable(QString("at %1, %2, %3 x %4")
                                .arg(window.x())
                                .arg(window.y())
                                .arg(window.width())
                                .arg(window.height())));
    }
};

QTEST_GUILESS_MAIN(TestFrame)
#include "tst_frame.moc"
