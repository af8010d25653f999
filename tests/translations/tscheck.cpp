// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/tscheck.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace ef::test {
namespace {

// The placeholders a text fills in ("%1", "%L2", "%n"), sorted, each once: a
// translation may put them in another order, and may say a name twice.
QStringList placeholders(const QString& text) {
  static const QRegularExpression marker(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
  QStringList found;
  for (const auto& match : marker.globalMatch(text)) found << match.captured();
  found.sort();
  found.removeDuplicates();
  return found;
}

// How many Alt key markers a caption has ("E&xit" one, "Fish && Chips" none).
int mnemonics(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;  // "&&" shows one ampersand
    } else if (!text[i + 1].isSpace()) {
      ++count;
    }
  }
  return count;
}

// How many forms a counted text ("%n points left") takes in a language, as lrelease
// chooses among them: one and other in German, one, few and many in Polish and
// Russian. 0 for a language not listed here, which a catalogue must not be in.
int pluralForms(const QString& language) {
  static const struct {
    const char* code;
    int forms;
  } languages[] = {{"en", 2}, {"de", 2}, {"fr", 2}, {"es", 2}, {"it", 2}, {"pt", 2}, {"pl", 3}, {"ru", 3}};
  const QString code = language.section(QLatin1Char('_'), 0, 0);
  for (const auto& l : languages) {
    if (code == QLatin1String(l.code)) return l.forms;
  }
  return 0;
}

struct Message {
  QString context;
  QString source;
  QString type;       // of the translation: "", "unfinished", "vanished", "obsolete"
  QStringList forms;  // the translation, or its plural forms
  bool hasTranslation = false;
  bool plural = false;
};

// What the language's typography wants and a translation lacks: a typographic
// apostrophe everywhere, and in French a non-breaking space before ; : ! ? and »
// and after « (two marks in a row, "?!", share one).
QStringList typography(const QString& form, const QString& language) {
  QStringList faults;
  if (form.contains(QLatin1Char('\''))) faults << QStringLiteral("a straight apostrophe, not \u2019");
  if (!language.startsWith(QLatin1String("fr"))) return faults;
  const auto unbreakable = [](QChar c) { return c == QChar(0x00A0) || c == QChar(0x202F); };
  static const QString before = QStringLiteral(";:!?\u00BB");
  for (qsizetype i = 0; i < form.size(); ++i) {
    const QChar c = form[i];
    if (before.contains(c) && (i == 0 || !(unbreakable(form[i - 1]) || before.contains(form[i - 1])))) {
      faults << QStringLiteral("no non-breaking space before \"") + c + QLatin1Char('"');
    }
    if (c == QChar(0x00AB) && (i + 1 == form.size() || !unbreakable(form[i + 1]))) {
      faults << QStringLiteral("no non-breaking space after \u00AB");
    }
  }
  faults.removeDuplicates();
  return faults;
}

void check(const Message& m, const QString& language, QStringList& problems) {
  const QString where = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
  if (m.type == QLatin1String("unfinished") || !m.hasTranslation) {
    problems << where + QStringLiteral(": not translated yet");
    return;
  }
  if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
    problems << where + QStringLiteral(": no longer in the sources");
    return;
  }
  if (m.plural && m.forms.size() != pluralForms(language))
    problems << where + QStringLiteral(": %1 plural forms where %2 has %3")
                            .arg(m.forms.size())
                            .arg(language)
                            .arg(pluralForms(language));
  for (const QString& form : m.forms) {
    const QString shown = QStringLiteral(" in \"") + form + QLatin1Char('"');
    if (form.isEmpty()) problems << where + QStringLiteral(": an empty translation");
    if (placeholders(form) != placeholders(m.source))
      problems << where + QStringLiteral(": placeholders ") + placeholders(m.source).join(QLatin1Char(' ')) +
                      QStringLiteral(" become ") + placeholders(form).join(QLatin1Char(' ')) + shown;
    for (const QString& fault : typography(form, language))
      problems << where + QStringLiteral(": ") + fault + shown;
    if (mnemonics(form) != mnemonics(m.source))
      problems << where +
                      QStringLiteral(": %1 Alt key marker(s) become %2")
                          .arg(mnemonics(m.source))
                          .arg(mnemonics(form)) +
                      shown;
  }
}

}  // namespace

namespace {

Message readMessage(QXmlStreamReader& xml, const QString& context) {
  Message m;
  m.context = context;
  const bool plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
  m.plural = plural;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("source")) {
      m.source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      m.hasTranslation = true;
      m.type = xml.attributes().value(QLatin1String("type")).toString();
      if (!plural) {
        m.forms << xml.readElementText();
        continue;
      }
      while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("numerusform")) {
          m.forms << xml.readElementText();
        } else {
          xml.skipCurrentElement();
        }
      }
    } else {
      xml.skipCurrentElement();  // comments and locations
    }
  }
  return m;
}

}  // namespace

QStringList tsProblems(const QString& tsPath) {
  QFile file(tsPath);
  if (!file.open(QIODevice::ReadOnly)) return {tsPath + QStringLiteral(": cannot be read")};
  QXmlStreamReader xml(&file);
  QStringList problems;
  if (xml.readNextStartElement() && xml.name() == QLatin1String("TS")) {
    const QString language = xml.attributes().value(QLatin1String("language")).toString();
    if (pluralForms(language) == 0)
      problems << tsPath +
                      QStringLiteral(": the plural forms of language \"%1\" are not known").arg(language);
    while (xml.readNextStartElement()) {
      if (xml.name() != QLatin1String("context")) {
        xml.skipCurrentElement();
        continue;
      }
      QString context;
      while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name")) {
          context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
          check(readMessage(xml, context), language, problems);
        } else {
          xml.skipCurrentElement();
        }
      }
    }
  } else if (!xml.hasError()) {
    xml.raiseError(QStringLiteral("not a Qt Linguist file"));
  }
  if (xml.hasError())
    problems << tsPath + QStringLiteral(":%1: %2").arg(xml.lineNumber()).arg(xml.errorString());
  return problems;
}

QStringList lupdateInto(const QString& tsPath, const QStringList& extraSources) {
  QProcess lupdate;
  lupdate.start(QStringLiteral(EMBERFALL_LUPDATE),
                QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                            QStringLiteral("@" EMBERFALL_TRANSLATED_SOURCES)}
                    << extraSources << QStringLiteral("-ts") << tsPath);
  if (!lupdate.waitForFinished(60000) || lupdate.exitStatus() != QProcess::NormalExit)
    return {QStringLiteral("lupdate did not finish: ") + lupdate.errorString()};
  QStringList warnings =
      QString::fromLocal8Bit(lupdate.readAllStandardError() + lupdate.readAllStandardOutput())
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (lupdate.exitCode() != 0)
    warnings << QStringLiteral("lupdate failed with status %1").arg(lupdate.exitCode());
  return warnings;
}

}  // namespace ef::test
