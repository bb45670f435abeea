// A Qt generic plugin for the exit-code test of the real program: loaded
// through QT_QPA_GENERIC_PLUGINS, it closes the first window that appears, as
// a window manager's close button does. The program itself has no hook.

#include <QGenericPlugin>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>

class WindowCloser : public QObject {
public:
    WindowCloser()
    {
        connect(&timer_, &QTimer::timeout, this, &WindowCloser::Poll);
        timer_.start(50);
    }

private:
    void Poll()
    {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->isExposed()) continue;
            timer_.stop();
            std::fprintf(stderr, "closing \"%s\"\n", qPrintable(window->title()));
            window->close();
            return;
        }
    }

    QTimer timer_;
};

class CloseWindowPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "close_window_plugin.json")
public:
    QObject* create(const QString&, const QString&) override { return new WindowCloser; }
};

#include "close_window_plugin.moc"
