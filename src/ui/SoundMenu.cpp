// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SoundMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QSettings>

namespace ef {

namespace {

// Builds a sound menu over a shared Sounds object and keeps its settings in QSettings. The Sounds
// object holds the current state, and the check marks are only a copy, refreshed whenever a menu
// is about to open. A click copies the current settings, alters one field and hands the result to
// change, which applies it and then stores what differs. Loading only returns the stored values;
// the caller has to apply them.
const QString kEffects = QStringLiteral("sound/effects");
const QString kAmbience = QStringLiteral("sound/ambience");
const QString kVolume = QStringLiteral("sound/volume");

// QSettings cannot be copied, so this works only by returning the temporary directly.
QSettings store() { return QSettings(QStringLiteral("Emberfall"), QStringLiteral("Emberfall")); }

QString volumename(Volume v) {
  switch (v) {
    case Volume::Soft:
      return QStringLiteral("soft");
    case Volume::Medium:
      break;
    case Volume::Loud:
      return QStringLiteral("loud");
  }
  return QStringLiteral("medium");
}

// An absent key arrives here as an empty string and, like an unknown word, becomes Medium.
Volume volumenamed(const QString& name) {
  if (name == QLatin1String("soft")) return Volume::Soft;
  if (name == QLatin1String("loud")) return Volume::Loud;
  return Volume::Medium;
}

QAction* check(QMenu* menu, const QString& text, const char* name) {
  QAction* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  a->setCheckable(true);
  return a;
}

void change(Sounds& sounds, const SoundSettings& now) {
  // This must be a copy: settings() returns a reference, and through it `before` would already
  // show the new values after setsettings, leaving nothing to save.
  const SoundSettings before = sounds.settings();
  if (now == before) return;
  sounds.setsettings(now);
  savesoundsettings(before, now);
}

}  // namespace

SoundSettings loadsoundsettings() {
  const QSettings s = store();
  SoundSettings out;
  // The default of a fresh SoundSettings is the fallback, so a missing key leaves the field as it
  // was.
  out.effects = s.value(kEffects, out.effects).toBool();
  out.ambience = s.value(kAmbience, out.ambience).toBool();
  out.volume = volumenamed(s.value(kVolume).toString());
  return out;
}

void savesoundsettings(const SoundSettings& before, const SoundSettings& now) {
  QSettings s = store();
  if (now.effects != before.effects) s.setValue(kEffects, now.effects);
  if (now.ambience != before.ambience) s.setValue(kAmbience, now.ambience);
  if (now.volume != before.volume) s.setValue(kVolume, volumename(now.volume));
}

SoundMenu addsoundmenu(Sounds& sounds, QMenuBar* bar) {
  SoundMenu m{};
  m.menu = bar->addMenu(QCoreApplication::translate("ef::SoundMenu", "S&ound"));
  m.menu->setObjectName(QStringLiteral("mnusound"));
  m.effects = check(m.menu, QCoreApplication::translate("ef::SoundMenu", "Sound effects"), "mnueffects");
  m.ambience = check(m.menu, QCoreApplication::translate("ef::SoundMenu", "Ambience"), "mnuambience");
  m.volume = m.menu->addMenu(QCoreApplication::translate("ef::SoundMenu", "Volume"));
  m.volume->setObjectName(QStringLiteral("mnuvolume"));
  m.soft = check(m.volume, QCoreApplication::translate("ef::SoundMenu", "Soft"), "mnusoft");
  m.medium = check(m.volume, QCoreApplication::translate("ef::SoundMenu", "Medium"), "mnumedium");
  m.loud = check(m.volume, QCoreApplication::translate("ef::SoundMenu", "Loud"), "mnuloud");
  auto* levels = new QActionGroup(m.volume);  // one mark at a time, shown as a radio choice
  for (QAction* a : {m.soft, m.medium, m.loud}) levels->addAction(a);

  // The menu's pointers are captured by value because `m` is a local, but `sounds` by reference,
  // so it must outlive the menu. setChecked does not emit triggered, so refreshing the marks never
  // runs the handlers below.
  const auto show = [&sounds, m] {
    const SoundSettings& s = sounds.settings();
    m.effects->setChecked(s.effects);
    m.ambience->setChecked(s.ambience);
    m.soft->setChecked(s.volume == Volume::Soft);
    m.medium->setChecked(s.volume == Volume::Medium);
    m.loud->setChecked(s.volume == Volume::Loud);
  };
  show();
  // The menu is the context object, so the connection ends with it. The submenu refreshes its own
  // marks in the same way.
  QObject::connect(m.menu, &QMenu::aboutToShow, m.menu, show);
  QObject::connect(m.volume, &QMenu::aboutToShow, m.volume, show);
  QObject::connect(m.effects, &QAction::triggered, m.menu, [&sounds](bool on) {
    SoundSettings s = sounds.settings();
    s.effects = on;
    change(sounds, s);
  });
  QObject::connect(m.ambience, &QAction::triggered, m.menu, [&sounds](bool on) {
    SoundSettings s = sounds.settings();
    s.ambience = on;
    change(sounds, s);
  });
  const std::pair<QAction*, Volume> volumes[] = {
      {m.soft, Volume::Soft}, {m.medium, Volume::Medium}, {m.loud, Volume::Loud}};
  for (const auto& [action, volume] : volumes) {
    // The level is copied into the handler, which runs long after this loop and its array are
    // gone. Picking the level already in force leaves the settings equal, and change then does
    // nothing.
    QObject::connect(action, &QAction::triggered, m.menu, [&sounds, v = volume] {
      SoundSettings s = sounds.settings();
      s.volume = v;
      change(sounds, s);
    });
  }
  return m;
}

}  // namespace ef
