// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/translations.h"

#include "engine/appidentity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

// Where the build embeds the program's compiled translations.
const QString ProgramTranslations = QStringLiteral(":/i18n");

struct InstalledTranslators
{
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
};

InstalledTranslators &installed()
{
    static InstalledTranslators translators;
    return translators;
}

void replace(QPointer<QTranslator> &slot, std::unique_ptr<QTranslator> translator)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot.data();
    }
    slot = translator.release();
    if (slot)
        QCoreApplication::installTranslator(slot);
}

// Only a QGuiApplication has a layout direction: the command line's answers, which
// open no window, run without one (Qt would crash).
void setWindowsDirection(Qt::LayoutDirection direction)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(direction);
}

} // namespace

QString installTranslations(const QLocale &locale)
{
    auto program = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!program->load(locale, programFileName(), QStringLiteral("_"), ProgramTranslations)) {
        replace(installed().program, nullptr);
        replace(installed().qt, nullptr);
        QLocale::setDefault(locale);
        setWindowsDirection(Qt::LeftToRight);
        return QString();
    }
    // Qt speaks the language the program's file is in, even when the locale lists
    // another language first that only Qt has.
    const QString language = program->language();
    auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();
    replace(installed().program, std::move(program));
    replace(installed().qt, std::move(qt));
    // Numbers, dates and the choice of fonts for Chinese and Japanese follow the language
    // the windows speak.
    QLocale::setDefault(QLocale(language));
    // Windows built from now on read the way the language does: right to left in Arabic.
    setWindowsDirection(QLocale(language).textDirection());
    return language;
}
