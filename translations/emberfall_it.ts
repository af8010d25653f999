<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ef::Controller</name>
    <message>
        <source>A game controller plays as the keyboard does:</source>
        <translation>Un controller di gioco funziona come la tastiera:</translation>
    </message>
    <message>
        <source>D-pad or left stick: a step on the map; elsewhere the arrow keys, and Tab at the end of a list</source>
        <translation>Croce direzionale o levetta sinistra: un passo sulla mappa; altrove i tasti freccia, e Tab alla fine di un elenco</translation>
    </message>
    <message>
        <source>A: Enter, the focused button or the default one; Yes or OK in a message box</source>
        <translation>A: Invio, il pulsante attivo o quello predefinito; Sì o OK in un messaggio</translation>
    </message>
    <message>
        <source>B: Esc, the window&apos;s Leave, Close or Cancel button; No in a question</source>
        <translation>B: Esc, il pulsante Esci, Chiudi o Annulla della finestra; No in una domanda</translation>
    </message>
    <message>
        <source>In a fight the first B moves to Run! and a second B runs</source>
        <translation>In combattimento la prima B porta a Fuggi! e una seconda B fugge</translation>
    </message>
    <message>
        <source>X: the backpack (Ctrl+B)</source>
        <translation>X: lo zaino (Ctrl+B)</translation>
    </message>
    <message>
        <source>Y: the status panel read out (Ctrl+H)</source>
        <translation>Y: il pannello di stato letto ad alta voce (Ctrl+H)</translation>
    </message>
    <message>
        <source>Start: the File menu</source>
        <translation>Start: il menu File</translation>
    </message>
    <message>
        <source>LB and RB: the previous and the next control (Shift+Tab and Tab)</source>
        <translation>LB e RB: il controllo precedente e il successivo (Maiusc+Tab e Tab)</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Emberfall Files (*.efs)</source>
        <translation>Partite di Emberfall (*.efs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Unable to load file. May be an old file, be corrupted,or not a proper save file.</source>
        <translation>Impossibile caricare il file. Forse è troppo vecchio, è danneggiato o non è una partita salvata.</translation>
    </message>
    <message>
        <source>Unable to save the game to %1: %2</source>
        <translation>Impossibile salvare la partita in %1: %2</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Existing file is not writable</source>
        <translation>Il file esistente non è scrivibile</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Existing file is not a regular file</source>
        <translation>Il file esistente non è un file regolare</translation>
    </message>
    <message>
        <source>Game saved as %1</source>
        <translation>Partita salvata come %1</translation>
    </message>
</context>
<context>
    <name>ef::FrmBattle</name>
    <message>
        <source>Fight!</source>
        <translation>Combattimento!</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Andamento dello scontro</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Attacca</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Fuggi</translation>
    </message>
    <message>
        <source>&amp;Run!</source>
        <translation>&amp;Fuggi!</translation>
    </message>
    <message>
        <source>Health %1 percent</source>
        <translation>Salute al %1 per cento</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>%1, health %2 percent</source>
        <translation>%1, salute al %2 per cento</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>I tuoi punti vita: %1 su %2</translation>
    </message>
    <message>
        <source>%1 loses its next strike</source>
        <translation>%1 perde il prossimo colpo</translation>
    </message>
    <message>
        <source>%1 answers at your next Attack</source>
        <translation>%1 risponde al tuo prossimo attacco</translation>
    </message>
    <message>
        <source>You got away!</source>
        <translation>Sei riuscito a fuggire!</translation>
    </message>
</context>
<context>
    <name>ef::FrmUse</name>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Warrior Skill</source>
        <translation>Abilità da guerriero</translation>
    </message>
    <message>
        <source>%1 EP</source>
        <translation>%1 PE</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usa</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Attiva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;lla</translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Mazzata</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>&amp;Stordimento</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Furia</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Doppio colpo</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>&amp;Castigo</translation>
    </message>
    <message>
        <source>Ba&amp;ndage</source>
        <translation>&amp;Bendaggio</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventario</translation>
    </message>
</context>
<context>
    <name>ef::LanguageMenu</name>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>The game will speak this language the next time you start it.</source>
        <translation>Il gioco parlerà questa lingua dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>ef::Lists</name>
    <message>
        <source>not chosen</source>
        <translation>non scelto</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Scelto: %1</translation>
    </message>
    <message>
        <source>No item chosen</source>
        <translation>Nessun oggetto scelto</translation>
    </message>
</context>
<context>
    <name>ef::Pictures</name>
    <message>
        <source>Grass</source>
        <translation>Erba</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Dark ground</source>
        <translation>Terreno scuro</translation>
    </message>
    <message>
        <source>Town gate</source>
        <translation>Porta della città</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Ingresso delle miniere</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Risalita</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Scala che scende</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Tana del drago</translation>
    </message>
    <message>
        <source>Hero, a knight with sword and shield</source>
        <translation>Eroe, un cavaliere con spada e scudo</translation>
    </message>
    <message>
        <source>Wooden door in a stone arch</source>
        <translation>Porta di legno sotto un arco di pietra</translation>
    </message>
    <message>
        <source>Two knights fighting</source>
        <translation>Due cavalieri che combattono</translation>
    </message>
    <message>
        <source>A warrior facing a snake</source>
        <translation>Un guerriero di fronte a un serpente</translation>
    </message>
    <message>
        <source>A skeleton fighting a knight</source>
        <translation>Uno scheletro che combatte con un cavaliere</translation>
    </message>
    <message>
        <source>A dragon&apos;s head against the night sky</source>
        <translation>Una testa di drago contro il cielo notturno</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Zaino</translation>
    </message>
    <message>
        <source>Two-handed sword</source>
        <translation>Spadone a due mani</translation>
    </message>
    <message>
        <source>Wooden cross</source>
        <translation>Croce di legno</translation>
    </message>
    <message>
        <source>Old bearded man in a pointed hat with a staff</source>
        <translation>Vecchio con la barba, un cappello a punta e un bastone</translation>
    </message>
    <message>
        <source>Skull and crossbones</source>
        <translation>Teschio e ossa incrociate</translation>
    </message>
    <message>
        <source>Dragon&apos;s head</source>
        <translation>Testa di drago</translation>
    </message>
    <message>
        <source>Green dragon&apos;s head</source>
        <translation>Testa di drago verde</translation>
    </message>
</context>
<context>
    <name>ef::SoundMenu</name>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;uono</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Ambience</source>
        <translation>Atmosfera</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>ef::backpack</name>
    <message>
        <source>You are already at full health</source>
        <translation>Hai già la salute al massimo</translation>
    </message>
    <message>
        <source>You are already at full energy</source>
        <translation>Hai già l’energia al massimo</translation>
    </message>
    <message>
        <source>unknown type of%1</source>
        <translation>tipo sconosciuto: %1</translation>
    </message>
</context>
<context>
    <name>ef::battle</name>
    <message>
        <source>You miss %1</source>
        <translation>Manchi %1</translation>
    </message>
    <message>
        <source>You slice %1 for %2</source>
        <translation>Colpisci %1 di taglio: perde %2 PV</translation>
    </message>
    <message>
        <source>%1 missed you</source>
        <translation>%1 manca il colpo</translation>
    </message>
    <message>
        <source>%1 hits you for %2</source>
        <translation>%1 ti colpisce: perdi %2 PV</translation>
    </message>
    <message>
        <source>You killed %1</source>
        <translation>Hai ucciso %1</translation>
    </message>
    <message>
        <source>You fail to get away!</source>
        <translation>Non riesci a fuggire!</translation>
    </message>
    <message>
        <source>You pound for %1</source>
        <translation>La tua mazzata toglie %1 PV</translation>
    </message>
    <message>
        <source>You smite for %1</source>
        <translation>Il tuo castigo toglie %1 PV</translation>
    </message>
    <message>
        <source>You are berserk!</source>
        <translation>Sei preda della furia!</translation>
    </message>
    <message>
        <source>You are healed for %1</source>
        <translation>Recuperi %1 PV</translation>
    </message>
    <message>
        <source>You toss a %1</source>
        <translation>Lanci %1</translation>
    </message>
    <message>
        <source>You NEED Energy</source>
        <translation>Ti SERVE energia</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Ops</translation>
    </message>
    <message>
        <source>Your proficiency in pound has increased its level to %1</source>
        <translation>La tua padronanza della mazzata sale al livello %1</translation>
    </message>
    <message>
        <source>More Power</source>
        <translation>Più potenza</translation>
    </message>
    <message>
        <source>Your proficiency in berserk has increased its level to %1</source>
        <translation>La tua padronanza della furia sale al livello %1</translation>
    </message>
    <message>
        <source>Massive Magic</source>
        <translation>Magia prodigiosa</translation>
    </message>
    <message>
        <source>Your proficiency in smite has increased its level to %1</source>
        <translation>La tua padronanza del castigo sale al livello %1</translation>
    </message>
    <message>
        <source>Your proficiency in bandaging has increased its level to %1</source>
        <translation>La tua padronanza del bendaggio sale al livello %1</translation>
    </message>
    <message numerus="yes">
        <source>You get %n experience</source>
        <translation>
            <numerusform>Ottieni %n punto esperienza</numerusform>
            <numerusform>Ottieni %n punti esperienza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   and %n pieces of gold</source>
        <translation>
            <numerusform>   e %n moneta d’oro</numerusform>
            <numerusform>   e %n monete d’oro</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ef::frmAbout</name>
    <message>
        <source>About Emberfall</source>
        <translation>Informazioni su Emberfall</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>A small role-playing game of a mining town and its dragon.</source>
        <translation>Un piccolo gioco di ruolo su una città mineraria e il suo drago.</translation>
    </message>
    <message>
        <source>Written by the Emberfall developers.</source>
        <translation>Scritto dagli sviluppatori di Emberfall.</translation>
    </message>
    <message>
        <source>Built with Qt; pictures drawn for the game.</source>
        <translation>Realizzato con Qt; immagini disegnate apposta per il gioco.</translation>
    </message>
    <message>
        <source>Free to play, share and change.</source>
        <translation>Libero da giocare, condividere e modificare.</translation>
    </message>
    <message>
        <source>Thank you for playing!</source>
        <translation>Grazie per aver giocato!</translation>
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
        <translation>Fabbro</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Compra</translation>
    </message>
    <message>
        <source>&amp;Sell</source>
        <translation>&amp;Vendi</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Costo:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Potenza:</translation>
    </message>
    <message>
        <source>&amp;Pay</source>
        <translation>&amp;Paga</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Leave Blacksmith</source>
        <translation>E&amp;sci dalla fucina</translation>
    </message>
    <message>
        <source>Blacksmith - Buying</source>
        <translation>Fabbro - Acquisto</translation>
    </message>
    <message>
        <source>Blacksmith - Selling</source>
        <translation>Fabbro - Vendita</translation>
    </message>
    <message>
        <source>S&amp;ell</source>
        <translation>V&amp;endi</translation>
    </message>
    <message>
        <source>%1, cost %2, power %3</source>
        <translation>%1, costo %2, potenza %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Hai comprato %1; ti restano %2 monete d’oro</translation>
    </message>
    <message>
        <source>Sold %1; you have %2 gold</source>
        <translation>Hai venduto %1; hai %2 monete d’oro</translation>
    </message>
</context>
<context>
    <name>ef::frmCreation</name>
    <message>
        <source>Character Creation</source>
        <translation>Creazione del personaggio</translation>
    </message>
    <message>
        <source>HP =</source>
        <translation>PV =</translation>
    </message>
    <message>
        <source>EP = </source>
        <translation>PE = </translation>
    </message>
    <message>
        <source>Attack = </source>
        <translation>Attacco = </translation>
    </message>
    <message>
        <source>Defense = </source>
        <translation>Difesa = </translation>
    </message>
    <message>
        <source>Gold = </source>
        <translation>Oro = </translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Lancia i dadi</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Tieni</translation>
    </message>
    <message>
        <source>Roll the dice first!</source>
        <translation>Prima lancia i dadi!</translation>
    </message>
    <message>
        <source>DUH!</source>
        <translation>EHI?!</translation>
    </message>
    <message>
        <source>Warrior Name: </source>
        <translation>Nome del guerriero: </translation>
    </message>
    <message>
        <source>Choose your name</source>
        <translation>Scegli il tuo nome</translation>
    </message>
    <message>
        <source>HP %1, EP %2, Attack %3, Defense %4, Gold %5</source>
        <translation>PV %1, PE %2, Attacco %3, Difesa %4, Oro %5</translation>
    </message>
</context>
<context>
    <name>ef::frmDeath</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>AHH......</source>
        <translation>AHH......</translation>
    </message>
    <message>
        <source>You Have Died!</source>
        <translation>Sei morto!</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>You Have Won!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;Storia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Comandi</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
</context>
<context>
    <name>ef::frmEntrance</name>
    <message>
        <source>Emberfall by Quillmoor</source>
        <translation>Emberfall di Quillmoor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Carica partita</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>ef::frmGuild</name>
    <message>
        <source>Guild</source>
        <translation>Gilda</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Migliora %1</translation>
    </message>
    <message>
        <source>Skill Points:</source>
        <translation>Punti abilità:</translation>
    </message>
    <message>
        <source>&amp;Leave Guild</source>
        <translation>&amp;Esci dalla gilda</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a skill&apos;s name and its figures</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>livello %1</translation>
    </message>
    <message>
        <source>level %1; no points left</source>
        <translation>livello %1; nessun punto rimasto</translation>
    </message>
    <message>
        <source>1 point left</source>
        <translation>resta 1 punto</translation>
    </message>
    <message>
        <source>level %1; raise for one point, %2</source>
        <translation>livello %1; migliora per un punto, %2</translation>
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
            <numerusform>resta %n punto</numerusform>
            <numerusform>restano %n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Mazzata</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>&amp;Stordimento</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Furia</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Doppio colpo</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>&amp;Castigo</translation>
    </message>
    <message>
        <source>B&amp;andage</source>
        <translation>&amp;Bendaggio</translation>
    </message>
    <message>
        <source>level %1; learnt; it is taught once</source>
        <translation>livello %1; appresa; si insegna una volta sola</translation>
    </message>
    <message>
        <source>level %1; taught from level %2</source>
        <translation>livello %1; si insegna dal livello %2</translation>
    </message>
    <message>
        <source>level %1; taught up to level 999</source>
        <translation>livello %1; si insegna fino al livello 999</translation>
    </message>
    <message>
        <source>level %1; no skill points to raise it</source>
        <translation>livello %1; nessun punto abilità per alzarla</translation>
    </message>
</context>
<context>
    <name>ef::frmInventory</name>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Zaino</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Indossa</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Getta</translation>
    </message>
    <message>
        <source>&amp;Close Backpack</source>
        <translation>&amp;Chiudi lo zaino</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a part of the body and what it wears</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Punti vita %1 su %2</translation>
    </message>
    <message>
        <source>Energy %1 of %2</source>
        <translation>Energia %1 su %2</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <translation>Hai gettato %1</translation>
    </message>
    <message>
        <source>Bac&amp;kpack</source>
        <translation>&amp;Zaino</translation>
    </message>
    <message>
        <source>&amp;Head:</source>
        <translation>&amp;Testa:</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>Co&amp;rpo:</translation>
    </message>
    <message>
        <source>&amp;Arms:</source>
        <translation>&amp;Braccia:</translation>
    </message>
    <message>
        <source>&amp;Legs:</source>
        <translation>Ga&amp;mbe:</translation>
    </message>
    <message>
        <source>L&amp;eft hand:</source>
        <translation>Mano &amp;sinistra:</translation>
    </message>
    <message>
        <source>&amp;Right hand:</source>
        <translation>Mano d&amp;estra:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>&amp;Wield</source>
        <translation>Im&amp;pugna</translation>
    </message>
    <message>
        <source>&amp;Wear</source>
        <translation>In&amp;dossa</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usa</translation>
    </message>
</context>
<context>
    <name>ef::frmMain</name>
    <message>
        <source>Enter &amp;Town</source>
        <translation>Entra in &amp;città</translation>
    </message>
    <message>
        <source>Open ground</source>
        <translation>Terreno aperto</translation>
    </message>
    <message>
        <source>Open floor</source>
        <translation>Pavimento libero</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>%1. North %2, east %3, south %4, west %5</source>
        <translation>%1. Nord %2, est %3, sud %4, ovest %5</translation>
    </message>
    <message>
        <source>%1 button, Alt+%2</source>
        <translation>Pulsante %1, Alt+%2</translation>
    </message>
    <message>
        <source>&amp;N</source>
        <translation>&amp;N</translation>
    </message>
    <message>
        <source>&amp;W</source>
        <translation>&amp;O</translation>
    </message>
    <message>
        <source>&amp;E</source>
        <translation>&amp;E</translation>
    </message>
    <message>
        <source>&amp;S</source>
        <translation>&amp;S</translation>
    </message>
    <message>
        <source>Where you are: Ctrl+L</source>
        <translation>Dove sei: Ctrl+L</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>I tuoi punti vita: %1 su %2</translation>
    </message>
    <message>
        <source>Enter &amp;Mines</source>
        <translation>Entra nelle &amp;miniere</translation>
    </message>
    <message>
        <source>&amp;Down Stairs</source>
        <translation>Scen&amp;di le scale</translation>
    </message>
    <message>
        <source>E&amp;xit Mines</source>
        <translation>Esci dalle m&amp;iniere</translation>
    </message>
    <message>
        <source>&amp;Climb Up</source>
        <translation>&amp;Risali</translation>
    </message>
</context>
<context>
    <name>ef::frmStatus</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>EP</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Difesa</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Esp</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Backpack (Ctrl+B)</source>
        <translation>Zaino (Ctrl+B)</translation>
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
        <translation>%1 %2, ne mancano %3</translation>
    </message>
    <message>
        <source>Level %1! Maximum hit points +%2, maximum energy +%3, attack +%4, defense +%5</source>
        <translation>Livello %1! Punti vita massimi +%2, energia massima +%3, attacco +%4, difesa +%5</translation>
    </message>
    <message>
        <source>Skill points +%1</source>
        <translation>Punti abilità +%1</translation>
    </message>
</context>
<context>
    <name>ef::frmStory</name>
    <message>
        <source>Story</source>
        <translation>Storia</translation>
    </message>
    <message>
        <source>E&amp;xit Story</source>
        <translation>&amp;Esci dalla storia</translation>
    </message>
    <message>
        <source>&amp;Next -&gt;</source>
        <translation>&amp;Avanti -&gt;</translation>
    </message>
</context>
<context>
    <name>ef::frmTown</name>
    <message>
        <source>                 Town</source>
        <translation>                 Città</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Difficoltà</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;Blacksmith</source>
        <translation>Fa&amp;bbro</translation>
    </message>
    <message>
        <source>&amp;Guild</source>
        <translation>&amp;Gilda</translation>
    </message>
    <message>
        <source>H&amp;ealer</source>
        <translation>Gua&amp;ritore</translation>
    </message>
    <message>
        <source>&amp;Leave Town</source>
        <translation>&amp;Esci dalla città</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;Storia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Comandi</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
</context>
<context>
    <name>ef::frmhealer</name>
    <message>
        <source>Healer&apos;s</source>
        <translation>Dal guaritore</translation>
    </message>
    <message>
        <source>Heal</source>
        <translation>Cura</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Dona</translation>
    </message>
    <message>
        <source>Potions and bombs</source>
        <translation>Pozioni e bombe</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prezzo:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Potenza:</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Compra</translation>
    </message>
    <message>
        <source>&amp;Leave Church</source>
        <translation>&amp;Esci dalla chiesa</translation>
    </message>
    <message>
        <source>Heal ($%1)</source>
        <translation>Cura ($%1)</translation>
    </message>
    <message>
        <source>%1, price %2, power %3</source>
        <translation>%1, prezzo %2, potenza %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Hai comprato %1; ti restano %2 monete d’oro</translation>
    </message>
    <message>
        <source>Healed to %1 hit points; you have %2 gold</source>
        <translation>Curato fino a %1 punti vita; ti restano %2 monete d’oro</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Punti vita %1 su %2</translation>
    </message>
    <message>
        <source>You gave %1 gold; you have %2 gold</source>
        <translation>Hai donato %1 monete d’oro; ti restano %2 monete d’oro</translation>
    </message>
    <message>
        <source>&amp;Heal</source>
        <comment>the letter of the Heal button, whose caption shows the price</comment>
        <translation>C&amp;ura</translation>
    </message>
</context>
<context>
    <name>ef::item</name>
    <message>
        <source>Rusty Knife</source>
        <translation>Coltello arrugginito</translation>
    </message>
    <message>
        <source>A rather useless knife</source>
        <translation>Un coltello piuttosto inutile</translation>
    </message>
    <message>
        <source>Dagger</source>
        <translation>Pugnale</translation>
    </message>
    <message>
        <source>A small but useful dagger</source>
        <translation>Un pugnale piccolo ma utile</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <translation>Spada corta</translation>
    </message>
    <message>
        <source>Longer than a dagger, but shorter than a longsword, a short sword is mainly used for stabbing</source>
        <translation>Più lunga di un pugnale ma più corta di una spada lunga, la spada corta serve soprattutto per colpire di punta</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <translation>Spada bastarda</translation>
    </message>
    <message>
        <source>Halfway between a one-handed sword and a two-handed sword, it can either be wielded with one or two hands</source>
        <translation>A metà strada tra la spada a una mano e quella a due mani, si impugna con una mano o con due</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <translation>Spada lunga</translation>
    </message>
    <message>
        <source>Claymore</source>
        <translation>Claymore</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <translation>Flamberga</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <translation>Spada squarciatrice</translation>
    </message>
    <message>
        <source>Able to pass through almost all armor, the blade narrows to a pinpoint edge</source>
        <translation>Capace di trapassare quasi ogni armatura, la lama si assottiglia fino a una punta sottilissima</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <translation>Spada di fuoco</translation>
    </message>
    <message>
        <source>Flames run along the edge of the blade</source>
        <translation>Le fiamme corrono lungo il filo della lama</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <translation>Cuffia di cuoio</translation>
    </message>
    <message>
        <source>Just somthing to keep monsters from whacking you on the head</source>
        <translation>Giusto qualcosa per non farsi colpire in testa dai mostri</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <translation>Cuffia di maglia</translation>
    </message>
    <message>
        <source>Slightly more protective, but still. . .</source>
        <translation>Protegge un po’ di più, ma comunque. . .</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>Elmo</translation>
    </message>
    <message>
        <source>There are still some dents in this helmet from the previous owner</source>
        <translation>Quest’elmo porta ancora qualche ammaccatura del vecchio proprietario</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <translation>Elmo rinforzato</translation>
    </message>
    <message>
        <source>A helmet sporting some reinforcing bars</source>
        <translation>Un elmo che sfoggia alcune barre di rinforzo</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <translation>Maniche di cuoio</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <translation>Maniche di maglia</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <translation>Corazza di cuoio</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <translation>Corazza di maglia</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <translation>Corazza di drago</translation>
    </message>
    <message>
        <source>The scales glitter with power</source>
        <translation>Le scaglie scintillano di potenza</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <translation>Gambali di cuoio</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <translation>Gambali di maglia</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <translation>Scudo piccolo</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <translation>Scudo grande</translation>
    </message>
    <message>
        <source>It leaves your legs exposed, but is great otherwise.</source>
        <translation>Lascia scoperte le gambe, ma per il resto è ottimo.</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <translation>Pavese</translation>
    </message>
    <message>
        <source>A huge shield, large enough to completely hide behind</source>
        <translation>Uno scudo enorme, abbastanza grande da nascondercisi dietro per intero</translation>
    </message>
    <message>
        <source>A small, rusty key that was lying in a field</source>
        <translation>Una piccola chiave arrugginita che giaceva in un campo</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <translation>Pozione curativa leggera</translation>
    </message>
    <message>
        <source>The healing liquid sloshes around in the container</source>
        <translation>Il liquido curativo sciaborda nella fiala</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <translation>Pozione curativa</translation>
    </message>
    <message>
        <source>Healing radiates out from the container</source>
        <translation>Dalla fiala si irradia una forza curativa</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <translation>Pozione curativa suprema</translation>
    </message>
    <message>
        <source>Able to cure most anything, this should be saved for the most dire circumstances</source>
        <translation>Capace di curare quasi tutto, va tenuta per i momenti più disperati</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <translation>Bomba velenosa</translation>
    </message>
    <message>
        <source>A foul-looking potion enclosed in highly breakable glass</source>
        <translation>Una pozione dall’aspetto ripugnante chiusa in un vetro fragilissimo</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <translation>Bomba fumogena</translation>
    </message>
    <message>
        <source>Smoke billows inside the container</source>
        <translation>Il fumo ribolle dentro la fiala</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <translation>Pozione ristoratrice</translation>
    </message>
    <message>
        <source>A glowing liquid sits inside the glass</source>
        <translation>Un liquido luminoso riposa nel vetro</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Rusty Knife</source>
        <comment>object</comment>
        <translation>un coltello arrugginito</translation>
    </message>
    <message>
        <source>Dagger</source>
        <comment>object</comment>
        <translation>un pugnale</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <comment>object</comment>
        <translation>una spada corta</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <comment>object</comment>
        <translation>una spada bastarda</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <comment>object</comment>
        <translation>una spada lunga</translation>
    </message>
    <message>
        <source>Claymore</source>
        <comment>object</comment>
        <translation>una claymore</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <comment>object</comment>
        <translation>una flamberga</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <comment>object</comment>
        <translation>una spada squarciatrice</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <comment>object</comment>
        <translation>una spada di fuoco</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <comment>object</comment>
        <translation>una cuffia di cuoio</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <comment>object</comment>
        <translation>una cuffia di maglia</translation>
    </message>
    <message>
        <source>Helmet</source>
        <comment>object</comment>
        <translation>un elmo</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <comment>object</comment>
        <translation>un elmo rinforzato</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <comment>object</comment>
        <translation>delle maniche di cuoio</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <comment>object</comment>
        <translation>delle maniche di maglia</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <comment>object</comment>
        <translation>una corazza di cuoio</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <comment>object</comment>
        <translation>una corazza di maglia</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <comment>object</comment>
        <translation>una corazza di drago</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <comment>object</comment>
        <translation>dei gambali di cuoio</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <comment>object</comment>
        <translation>dei gambali di maglia</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <comment>object</comment>
        <translation>uno scudo piccolo</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <comment>object</comment>
        <translation>uno scudo grande</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <comment>object</comment>
        <translation>un pavese</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>object</comment>
        <translation>la chiave</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <comment>object</comment>
        <translation>una pozione curativa leggera</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <comment>object</comment>
        <translation>una pozione curativa</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <comment>object</comment>
        <translation>una pozione curativa suprema</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <comment>object</comment>
        <translation>una bomba velenosa</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <comment>object</comment>
        <translation>una bomba fumogena</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <comment>object</comment>
        <translation>una pozione ristoratrice</translation>
    </message>
</context>
<context>
    <name>ef::monster</name>
    <message>
        <source>Dragon</source>
        <comment>subject</comment>
        <translation>Il drago</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>object</comment>
        <translation>il drago</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drago</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Formica</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>subject</comment>
        <translation>La formica</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>object</comment>
        <translation>la formica</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Ragno</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>subject</comment>
        <translation>Il ragno</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>object</comment>
        <translation>il ragno</translation>
    </message>
    <message>
        <source>Rat</source>
        <translation>Ratto</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>subject</comment>
        <translation>Il ratto</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>object</comment>
        <translation>il ratto</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Serpente</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>subject</comment>
        <translation>Il serpente</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>object</comment>
        <translation>il serpente</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Cinghiale</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>subject</comment>
        <translation>Il cinghiale</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>object</comment>
        <translation>il cinghiale</translation>
    </message>
    <message>
        <source>Slime</source>
        <translation>Melma</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>subject</comment>
        <translation>La melma</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>object</comment>
        <translation>la melma</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <translation>Orso delle caverne</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>subject</comment>
        <translation>L’orso delle caverne</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>object</comment>
        <translation>l’orso delle caverne</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Scheletro</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>subject</comment>
        <translation>Lo scheletro</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>object</comment>
        <translation>lo scheletro</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>Guerriero</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>subject</comment>
        <translation>Il guerriero</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>object</comment>
        <translation>il guerriero</translation>
    </message>
</context>
<context>
    <name>ef::shopscreen</name>
    <message>
        <source>%1 has no description</source>
        <translation>%1 non ha descrizione</translation>
    </message>
</context>
<context>
    <name>ef::skill</name>
    <message>
        <source>Pound</source>
        <translation>Mazzata</translation>
    </message>
    <message>
        <source>Stun</source>
        <translation>Stordimento</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Furia</translation>
    </message>
    <message>
        <source>Double Hit</source>
        <translation>Doppio colpo</translation>
    </message>
    <message>
        <source>Smite</source>
        <translation>Castigo</translation>
    </message>
    <message>
        <source>Bandage</source>
        <translation>Bendaggio</translation>
    </message>
</context>
<context>
    <name>ef::status</name>
    <message>
        <source>%1&apos;s Status</source>
        <translation>Stato di %1</translation>
    </message>
    <message>
        <source>Heal($%1)</source>
        <translation>Cura($%1)</translation>
    </message>
</context>
<context>
    <name>ef::steps</name>
    <message>
        <source>Caves</source>
        <translation>Caverne</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campi</translation>
    </message>
    <message>
        <source>Ouch!</source>
        <translation>Ahi!</translation>
    </message>
    <message>
        <source>You trip on barbed wire, but your armor protects you from any damage!</source>
        <translation>Inciampi nel filo spinato, ma l’armatura ti protegge da ogni danno!</translation>
    </message>
    <message>
        <source>You find something,but you have no room in you backpack. Come back later.</source>
        <translation>Trovi qualcosa, ma nello zaino non c’è più posto. Torna più tardi.</translation>
    </message>
    <message>
        <source>You find a key and store it in your backpack</source>
        <translation>Trovi una chiave e la metti nello zaino</translation>
    </message>
    <message>
        <source>Found at Last</source>
        <translation>Finalmente</translation>
    </message>
    <message>
        <source>You spy a sign,&quot;Do not enter, monsters ahead,&quot;a huge door blocks your entry, there&apos;s a key hole, maybe there is a key somewhere?</source>
        <translation>Scorgi un cartello: «Vietato entrare, mostri più avanti». Una porta enorme ti sbarra il passo. C’è una serratura… che da qualche parte ci sia una chiave?</translation>
    </message>
    <message>
        <source>Keep looking in the fields</source>
        <translation>Continua a cercare nei campi</translation>
    </message>
    <message>
        <source>You find a treasure box, it contained 50 gold.</source>
        <translation>Trovi uno scrigno del tesoro: conteneva 50 monete d’oro.</translation>
    </message>
    <message>
        <source>WOOT!</source>
        <translation>EVVIVA!</translation>
    </message>
    <message>
        <source>This is obviously the home of a dragon. Enter?</source>
        <translation>Questa è chiaramente la tana di un drago. Entrare?</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Pericolo</translation>
    </message>
    <message>
        <source>Bad location of %1 found.</source>
        <translation>Trovata una posizione non valida: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You trip on barbed wire, the scratches incur %n damage</source>
        <translation>
            <numerusform>Inciampi nel filo spinato: i graffi ti costano %n PV</numerusform>
            <numerusform>Inciampi nel filo spinato: i graffi ti costano %n PV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You found %n pieces of gold!</source>
        <translation>
            <numerusform>Hai trovato %n moneta d’oro!</numerusform>
            <numerusform>Hai trovato %n monete d’oro!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ef::story</name>
    <message>
        <source>Hevet: a small mining town located 5 days journey south from the capital. It is located in a small valley and has a lack of open jobs. Except, of course, in the mines. Though all mining labor is taken from the town, the mines are perpetually in need of guards.</source>
        <translation>Hevet: una piccola città mineraria a 5 giorni di viaggio a sud della capitale. Sorge in una piccola valle e il lavoro scarseggia. Tranne, naturalmente, nelle miniere. Tutti i minatori vengono dalla città, ma alle miniere servono sempre guardie.</translation>
    </message>
    <message>
        <source>Low pay, work takes place in darkness, and you have to fight off huge rats. Still, it&apos;s good for desperation work, and that&apos;s where you are now. All you have to your name is a leather jacket, and a small knife. The few gold pieces you had were taken by robbers on the road.</source>
        <translation>Paga misera, lavoro al buio e ratti enormi da respingere. Eppure, per chi è alla disperazione va bene, e tu adesso lo sei. Tutto ciò che possiedi è un giubbetto di cuoio e un piccolo coltello. Le poche monete d’oro che avevi te le hanno prese dei briganti lungo la strada.</translation>
    </message>
    <message>
        <source>You arrive at the mines, only to find them eerily deserted. This can&apos;t be good. You start off towards Hevet, only stopping to examine what appear to be large spider tracks.</source>
        <translation>Arrivi alle miniere e le trovi stranamente deserte. Non promette niente di buono. Ti avvii verso Hevet e ti fermi solo per esaminare quelle che sembrano tracce di un grosso ragno.</translation>
    </message>
    <message>
        <source>You arrive at the town only to find everyone looking nervous and carrying weapons. After a little discreet listening the reason for the abandoned mine becomes clear.</source>
        <translation>Arrivi in città e trovi tutti nervosi e armati. Dopo aver ascoltato un po’ con discrezione, capisci perché la miniera è abbandonata.</translation>
    </message>
    <message>
        <source>It appears that late last week, a dragon flew into the valley and set up residence in the mines, after either chasing off or eating everyone inside. According to the latest reports, the dragon has set up camp in a new vein in the bottom level of the mine.</source>
        <translation>Pare che alla fine della settimana scorsa un drago sia arrivato in volo nella valle e si sia stabilito nelle miniere, dopo aver cacciato o divorato tutti quelli che c’erano dentro. Secondo le ultime notizie, il drago si è accampato in una nuova vena al livello più profondo della miniera.</translation>
    </message>
    <message>
        <source>The mayor has offered a very large reward to anyone who will kill the Dragon. However, you would have great problems surviving an encounter at this time. There is a solution to that, of course. You will need to find enough gold to buy new equipment and only then attack.</source>
        <translation>Il sindaco ha offerto una ricompensa molto alta a chi ucciderà il Drago. Però in questo momento faticheresti parecchio a sopravvivere a uno scontro. Una soluzione c’è, naturalmente: dovrai trovare abbastanza oro per comprarti un equipaggiamento nuovo, e solo allora attaccare.</translation>
    </message>
    <message>
        <source>It looks like time for a good old fashioned Emberfall.</source>
        <translation>Sembra proprio l’ora di un buon vecchio Emberfall come si deve.</translation>
    </message>
    <message>
        <source>You pull back, expecting another attack. However, the dragon is not moving. You wait for about a minute, then approach the dragon, and poke it with your sword. When it doesn&apos;t move even then, you know its dead.</source>
        <translation>Arretri, aspettandoti un altro attacco. Ma il drago non si muove. Aspetti circa un minuto, poi ti avvicini al drago e lo punzecchi con la spada. Visto che nemmeno allora si muove, sai che è morto.</translation>
    </message>
    <message>
        <source>You loot the hideout, and return to the surface. Understandably, the town welcomes you with open arms and immediately creates a statue of you.</source>
        <translation>Saccheggi il covo e torni in superficie. Com’è comprensibile, la città ti accoglie a braccia aperte e ti erige subito una statua.</translation>
    </message>
</context>
<context>
    <name>ef::town</name>
    <message>
        <source>You are too poor. Come back when you have more gold.</source>
        <translation>Sei troppo povero. Torna quando avrai più oro.</translation>
    </message>
    <message>
        <source>No Credit!</source>
        <translation>Qui non si fa credito!</translation>
    </message>
    <message>
        <source>Your backpack is full</source>
        <translation>Il tuo zaino è pieno</translation>
    </message>
    <message>
        <source>You cannot carry any more gold.</source>
        <translation>Non puoi portare altro oro.</translation>
    </message>
    <message>
        <source>No Room!</source>
        <translation>Non c’è posto!</translation>
    </message>
    <message>
        <source>Come back when you have money to give to the poor.</source>
        <translation>Torna quando avrai del denaro da dare ai poveri.</translation>
    </message>
    <message>
        <source>Help those in need</source>
        <translation>Aiuta i bisognosi</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Non hai abbastanza oro</translation>
    </message>
    <message>
        <source>Not enough</source>
        <translation>Non basta</translation>
    </message>
    <message>
        <source>You feel more powerful</source>
        <translation>Ti senti più potente</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>EP</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>You feel stronger</source>
        <translation>Ti senti più forte</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>attacco</translation>
    </message>
    <message>
        <source>You feel more agile</source>
        <translation>Ti senti più agile</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>difesa</translation>
    </message>
    <message>
        <source>You feel more experienced</source>
        <translation>Ti senti più esperto</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>esperienza</translation>
    </message>
    <message>
        <source>You feel more skillful</source>
        <translation>Ti senti più abile</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>abilità</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Sei sicuro di voler iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Sei sicuro di voler uscire?</translation>
    </message>
</context>
<context>
    <name>ef::wayfinding</name>
    <message>
        <source>Town gate</source>
        <translation>Porta della città</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Ingresso delle miniere</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Via di risalita</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Scala che scende</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Tana del drago</translation>
    </message>
    <message>
        <source>Fields.</source>
        <translation>Campi.</translation>
    </message>
    <message>
        <source>Caves, level %1.</source>
        <translation>Caverne, livello %1.</translation>
    </message>
    <message>
        <source>%1, here.</source>
        <translation>%1, qui.</translation>
    </message>
    <message>
        <source>%1, %2 north.</source>
        <translation>%1, %2 a nord.</translation>
    </message>
    <message>
        <source>%1, %2 south.</source>
        <translation>%1, %2 a sud.</translation>
    </message>
    <message>
        <source>%1, %2 east.</source>
        <translation>%1, %2 a est.</translation>
    </message>
    <message>
        <source>%1, %2 west.</source>
        <translation>%1, %2 a ovest.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 west.</source>
        <translation>%1, %2 a nord, %3 a ovest.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 east.</source>
        <translation>%1, %2 a nord, %3 a est.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 west.</source>
        <translation>%1, %2 a sud, %3 a ovest.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 east.</source>
        <translation>%1, %2 a sud, %3 a est.</translation>
    </message>
</context>
</TS>
