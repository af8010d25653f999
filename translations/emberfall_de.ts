<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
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
        <translation>EP = </translation>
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
</context>
<context>
    <name>ef::frmDeath</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
</context>
<context>
    <name>ef::frmEntrance</name>
    <message>
        <source>Emberfall by Quillmoor</source>
        <translation>Emberfall von Quillmoor</translation>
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
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>ef::frmGuild</name>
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
        <translation>EP</translation>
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
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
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
        <source>Story</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
        <translation>EP</translation>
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
</TS>
