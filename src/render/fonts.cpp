/*
 * Registers fallback families in Qt's application-wide substitution table, which font matching
 * consults when the requested family is not installed.
 */
#include "fonts.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("Book Antiqua"),
                               {QStringLiteral("TeX Gyre Pagella"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")});
}
