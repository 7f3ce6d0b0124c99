/*
 * Loads Qt's own Spanish catalogue and lays a one-word translator over it. Qt asks translators
 * from the last installed to the first, so the order of the two installTranslator calls decides
 * which answer wins.
 */
#include "platform/widgets/SpanishQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace widgets {
namespace {

// Asked before Qt's Spanish translation, it answers only the key names it keeps.
class ShortcutNames : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(sourceText, "Ctrl") == 0) return QStringLiteral("Ctrl");
        // A null string means "not mine", and Qt goes on to the next translator.
        return {};
    }
    // A translator without a loaded file counts as empty, and installTranslator would then answer
    // false and send no LanguageChange event.
    bool isEmpty() const override { return false; }
};

}  // namespace

bool installSpanishQtTexts(QCoreApplication& app)
{
    auto* spanish = new QTranslator(&app);
    // Tries qtbase_es_AR before the plain qtbase_es.
    const bool found = spanish->load(QLocale(QLocale::Spanish, QLocale::Argentina), QStringLiteral("qtbase"),
                                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found)
        QCoreApplication::installTranslator(spanish);
    else
        delete spanish;
    // Installed last, so it is asked first.
    QCoreApplication::installTranslator(new ShortcutNames(&app));
    return found;
}

}  // namespace widgets
