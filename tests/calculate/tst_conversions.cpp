/*
 * Pins down which texts are read as 32-bit integers and how integers are written back. One table
 * lists accepted texts with their values, another refused texts with the reason, and each row goes
 * through both TryStrToInt and ReadInteger, so the two must agree. Accepted are leading blanks
 * followed by either an optional sign and decimal digits, or one hex prefix and hex digits, with
 * nothing after them. A refused text must leave the caller's variable alone.
 */
#include "conversions.h"

#include <QTest>

#include <cstdint>
#include <limits>

// Lets addColumn and QFETCH carry this enum; it has to stand outside any namespace or class and
// before the first use.
Q_DECLARE_METATYPE(IntegerText)

class TestConversions : public QObject {
    Q_OBJECT
private slots:
    // Rows cover each prefix, both signs and both ends of the range.
    void acceptsIntegerTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");

        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("plain") << QByteArray("12") << 12;
        QTest::newRow("leading blanks") << QByteArray("   12") << 12;
        QTest::newRow("plus sign") << QByteArray("+5") << 5;
        QTest::newRow("minus sign") << QByteArray("-3") << -3;
        QTest::newRow("blanks before sign") << QByteArray("  -3") << -3;
        QTest::newRow("minus zero") << QByteArray("-0") << 0;
        // A leading zero never selects octal; the next row proves it with a digit that octal
        // lacks.
        QTest::newRow("leading zeros are decimal") << QByteArray("007") << 7;
        QTest::newRow("08 is not octal") << QByteArray("08") << 8;
        QTest::newRow("int32 max") << QByteArray("2147483647") << std::numeric_limits<int32_t>::max();
        // The negative side reaches one further than the positive, so the largest magnitude
        // allowed depends on the sign: 2147483648 passes only with a minus.
        QTest::newRow("int32 min") << QByteArray("-2147483648") << std::numeric_limits<int32_t>::min();
        // Nineteen digits, but only ten count, so a limit on the length of the text would wrongly
        // refuse it.
        QTest::newRow("int32 max with zeros") << QByteArray("+0000000002147483647") << 2147483647;
        QTest::newRow("dollar") << QByteArray("$1F") << 31;
        QTest::newRow("x") << QByteArray("x1F") << 31;
        QTest::newRow("X, lower-case digits") << QByteArray("X1f") << 31;
        QTest::newRow("0x") << QByteArray("0x10") << 16;
        QTest::newRow("0X") << QByteArray("0X10") << 16;
        QTest::newRow("blanks before hex") << QByteArray("  $A") << 10;
        QTest::newRow("hex zero") << QByteArray("$0") << 0;
        QTest::newRow("all hex letters") << QByteArray("$abcDEF") << 0xABCDEF;
        // Hex texts give the 32 bits as they stand, so a set top bit makes the value negative:
        // FFFFFFFF is -1 and 80000000 is the minimum.
        QTest::newRow("hex FFFFFFFF is -1") << QByteArray("$FFFFFFFF") << -1;
        QTest::newRow("hex 80000000 is int32 min") << QByteArray("0x80000000") << std::numeric_limits<int32_t>::min();
        QTest::newRow("hex 7FFFFFFF is int32 max") << QByteArray("$7FFFFFFF") << 2147483647;
        // Sixteen digits are written, but only the eight after the zeros count towards the 32-bit
        // limit.
        QTest::newRow("leading hex zeros don't count") << QByteArray("$00000000FFFFFFFF") << -1;
    }

    void acceptsIntegerTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        // A value that no row expects, so a call that reports success without storing anything is
        // caught.
        int32_t value = 12345;
        QVERIFY(TryStrToInt(text.toStdString(), value));
        QCOMPARE(value, expected);
        // Reset, so that the next comparison checks what ReadInteger stored and not what
        // TryStrToInt left behind.
        value = 12345;
        QCOMPARE(ReadInteger(text.toStdString(), value), IntegerText::Valid);
        QCOMPARE(value, expected);
    }

    void refusesOtherTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<IntegerText>("kind");  // integer texts beyond 32 bits are OutOfRange

        QTest::newRow("empty") << QByteArray("") << IntegerText::Invalid;
        QTest::newRow("one blank") << QByteArray(" ") << IntegerText::Invalid;
        QTest::newRow("blanks only") << QByteArray("    ") << IntegerText::Invalid;
        QTest::newRow("trailing blank") << QByteArray("12 ") << IntegerText::Invalid;
        QTest::newRow("blank inside") << QByteArray("1 2") << IntegerText::Invalid;
        // Only the blank itself may be skipped at the front; tabs, line feeds and the no-break
        // space count as foreign characters.
        QTest::newRow("leading tab") << QByteArray("\t12") << IntegerText::Invalid;
        QTest::newRow("trailing tab") << QByteArray("12\t") << IntegerText::Invalid;
        QTest::newRow("leading line feed") << QByteArray("\n12") << IntegerText::Invalid;
        // The literal is split because a hex escape takes in every hex digit that follows: written
        // together, the 12 would become part of \xA0.
        QTest::newRow("no-break space") << QByteArray("\xC2\xA0"
                                                      "12")
                                        << IntegerText::Invalid;
        QTest::newRow("plus alone") << QByteArray("+") << IntegerText::Invalid;
        QTest::newRow("minus alone") << QByteArray("-") << IntegerText::Invalid;
        QTest::newRow("blank after sign") << QByteArray("- 3") << IntegerText::Invalid;
        QTest::newRow("two signs") << QByteArray("+-1") << IntegerText::Invalid;
        QTest::newRow("dollar alone") << QByteArray("$") << IntegerText::Invalid;
        QTest::newRow("x alone") << QByteArray("x") << IntegerText::Invalid;
        QTest::newRow("0x alone") << QByteArray("0x") << IntegerText::Invalid;
        QTest::newRow("blank after prefix") << QByteArray("$ 1") << IntegerText::Invalid;
        // A sign goes with decimal digits only, never with a hex prefix, whichever prefix it is.
        QTest::newRow("minus before dollar") << QByteArray("-$1") << IntegerText::Invalid;
        QTest::newRow("plus before 0x") << QByteArray("+0x10") << IntegerText::Invalid;
        QTest::newRow("minus before x") << QByteArray("-x1") << IntegerText::Invalid;
        // Just one zero may stand before the x.
        QTest::newRow("zero before 0x") << QByteArray("00x1") << IntegerText::Invalid;
        QTest::newRow("two prefixes") << QByteArray("$x1") << IntegerText::Invalid;
        // The letters that follow the hex digits, and the characters just
        // outside the digit and letter ranges.
        QTest::newRow("not a hex digit") << QByteArray("$1G") << IntegerText::Invalid;
        QTest::newRow("lower-case g") << QByteArray("$1g") << IntegerText::Invalid;
        QTest::newRow("G alone") << QByteArray("$G") << IntegerText::Invalid;
        QTest::newRow("G after x") << QByteArray("x1G") << IntegerText::Invalid;
        QTest::newRow("g after 0x") << QByteArray("0xg") << IntegerText::Invalid;
        QTest::newRow("@ before A") << QByteArray("$@") << IntegerText::Invalid;
        QTest::newRow("backquote before a") << QByteArray("$`") << IntegerText::Invalid;
        QTest::newRow("colon after 9, hex") << QByteArray("$1:") << IntegerText::Invalid;
        QTest::newRow("colon after 9") << QByteArray("1:") << IntegerText::Invalid;
        QTest::newRow("slash before 0") << QByteArray("/1") << IntegerText::Invalid;
        QTest::newRow("decimal point") << QByteArray("1.5") << IntegerText::Invalid;
        QTest::newRow("trailing point") << QByteArray("1.") << IntegerText::Invalid;
        QTest::newRow("comma") << QByteArray("1,5") << IntegerText::Invalid;
        QTest::newRow("exponent") << QByteArray("1e3") << IntegerText::Invalid;
        QTest::newRow("letters") << QByteArray("abc") << IntegerText::Invalid;
        // Letters count as digits only after a prefix, so this is neither 31 nor 1.
        QTest::newRow("hex digits without prefix") << QByteArray("1F") << IntegerText::Invalid;
        QTest::newRow("trailing letter") << QByteArray("12a") << IntegerText::Invalid;
        // The three UTF-8 bytes of a digit outside ASCII; only 0 to 9 are digits here.
        QTest::newRow("full-width digit") << QByteArray("\xEF\xBC\x91") << IntegerText::Invalid;
        QTest::newRow("int32 max + 1") << QByteArray("2147483648") << IntegerText::OutOfRange;
        QTest::newRow("int32 min - 1") << QByteArray("-2147483649") << IntegerText::OutOfRange;
        // A magnitude kept in 64 bits without a bound would wrap back into range.
        QTest::newRow("far out of range") << QByteArray("99999999999999999999") << IntegerText::OutOfRange;
        QTest::newRow("2^64 + 1, not 1") << QByteArray("18446744073709551617") << IntegerText::OutOfRange;
        QTest::newRow("-(2^64 + 1), not -1") << QByteArray("-18446744073709551617") << IntegerText::OutOfRange;
        QTest::newRow("2^64, not 0") << QByteArray("18446744073709551616") << IntegerText::OutOfRange;
        // Equals 18446744073709551616 + 2147483647, so its low 64 bits alone would look like a
        // valid int32 maximum.
        QTest::newRow("2^64 + int32 max") << QByteArray("18446744075857035263") << IntegerText::OutOfRange;
        // This is 2^32, whose low 32 bits are all 0; cutting it down would yield 0 instead of a
        // refusal.
        QTest::newRow("nine hex digits") << QByteArray("$100000000") << IntegerText::OutOfRange;
        // Ten digits are written and nine count, so skipping the leading zero must not bring it
        // into range.
        QTest::newRow("nine hex digits, leading zero") << QByteArray("0x0100000000") << IntegerText::OutOfRange;
        QTest::newRow("$123456789") << QByteArray("$123456789") << IntegerText::OutOfRange;
        QTest::newRow("blanks before a huge number") << QByteArray("  -99999999999") << IntegerText::OutOfRange;
        // Finding the number too large must not end the scan: the rest of the text is still
        // checked, and a foreign character makes it Invalid rather than OutOfRange.
        QTest::newRow("huge number, then a blank") << QByteArray("3000000000 ") << IntegerText::Invalid;
        QTest::newRow("huge number, then a letter") << QByteArray("99999999999999999999z") << IntegerText::Invalid;
        // The sign before the prefix already breaks the form, so the size of the number doesn't
        // matter.
        QTest::newRow("minus before huge hex") << QByteArray("-$123456789") << IntegerText::Invalid;
        QTest::newRow("huge hex, not a hex digit") << QByteArray("$123456789G") << IntegerText::Invalid;
    }

    void refusesOtherTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(IntegerText, kind);
        int32_t value = 12345;
        QVERIFY(!TryStrToInt(text.toStdString(), value));
        QCOMPARE(ReadInteger(text.toStdString(), value), kind);
        // One check after both calls is enough, since a write by either of them would show here.
        QCOMPARE(value, 12345);
    }

    void writesPlainDecimal_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("zero") << qint64(0) << QByteArray("0");
        QTest::newRow("positive") << qint64(650) << QByteArray("650");
        QTest::newRow("negative") << qint64(-7) << QByteArray("-7");
        // The result must not depend on a locale that groups digits.
        QTest::newRow("no group separators") << qint64(622609) << QByteArray("622609");
        QTest::newRow("int16 min") << qint64(-32768) << QByteArray("-32768");
        QTest::newRow("int32 max") << qint64(2147483647) << QByteArray("2147483647");
        // The magnitude of this value doesn't fit a signed 64-bit integer, so negating it before
        // writing the digits would overflow.
        QTest::newRow("int64 min") << std::numeric_limits<qint64>::min() << QByteArray("-9223372036854775808");
        QTest::newRow("int64 max") << std::numeric_limits<qint64>::max() << QByteArray("9223372036854775807");
    }

    void writesPlainDecimal()
    {
        QFETCH(qint64, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(IntToStr(value)), expected);
    }
};

// Creates no application object; these tests only convert and compare values and need no event
// loop.
QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
