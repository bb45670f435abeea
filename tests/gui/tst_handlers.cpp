// Every handler that the main form's description names is a slot of TForm1.
// Read from the description itself, without creating the form, whose
// construction a missing handler fails before any other check could name it.

#include "unit1.h"

#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Each event that a form's description binds, as "control.event = handler",
// in the description's order.
QStringList Bindings(const QByteArray& description)
{
    QStringList bindings;
    QStringList widgets;  // those open around the reader, the innermost last
    QXmlStreamReader xml(description);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"widget") widgets.removeLast();
        if (!xml.isStartElement()) continue;
        const QString name = xml.attributes().value("name").toString();
        if (xml.name() == u"widget") widgets << name;
        if (xml.name() == u"property" && name.startsWith("On") && xml.readNextStartElement())
            bindings << QString("%1.%2 = %3").arg(widgets.last(), name, xml.readElementText());
    }
    return bindings;
}

// The bindings whose handler is no slot `void Handler(QObject*)` of the class.
QStringList Unbound(const QStringList& bindings, const QMetaObject& handlers)
{
    QStringList unbound;
    for (const QString& binding : bindings)
        if (handlers.indexOfSlot(qPrintable(binding.section(" = ", 1) + "(QObject*)")) < 0) unbound << binding;
    return unbound;
}

}  // namespace

class TestHandlers : public QObject {
    Q_OBJECT
    QByteArray description_;

private slots:
    void initTestCase()
    {
        QFile file(FORM_DESCRIPTION);
        QVERIFY2(file.open(QIODevice::ReadOnly), FORM_DESCRIPTION);
        description_ = file.readAll();
    }

    void everyNamedHandlerExists()
    {
        const QStringList bindings = Bindings(description_);
        QCOMPARE(bindings, QStringList({"TForm1.OnResize = Label1Click", "Label1.OnClick = Label1Click",
                                        "Label1.OnDblClick = Label1Click", "Label1.OnMouseEnter = Label1Click",
                                        "Label1.OnMouseLeave = Label1Click", "Button1.OnClick = Button1Click",
                                        "Button2.OnClick = Button2Click", "Button3.OnClick = Button3Click",
                                        "Button3.OnEnter = Button2Click"}));
        const QStringList unbound = Unbound(bindings, TForm1::staticMetaObject);
        QVERIFY2(unbound.isEmpty(), qPrintable("no such handler in TForm1: " + unbound.join(", ")));
    }

    // A handler that the class lacks is named with its control and event.
    void aMissingHandlerIsNamed()
    {
        QByteArray misspelt = description_;
        misspelt.replace("<string>Button3Click</string>", "<string>Button3Klick</string>");
        QCOMPARE(Unbound(Bindings(misspelt), TForm1::staticMetaObject),
                 QStringList({"Button3.OnClick = Button3Klick"}));
    }
};

QTEST_APPLESS_MAIN(TestHandlers)
#include "tst_handlers.moc"
