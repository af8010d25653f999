<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ef::Controller</name>
    <message>
        <source>A game controller plays as the keyboard does:</source>
        <translation>Kontroler do gier działa tak jak klawiatura:</translation>
    </message>
    <message>
        <source>D-pad or left stick: a step on the map; elsewhere the arrow keys, and Tab at the end of a list</source>
        <translation>Krzyżak lub lewa gałka: krok na mapie; gdzie indziej strzałki, a na końcu listy Tab</translation>
    </message>
    <message>
        <source>A: Enter, the focused button or the default one; Yes or OK in a message box</source>
        <translation>A: Enter, przycisk z fokusem lub domyślny; Tak lub OK w komunikacie</translation>
    </message>
    <message>
        <source>B: Esc, the window&apos;s Leave, Close or Cancel button; No in a question</source>
        <translation>B: Esc, przycisk okna Wyjdź, Zamknij lub Anuluj; Nie w pytaniu</translation>
    </message>
    <message>
        <source>In a fight the first B moves to Run! and a second B runs</source>
        <translation>W walce pierwsze B przenosi na Uciekaj!, a drugie B ucieka</translation>
    </message>
    <message>
        <source>X: the backpack (Ctrl+B)</source>
        <translation>X: plecak (Ctrl+B)</translation>
    </message>
    <message>
        <source>Y: the status panel read out (Ctrl+H)</source>
        <translation>Y: odczytanie panelu stanu (Ctrl+H)</translation>
    </message>
    <message>
        <source>Start: the File menu</source>
        <translation>Start: menu Plik</translation>
    </message>
    <message>
        <source>LB and RB: the previous and the next control (Shift+Tab and Tab)</source>
        <translation>LB i RB: poprzedni i następny element (Shift+Tab i Tab)</translation>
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
        <source>Emberfall Files (*.efs)</source>
        <translation>Zapisy gry Emberfall (*.efs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Unable to load file. May be an old file, be corrupted,or not a proper save file.</source>
        <translation>Nie można wczytać pliku. Może jest za stary, uszkodzony albo nie jest zapisem gry.</translation>
    </message>
    <message>
        <source>Unable to save the game to %1: %2</source>
        <translation>Nie można zapisać gry w pliku %1: %2</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Zapis nieudany</translation>
    </message>
    <message>
        <source>Existing file is not writable</source>
        <translation>Istniejącego pliku nie można nadpisać</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Existing file is not a regular file</source>
        <translation>Istniejący plik nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>Game saved as %1</source>
        <translation>Zapisano grę jako %1</translation>
    </message>
</context>
<context>
    <name>ef::FrmBattle</name>
    <message>
        <source>Fight!</source>
        <translation>Walka!</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Użyj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PŻ</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Przebieg walki</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Atakuj</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>U&amp;ciekaj</translation>
    </message>
    <message>
        <source>&amp;Run!</source>
        <translation>U&amp;ciekaj!</translation>
    </message>
    <message>
        <source>%1, health %2 percent</source>
        <translation>%1, zdrowie: %2 procent</translation>
    </message>
    <message>
        <source>Health %1 percent</source>
        <translation>Zdrowie: %1 procent</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Twoje punkty życia: %1 z %2</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>%1 loses its next strike</source>
        <translation>%1 traci następny cios</translation>
    </message>
    <message>
        <source>%1 answers at your next Attack</source>
        <translation>%1 odpowie przy twoim następnym ataku</translation>
    </message>
    <message>
        <source>You got away!</source>
        <translation>Udało ci się uciec!</translation>
    </message>
</context>
<context>
    <name>ef::FrmUse</name>
    <message>
        <source>Use</source>
        <translation>Użyj</translation>
    </message>
    <message>
        <source>Warrior Skill</source>
        <translation>Umiejętność wojownika</translation>
    </message>
    <message>
        <source>%1 EP</source>
        <translation>%1 PE</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Użyj</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Ekwipunek</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Miażdżący cios</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>O&amp;głuszenie</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Szał bojowy</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Podwójny cios</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>&amp;Karzący cios</translation>
    </message>
    <message>
        <source>Ba&amp;ndage</source>
        <translation>&amp;Opatrunek</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Ekwipunek</translation>
    </message>
</context>
<context>
    <name>ef::LanguageMenu</name>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The game will speak this language the next time you start it.</source>
        <translation>Gra przejdzie na ten język przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>ef::Lists</name>
    <message>
        <source>not chosen</source>
        <translation>niewybrane</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Wybrano: %1</translation>
    </message>
    <message>
        <source>No item chosen</source>
        <translation>Nie wybrano przedmiotu</translation>
    </message>
</context>
<context>
    <name>ef::Pictures</name>
    <message>
        <source>Grass</source>
        <translation>Trawa</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Dark ground</source>
        <translation>Ciemna ziemia</translation>
    </message>
    <message>
        <source>Town gate</source>
        <translation>Brama miasta</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Wejście do kopalni</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Droga w górę</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Schody w dół</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Smocza jama</translation>
    </message>
    <message>
        <source>Hero, a knight with sword and shield</source>
        <translation>Bohater, rycerz z mieczem i tarczą</translation>
    </message>
    <message>
        <source>Wooden door in a stone arch</source>
        <translation>Drewniane drzwi w kamiennym łuku</translation>
    </message>
    <message>
        <source>Two knights fighting</source>
        <translation>Dwaj walczący rycerze</translation>
    </message>
    <message>
        <source>A warrior facing a snake</source>
        <translation>Wojownik naprzeciw węża</translation>
    </message>
    <message>
        <source>A skeleton fighting a knight</source>
        <translation>Szkielet walczący z rycerzem</translation>
    </message>
    <message>
        <source>A dragon&apos;s head against the night sky</source>
        <translation>Głowa smoka na tle nocnego nieba</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Plecak</translation>
    </message>
    <message>
        <source>Two-handed sword</source>
        <translation>Miecz dwuręczny</translation>
    </message>
    <message>
        <source>Wooden cross</source>
        <translation>Drewniany krzyż</translation>
    </message>
    <message>
        <source>Old bearded man in a pointed hat with a staff</source>
        <translation>Stary brodacz w spiczastym kapeluszu, z laską</translation>
    </message>
    <message>
        <source>Skull and crossbones</source>
        <translation>Czaszka i skrzyżowane piszczele</translation>
    </message>
    <message>
        <source>Dragon&apos;s head</source>
        <translation>Głowa smoka</translation>
    </message>
    <message>
        <source>Green dragon&apos;s head</source>
        <translation>Głowa zielonego smoka</translation>
    </message>
</context>
<context>
    <name>ef::SoundMenu</name>
    <message>
        <source>S&amp;ound</source>
        <translation>Dźw&amp;ięk</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>Ambience</source>
        <translation>Tło dźwiękowe</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Cicho</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Głośno</translation>
    </message>
</context>
<context>
    <name>ef::backpack</name>
    <message>
        <source>You are already at full health</source>
        <translation>Masz już pełnię zdrowia</translation>
    </message>
    <message>
        <source>You are already at full energy</source>
        <translation>Masz już pełnię energii</translation>
    </message>
    <message>
        <source>unknown type of%1</source>
        <translation>nieznany rodzaj: %1</translation>
    </message>
</context>
<context>
    <name>ef::battle</name>
    <message>
        <source>You miss %1</source>
        <translation>Twój cios mija %1</translation>
    </message>
    <message>
        <source>You slice %1 for %2</source>
        <translation>Tniesz %1 i zadajesz %2 pkt obrażeń</translation>
    </message>
    <message>
        <source>%1 missed you</source>
        <translation>%1 chybia</translation>
    </message>
    <message>
        <source>%1 hits you for %2</source>
        <translation>%1 trafia cię i zadaje %2 pkt obrażeń</translation>
    </message>
    <message>
        <source>You killed %1</source>
        <translation>Zabijasz %1</translation>
    </message>
    <message numerus="yes">
        <source>You get %n experience</source>
        <translation>
            <numerusform>Zdobywasz %n punkt doświadczenia</numerusform>
            <numerusform>Zdobywasz %n punkty doświadczenia</numerusform>
            <numerusform>Zdobywasz %n punktów doświadczenia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   and %n pieces of gold</source>
        <translation>
            <numerusform>   i %n sztukę złota</numerusform>
            <numerusform>   i %n sztuki złota</numerusform>
            <numerusform>   i %n sztuk złota</numerusform>
        </translation>
    </message>
    <message>
        <source>You fail to get away!</source>
        <translation>Nie udaje ci się uciec!</translation>
    </message>
    <message>
        <source>You pound for %1</source>
        <translation>Miażdżący cios: %1 pkt obrażeń</translation>
    </message>
    <message>
        <source>You smite for %1</source>
        <translation>Karzący cios: %1 pkt obrażeń</translation>
    </message>
    <message>
        <source>You are berserk!</source>
        <translation>Wpadasz w szał bojowy!</translation>
    </message>
    <message>
        <source>You are healed for %1</source>
        <translation>Odzyskujesz %1 PŻ</translation>
    </message>
    <message>
        <source>You toss a %1</source>
        <translation>Rzucasz %1</translation>
    </message>
    <message>
        <source>You NEED Energy</source>
        <translation>POTRZEBUJESZ energii</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Ups</translation>
    </message>
    <message>
        <source>Your proficiency in pound has increased its level to %1</source>
        <translation>Twoja biegłość w umiejętności Miażdżący cios wzrasta do poziomu %1</translation>
    </message>
    <message>
        <source>More Power</source>
        <translation>Więcej mocy</translation>
    </message>
    <message>
        <source>Your proficiency in berserk has increased its level to %1</source>
        <translation>Twoja biegłość w umiejętności Szał bojowy wzrasta do poziomu %1</translation>
    </message>
    <message>
        <source>Massive Magic</source>
        <translation>Potężna magia</translation>
    </message>
    <message>
        <source>Your proficiency in smite has increased its level to %1</source>
        <translation>Twoja biegłość w umiejętności Karzący cios wzrasta do poziomu %1</translation>
    </message>
    <message>
        <source>Your proficiency in bandaging has increased its level to %1</source>
        <translation>Twoja biegłość w umiejętności Opatrunek wzrasta do poziomu %1</translation>
    </message>
</context>
<context>
    <name>ef::frmAbout</name>
    <message>
        <source>About Emberfall</source>
        <translation>O grze Emberfall</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>A small role-playing game of a mining town and its dragon.</source>
        <translation>Mała gra fabularna o górniczym miasteczku i jego smoku.</translation>
    </message>
    <message>
        <source>Written by the Emberfall developers.</source>
        <translation>Autorzy: twórcy gry Emberfall.</translation>
    </message>
    <message>
        <source>Built with Qt; pictures drawn for the game.</source>
        <translation>Gra powstała w Qt; obrazki narysowano specjalnie dla niej.</translation>
    </message>
    <message>
        <source>Free to play, share and change.</source>
        <translation>Możesz w nią grać, udostępniać ją i zmieniać.</translation>
    </message>
    <message>
        <source>Thank you for playing!</source>
        <translation>Dziękujemy za grę!</translation>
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
        <translation>Kowal</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Kupno</translation>
    </message>
    <message>
        <source>&amp;Sell</source>
        <translation>&amp;Sprzedaż</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Przedmioty</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Koszt:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Siła:</translation>
    </message>
    <message>
        <source>&amp;Pay</source>
        <translation>&amp;Zapłać</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Leave Blacksmith</source>
        <translation>&amp;Wyjdź z kuźni</translation>
    </message>
    <message>
        <source>Blacksmith - Buying</source>
        <translation>Kowal – kupno</translation>
    </message>
    <message>
        <source>Blacksmith - Selling</source>
        <translation>Kowal – sprzedaż</translation>
    </message>
    <message>
        <source>S&amp;ell</source>
        <translation>Sp&amp;rzedaj</translation>
    </message>
    <message>
        <source>%1, cost %2, power %3</source>
        <translation>%1, koszt %2, siła %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Kupiono %1; twoje złoto: %2</translation>
    </message>
    <message>
        <source>Sold %1; you have %2 gold</source>
        <translation>Sprzedano %1; twoje złoto: %2</translation>
    </message>
</context>
<context>
    <name>ef::frmCreation</name>
    <message>
        <source>Character Creation</source>
        <translation>Tworzenie postaci</translation>
    </message>
    <message>
        <source>HP =</source>
        <translation>PŻ =</translation>
    </message>
    <message>
        <source>EP = </source>
        <translation>PE = </translation>
    </message>
    <message>
        <source>Attack = </source>
        <translation>Atak = </translation>
    </message>
    <message>
        <source>Defense = </source>
        <translation>Obrona = </translation>
    </message>
    <message>
        <source>Gold = </source>
        <translation>Złoto = </translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Losuj</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>HP %1, EP %2, Attack %3, Defense %4, Gold %5</source>
        <translation>PŻ %1, PE %2, atak %3, obrona %4, złoto %5</translation>
    </message>
    <message>
        <source>Roll the dice first!</source>
        <translation>Najpierw rzuć kośćmi!</translation>
    </message>
    <message>
        <source>DUH!</source>
        <translation>HALO?!</translation>
    </message>
    <message>
        <source>Warrior Name: </source>
        <translation>Imię wojownika: </translation>
    </message>
    <message>
        <source>Choose your name</source>
        <translation>Wybierz swoje imię</translation>
    </message>
</context>
<context>
    <name>ef::frmDeath</name>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>AHH......</source>
        <translation>AAA......</translation>
    </message>
    <message>
        <source>You Have Died!</source>
        <translation>Nie żyjesz!</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Zwycięzca</translation>
    </message>
    <message>
        <source>You Have Won!</source>
        <translation>Zwyciężasz!</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;Opowieść</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;grze</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Sterowanie</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
</context>
<context>
    <name>ef::frmEntrance</name>
    <message>
        <source>Emberfall by Quillmoor</source>
        <translation>Emberfall – autor: Quillmoor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Wczytaj grę</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
<context>
    <name>ef::frmGuild</name>
    <message>
        <source>Guild</source>
        <translation>Gildia</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Podnieś: %1</translation>
    </message>
    <message>
        <source>Skill Points:</source>
        <translation>Punkty umiejętności:</translation>
    </message>
    <message>
        <source>&amp;Leave Guild</source>
        <translation>&amp;Wyjdź z gildii</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a skill&apos;s name and its figures</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>poziom %1</translation>
    </message>
    <message>
        <source>level %1; no points left</source>
        <translation>poziom %1; brak punktów</translation>
    </message>
    <message>
        <source>1 point left</source>
        <translation>został 1 punkt</translation>
    </message>
    <message numerus="yes">
        <source>%n points left</source>
        <translation>
            <numerusform>został %n punkt</numerusform>
            <numerusform>zostały %n punkty</numerusform>
            <numerusform>zostało %n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1; raise for one point, %2</source>
        <translation>poziom %1; podniesienie kosztuje jeden punkt, %2</translation>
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
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Miażdżący cios</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>O&amp;głuszenie</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Szał bojowy</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Podwójny cios</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>&amp;Karzący cios</translation>
    </message>
    <message>
        <source>B&amp;andage</source>
        <translation>&amp;Opatrunek</translation>
    </message>
    <message>
        <source>level %1; learnt; it is taught once</source>
        <translation>poziom %1; wyuczona; uczy się jej tylko raz</translation>
    </message>
    <message>
        <source>level %1; taught from level %2</source>
        <translation>poziom %1; nauczana od poziomu %2</translation>
    </message>
    <message>
        <source>level %1; taught up to level 999</source>
        <translation>poziom %1; nauczana do poziomu 999</translation>
    </message>
    <message>
        <source>level %1; no skill points to raise it</source>
        <translation>poziom %1; brak punktów umiejętności, by ją podnieść</translation>
    </message>
</context>
<context>
    <name>ef::frmInventory</name>
    <message>
        <source>Inventory</source>
        <translation>Ekwipunek</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Plecak</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Zdejmij</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Załóż</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Wyrzuć</translation>
    </message>
    <message>
        <source>&amp;Close Backpack</source>
        <translation>Zamknij &amp;plecak</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a part of the body and what it wears</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Punkty życia: %1 z %2</translation>
    </message>
    <message>
        <source>Energy %1 of %2</source>
        <translation>Energia: %1 z %2</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <translation>Wyrzucono %1</translation>
    </message>
    <message>
        <source>Bac&amp;kpack</source>
        <translation>Pl&amp;ecak</translation>
    </message>
    <message>
        <source>&amp;Head:</source>
        <translation>&amp;Głowa:</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>&amp;Tułów:</translation>
    </message>
    <message>
        <source>&amp;Arms:</source>
        <translation>&amp;Ręce:</translation>
    </message>
    <message>
        <source>&amp;Legs:</source>
        <translation>&amp;Nogi:</translation>
    </message>
    <message>
        <source>L&amp;eft hand:</source>
        <translation>&amp;Lewa dłoń:</translation>
    </message>
    <message>
        <source>&amp;Right hand:</source>
        <translation>Pr&amp;awa dłoń:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>&amp;Wield</source>
        <translation>&amp;Dobądź</translation>
    </message>
    <message>
        <source>&amp;Wear</source>
        <translation>&amp;Załóż</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Użyj</translation>
    </message>
</context>
<context>
    <name>ef::frmMain</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Enter &amp;Town</source>
        <translation>Wejdź do &amp;miasta</translation>
    </message>
    <message>
        <source>%1. North %2, east %3, south %4, west %5</source>
        <translation>%1. Północ: %2, wschód: %3, południe: %4, zachód: %5</translation>
    </message>
    <message>
        <source>%1 button, Alt+%2</source>
        <translation>przycisk %1, Alt+%2</translation>
    </message>
    <message>
        <source>Open ground</source>
        <translation>Otwarty teren</translation>
    </message>
    <message>
        <source>Open floor</source>
        <translation>Wolne przejście</translation>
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
        <translation>&amp;E</translation>
    </message>
    <message>
        <source>&amp;S</source>
        <translation>&amp;S</translation>
    </message>
    <message>
        <source>Where you are: Ctrl+L</source>
        <translation>Gdzie jesteś: Ctrl+L</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Twoje punkty życia: %1 z %2</translation>
    </message>
    <message>
        <source>Enter &amp;Mines</source>
        <translation>Wejdź do &amp;kopalni</translation>
    </message>
    <message>
        <source>&amp;Down Stairs</source>
        <translation>Zej&amp;dź niżej</translation>
    </message>
    <message>
        <source>E&amp;xit Mines</source>
        <translation>&amp;Opuść kopalnię</translation>
    </message>
    <message>
        <source>&amp;Climb Up</source>
        <translation>Wejdź na &amp;górę</translation>
    </message>
</context>
<context>
    <name>ef::frmStatus</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PŻ</translation>
    </message>
    <message>
        <source>EP</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Atak</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Obrona</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Dośw.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>Backpack (Ctrl+B)</source>
        <translation>Plecak (Ctrl+B)</translation>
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
        <translation>%1 %2, brakuje %3</translation>
    </message>
    <message>
        <source>Level %1! Maximum hit points +%2, maximum energy +%3, attack +%4, defense +%5</source>
        <translation>Poziom %1! Maksymalne punkty życia +%2, maksymalna energia +%3, atak +%4, obrona +%5</translation>
    </message>
    <message>
        <source>Skill points +%1</source>
        <translation>Punkty umiejętności +%1</translation>
    </message>
</context>
<context>
    <name>ef::frmStory</name>
    <message>
        <source>Story</source>
        <translation>Opowieść</translation>
    </message>
    <message>
        <source>E&amp;xit Story</source>
        <translation>&amp;Zamknij opowieść</translation>
    </message>
    <message>
        <source>&amp;Next -&gt;</source>
        <translation>&amp;Dalej -&gt;</translation>
    </message>
</context>
<context>
    <name>ef::frmTown</name>
    <message>
        <source>                 Town</source>
        <translation>                 Miasto</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Trudność</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Blacksmith</source>
        <translation>&amp;Kowal</translation>
    </message>
    <message>
        <source>&amp;Guild</source>
        <translation>&amp;Gildia</translation>
    </message>
    <message>
        <source>H&amp;ealer</source>
        <translation>&amp;Uzdrowiciel</translation>
    </message>
    <message>
        <source>&amp;Leave Town</source>
        <translation>&amp;Opuść miasto</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normalny</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;Opowieść</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;grze</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Sterowanie</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
</context>
<context>
    <name>ef::frmhealer</name>
    <message>
        <source>Healer&apos;s</source>
        <translation>U uzdrowiciela</translation>
    </message>
    <message>
        <source>Heal</source>
        <translation>Ulecz</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Złóż &amp;datek</translation>
    </message>
    <message>
        <source>Potions and bombs</source>
        <translation>Mikstury i bomby</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Cena:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Siła:</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Kup</translation>
    </message>
    <message>
        <source>&amp;Leave Church</source>
        <translation>&amp;Wyjdź z kościoła</translation>
    </message>
    <message>
        <source>Heal ($%1)</source>
        <translation>Ulecz ($%1)</translation>
    </message>
    <message>
        <source>%1, price %2, power %3</source>
        <translation>%1, cena %2, siła %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Kupiono %1; twoje złoto: %2</translation>
    </message>
    <message>
        <source>Healed to %1 hit points; you have %2 gold</source>
        <translation>Punkty życia po leczeniu: %1; twoje złoto: %2</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Punkty życia: %1 z %2</translation>
    </message>
    <message>
        <source>You gave %1 gold; you have %2 gold</source>
        <translation>Twój datek: %1; twoje złoto: %2</translation>
    </message>
    <message>
        <source>&amp;Heal</source>
        <comment>the letter of the Heal button, whose caption shows the price</comment>
        <translation>&amp;Ulecz</translation>
    </message>
</context>
<context>
    <name>ef::item</name>
    <message>
        <source>Rusty Knife</source>
        <translation>Zardzewiały nóż</translation>
    </message>
    <message>
        <source>A rather useless knife</source>
        <translation>Raczej bezużyteczny nóż</translation>
    </message>
    <message>
        <source>Dagger</source>
        <translation>Sztylet</translation>
    </message>
    <message>
        <source>A small but useful dagger</source>
        <translation>Mały, ale przydatny sztylet</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <translation>Krótki miecz</translation>
    </message>
    <message>
        <source>Longer than a dagger, but shorter than a longsword, a short sword is mainly used for stabbing</source>
        <translation>Dłuższy od sztyletu, ale krótszy od długiego miecza; krótki miecz służy głównie do pchnięć</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <translation>Miecz półtoraręczny</translation>
    </message>
    <message>
        <source>Halfway between a one-handed sword and a two-handed sword, it can either be wielded with one or two hands</source>
        <translation>Coś pomiędzy mieczem jednoręcznym a dwuręcznym: można go trzymać w jednej ręce albo w obu</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <translation>Długi miecz</translation>
    </message>
    <message>
        <source>Claymore</source>
        <translation>Claymore</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <translation>Flamberg</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <translation>Miecz rozpruwacz</translation>
    </message>
    <message>
        <source>Able to pass through almost all armor, the blade narrows to a pinpoint edge</source>
        <translation>Ostrze zwęża się w igłę i przebija niemal każdą zbroję</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <translation>Płonący miecz</translation>
    </message>
    <message>
        <source>Flames run along the edge of the blade</source>
        <translation>Płomienie biegną wzdłuż ostrza</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <translation>Skórzany czepiec</translation>
    </message>
    <message>
        <source>Just somthing to keep monsters from whacking you on the head</source>
        <translation>Byle co, żeby potwory nie waliły cię po głowie</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <translation>Kolczy czepiec</translation>
    </message>
    <message>
        <source>Slightly more protective, but still. . .</source>
        <translation>Chroni trochę lepiej, ale jednak. . .</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>Hełm</translation>
    </message>
    <message>
        <source>There are still some dents in this helmet from the previous owner</source>
        <translation>Na tym hełmie wciąż widać wgniecenia po poprzednim właścicielu</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <translation>Wzmocniony hełm</translation>
    </message>
    <message>
        <source>A helmet sporting some reinforcing bars</source>
        <translation>Hełm z kilkoma dumnie sterczącymi wzmocnieniami</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <translation>Skórzane rękawy</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <translation>Kolcze rękawy</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <translation>Skórzany napierśnik</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <translation>Kolczy napierśnik</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <translation>Smoczy napierśnik</translation>
    </message>
    <message>
        <source>The scales glitter with power</source>
        <translation>Łuski lśnią mocą</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <translation>Skórzane nogawice</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <translation>Kolcze nogawice</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <translation>Mała tarcza</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <translation>Duża tarcza</translation>
    </message>
    <message>
        <source>It leaves your legs exposed, but is great otherwise.</source>
        <translation>Nogi zostają odsłonięte, ale poza tym jest świetna.</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <translation>Pawęż</translation>
    </message>
    <message>
        <source>A huge shield, large enough to completely hide behind</source>
        <translation>Ogromna tarcza, za którą można się całkiem schować</translation>
    </message>
    <message>
        <source>A small, rusty key that was lying in a field</source>
        <translation>Mały, zardzewiały klucz, który leżał na polu</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <translation>Słaba mikstura lecznicza</translation>
    </message>
    <message>
        <source>The healing liquid sloshes around in the container</source>
        <translation>Lecznicza ciecz chlupocze w buteleczce</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <translation>Mikstura lecznicza</translation>
    </message>
    <message>
        <source>Healing radiates out from the container</source>
        <translation>Z buteleczki promieniuje uzdrawiająca moc</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <translation>Potężna mikstura lecznicza</translation>
    </message>
    <message>
        <source>Able to cure most anything, this should be saved for the most dire circumstances</source>
        <translation>Leczy niemal wszystko; zachowaj ją na najczarniejszą godzinę</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <translation>Bomba trująca</translation>
    </message>
    <message>
        <source>A foul-looking potion enclosed in highly breakable glass</source>
        <translation>Paskudnie wyglądająca mikstura w bardzo kruchym szkle</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <translation>Bomba dymna</translation>
    </message>
    <message>
        <source>Smoke billows inside the container</source>
        <translation>W buteleczce kłębi się dym</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <translation>Mikstura odnowy</translation>
    </message>
    <message>
        <source>A glowing liquid sits inside the glass</source>
        <translation>W szkle spoczywa świecąca ciecz</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Rusty Knife</source>
        <comment>object</comment>
        <translation>zardzewiały nóż</translation>
    </message>
    <message>
        <source>Dagger</source>
        <comment>object</comment>
        <translation>sztylet</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <comment>object</comment>
        <translation>krótki miecz</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <comment>object</comment>
        <translation>miecz półtoraręczny</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <comment>object</comment>
        <translation>długi miecz</translation>
    </message>
    <message>
        <source>Claymore</source>
        <comment>object</comment>
        <translation>claymore</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <comment>object</comment>
        <translation>flamberg</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <comment>object</comment>
        <translation>miecz rozpruwacz</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <comment>object</comment>
        <translation>płonący miecz</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <comment>object</comment>
        <translation>skórzany czepiec</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <comment>object</comment>
        <translation>kolczy czepiec</translation>
    </message>
    <message>
        <source>Helmet</source>
        <comment>object</comment>
        <translation>hełm</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <comment>object</comment>
        <translation>wzmocniony hełm</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <comment>object</comment>
        <translation>skórzane rękawy</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <comment>object</comment>
        <translation>kolcze rękawy</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <comment>object</comment>
        <translation>skórzany napierśnik</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <comment>object</comment>
        <translation>kolczy napierśnik</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <comment>object</comment>
        <translation>smoczy napierśnik</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <comment>object</comment>
        <translation>skórzane nogawice</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <comment>object</comment>
        <translation>kolcze nogawice</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <comment>object</comment>
        <translation>małą tarczę</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <comment>object</comment>
        <translation>dużą tarczę</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <comment>object</comment>
        <translation>pawęż</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>object</comment>
        <translation>klucz</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <comment>object</comment>
        <translation>słabą miksturę leczniczą</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <comment>object</comment>
        <translation>miksturę leczniczą</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <comment>object</comment>
        <translation>potężną miksturę leczniczą</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <comment>object</comment>
        <translation>bombę trującą</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <comment>object</comment>
        <translation>bombę dymną</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <comment>object</comment>
        <translation>miksturę odnowy</translation>
    </message>
</context>
<context>
    <name>ef::monster</name>
    <message>
        <source>Dragon</source>
        <comment>subject</comment>
        <translation>Smok</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>object</comment>
        <translation>smoka</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Smok</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Mrówka</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>subject</comment>
        <translation>Mrówka</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>object</comment>
        <translation>mrówkę</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Pająk</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>subject</comment>
        <translation>Pająk</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>object</comment>
        <translation>pająka</translation>
    </message>
    <message>
        <source>Rat</source>
        <translation>Szczur</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>subject</comment>
        <translation>Szczur</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>object</comment>
        <translation>szczura</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Wąż</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>subject</comment>
        <translation>Wąż</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>object</comment>
        <translation>węża</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Dzik</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>subject</comment>
        <translation>Dzik</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>object</comment>
        <translation>dzika</translation>
    </message>
    <message>
        <source>Slime</source>
        <translation>Szlam</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>subject</comment>
        <translation>Szlam</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>object</comment>
        <translation>szlam</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <translation>Niedźwiedź jaskiniowy</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>subject</comment>
        <translation>Niedźwiedź jaskiniowy</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>object</comment>
        <translation>niedźwiedzia jaskiniowego</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Szkielet</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>subject</comment>
        <translation>Szkielet</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>object</comment>
        <translation>szkielet</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>Wojownik</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>subject</comment>
        <translation>Wojownik</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>object</comment>
        <translation>wojownika</translation>
    </message>
</context>
<context>
    <name>ef::shopscreen</name>
    <message>
        <source>%1 has no description</source>
        <translation>%1 nie ma opisu</translation>
    </message>
</context>
<context>
    <name>ef::skill</name>
    <message>
        <source>Pound</source>
        <translation>Miażdżący cios</translation>
    </message>
    <message>
        <source>Stun</source>
        <translation>Ogłuszenie</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Szał bojowy</translation>
    </message>
    <message>
        <source>Double Hit</source>
        <translation>Podwójny cios</translation>
    </message>
    <message>
        <source>Smite</source>
        <translation>Karzący cios</translation>
    </message>
    <message>
        <source>Bandage</source>
        <translation>Opatrunek</translation>
    </message>
</context>
<context>
    <name>ef::status</name>
    <message>
        <source>%1&apos;s Status</source>
        <translation>Stan: %1</translation>
    </message>
    <message>
        <source>Heal($%1)</source>
        <translation>Ulecz($%1)</translation>
    </message>
</context>
<context>
    <name>ef::steps</name>
    <message>
        <source>Caves</source>
        <translation>Jaskinie</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Pola</translation>
    </message>
    <message numerus="yes">
        <source>You trip on barbed wire, the scratches incur %n damage</source>
        <translation>
            <numerusform>Potykasz się o drut kolczasty; zadrapania kosztują cię %n punkt życia</numerusform>
            <numerusform>Potykasz się o drut kolczasty; zadrapania kosztują cię %n punkty życia</numerusform>
            <numerusform>Potykasz się o drut kolczasty; zadrapania kosztują cię %n punktów życia</numerusform>
        </translation>
    </message>
    <message>
        <source>Ouch!</source>
        <translation>Auć!</translation>
    </message>
    <message>
        <source>You trip on barbed wire, but your armor protects you from any damage!</source>
        <translation>Potykasz się o drut kolczasty, ale zbroja chroni cię przed wszelkimi obrażeniami!</translation>
    </message>
    <message>
        <source>You find something,but you have no room in you backpack. Come back later.</source>
        <translation>Coś znajdujesz, ale w plecaku nie ma już miejsca. Wróć tu później.</translation>
    </message>
    <message>
        <source>You find a key and store it in your backpack</source>
        <translation>Znajdujesz klucz i chowasz go do plecaka</translation>
    </message>
    <message>
        <source>Found at Last</source>
        <translation>Nareszcie</translation>
    </message>
    <message numerus="yes">
        <source>You found %n pieces of gold!</source>
        <translation>
            <numerusform>Znajdujesz %n sztukę złota!</numerusform>
            <numerusform>Znajdujesz %n sztuki złota!</numerusform>
            <numerusform>Znajdujesz %n sztuk złota!</numerusform>
        </translation>
    </message>
    <message>
        <source>You spy a sign,&quot;Do not enter, monsters ahead,&quot;a huge door blocks your entry, there&apos;s a key hole, maybe there is a key somewhere?</source>
        <translation>Dostrzegasz tabliczkę: „Nie wchodzić, dalej są potwory”. Drogę zagradzają ogromne drzwi z dziurką od klucza – może gdzieś leży klucz?</translation>
    </message>
    <message>
        <source>Keep looking in the fields</source>
        <translation>Szukaj dalej na polach</translation>
    </message>
    <message>
        <source>You find a treasure box, it contained 50 gold.</source>
        <translation>Znajdujesz skrzynię ze skarbem, a w niej 50 sztuk złota.</translation>
    </message>
    <message>
        <source>WOOT!</source>
        <translation>HURRA!</translation>
    </message>
    <message>
        <source>This is obviously the home of a dragon. Enter?</source>
        <translation>Tu najwyraźniej mieszka smok. Wejść?</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Niebezpieczeństwo</translation>
    </message>
    <message>
        <source>Bad location of %1 found.</source>
        <translation>Znaleziono błędne miejsce: %1.</translation>
    </message>
</context>
<context>
    <name>ef::story</name>
    <message>
        <source>Hevet: a small mining town located 5 days journey south from the capital. It is located in a small valley and has a lack of open jobs. Except, of course, in the mines. Though all mining labor is taken from the town, the mines are perpetually in need of guards.</source>
        <translation>Hevet: małe górnicze miasteczko, 5 dni drogi na południe od stolicy. Leży w niewielkiej dolinie i brakuje w nim pracy. Oczywiście poza kopalniami. Choć wszyscy górnicy pochodzą z miasteczka, kopalnie wiecznie potrzebują strażników.</translation>
    </message>
    <message>
        <source>Low pay, work takes place in darkness, and you have to fight off huge rats. Still, it&apos;s good for desperation work, and that&apos;s where you are now. All you have to your name is a leather jacket, and a small knife. The few gold pieces you had were taken by robbers on the road.</source>
        <translation>Marna płaca, praca w ciemnościach i walka z wielkimi szczurami. Mimo to kto jest w potrzebie, ten bierze taką robotę, a ty właśnie jesteś w potrzebie. Cały twój dobytek to skórzany kaftan i mały nóż. Tych kilka sztuk złota, które miałeś, zabrali ci w drodze rabusie.</translation>
    </message>
    <message>
        <source>You arrive at the mines, only to find them eerily deserted. This can&apos;t be good. You start off towards Hevet, only stopping to examine what appear to be large spider tracks.</source>
        <translation>Docierasz do kopalni i zastajesz je złowrogo opustoszałe. To nie wróży nic dobrego. Ruszasz w stronę Hevetu i zatrzymujesz się tylko raz, by obejrzeć coś, co wygląda na ślady wielkiego pająka.</translation>
    </message>
    <message>
        <source>You arrive at the town only to find everyone looking nervous and carrying weapons. After a little discreet listening the reason for the abandoned mine becomes clear.</source>
        <translation>W miasteczku wszyscy wyglądają na zdenerwowanych i chodzą z bronią. Wystarczy trochę dyskretnie posłuchać, by zrozumieć, czemu kopalnia opustoszała.</translation>
    </message>
    <message>
        <source>It appears that late last week, a dragon flew into the valley and set up residence in the mines, after either chasing off or eating everyone inside. According to the latest reports, the dragon has set up camp in a new vein in the bottom level of the mine.</source>
        <translation>Okazuje się, że pod koniec zeszłego tygodnia do doliny przyleciał smok i zamieszkał w kopalniach, a wszystkich, którzy byli w środku, przegonił albo pożarł. Według najnowszych wieści smok urządził sobie legowisko w nowej żyle na najniższym poziomie kopalni.</translation>
    </message>
    <message>
        <source>The mayor has offered a very large reward to anyone who will kill the Dragon. However, you would have great problems surviving an encounter at this time. There is a solution to that, of course. You will need to find enough gold to buy new equipment and only then attack.</source>
        <translation>Burmistrz obiecał bardzo wysoką nagrodę temu, kto zabije smoka. Na razie jednak ledwie przeżyłbyś spotkanie z nim. Jest na to oczywiście sposób: musisz zdobyć dość złota, by kupić nowe uzbrojenie, i dopiero wtedy zaatakować.</translation>
    </message>
    <message>
        <source>It looks like time for a good old fashioned Emberfall.</source>
        <translation>Wygląda na to, że pora na stary, dobry Emberfall.</translation>
    </message>
    <message>
        <source>You pull back, expecting another attack. However, the dragon is not moving. You wait for about a minute, then approach the dragon, and poke it with your sword. When it doesn&apos;t move even then, you know its dead.</source>
        <translation>Odskakujesz, spodziewając się kolejnego ataku. Smok jednak się nie rusza. Czekasz mniej więcej minutę, potem podchodzisz i trącasz go mieczem. Skoro nawet wtedy się nie rusza, wiesz już, że nie żyje.</translation>
    </message>
    <message>
        <source>You loot the hideout, and return to the surface. Understandably, the town welcomes you with open arms and immediately creates a statue of you.</source>
        <translation>Plądrujesz kryjówkę i wracasz na powierzchnię. Nic dziwnego, że miasteczko wita cię z otwartymi ramionami i od razu stawia ci pomnik.</translation>
    </message>
</context>
<context>
    <name>ef::town</name>
    <message>
        <source>You are too poor. Come back when you have more gold.</source>
        <translation>Jesteś za biedny. Wróć, kiedy będziesz mieć więcej złota.</translation>
    </message>
    <message>
        <source>No Credit!</source>
        <translation>Nie dajemy na krechę!</translation>
    </message>
    <message>
        <source>Your backpack is full</source>
        <translation>Twój plecak jest pełny</translation>
    </message>
    <message>
        <source>You cannot carry any more gold.</source>
        <translation>Nie uniesiesz więcej złota.</translation>
    </message>
    <message>
        <source>No Room!</source>
        <translation>Brak miejsca!</translation>
    </message>
    <message>
        <source>Come back when you have money to give to the poor.</source>
        <translation>Wróć, kiedy będziesz mieć pieniądze dla ubogich.</translation>
    </message>
    <message>
        <source>Help those in need</source>
        <translation>Pomóż potrzebującym</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Za mało złota</translation>
    </message>
    <message>
        <source>Not enough</source>
        <translation>Za mało</translation>
    </message>
    <message>
        <source>You feel more powerful</source>
        <translation>Czujesz się potężniejszy</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PŻ</translation>
    </message>
    <message>
        <source>EP</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>You feel stronger</source>
        <translation>Czujesz się silniejszy</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>atak</translation>
    </message>
    <message>
        <source>You feel more agile</source>
        <translation>Czujesz się zwinniejszy</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>obrona</translation>
    </message>
    <message>
        <source>You feel more experienced</source>
        <translation>Czujesz się bardziej doświadczony</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>doświadczenie</translation>
    </message>
    <message>
        <source>You feel more skillful</source>
        <translation>Czujesz się zręczniejszy</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>umiejętność</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Na pewno?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Czy na pewno chcesz zacząć nową grę?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Czy na pewno chcesz zakończyć grę?</translation>
    </message>
</context>
<context>
    <name>ef::wayfinding</name>
    <message>
        <source>Town gate</source>
        <translation>Brama miasta</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Wejście do kopalni</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Droga w górę</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Schody w dół</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Smocza jama</translation>
    </message>
    <message>
        <source>Fields.</source>
        <translation>Pola.</translation>
    </message>
    <message>
        <source>Caves, level %1.</source>
        <translation>Jaskinie, poziom %1.</translation>
    </message>
    <message>
        <source>%1, here.</source>
        <translation>%1, tutaj.</translation>
    </message>
    <message>
        <source>%1, %2 north.</source>
        <translation>%1, %2 na północ.</translation>
    </message>
    <message>
        <source>%1, %2 south.</source>
        <translation>%1, %2 na południe.</translation>
    </message>
    <message>
        <source>%1, %2 east.</source>
        <translation>%1, %2 na wschód.</translation>
    </message>
    <message>
        <source>%1, %2 west.</source>
        <translation>%1, %2 na zachód.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 west.</source>
        <translation>%1, %2 na północ, %3 na zachód.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 east.</source>
        <translation>%1, %2 na północ, %3 na wschód.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 west.</source>
        <translation>%1, %2 na południe, %3 na zachód.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 east.</source>
        <translation>%1, %2 na południe, %3 na wschód.</translation>
    </message>
</context>
</TS>
