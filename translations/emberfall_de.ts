<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ef::Controller</name>
    <message>
        <source>A game controller plays as the keyboard does:</source>
        <translation>Ein Gamecontroller spielt wie die Tastatur:</translation>
    </message>
    <message>
        <source>D-pad or left stick: a step on the map; elsewhere the arrow keys, and Tab at the end of a list</source>
        <translation>Steuerkreuz oder linker Stick: ein Schritt auf der Karte; sonst die Pfeiltasten, und am Ende einer Liste Tab</translation>
    </message>
    <message>
        <source>A: Enter, the focused button or the default one; Yes or OK in a message box</source>
        <translation>A: Eingabe, die Schaltfläche mit dem Fokus oder die vorgegebene; Ja oder OK in einem Meldungsfenster</translation>
    </message>
    <message>
        <source>B: Esc, the window&apos;s Leave, Close or Cancel button; No in a question</source>
        <translation>B: Esc, die Schaltfläche des Fensters zum Verlassen, Schließen oder Abbrechen; Nein bei einer Frage</translation>
    </message>
    <message>
        <source>In a fight the first B moves to Run! and a second B runs</source>
        <translation>Im Kampf springt das erste B auf Fliehen!, erst ein zweites B flieht</translation>
    </message>
    <message>
        <source>X: the backpack (Ctrl+B)</source>
        <translation>X: der Rucksack (Strg+B)</translation>
    </message>
    <message>
        <source>Y: the status panel read out (Ctrl+H)</source>
        <translation>Y: die Statusanzeige vorlesen (Strg+H)</translation>
    </message>
    <message>
        <source>Start: the File menu</source>
        <translation>Start: das Menü Datei</translation>
    </message>
    <message>
        <source>LB and RB: the previous and the next control (Shift+Tab and Tab)</source>
        <translation>LB und RB: das vorige und das nächste Bedienelement (Umschalt+Tab und Tab)</translation>
    </message>
</context>
<context>
    <name>ef::Dialogs</name>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
