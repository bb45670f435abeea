// The real program's window under a real X server: without a window manager
// the client area is the stored 686 x 435 at 276, 227; under openbox the
// frame, title bar and borders included, is. The test starts Xvfb (on one of
// the displays :120 to :129) and openbox itself and reads the windows with
// xwininfo; it is skipped where they are not installed.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

constexpr int Seconds = 1000;

// A process of the test's own, ended when the test is done with it.
class Running {
public:
    Running(const QString& program, const QStringList& arguments, const QString& display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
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
    bool Exited() const { return process_.state() == QProcess::NotRunning; }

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
        for (int number = 120; number <= 129 && !server_; ++number) {
            if (QFile::exists(QString("/tmp/.X%1-lock").arg(number))) continue;
            const QString display = QString(":%1").arg(number);
            auto server = std::make_unique<Running>("Xvfb", QStringList{display, "-screen", "0", "1280x1024x24",
                                                                         "-nolisten", "tcp"}, display);
            if (!server->Started()) continue;
            QTRY_VERIFY_WITH_TIMEOUT(server->Exited() || !Tool(display, "xprop", {"-root"}).isEmpty(),
                                     10 * Seconds);
            if (server->Exited()) continue;  // another server took the display first
            server_ = std::move(server);
            display_ = display;
        }
        if (!server_) QSKIP("no free display among :120 to :129");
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
            manager = std::make_unique<Running>(windowManager, QStringList{"--sm-disable"}, display_);
            QVERIFY(manager->Started());
            QTRY_VERIFY_WITH_TIMEOUT(
                Tool(display_, "xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"), 10 * Seconds);
        }

        Running program(TRANSPORT_PROGRAM, {}, display_);
        QVERIFY(program.Started());
        QString client;
        QTRY_VERIFY_WITH_TIMEOUT(!(client = ClientWindow(display_)).isEmpty(), 10 * Seconds);
        const QRect outer(276, 227, 686, 435);
        QTRY_COMPARE_WITH_TIMEOUT(Geometry(display_, TopWindow(display_, client)), outer, 5 * Seconds);
        const QRect inner = Geometry(display_, client);
        if (manager)
            QVERIFY2(outer.contains(inner) && inner != outer, "the frame holds the client area");
        else
            QCOMPARE(inner, outer);
        // Settled: nothing moves or resizes it afterwards.
        QTest::qWait(300);
        QCOMPARE(Geometry(display_, TopWindow(display_, client)), outer);
        QCOMPARE(Geometry(display_, client), inner);
    }
};

QTEST_GUILESS_MAIN(TestFrame)
#include "tst_frame.moc"
