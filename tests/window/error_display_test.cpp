#include <window/error_display.h>
#include <window/user_language.h>

#include <engine/errors.h>

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <stdexcept>

namespace {

// Raises each engine error a handler can raise, by class; the conversion error as Calculate labels
// it.
[[noreturn]] void raise(engine::ErrorClass errorClass)
{
    switch (errorClass) {
    case engine::ErrorClass::ConvertError:
        throw engine::EConvertError::unreadableEntry("FromCentimetres");
    case engine::ErrorClass::ZeroDivide:
        throw engine::EZeroDivide();
    case engine::ErrorClass::InvalidOp:
        throw engine::EInvalidOp();
    case engine::ErrorClass::Overflow:
        throw engine::EOverflow();
    case engine::ErrorClass::IntOverflow:
        throw engine::EIntOverflow();
    }
    throw std::logic_error("no such error class");
}

// The engine's own message of the error, with the full stop the window adds.
QString englishText(engine::ErrorClass errorClass)
{
    try {
        raise(errorClass);
    } catch (const engine::Exception &error) {
        return QString::fromStdString(error.message()) + '.';
    }
}

} // namespace

// What guarded() shows for each error, in English and in every translation.
class ErrorDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void englishIsTheEnginesMessage_data();
    void englishIsTheEnginesMessage();
    void translationsKeepTheBoxName_data();
    void translationsKeepTheBoxName();

private:
    QStringList shown;
    ErrorDisplay previousDisplay;
};

void ErrorDisplayTest::init()
{
    shown.clear();
    previousDisplay = setErrorDisplay([this](const QString &text) { shown << text; });
}

void ErrorDisplayTest::cleanup() { setErrorDisplay(previousDisplay); }

void ErrorDisplayTest::englishIsTheEnginesMessage_data()
{
    QTest::addColumn<int>("errorClass");
    for (const engine::ErrorClassInfo &info : engine::ErrorClasses)
        QTest::newRow(info.name.data()) << int(info.errorClass);
}

// The window's English texts are the engine's own (and the command line's), full stop added.
void ErrorDisplayTest::englishIsTheEnginesMessage()
{
    QFETCH(int, errorClass);
    QVERIFY(!guarded([&] { raise(engine::ErrorClass(errorClass)); }));
    QCOMPARE(shown, QStringList { englishText(engine::ErrorClass(errorClass)) });
    if (engine::ErrorClass(errorClass) == engine::ErrorClass::ConvertError)
        QCOMPARE(shown.front(), "Error in FromCentimetres box.");
}

void ErrorDisplayTest::translationsKeepTheBoxName_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// In another language every message is in its words, the box's component name kept as it is.
void ErrorDisplayTest::translationsKeepTheBoxName()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load("pellowind_" + language, PELLOWIND_TRANSLATIONS_DIR));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (const engine::ErrorClassInfo &info : engine::ErrorClasses) {
        guarded([&] { raise(info.errorClass); });
        QVERIFY2(shown.back() != englishText(info.errorClass) && shown.back().endsWith('.'),
            qPrintable(shown.back()));
        if (info.errorClass == engine::ErrorClass::ConvertError)
            QVERIFY2(shown.back().contains(" FromCentimetres"), qPrintable(shown.back()));
    }
    guarded([] { throw 42; });
    QVERIFY2(shown.back() != "Unexpected error.", qPrintable(shown.back()));
    // A standard library error has no translation: its own text is all there is.
    guarded([] { throw std::runtime_error("bad_alloc"); });
    QCOMPARE(shown.back(), "bad_alloc.");
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(ErrorDisplayTest)
#include "error_display_test.moc"