</context>
<context>
    <name>ef::FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Emberfall Files (*.efs)</source>
        <translation>Emberfall-Spielstände (*.efs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Unable to load file. May be an old file, be corrupted,or not a proper save file.</source>
        <translation>Die Datei lässt sich nicht laden. Vielleicht ist sie zu alt, beschädigt oder kein Spielstand.</translation>
    </message>
    <message>
        <source>Unable to save the game to %1: %2</source>
        <translation>Das Spiel konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Existing file is not writable</source>
        <translation>Die vorhandene Datei ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Existing file is not a regular file</source>
        <translation>Die vorhandene Datei ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Game saved as %1</source>
        <translation>Spiel gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>ef::FrmBattle</name>
    <message>
        <source>Fight!</source>
        <translation>Kampf!</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Einsetzen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Kampfverlauf</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Angreifen</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Fliehen</translation>
    </message>
    <message>
        <source>&amp;Run!</source>
        <translation>&amp;Fliehen!</translation>
    </message>
    <message>
        <source>Health %1 percent</source>
        <translation>Gesundheit %1 Prozent</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>%1, health %2 percent</source>
        <translation>%1, Gesundheit %2 Prozent</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Deine Lebenspunkte: %1 von %2</translation>
    </message>
    <message>
        <source>%1 loses its next strike</source>
        <translation>%1 verliert den nächsten Schlag</translation>
    </message>
    <message>
        <source>%1 answers at your next Attack</source>
        <translation>%1 schlägt bei deinem nächsten Angriff zurück</translation>
    </message>
    <message>
        <source>You got away!</source>
        <translation>Du bist entkommen!</translation>
    </message>
</context>
<context>
    <name>ef::FrmUse</name>
    <message>
        <source>Use</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Warrior Skill</source>
        <translation>Kriegerfertigkeit</translation>
    </message>
    <message>
        <source>%1 EP</source>
        <translation>%1 Energie</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Einsetzen</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Wuchtschlag</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>Be&amp;täubung</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Berserkerwut</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Doppelschlag</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>&amp;Strafschlag</translation>
    </message>
    <message>
        <source>Ba&amp;ndage</source>
        <translation>&amp;Verband</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventar</translation>
    </message>
</context>
<context>
    <name>ef::LanguageMenu</name>
    <message>
        <source>L&amp;anguage</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The game will speak this language the next time you start it.</source>
        <translation>Das Spiel spricht diese Sprache, sobald du es das nächste Mal startest.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>ef::Lists</name>
    <message>
        <source>not chosen</source>
        <translation>nicht gewählt</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>No item chosen</source>
        <translation>Kein Gegenstand gewählt</translation>
    </message>
</context>
<context>
    <name>ef::Pictures</name>
    <message>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>Dark ground</source>
        <translation>Dunkler Boden</translation>
    </message>
    <message>
        <source>Town gate</source>
        <translation>Stadttor</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Mineneingang</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Weg nach oben</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Treppe nach unten</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Drachenhort</translation>
    </message>
    <message>
        <source>Hero, a knight with sword and shield</source>
        <translation>Held, ein Ritter mit Schwert und Schild</translation>
    </message>
    <message>
        <source>Wooden door in a stone arch</source>
        <translation>Holztür in einem Steinbogen</translation>
    </message>
    <message>
        <source>Two knights fighting</source>
        <translation>Zwei kämpfende Ritter</translation>
    </message>
    <message>
        <source>A warrior facing a snake</source>
        <translation>Ein Krieger vor einer Schlange</translation>
    </message>
    <message>
        <source>A skeleton fighting a knight</source>
        <translation>Ein Skelett im Kampf mit einem Ritter</translation>
    </message>
    <message>
        <source>A dragon&apos;s head against the night sky</source>
        <translation>Ein Drachenkopf vor dem Nachthimmel</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Rucksack</translation>
    </message>
    <message>
        <source>Two-handed sword</source>
        <translation>Zweihänder</translation>
    </message>
    <message>
        <source>Wooden cross</source>
        <translation>Holzkreuz</translation>
    </message>
    <message>
        <source>Old bearded man in a pointed hat with a staff</source>
        <translation>Alter bärtiger Mann mit Spitzhut und Stab</translation>
    </message>
    <message>
        <source>Skull and crossbones</source>
        <translation>Totenkopf mit gekreuzten Knochen</translation>
    </message>
    <message>
        <source>Dragon&apos;s head</source>
        <translation>Drachenkopf</translation>
    </message>
    <message>
        <source>Green dragon&apos;s head</source>
        <translation>Grüner Drachenkopf</translation>
    </message>
</context>
<context>
    <name>ef::SoundMenu</name>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Klang</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Ambience</source>
        <translation>Umgebungsgeräusche</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Laut</translation>
    </message>
</context>
<context>
    <name>ef::backpack</name>
    <message>
        <source>You are already at full health</source>
        <translation>Du bist bereits bei voller Gesundheit</translation>
    </message>
    <message>
        <source>You are already at full energy</source>
        <translation>Deine Energie ist bereits voll</translation>
    </message>
    <message>
        <source>unknown type of%1</source>
        <translation>unbekannte Art: %1</translation>
    </message>
</context>
<context>
    <name>ef::battle</name>
    <message>
        <source>You miss %1</source>
        <translation>Du verfehlst %1</translation>
    </message>
    <message>
        <source>You slice %1 for %2</source>
        <translation>Deine Klinge trifft %1: %2 Schaden</translation>
    </message>
    <message>
        <source>%1 missed you</source>
        <translation>%1 verfehlt dich</translation>
    </message>
    <message>
        <source>%1 hits you for %2</source>
        <translation>%1 trifft dich: %2 Schaden</translation>
    </message>
    <message>
        <source>You killed %1</source>
        <translation>Du hast %1 erschlagen</translation>
    </message>
    <message>
        <source>You fail to get away!</source>
        <translation>Die Flucht misslingt!</translation>
    </message>
    <message>
        <source>You pound for %1</source>
        <translation>Dein Wuchtschlag: %1 Schaden</translation>
    </message>
    <message>
        <source>You smite for %1</source>
        <translation>Dein Strafschlag: %1 Schaden</translation>
    </message>
    <message>
        <source>You are berserk!</source>
        <translation>Du verfällst in Berserkerwut!</translation>
    </message>
    <message>
        <source>You are healed for %1</source>
        <translation>Du wirst um %1 LP geheilt</translation>
    </message>
    <message>
        <source>You toss a %1</source>
        <translation>Du wirfst eine %1</translation>
    </message>
    <message>
        <source>You NEED Energy</source>
        <translation>Du BRAUCHST Energie</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <source>Your proficiency in pound has increased its level to %1</source>
        <translation>Dein Geschick im Wuchtschlag ist auf Stufe %1 gestiegen</translation>
    </message>
    <message>
        <source>More Power</source>
        <translation>Mehr Macht</translation>
    </message>
    <message>
        <source>Your proficiency in berserk has increased its level to %1</source>
        <translation>Deine Beherrschung der Berserkerwut ist auf Stufe %1 gestiegen</translation>
    </message>
    <message>
        <source>Massive Magic</source>
        <translation>Mächtige Magie</translation>
    </message>
    <message>
        <source>Your proficiency in smite has increased its level to %1</source>
        <translation>Dein Geschick im Strafschlag ist auf Stufe %1 gestiegen</translation>
    </message>
    <message>
        <source>Your proficiency in bandaging has increased its level to %1</source>
        <translation>Dein Geschick im Verbinden ist auf Stufe %1 gestiegen</translation>
    </message>
    <message numerus="yes">
        <source>You get %n experience</source>
        <translation>
            <numerusform>Du erhältst %n Erfahrungspunkt</numerusform>
            <numerusform>Du erhältst %n Erfahrungspunkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   and %n pieces of gold</source>
        <translation>
            <numerusform>   und %n Goldstück</numerusform>
            <numerusform>   und %n Goldstücke</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ef::frmAbout</name>
    <message>
        <source>About Emberfall</source>
        <translation>Über Emberfall</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A small role-playing game of a mining town and its dragon.</source>
        <translation>Ein kleines Rollenspiel um eine Bergbaustadt und ihren Drachen.</translation>
    </message>
    <message>
        <source>Written by the Emberfall developers.</source>
        <translation>Geschrieben von den Emberfall-Entwicklern.</translation>
    </message>
    <message>
        <source>Built with Qt; pictures drawn for the game.</source>
        <translation>Mit Qt gebaut; die Bilder sind eigens für das Spiel gezeichnet.</translation>
    </message>
    <message>
        <source>Free to play, share and change.</source>
        <translation>Frei zum Spielen, Weitergeben und Verändern.</translation>
    </message>
    <message>
        <source>Thank you for playing!</source>
        <translation>Danke fürs Spielen!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>ef::frmBlacksmith</name>
    <message>
        <source>Blacksmith</source>
        <translation>Schmied</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Kaufen</translation>
    </message>
    <message>
        <source>&amp;Sell</source>
        <translation>&amp;Verkaufen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>&amp;Pay</source>
        <translation>&amp;Bezahlen</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Leave Blacksmith</source>
        <translation>Schmiede ver&amp;lassen</translation>
    </message>
    <message>
        <source>Blacksmith - Buying</source>
        <translation>Schmied - Kaufen</translation>
    </message>
    <message>
        <source>Blacksmith - Selling</source>
        <translation>Schmied - Verkaufen</translation>
    </message>
    <message>
        <source>S&amp;ell</source>
        <translation>V&amp;erkaufen</translation>
    </message>
    <message>
        <source>%1, cost %2, power %3</source>
        <translation>%1, Kosten %2, Stärke %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>%1 gekauft; du hast %2 Gold</translation>
    </message>
    <message>
        <source>Sold %1; you have %2 gold</source>
        <translation>%1 verkauft; du hast %2 Gold</translation>
    </message>
</context>
<context>
    <name>ef::frmCreation</name>
    <message>
        <source>Character Creation</source>
        <translation>Heldenerschaffung</translation>
    </message>
    <message>
        <source>HP =</source>
        <translation>LP =</translation>
    </message>
    <message>
        <source>EP = </source>
        <translation>Energie = </translation>
    </message>
    <message>
        <source>Attack = </source>
        <translation>Angriff = </translation>
    </message>
    <message>
        <source>Defense = </source>
        <translation>Abwehr = </translation>
    </message>
    <message>
        <source>Gold = </source>
        <translation>Gold = </translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Roll the dice first!</source>
        <translation>Erst würfeln!</translation>
    </message>
    <message>
        <source>DUH!</source>
        <translation>HALLO?!</translation>
    </message>
    <message>
        <source>Warrior Name: </source>
        <translation>Name des Kriegers: </translation>
    </message>
    <message>
        <source>Choose your name</source>
        <translation>Wähle deinen Namen</translation>
    </message>
    <message>
        <source>HP %1, EP %2, Attack %3, Defense %4, Gold %5</source>
        <translation>LP %1, Energie %2, Angriff %3, Abwehr %4, Gold %5</translation>
    </message>
</context>
<context>
    <name>ef::frmDeath</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>AHH......</source>
        <translation>ARGH......</translation>
    </message>
    <message>
        <source>You Have Died!</source>
        <translation>Du bist gestorben!</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>You Have Won!</source>
        <translation>Du hast gewonnen!</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;Geschichte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Steuerung</translation>
    </message>
</context>
<context>
    <name>ef::frmEntrance</name>
    <message>
        <source>Emberfall by Quillmoor</source>
        <translation>Emberfall von Quillmoor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>ef::frmGuild</name>
    <message>
        <source>Guild</source>
        <translation>Gilde</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>%1 steigern</translation>
    </message>
    <message>
        <source>Skill Points:</source>
        <translation>Fertigkeitspunkte:</translation>
    </message>
    <message>
        <source>&amp;Leave Guild</source>
        <translation>Gilde ver&amp;lassen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a skill&apos;s name and its figures</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>level %1; no points left</source>
        <translation>Stufe %1; keine Punkte mehr</translation>
    </message>
    <message>
        <source>1 point left</source>
        <translation>noch 1 Punkt</translation>
    </message>
    <message>
        <source>level %1; raise for one point, %2</source>
        <translation>Stufe %1; für einen Punkt steigern, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the skill points&apos; heading and figure</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>. </source>
        <comment>between two rows</comment>
        <translation>. </translation>
    </message>
    <message numerus="yes">
        <source>%n points left</source>
        <translation>
            <numerusform>noch %n Punkt</numerusform>
            <numerusform>noch %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Wuchtschlag</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>Be&amp;täubung</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Berserkerwut</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Doppelschlag</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>&amp;Strafschlag</translation>
    </message>
    <message>
        <source>B&amp;andage</source>
        <translation>&amp;Verband</translation>
    </message>
    <message>
        <source>level %1; learnt; it is taught once</source>
        <translation>Stufe %1; erlernt; sie wird nur einmal gelehrt</translation>
    </message>
    <message>
        <source>level %1; taught from level %2</source>
        <translation>Stufe %1; gelehrt ab Stufe %2</translation>
    </message>
    <message>
        <source>level %1; taught up to level 999</source>
        <translation>Stufe %1; gelehrt nur bis Stufe 999</translation>
    </message>
    <message>
        <source>level %1; no skill points to raise it</source>
        <translation>Stufe %1; keine Fertigkeitspunkte zum Steigern</translation>
    </message>
</context>
<context>
    <name>ef::frmInventory</name>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Rucksack</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Wegwerfen</translation>
    </message>
    <message>
        <source>&amp;Close Backpack</source>
        <translation>Rucksack &amp;schließen</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a part of the body and what it wears</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Lebenspunkte %1 von %2</translation>
    </message>
    <message>
        <source>Energy %1 of %2</source>
        <translation>Energie %1 von %2</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <translation>%1 weggeworfen</translation>
    </message>
    <message>
        <source>Bac&amp;kpack</source>
        <translation>R&amp;ucksack</translation>
    </message>
    <message>
        <source>&amp;Head:</source>
        <translation>&amp;Kopf:</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>Kör&amp;per:</translation>
    </message>
    <message>
        <source>&amp;Arms:</source>
        <translation>Ar&amp;me:</translation>
    </message>
    <message>
        <source>&amp;Legs:</source>
        <translation>&amp;Beine:</translation>
    </message>
    <message>
        <source>L&amp;eft hand:</source>
        <translation>&amp;Linke Hand:</translation>
    </message>
    <message>
        <source>&amp;Right hand:</source>
        <translation>&amp;Rechte Hand:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>&amp;Wield</source>
        <translation>&amp;Führen</translation>
    </message>
    <message>
        <source>&amp;Wear</source>
        <translation>A&amp;nlegen</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Einsetzen</translation>
    </message>
</context>
<context>
    <name>ef::frmMain</name>
    <message>
        <source>Enter &amp;Town</source>
        <translation>S&amp;tadt betreten</translation>
    </message>
    <message>
        <source>Open ground</source>
        <translation>Offenes Gelände</translation>
    </message>
    <message>
        <source>Open floor</source>
        <translation>Freier Boden</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>%1. North %2, east %3, south %4, west %5</source>
        <translation>%1. Norden %2, Osten %3, Süden %4, Westen %5</translation>
    </message>
    <message>
        <source>%1 button, Alt+%2</source>
        <translation>Knopf %1, Alt+%2</translation>
    </message>
    <message>
        <source>&amp;N</source>
        <translation>&amp;N</translation>
    </message>
    <message>
        <source>&amp;W</source>
        <translation>&amp;W</translation>
    </message>
    <message>
        <source>&amp;E</source>
        <translation>&amp;O</translation>
    </message>
    <message>
        <source>&amp;S</source>
        <translation>&amp;S</translation>
    </message>
    <message>
        <source>Where you are: Ctrl+L</source>
        <translation>Wo du bist: Strg+L</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Deine Lebenspunkte: %1 von %2</translation>
    </message>
    <message>
        <source>Enter &amp;Mines</source>
        <translation>&amp;Mine betreten</translation>
    </message>
    <message>
        <source>&amp;Down Stairs</source>
        <translation>Treppe &amp;hinab</translation>
    </message>
    <message>
        <source>E&amp;xit Mines</source>
        <translation>Mine &amp;verlassen</translation>
    </message>
    <message>
        <source>&amp;Climb Up</source>
        <translation>A&amp;ufsteigen</translation>
    </message>
</context>
<context>
    <name>ef::frmStatus</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>EP</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Abwehr</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Erf.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Backpack (Ctrl+B)</source>
        <translation>Rucksack (Strg+B)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a heading of the status panel and its figure</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the status panel&apos;s caption and its figures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two figures</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2, %3 still needed</source>
        <comment>experience gathered, then still needed</comment>
        <translation>%1 %2, noch %3 nötig</translation>
    </message>
    <message>
        <source>Level %1! Maximum hit points +%2, maximum energy +%3, attack +%4, defense +%5</source>
        <translation>Stufe %1! Maximale Lebenspunkte +%2, maximale Energie +%3, Angriff +%4, Abwehr +%5</translation>
    </message>
    <message>
        <source>Skill points +%1</source>
        <translation>Fertigkeitspunkte +%1</translation>
    </message>
</context>
<context>
    <name>ef::frmStory</name>
    <message>
        <source>Story</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>E&amp;xit Story</source>
        <translation>Geschichte &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Next -&gt;</source>
        <translation>&amp;Weiter -&gt;</translation>
    </message>
</context>
<context>
    <name>ef::frmTown</name>
    <message>
        <source>                 Town</source>
        <translation>                 Stadt</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>Sch&amp;wierigkeit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Blacksmith</source>
        <translation>&amp;Schmied</translation>
    </message>
    <message>
        <source>&amp;Guild</source>
        <translation>&amp;Gilde</translation>
    </message>
    <message>
        <source>H&amp;ealer</source>
        <translation>H&amp;eiler</translation>
    </message>
    <message>
        <source>&amp;Leave Town</source>
        <translation>Stadt &amp;verlassen</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;Geschichte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Steuerung</translation>
    </message>
</context>
<context>
    <name>ef::frmhealer</name>
    <message>
        <source>Healer&apos;s</source>
        <translation>Beim Heiler</translation>
    </message>
    <message>
        <source>Heal</source>
        <translation>Heilen</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Potions and bombs</source>
        <translation>Tränke und Bomben</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Kaufen</translation>
    </message>
    <message>
        <source>&amp;Leave Church</source>
        <translation>Kirche &amp;verlassen</translation>
    </message>
    <message>
        <source>Heal ($%1)</source>
        <translation>Heilen ($%1)</translation>
    </message>
    <message>
        <source>%1, price %2, power %3</source>
        <translation>%1, Preis %2, Stärke %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>%1 gekauft; du hast %2 Gold</translation>
    </message>
    <message>
        <source>Healed to %1 hit points; you have %2 gold</source>
        <translation>Auf %1 Lebenspunkte geheilt; du hast %2 Gold</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Lebenspunkte %1 von %2</translation>
    </message>
    <message>
        <source>You gave %1 gold; you have %2 gold</source>
        <translation>Du hast %1 Gold gespendet; du hast noch %2 Gold</translation>
    </message>
    <message>
        <source>&amp;Heal</source>
        <comment>the letter of the Heal button, whose caption shows the price</comment>
        <translation>&amp;Heilen</translation>
    </message>
</context>
<context>
    <name>ef::item</name>
    <message>
        <source>Rusty Knife</source>
        <translation>Rostiges Messer</translation>
    </message>
    <message>
        <source>A rather useless knife</source>
        <translation>Ein ziemlich nutzloses Messer</translation>
    </message>
    <message>
        <source>Dagger</source>
        <translation>Dolch</translation>
    </message>
    <message>
        <source>A small but useful dagger</source>
        <translation>Ein kleiner, aber nützlicher Dolch</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <translation>Kurzschwert</translation>
    </message>
    <message>
        <source>Longer than a dagger, but shorter than a longsword, a short sword is mainly used for stabbing</source>
        <translation>Länger als ein Dolch, aber kürzer als ein Langschwert: Ein Kurzschwert dient vor allem zum Zustechen</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <translation>Anderthalbhänder</translation>
    </message>
    <message>
        <source>Halfway between a one-handed sword and a two-handed sword, it can either be wielded with one or two hands</source>
        <translation>Halb Einhänder, halb Zweihänder: Man führt ihn mit einer oder mit beiden Händen</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <translation>Langschwert</translation>
    </message>
    <message>
        <source>Claymore</source>
        <translation>Claymore</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <translation>Flamberge</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <translation>Schlitzerschwert</translation>
    </message>
    <message>
        <source>Able to pass through almost all armor, the blade narrows to a pinpoint edge</source>
        <translation>Die Klinge läuft in eine nadelfeine Spitze aus und dringt durch fast jede Rüstung</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <translation>Feuerschwert</translation>
    </message>
    <message>
        <source>Flames run along the edge of the blade</source>
        <translation>Flammen züngeln an der Schneide entlang</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <translation>Lederhaube</translation>
    </message>
    <message>
        <source>Just somthing to keep monsters from whacking you on the head</source>
        <translation>Nur etwas, damit dir die Monster nicht eins über den Schädel ziehen</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <translation>Kettenhaube</translation>
    </message>
    <message>
        <source>Slightly more protective, but still. . .</source>
        <translation>Schützt etwas besser, aber trotzdem. . .</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>Helm</translation>
    </message>
    <message>
        <source>There are still some dents in this helmet from the previous owner</source>
        <translation>In diesem Helm sind noch ein paar Beulen vom Vorbesitzer</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <translation>Verstärkter Helm</translation>
    </message>
    <message>
        <source>A helmet sporting some reinforcing bars</source>
        <translation>Ein Helm, der stolz ein paar Verstärkungsstreben zur Schau trägt</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <translation>Lederärmel</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <translation>Kettenärmel</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <translation>Lederbrustpanzer</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <translation>Kettenbrustpanzer</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <translation>Drachenbrustpanzer</translation>
    </message>
    <message>
        <source>The scales glitter with power</source>
        <translation>Die Schuppen glitzern vor Macht</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <translation>Lederbeinlinge</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <translation>Kettenbeinlinge</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <translation>Kleiner Schild</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <translation>Großer Schild</translation>
    </message>
    <message>
        <source>It leaves your legs exposed, but is great otherwise.</source>
        <translation>Die Beine bleiben ungeschützt, aber sonst ist er großartig.</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <translation>Turmschild</translation>
    </message>
    <message>
        <source>A huge shield, large enough to completely hide behind</source>
        <translation>Ein riesiger Schild, groß genug, um sich ganz dahinter zu verstecken</translation>
    </message>
    <message>
        <source>A small, rusty key that was lying in a field</source>
        <translation>Ein kleiner, rostiger Schlüssel, der auf einem Feld lag</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <translation>Leichter Heiltrank</translation>
    </message>
    <message>
        <source>The healing liquid sloshes around in the container</source>
        <translation>Die heilende Flüssigkeit schwappt im Fläschchen hin und her</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <translation>Heiltrank</translation>
    </message>
    <message>
        <source>Healing radiates out from the container</source>
        <translation>Heilkraft strahlt aus dem Fläschchen</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <translation>Super-Heiltrank</translation>
    </message>
    <message>
        <source>Able to cure most anything, this should be saved for the most dire circumstances</source>
        <translation>Heilt so gut wie alles; heb ihn dir für die allergrößte Not auf</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <translation>Giftbombe</translation>
    </message>
    <message>
        <source>A foul-looking potion enclosed in highly breakable glass</source>
        <translation>Ein übel aussehender Trank in äußerst zerbrechlichem Glas</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <translation>Rauchbombe</translation>
    </message>
    <message>
        <source>Smoke billows inside the container</source>
        <translation>Im Fläschchen wallt Rauch</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <translation>Energietrank</translation>
    </message>
    <message>
        <source>A glowing liquid sits inside the glass</source>
        <translation>Im Glas ruht eine leuchtende Flüssigkeit</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Rusty Knife</source>
        <comment>object</comment>
        <translation>Rostiges Messer</translation>
    </message>
    <message>
        <source>Dagger</source>
        <comment>object</comment>
        <translation>Dolch</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <comment>object</comment>
        <translation>Kurzschwert</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <comment>object</comment>
        <translation>Anderthalbhänder</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <comment>object</comment>
        <translation>Langschwert</translation>
    </message>
    <message>
        <source>Claymore</source>
        <comment>object</comment>
        <translation>Claymore</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <comment>object</comment>
        <translation>Flamberge</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <comment>object</comment>
        <translation>Schlitzerschwert</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <comment>object</comment>
        <translation>Feuerschwert</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <comment>object</comment>
        <translation>Lederhaube</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <comment>object</comment>
        <translation>Kettenhaube</translation>
    </message>
    <message>
        <source>Helmet</source>
        <comment>object</comment>
        <translation>Helm</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <comment>object</comment>
        <translation>Verstärkten Helm</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <comment>object</comment>
        <translation>Lederärmel</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <comment>object</comment>
        <translation>Kettenärmel</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <comment>object</comment>
        <translation>Lederbrustpanzer</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <comment>object</comment>
        <translation>Kettenbrustpanzer</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <comment>object</comment>
        <translation>Drachenbrustpanzer</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <comment>object</comment>
        <translation>Lederbeinlinge</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <comment>object</comment>
        <translation>Kettenbeinlinge</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <comment>object</comment>
        <translation>Kleinen Schild</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <comment>object</comment>
        <translation>Großen Schild</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <comment>object</comment>
        <translation>Turmschild</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>object</comment>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <comment>object</comment>
        <translation>Leichten Heiltrank</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <comment>object</comment>
        <translation>Heiltrank</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <comment>object</comment>
        <translation>Super-Heiltrank</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <comment>object</comment>
        <translation>Giftbombe</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <comment>object</comment>
        <translation>Rauchbombe</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <comment>object</comment>
        <translation>Energietrank</translation>
    </message>
</context>
<context>
    <name>ef::monster</name>
    <message>
        <source>Dragon</source>
        <comment>subject</comment>
        <translation>Der Drache</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>object</comment>
        <translation>den Drachen</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Ameise</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>subject</comment>
        <translation>Die Ameise</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>object</comment>
        <translation>die Ameise</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Spinne</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>subject</comment>
        <translation>Die Spinne</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>object</comment>
        <translation>die Spinne</translation>
    </message>
    <message>
        <source>Rat</source>
        <translation>Ratte</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>subject</comment>
        <translation>Die Ratte</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>object</comment>
        <translation>die Ratte</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>subject</comment>
        <translation>Die Schlange</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>object</comment>
        <translation>die Schlange</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Keiler</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>subject</comment>
        <translation>Der Keiler</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>object</comment>
        <translation>den Keiler</translation>
    </message>
    <message>
        <source>Slime</source>
        <translation>Schleim</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>subject</comment>
        <translation>Der Schleim</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>object</comment>
        <translation>den Schleim</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <translation>Höhlenbär</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>subject</comment>
        <translation>Der Höhlenbär</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>object</comment>
        <translation>den Höhlenbären</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Skelett</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>subject</comment>
        <translation>Das Skelett</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>object</comment>
        <translation>das Skelett</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>Krieger</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>subject</comment>
        <translation>Der Krieger</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>object</comment>
        <translation>den Krieger</translation>
    </message>
</context>
<context>
    <name>ef::shopscreen</name>
    <message>
        <source>%1 has no description</source>
        <translation>%1 hat keine Beschreibung</translation>
    </message>
</context>
<context>
    <name>ef::skill</name>
    <message>
        <source>Pound</source>
        <translation>Wuchtschlag</translation>
    </message>
    <message>
        <source>Stun</source>
        <translation>Betäubung</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Berserkerwut</translation>
    </message>
    <message>
        <source>Double Hit</source>
        <translation>Doppelschlag</translation>
    </message>
    <message>
        <source>Smite</source>
        <translation>Strafschlag</translation>
    </message>
    <message>
        <source>Bandage</source>
        <translation>Verband</translation>
    </message>
</context>
<context>
    <name>ef::status</name>
    <message>
        <source>%1&apos;s Status</source>
        <translation>Status von %1</translation>
    </message>
    <message>
        <source>Heal($%1)</source>
        <translation>Heilen($%1)</translation>
    </message>
</context>
<context>
    <name>ef::steps</name>
    <message>
        <source>Caves</source>
        <translation>Höhlen</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Ouch!</source>
        <translation>Autsch!</translation>
    </message>
    <message>
        <source>You trip on barbed wire, but your armor protects you from any damage!</source>
        <translation>Du stolperst über Stacheldraht, doch deine Rüstung bewahrt dich vor jedem Schaden!</translation>
    </message>
    <message>
        <source>You find something,but you have no room in you backpack. Come back later.</source>
        <translation>Du findest etwas, aber in deinem Rucksack ist kein Platz mehr. Komm später wieder.</translation>
    </message>
    <message>
        <source>You find a key and store it in your backpack</source>
        <translation>Du findest einen Schlüssel und steckst ihn in deinen Rucksack</translation>
    </message>
    <message>
        <source>Found at Last</source>
        <translation>Endlich gefunden</translation>
    </message>
    <message>
        <source>You spy a sign,&quot;Do not enter, monsters ahead,&quot;a huge door blocks your entry, there&apos;s a key hole, maybe there is a key somewhere?</source>
        <translation>Du erspähst ein Schild: „Betreten verboten, Monster voraus.“ Ein riesiges Tor versperrt dir den Weg. Es hat ein Schlüsselloch – vielleicht liegt irgendwo ein Schlüssel?</translation>
    </message>
    <message>
        <source>Keep looking in the fields</source>
        <translation>Such weiter auf den Feldern</translation>
    </message>
    <message>
        <source>You find a treasure box, it contained 50 gold.</source>
        <translation>Du findest eine Schatztruhe. Darin lagen 50 Goldstücke.</translation>
    </message>
    <message>
        <source>WOOT!</source>
        <translation>JUHU!</translation>
    </message>
    <message>
        <source>This is obviously the home of a dragon. Enter?</source>
        <translation>Hier haust ganz offensichtlich ein Drache. Eintreten?</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gefahr</translation>
    </message>
    <message>
        <source>Bad location of %1 found.</source>
        <translation>Ungültiger Ort %1 gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>You trip on barbed wire, the scratches incur %n damage</source>
        <translation>
            <numerusform>Du stolperst über Stacheldraht; die Kratzer kosten dich %n LP</numerusform>
            <numerusform>Du stolperst über Stacheldraht; die Kratzer kosten dich %n LP</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You found %n pieces of gold!</source>
        <translation>
            <numerusform>Du hast %n Goldstück gefunden!</numerusform>
            <numerusform>Du hast %n Goldstücke gefunden!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ef::story</name>
    <message>
        <source>Hevet: a small mining town located 5 days journey south from the capital. It is located in a small valley and has a lack of open jobs. Except, of course, in the mines. Though all mining labor is taken from the town, the mines are perpetually in need of guards.</source>
        <translation>Hevet: eine kleine Bergbaustadt, 5 Tagesreisen südlich der Hauptstadt. Sie liegt in einem kleinen Tal, und Arbeit ist knapp. Außer natürlich in den Minen. Zwar kommen alle Bergleute aus der Stadt, doch Wachen brauchen die Minen immerzu.</translation>
    </message>
    <message>
        <source>Low pay, work takes place in darkness, and you have to fight off huge rats. Still, it&apos;s good for desperation work, and that&apos;s where you are now. All you have to your name is a leather jacket, and a small knife. The few gold pieces you had were taken by robbers on the road.</source>
        <translation>Schlechter Lohn, Arbeit im Dunkeln, und riesige Ratten wollen abgewehrt werden. Trotzdem: Wer verzweifelt ist, nimmt so etwas an, und verzweifelt bist du jetzt. Alles, was du dein Eigen nennst, sind ein Lederwams und ein kleines Messer. Die paar Goldstücke, die du hattest, haben dir Räuber unterwegs abgenommen.</translation>
    </message>
    <message>
        <source>You arrive at the mines, only to find them eerily deserted. This can&apos;t be good. You start off towards Hevet, only stopping to examine what appear to be large spider tracks.</source>
        <translation>Du erreichst die Minen und findest sie unheimlich verlassen vor. Das kann nichts Gutes bedeuten. Du machst dich auf den Weg nach Hevet und hältst nur einmal an, um etwas zu untersuchen, das nach den Spuren einer großen Spinne aussieht.</translation>
    </message>
    <message>
        <source>You arrive at the town only to find everyone looking nervous and carrying weapons. After a little discreet listening the reason for the abandoned mine becomes clear.</source>
        <translation>In der Stadt angekommen, siehst du nur nervöse Gesichter, und alle tragen Waffen. Nach ein wenig unauffälligem Lauschen wird klar, warum die Mine verlassen ist.</translation>
    </message>
    <message>
        <source>It appears that late last week, a dragon flew into the valley and set up residence in the mines, after either chasing off or eating everyone inside. According to the latest reports, the dragon has set up camp in a new vein in the bottom level of the mine.</source>
        <translation>Offenbar ist Ende letzter Woche ein Drache ins Tal geflogen und hat sich in den Minen eingenistet, nachdem er alle darin entweder verjagt oder gefressen hatte. Den neuesten Berichten zufolge hat sich der Drache in einer neuen Ader auf der untersten Sohle der Mine eingerichtet.</translation>
    </message>
    <message>
        <source>The mayor has offered a very large reward to anyone who will kill the Dragon. However, you would have great problems surviving an encounter at this time. There is a solution to that, of course. You will need to find enough gold to buy new equipment and only then attack.</source>
        <translation>Der Bürgermeister hat jedem eine sehr hohe Belohnung versprochen, der den Drachen tötet. Allerdings würdest du eine Begegnung mit ihm im Moment kaum überleben. Dagegen gibt es natürlich ein Mittel: Du musst genug Gold finden, um dir neue Ausrüstung zu kaufen, und erst dann angreifen.</translation>
    </message>
    <message>
        <source>It looks like time for a good old fashioned Emberfall.</source>
        <translation>Zeit für ein gutes altmodisches Emberfall, wie es aussieht.</translation>
    </message>
    <message>
        <source>You pull back, expecting another attack. However, the dragon is not moving. You wait for about a minute, then approach the dragon, and poke it with your sword. When it doesn&apos;t move even then, you know its dead.</source>
        <translation>Du weichst zurück und rechnest mit dem nächsten Angriff. Doch der Drache rührt sich nicht. Du wartest etwa eine Minute, dann trittst du an den Drachen heran und stupst ihn mit deinem Schwert an. Als er sich selbst da nicht rührt, weißt du: Er ist tot.</translation>
    </message>
    <message>
        <source>You loot the hideout, and return to the surface. Understandably, the town welcomes you with open arms and immediately creates a statue of you.</source>
        <translation>Du plünderst das Versteck und kehrst an die Oberfläche zurück. Verständlicherweise empfängt dich die Stadt mit offenen Armen und errichtet dir umgehend eine Statue.</translation>
    </message>
</context>
<context>
    <name>ef::town</name>
    <message>
        <source>You are too poor. Come back when you have more gold.</source>
        <translation>Du bist zu arm. Komm wieder, wenn du mehr Gold hast.</translation>
    </message>
    <message>
        <source>No Credit!</source>
        <translation>Kein Kredit!</translation>
    </message>
    <message>
        <source>Your backpack is full</source>
        <translation>Dein Rucksack ist voll</translation>
    </message>
    <message>
        <source>You cannot carry any more gold.</source>
        <translation>Du kannst nicht noch mehr Gold tragen.</translation>
    </message>
    <message>
        <source>No Room!</source>
        <translation>Kein Platz!</translation>
    </message>
    <message>
        <source>Come back when you have money to give to the poor.</source>
        <translation>Komm wieder, wenn du Geld für die Armen hast.</translation>
    </message>
    <message>
        <source>Help those in need</source>
        <translation>Hilf den Bedürftigen</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Nicht genug Gold</translation>
    </message>
    <message>
        <source>Not enough</source>
        <translation>Zu wenig</translation>
    </message>
    <message>
        <source>You feel more powerful</source>
        <translation>Du fühlst dich mächtiger</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>EP</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>You feel stronger</source>
        <translation>Du fühlst dich stärker</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>You feel more agile</source>
        <translation>Du fühlst dich gewandter</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>Abwehr</translation>
    </message>
    <message>
        <source>You feel more experienced</source>
        <translation>Du fühlst dich erfahrener</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>You feel more skillful</source>
        <translation>Du fühlst dich geschickter</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Willst du wirklich ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Willst du das Spiel wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>ef::wayfinding</name>
    <message>
        <source>Town gate</source>
        <translation>Stadttor</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Mineneingang</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Weg nach oben</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Treppe nach unten</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Drachenhort</translation>
    </message>
    <message>
        <source>Fields.</source>
        <translation>Felder.</translation>
    </message>
    <message>
        <source>Caves, level %1.</source>
        <translation>Höhlen, Ebene %1.</translation>
    </message>
    <message>
        <source>%1, here.</source>
        <translation>%1, hier.</translation>
    </message>
    <message>
        <source>%1, %2 north.</source>
        <translation>%1, %2 nach Norden.</translation>
    </message>
    <message>
        <source>%1, %2 south.</source>
        <translation>%1, %2 nach Süden.</translation>
    </message>
    <message>
        <source>%1, %2 east.</source>
        <translation>%1, %2 nach Osten.</translation>
    </message>
    <message>
        <source>%1, %2 west.</source>
        <translation>%1, %2 nach Westen.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 west.</source>
        <translation>%1, %2 nach Norden, %3 nach Westen.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 east.</source>
        <translation>%1, %2 nach Norden, %3 nach Osten.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 west.</source>
        <translation>%1, %2 nach Süden, %3 nach Westen.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 east.</source>
        <translation>%1, %2 nach Süden, %3 nach Osten.</translation>
    </message>
</context>
</TS>
