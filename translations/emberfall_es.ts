<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ef::Controller</name>
    <message>
        <source>A game controller plays as the keyboard does:</source>
        <translation>Un mando de juego funciona como el teclado:</translation>
    </message>
    <message>
        <source>D-pad or left stick: a step on the map; elsewhere the arrow keys, and Tab at the end of a list</source>
        <translation>Cruceta o stick izquierdo: un paso en el mapa; en lo demás, las flechas, y Tab al final de una lista</translation>
    </message>
    <message>
        <source>A: Enter, the focused button or the default one; Yes or OK in a message box</source>
        <translation>A: Intro, el botón con el foco o el predeterminado; Sí o Aceptar en un mensaje</translation>
    </message>
    <message>
        <source>B: Esc, the window&apos;s Leave, Close or Cancel button; No in a question</source>
        <translation>B: Esc, el botón Salir, Cerrar o Cancelar de la ventana; No en una pregunta</translation>
    </message>
    <message>
        <source>In a fight the first B moves to Run! and a second B runs</source>
        <translation>En un combate, el primer B lleva a ¡Huir! y un segundo B huye</translation>
    </message>
    <message>
        <source>X: the backpack (Ctrl+B)</source>
        <translation>X: la mochila (Ctrl+B)</translation>
    </message>
    <message>
        <source>Y: the status panel read out (Ctrl+H)</source>
        <translation>Y: el panel de estado, leído en voz alta (Ctrl+H)</translation>
    </message>
    <message>
        <source>Start: the File menu</source>
        <translation>Start: el menú Archivo</translation>
    </message>
    <message>
        <source>LB and RB: the previous and the next control (Shift+Tab and Tab)</source>
        <translation>LB y RB: el control anterior y el siguiente (Mayús+Tab y Tab)</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Emberfall Files (*.efs)</source>
        <translation>Partidas de Emberfall (*.efs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Unable to load file. May be an old file, be corrupted,or not a proper save file.</source>
        <translation>No se puede cargar el archivo. Puede que sea antiguo, que esté dañado o que no sea una partida guardada.</translation>
    </message>
    <message>
        <source>Unable to save the game to %1: %2</source>
        <translation>No se ha podido guardar la partida en %1: %2</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Existing file is not writable</source>
        <translation>No se puede escribir en el archivo existente</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Existing file is not a regular file</source>
        <translation>El archivo existente no es un archivo normal</translation>
    </message>
    <message>
        <source>Game saved as %1</source>
        <translation>Partida guardada como %1</translation>
    </message>
</context>
<context>
    <name>ef::FrmBattle</name>
    <message>
        <source>Fight!</source>
        <translation>¡Combate!</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Desarrollo del combate</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Atacar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Huir</translation>
    </message>
    <message>
        <source>&amp;Run!</source>
        <translation>¡&amp;Huir!</translation>
    </message>
    <message>
        <source>Health %1 percent</source>
        <translation>Salud al %1 por ciento</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>%1, health %2 percent</source>
        <translation>%1, salud al %2 por ciento</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Tus puntos de vida: %1 de %2</translation>
    </message>
    <message>
        <source>%1 loses its next strike</source>
        <translation>%1 pierde su próximo golpe</translation>
    </message>
    <message>
        <source>%1 answers at your next Attack</source>
        <translation>%1 responde a tu próximo ataque</translation>
    </message>
    <message>
        <source>You got away!</source>
        <translation>¡Has escapado!</translation>
    </message>
</context>
<context>
    <name>ef::FrmUse</name>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Warrior Skill</source>
        <translation>Habilidad de guerrero</translation>
    </message>
    <message>
        <source>%1 EP</source>
        <translation>%1 PE</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Activar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Mazazo</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>A&amp;turdimiento</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Furia</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Golpe doble</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>Ca&amp;stigo</translation>
    </message>
    <message>
        <source>Ba&amp;ndage</source>
        <translation>&amp;Vendaje</translation>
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
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The game will speak this language the next time you start it.</source>
        <translation>El juego hablará este idioma la próxima vez que lo inicies.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>ef::Lists</name>
    <message>
        <source>not chosen</source>
        <translation>no elegido</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Elegido: %1</translation>
    </message>
    <message>
        <source>No item chosen</source>
        <translation>Ningún objeto elegido</translation>
    </message>
</context>
<context>
    <name>ef::Pictures</name>
    <message>
        <source>Grass</source>
        <translation>Hierba</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Dark ground</source>
        <translation>Suelo oscuro</translation>
    </message>
    <message>
        <source>Town gate</source>
        <translation>Puerta del pueblo</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Entrada de las minas</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Escalera de bajada</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Guarida del dragón</translation>
    </message>
    <message>
        <source>Hero, a knight with sword and shield</source>
        <translation>Héroe, un caballero con espada y escudo</translation>
    </message>
    <message>
        <source>Wooden door in a stone arch</source>
        <translation>Puerta de madera bajo un arco de piedra</translation>
    </message>
    <message>
        <source>Two knights fighting</source>
        <translation>Dos caballeros luchando</translation>
    </message>
    <message>
        <source>A warrior facing a snake</source>
        <translation>Un guerrero frente a una serpiente</translation>
    </message>
    <message>
        <source>A skeleton fighting a knight</source>
        <translation>Un esqueleto luchando contra un caballero</translation>
    </message>
    <message>
        <source>A dragon&apos;s head against the night sky</source>
        <translation>Una cabeza de dragón contra el cielo nocturno</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Mochila</translation>
    </message>
    <message>
        <source>Two-handed sword</source>
        <translation>Mandoble</translation>
    </message>
    <message>
        <source>Wooden cross</source>
        <translation>Cruz de madera</translation>
    </message>
    <message>
        <source>Old bearded man in a pointed hat with a staff</source>
        <translation>Anciano barbudo con sombrero puntiagudo y bastón</translation>
    </message>
    <message>
        <source>Skull and crossbones</source>
        <translation>Calavera y tibias cruzadas</translation>
    </message>
    <message>
        <source>Dragon&apos;s head</source>
        <translation>Cabeza de dragón</translation>
    </message>
    <message>
        <source>Green dragon&apos;s head</source>
        <translation>Cabeza de dragón verde</translation>
    </message>
</context>
<context>
    <name>ef::SoundMenu</name>
    <message>
        <source>S&amp;ound</source>
        <translation>Soni&amp;do</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Ambience</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Bajo</translation>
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
        <translation>Ya tienes la salud al máximo</translation>
    </message>
    <message>
        <source>You are already at full energy</source>
        <translation>Ya tienes la energía al máximo</translation>
    </message>
    <message>
        <source>unknown type of%1</source>
        <translation>tipo desconocido: %1</translation>
    </message>
</context>
<context>
    <name>ef::battle</name>
    <message>
        <source>You miss %1</source>
        <translation>No le das %1</translation>
    </message>
    <message>
        <source>You slice %1 for %2</source>
        <translation>Cortas %1 y le quitas %2 PV</translation>
    </message>
    <message>
        <source>%1 missed you</source>
        <translation>%1 no te acierta</translation>
    </message>
    <message>
        <source>%1 hits you for %2</source>
        <translation>%1 te golpea y te quita %2 PV</translation>
    </message>
    <message>
        <source>You killed %1</source>
        <translation>Has matado %1</translation>
    </message>
    <message>
        <source>You fail to get away!</source>
        <translation>¡No consigues escapar!</translation>
    </message>
    <message>
        <source>You pound for %1</source>
        <translation>Tu mazazo quita %1 PV</translation>
    </message>
    <message>
        <source>You smite for %1</source>
        <translation>Tu castigo quita %1 PV</translation>
    </message>
    <message>
        <source>You are berserk!</source>
        <translation>¡Te invade la furia!</translation>
    </message>
    <message>
        <source>You are healed for %1</source>
        <translation>Recuperas %1 PV</translation>
    </message>
    <message>
        <source>You toss a %1</source>
        <translation>Lanzas %1</translation>
    </message>
    <message>
        <source>You NEED Energy</source>
        <translation>NECESITAS energía</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Vaya</translation>
    </message>
    <message>
        <source>Your proficiency in pound has increased its level to %1</source>
        <translation>Tu dominio del mazazo sube al nivel %1</translation>
    </message>
    <message>
        <source>More Power</source>
        <translation>Más poder</translation>
    </message>
    <message>
        <source>Your proficiency in berserk has increased its level to %1</source>
        <translation>Tu dominio de la furia sube al nivel %1</translation>
    </message>
    <message>
        <source>Massive Magic</source>
        <translation>Magia portentosa</translation>
    </message>
    <message>
        <source>Your proficiency in smite has increased its level to %1</source>
        <translation>Tu dominio del castigo sube al nivel %1</translation>
    </message>
    <message>
        <source>Your proficiency in bandaging has increased its level to %1</source>
        <translation>Tu dominio del vendaje sube al nivel %1</translation>
    </message>
    <message numerus="yes">
        <source>You get %n experience</source>
        <translation>
            <numerusform>Ganas %n punto de experiencia</numerusform>
            <numerusform>Ganas %n puntos de experiencia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   and %n pieces of gold</source>
        <translation>
            <numerusform>   y %n moneda de oro</numerusform>
            <numerusform>   y %n monedas de oro</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ef::frmAbout</name>
    <message>
        <source>About Emberfall</source>
        <translation>Acerca de Emberfall</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>A small role-playing game of a mining town and its dragon.</source>
        <translation>Un pequeño juego de rol sobre un pueblo minero y su dragón.</translation>
    </message>
    <message>
        <source>Written by the Emberfall developers.</source>
        <translation>Escrito por los desarrolladores de Emberfall.</translation>
    </message>
    <message>
        <source>Built with Qt; pictures drawn for the game.</source>
        <translation>Hecho con Qt; imágenes dibujadas para el juego.</translation>
    </message>
    <message>
        <source>Free to play, share and change.</source>
        <translation>Libre para jugar, compartir y modificar.</translation>
    </message>
    <message>
        <source>Thank you for playing!</source>
        <translation>¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>ef::frmBlacksmith</name>
    <message>
        <source>Blacksmith</source>
        <translation>Herrero</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Comprar</translation>
    </message>
    <message>
        <source>&amp;Sell</source>
        <translation>&amp;Vender</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coste:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Poder:</translation>
    </message>
    <message>
        <source>&amp;Pay</source>
        <translation>&amp;Pagar</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Leave Blacksmith</source>
        <translation>&amp;Salir de la herrería</translation>
    </message>
    <message>
        <source>Blacksmith - Buying</source>
        <translation>Herrero - Compra</translation>
    </message>
    <message>
        <source>Blacksmith - Selling</source>
        <translation>Herrero - Venta</translation>
    </message>
    <message>
        <source>S&amp;ell</source>
        <translation>V&amp;ender</translation>
    </message>
    <message>
        <source>%1, cost %2, power %3</source>
        <translation>%1, coste %2, poder %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Has comprado %1; te quedan %2 monedas de oro</translation>
    </message>
    <message>
        <source>Sold %1; you have %2 gold</source>
        <translation>Has vendido %1; tienes %2 monedas de oro</translation>
    </message>
</context>
<context>
    <name>ef::frmCreation</name>
    <message>
        <source>Character Creation</source>
        <translation>Creación del personaje</translation>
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
        <translation>Ataque = </translation>
    </message>
    <message>
        <source>Defense = </source>
        <translation>Defensa = </translation>
    </message>
    <message>
        <source>Gold = </source>
        <translation>Oro = </translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Tirar los dados</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>Roll the dice first!</source>
        <translation>¡Primero tira los dados!</translation>
    </message>
    <message>
        <source>DUH!</source>
        <translation>¿HOLA?</translation>
    </message>
    <message>
        <source>Warrior Name: </source>
        <translation>Nombre del guerrero: </translation>
    </message>
    <message>
        <source>Choose your name</source>
        <translation>Elige tu nombre</translation>
    </message>
    <message>
        <source>HP %1, EP %2, Attack %3, Defense %4, Gold %5</source>
        <translation>PV %1, PE %2, Ataque %3, Defensa %4, Oro %5</translation>
    </message>
</context>
<context>
    <name>ef::frmDeath</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>AHH......</source>
        <translation>AAAH......</translation>
    </message>
    <message>
        <source>You Have Died!</source>
        <translation>¡Has muerto!</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vencedor</translation>
    </message>
    <message>
        <source>You Have Won!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
</context>
<context>
    <name>ef::frmEntrance</name>
    <message>
        <source>Emberfall by Quillmoor</source>
        <translation>Emberfall, de Quillmoor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Cargar partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>ef::frmGuild</name>
    <message>
        <source>Guild</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Mejorar %1</translation>
    </message>
    <message>
        <source>Skill Points:</source>
        <translation>Puntos de habilidad:</translation>
    </message>
    <message>
        <source>&amp;Leave Guild</source>
        <translation>&amp;Salir del gremio</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a skill&apos;s name and its figures</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>level %1; no points left</source>
        <translation>nivel %1; no quedan puntos</translation>
    </message>
    <message>
        <source>1 point left</source>
        <translation>queda 1 punto</translation>
    </message>
    <message>
        <source>level %1; raise for one point, %2</source>
        <translation>nivel %1; mejorar por un punto, %2</translation>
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
            <numerusform>queda %n punto</numerusform>
            <numerusform>quedan %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Mazazo</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>A&amp;turdimiento</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Furia</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Golpe doble</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>&amp;Castigo</translation>
    </message>
    <message>
        <source>B&amp;andage</source>
        <translation>&amp;Vendaje</translation>
    </message>
    <message>
        <source>level %1; learnt; it is taught once</source>
        <translation>nivel %1; aprendida; se enseña una sola vez</translation>
    </message>
    <message>
        <source>level %1; taught from level %2</source>
        <translation>nivel %1; se enseña desde el nivel %2</translation>
    </message>
    <message>
        <source>level %1; taught up to level 999</source>
        <translation>nivel %1; se enseña hasta el nivel 999</translation>
    </message>
    <message>
        <source>level %1; no skill points to raise it</source>
        <translation>nivel %1; no hay puntos de habilidad para subirla</translation>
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
        <translation>Mochila</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Quitarse</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Ponerse</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Tirar</translation>
    </message>
    <message>
        <source>&amp;Close Backpack</source>
        <translation>&amp;Cerrar la mochila</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a part of the body and what it wears</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Puntos de vida %1 de %2</translation>
    </message>
    <message>
        <source>Energy %1 of %2</source>
        <translation>Energía %1 de %2</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <translation>Has tirado %1</translation>
    </message>
    <message>
        <source>Bac&amp;kpack</source>
        <translation>&amp;Mochila</translation>
    </message>
    <message>
        <source>&amp;Head:</source>
        <translation>Ca&amp;beza:</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>Cu&amp;erpo:</translation>
    </message>
    <message>
        <source>&amp;Arms:</source>
        <translation>B&amp;razos:</translation>
    </message>
    <message>
        <source>&amp;Legs:</source>
        <translation>Pier&amp;nas:</translation>
    </message>
    <message>
        <source>L&amp;eft hand:</source>
        <translation>Mano i&amp;zquierda:</translation>
    </message>
    <message>
        <source>&amp;Right hand:</source>
        <translation>Mano &amp;derecha:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>&amp;Wield</source>
        <translation>Em&amp;puñar</translation>
    </message>
    <message>
        <source>&amp;Wear</source>
        <translation>&amp;Ponerse</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
</context>
<context>
    <name>ef::frmMain</name>
    <message>
        <source>Enter &amp;Town</source>
        <translation>Entrar al &amp;pueblo</translation>
    </message>
    <message>
        <source>Open ground</source>
        <translation>Terreno abierto</translation>
    </message>
    <message>
        <source>Open floor</source>
        <translation>Suelo despejado</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>%1. North %2, east %3, south %4, west %5</source>
        <translation>%1. Norte %2, este %3, sur %4, oeste %5</translation>
    </message>
    <message>
        <source>%1 button, Alt+%2</source>
        <translation>Botón %1, Alt+%2</translation>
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
        <translation>Dónde estás: Ctrl+L</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Tus puntos de vida: %1 de %2</translation>
    </message>
    <message>
        <source>Enter &amp;Mines</source>
        <translation>Entrar a las &amp;minas</translation>
    </message>
    <message>
        <source>&amp;Down Stairs</source>
        <translation>&amp;Bajar la escalera</translation>
    </message>
    <message>
        <source>E&amp;xit Mines</source>
        <translation>Sa&amp;lir de las minas</translation>
    </message>
    <message>
        <source>&amp;Climb Up</source>
        <translation>S&amp;ubir</translation>
    </message>
</context>
<context>
    <name>ef::frmStatus</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Exp</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Backpack (Ctrl+B)</source>
        <translation>Mochila (Ctrl+B)</translation>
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
        <translation>%1 %2, faltan %3</translation>
    </message>
    <message>
        <source>Level %1! Maximum hit points +%2, maximum energy +%3, attack +%4, defense +%5</source>
        <translation>¡Nivel %1! Puntos de vida máximos +%2, energía máxima +%3, ataque +%4, defensa +%5</translation>
    </message>
    <message>
        <source>Skill points +%1</source>
        <translation>Puntos de habilidad +%1</translation>
    </message>
</context>
<context>
    <name>ef::frmStory</name>
    <message>
        <source>Story</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>E&amp;xit Story</source>
        <translation>Salir de la &amp;historia</translation>
    </message>
    <message>
        <source>&amp;Next -&gt;</source>
        <translation>&amp;Siguiente -&gt;</translation>
    </message>
</context>
<context>
    <name>ef::frmTown</name>
    <message>
        <source>                 Town</source>
        <translation>                 Pueblo</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>Di&amp;ficultad</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Blacksmith</source>
        <translation>&amp;Herrero</translation>
    </message>
    <message>
        <source>&amp;Guild</source>
        <translation>&amp;Gremio</translation>
    </message>
    <message>
        <source>H&amp;ealer</source>
        <translation>&amp;Sanador</translation>
    </message>
    <message>
        <source>&amp;Leave Town</source>
        <translation>Sa&amp;lir del pueblo</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
</context>
<context>
    <name>ef::frmhealer</name>
    <message>
        <source>Healer&apos;s</source>
        <translation>Sanador</translation>
    </message>
    <message>
        <source>Heal</source>
        <translation>Curar</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Potions and bombs</source>
        <translation>Pociones y bombas</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Poder:</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Comprar</translation>
    </message>
    <message>
        <source>&amp;Leave Church</source>
        <translation>&amp;Salir de la iglesia</translation>
    </message>
    <message>
        <source>Heal ($%1)</source>
        <translation>Curar ($%1)</translation>
    </message>
    <message>
        <source>%1, price %2, power %3</source>
        <translation>%1, precio %2, poder %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Has comprado %1; te quedan %2 monedas de oro</translation>
    </message>
    <message>
        <source>Healed to %1 hit points; you have %2 gold</source>
        <translation>Curado hasta %1 puntos de vida; te quedan %2 monedas de oro</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Puntos de vida %1 de %2</translation>
    </message>
    <message>
        <source>You gave %1 gold; you have %2 gold</source>
        <translation>Has donado %1 monedas de oro; te quedan %2 monedas de oro</translation>
    </message>
    <message>
        <source>&amp;Heal</source>
        <comment>the letter of the Heal button, whose caption shows the price</comment>
        <translation>C&amp;urar</translation>
    </message>
</context>
<context>
    <name>ef::item</name>
    <message>
        <source>Rusty Knife</source>
        <translation>Cuchillo oxidado</translation>
    </message>
    <message>
        <source>A rather useless knife</source>
        <translation>Un cuchillo bastante inútil</translation>
    </message>
    <message>
        <source>Dagger</source>
        <translation>Daga</translation>
    </message>
    <message>
        <source>A small but useful dagger</source>
        <translation>Una daga pequeña pero útil</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <translation>Espada corta</translation>
    </message>
    <message>
        <source>Longer than a dagger, but shorter than a longsword, a short sword is mainly used for stabbing</source>
        <translation>Más larga que una daga pero más corta que una espada larga, la espada corta sirve sobre todo para dar estocadas</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <translation>Espada bastarda</translation>
    </message>
    <message>
        <source>Halfway between a one-handed sword and a two-handed sword, it can either be wielded with one or two hands</source>
        <translation>A medio camino entre la espada de una mano y la de dos, se puede empuñar con una mano o con las dos</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <translation>Espada larga</translation>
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
        <translation>Espada desgarradora</translation>
    </message>
    <message>
        <source>Able to pass through almost all armor, the blade narrows to a pinpoint edge</source>
        <translation>Capaz de atravesar casi cualquier armadura, su hoja se estrecha hasta una punta finísima</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <translation>Espada de fuego</translation>
    </message>
    <message>
        <source>Flames run along the edge of the blade</source>
        <translation>Las llamas recorren el filo de la hoja</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <translation>Cofia de cuero</translation>
    </message>
    <message>
        <source>Just somthing to keep monsters from whacking you on the head</source>
        <translation>Algo para que los monstruos no te den en la cabeza</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <translation>Cofia de malla</translation>
    </message>
    <message>
        <source>Slightly more protective, but still. . .</source>
        <translation>Protege un poco más, pero aun así. . .</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>Yelmo</translation>
    </message>
    <message>
        <source>There are still some dents in this helmet from the previous owner</source>
        <translation>Este yelmo aún tiene algunas abolladuras de su anterior dueño</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <translation>Yelmo reforzado</translation>
    </message>
    <message>
        <source>A helmet sporting some reinforcing bars</source>
        <translation>Un yelmo que luce unas barras de refuerzo</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <translation>Mangas de cuero</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <translation>Mangas de malla</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <translation>Peto de cuero</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <translation>Peto de malla</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <translation>Peto de dragón</translation>
    </message>
    <message>
        <source>The scales glitter with power</source>
        <translation>Las escamas brillan de poder</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <translation>Perneras de cuero</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <translation>Perneras de malla</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <translation>Escudo pequeño</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <translation>Escudo grande</translation>
    </message>
    <message>
        <source>It leaves your legs exposed, but is great otherwise.</source>
        <translation>Deja las piernas al descubierto, pero por lo demás es estupendo.</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <translation>Pavés</translation>
    </message>
    <message>
        <source>A huge shield, large enough to completely hide behind</source>
        <translation>Un escudo enorme, tan grande que uno puede esconderse entero detrás</translation>
    </message>
    <message>
        <source>A small, rusty key that was lying in a field</source>
        <translation>Una pequeña llave oxidada que estaba tirada en un campo</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <translation>Poción de curación leve</translation>
    </message>
    <message>
        <source>The healing liquid sloshes around in the container</source>
        <translation>El líquido curativo se agita dentro del frasco</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <translation>Poción de curación</translation>
    </message>
    <message>
        <source>Healing radiates out from the container</source>
        <translation>El frasco irradia curación</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <translation>Poción de curación suprema</translation>
    </message>
    <message>
        <source>Able to cure most anything, this should be saved for the most dire circumstances</source>
        <translation>Capaz de curar casi cualquier cosa, conviene guardarla para los momentos más desesperados</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <translation>Bomba venenosa</translation>
    </message>
    <message>
        <source>A foul-looking potion enclosed in highly breakable glass</source>
        <translation>Una poción de aspecto repugnante encerrada en un vidrio muy frágil</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <translation>Bomba de humo</translation>
    </message>
    <message>
        <source>Smoke billows inside the container</source>
        <translation>El humo se arremolina dentro del frasco</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <translation>Poción reconstituyente</translation>
    </message>
    <message>
        <source>A glowing liquid sits inside the glass</source>
        <translation>Un líquido luminoso reposa dentro del vidrio</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Llave</translation>
    </message>
    <message>
        <source>Rusty Knife</source>
        <comment>object</comment>
        <translation>un cuchillo oxidado</translation>
    </message>
    <message>
        <source>Dagger</source>
        <comment>object</comment>
        <translation>una daga</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <comment>object</comment>
        <translation>una espada corta</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <comment>object</comment>
        <translation>una espada bastarda</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <comment>object</comment>
        <translation>una espada larga</translation>
    </message>
    <message>
        <source>Claymore</source>
        <comment>object</comment>
        <translation>una claymore</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <comment>object</comment>
        <translation>una flamberge</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <comment>object</comment>
        <translation>una espada desgarradora</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <comment>object</comment>
        <translation>una espada de fuego</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <comment>object</comment>
        <translation>una cofia de cuero</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <comment>object</comment>
        <translation>una cofia de malla</translation>
    </message>
    <message>
        <source>Helmet</source>
        <comment>object</comment>
        <translation>un yelmo</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <comment>object</comment>
        <translation>un yelmo reforzado</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <comment>object</comment>
        <translation>unas mangas de cuero</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <comment>object</comment>
        <translation>unas mangas de malla</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <comment>object</comment>
        <translation>un peto de cuero</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <comment>object</comment>
        <translation>un peto de malla</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <comment>object</comment>
        <translation>un peto de dragón</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <comment>object</comment>
        <translation>unas perneras de cuero</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <comment>object</comment>
        <translation>unas perneras de malla</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <comment>object</comment>
        <translation>un escudo pequeño</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <comment>object</comment>
        <translation>un escudo grande</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <comment>object</comment>
        <translation>un pavés</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>object</comment>
        <translation>la llave</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <comment>object</comment>
        <translation>una poción de curación leve</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <comment>object</comment>
        <translation>una poción de curación</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <comment>object</comment>
        <translation>una poción de curación suprema</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <comment>object</comment>
        <translation>una bomba venenosa</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <comment>object</comment>
        <translation>una bomba de humo</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <comment>object</comment>
        <translation>una poción reconstituyente</translation>
    </message>
</context>
<context>
    <name>ef::monster</name>
    <message>
        <source>Dragon</source>
        <comment>subject</comment>
        <translation>El dragón</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>object</comment>
        <translation>al dragón</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Hormiga</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>subject</comment>
        <translation>La hormiga</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>object</comment>
        <translation>a la hormiga</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Araña</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>subject</comment>
        <translation>La araña</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>object</comment>
        <translation>a la araña</translation>
    </message>
    <message>
        <source>Rat</source>
        <translation>Rata</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>subject</comment>
        <translation>La rata</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>object</comment>
        <translation>a la rata</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Serpiente</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>subject</comment>
        <translation>La serpiente</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>object</comment>
        <translation>a la serpiente</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Jabalí</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>subject</comment>
        <translation>El jabalí</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>object</comment>
        <translation>al jabalí</translation>
    </message>
    <message>
        <source>Slime</source>
        <translation>Limo</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>subject</comment>
        <translation>El limo</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>object</comment>
        <translation>al limo</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <translation>Oso cavernario</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>subject</comment>
        <translation>El oso cavernario</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>object</comment>
        <translation>al oso cavernario</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Esqueleto</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>subject</comment>
        <translation>El esqueleto</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>object</comment>
        <translation>al esqueleto</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>Guerrero</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>subject</comment>
        <translation>El guerrero</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>object</comment>
        <translation>al guerrero</translation>
    </message>
</context>
<context>
    <name>ef::shopscreen</name>
    <message>
        <source>%1 has no description</source>
        <translation>%1 no tiene descripción</translation>
    </message>
</context>
<context>
    <name>ef::skill</name>
    <message>
        <source>Pound</source>
        <translation>Mazazo</translation>
    </message>
    <message>
        <source>Stun</source>
        <translation>Aturdimiento</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Furia</translation>
    </message>
    <message>
        <source>Double Hit</source>
        <translation>Golpe doble</translation>
    </message>
    <message>
        <source>Smite</source>
        <translation>Castigo</translation>
    </message>
    <message>
        <source>Bandage</source>
        <translation>Vendaje</translation>
    </message>
</context>
<context>
    <name>ef::status</name>
    <message>
        <source>%1&apos;s Status</source>
        <translation>Estado de %1</translation>
    </message>
    <message>
        <source>Heal($%1)</source>
        <translation>Curar($%1)</translation>
    </message>
</context>
<context>
    <name>ef::steps</name>
    <message>
        <source>Caves</source>
        <translation>Cuevas</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Ouch!</source>
        <translation>¡Ay!</translation>
    </message>
    <message>
        <source>You trip on barbed wire, but your armor protects you from any damage!</source>
        <translation>Tropiezas con alambre de espino, ¡pero tu armadura te protege de todo daño!</translation>
    </message>
    <message>
        <source>You find something,but you have no room in you backpack. Come back later.</source>
        <translation>Encuentras algo, pero no te cabe en la mochila. Vuelve más tarde.</translation>
    </message>
    <message>
        <source>You find a key and store it in your backpack</source>
        <translation>Encuentras una llave y la guardas en la mochila</translation>
    </message>
    <message>
        <source>Found at Last</source>
        <translation>Por fin</translation>
    </message>
    <message>
        <source>You spy a sign,&quot;Do not enter, monsters ahead,&quot;a huge door blocks your entry, there&apos;s a key hole, maybe there is a key somewhere?</source>
        <translation>Divisas un cartel: «Prohibido el paso, monstruos más adelante». Una puerta enorme te cierra el paso. Tiene una cerradura… ¿habrá una llave en alguna parte?</translation>
    </message>
    <message>
        <source>Keep looking in the fields</source>
        <translation>Sigue buscando en los campos</translation>
    </message>
    <message>
        <source>You find a treasure box, it contained 50 gold.</source>
        <translation>Encuentras un cofre del tesoro; contenía 50 monedas de oro.</translation>
    </message>
    <message>
        <source>WOOT!</source>
        <translation>¡YUJU!</translation>
    </message>
    <message>
        <source>This is obviously the home of a dragon. Enter?</source>
        <translation>Esto es, sin duda, la guarida de un dragón. ¿Entrar?</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Peligro</translation>
    </message>
    <message>
        <source>Bad location of %1 found.</source>
        <translation>Se ha encontrado una ubicación incorrecta: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You trip on barbed wire, the scratches incur %n damage</source>
        <translation>
            <numerusform>Tropiezas con alambre de espino; los arañazos te quitan %n PV</numerusform>
            <numerusform>Tropiezas con alambre de espino; los arañazos te quitan %n PV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You found %n pieces of gold!</source>
        <translation>
            <numerusform>¡Has encontrado %n moneda de oro!</numerusform>
            <numerusform>¡Has encontrado %n monedas de oro!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ef::story</name>
    <message>
        <source>Hevet: a small mining town located 5 days journey south from the capital. It is located in a small valley and has a lack of open jobs. Except, of course, in the mines. Though all mining labor is taken from the town, the mines are perpetually in need of guards.</source>
        <translation>Hevet: un pequeño pueblo minero a 5 días de viaje al sur de la capital. Está en un pequeño valle y escasea el trabajo. Salvo, claro está, en las minas. Aunque todos los mineros salen del pueblo, a las minas siempre les faltan guardias.</translation>
    </message>
    <message>
        <source>Low pay, work takes place in darkness, and you have to fight off huge rats. Still, it&apos;s good for desperation work, and that&apos;s where you are now. All you have to your name is a leather jacket, and a small knife. The few gold pieces you had were taken by robbers on the road.</source>
        <translation>Paga escasa, trabajo a oscuras y ratas enormes a las que hay que ahuyentar. Aun así, es un trabajo para cuando uno está desesperado, y así estás tú ahora. Todo lo que tienes es un jubón de cuero y un cuchillo pequeño. Las pocas monedas de oro que tenías te las quitaron unos bandidos por el camino.</translation>
    </message>
    <message>
        <source>You arrive at the mines, only to find them eerily deserted. This can&apos;t be good. You start off towards Hevet, only stopping to examine what appear to be large spider tracks.</source>
        <translation>Llegas a las minas y las encuentras inquietantemente desiertas. Esto no puede ser bueno. Te pones en camino hacia Hevet y solo te detienes a examinar lo que parecen huellas de una araña grande.</translation>
    </message>
    <message>
        <source>You arrive at the town only to find everyone looking nervous and carrying weapons. After a little discreet listening the reason for the abandoned mine becomes clear.</source>
        <translation>Llegas al pueblo y ves a todo el mundo nervioso y armado. Tras escuchar un poco con disimulo, queda claro por qué está abandonada la mina.</translation>
    </message>
    <message>
        <source>It appears that late last week, a dragon flew into the valley and set up residence in the mines, after either chasing off or eating everyone inside. According to the latest reports, the dragon has set up camp in a new vein in the bottom level of the mine.</source>
        <translation>Al parecer, a finales de la semana pasada un dragón llegó volando al valle y se instaló en las minas, después de ahuyentar o devorar a todos los que estaban dentro. Según las últimas noticias, el dragón ha acampado en una veta nueva del nivel más profundo de la mina.</translation>
    </message>
    <message>
        <source>The mayor has offered a very large reward to anyone who will kill the Dragon. However, you would have great problems surviving an encounter at this time. There is a solution to that, of course. You will need to find enough gold to buy new equipment and only then attack.</source>
        <translation>El alcalde ha ofrecido una recompensa muy grande a quien mate al Dragón. Sin embargo, ahora mismo te costaría mucho sobrevivir a un encuentro con él. Claro que eso tiene solución: tendrás que reunir oro suficiente para comprar equipo nuevo, y solo entonces atacar.</translation>
    </message>
    <message>
        <source>It looks like time for a good old fashioned Emberfall.</source>
        <translation>Parece que ha llegado la hora de un buen Emberfall de los de siempre.</translation>
    </message>
    <message>
        <source>You pull back, expecting another attack. However, the dragon is not moving. You wait for about a minute, then approach the dragon, and poke it with your sword. When it doesn&apos;t move even then, you know its dead.</source>
        <translation>Retrocedes, esperando otro ataque. Pero el dragón no se mueve. Esperas más o menos un minuto, te acercas al dragón y lo pinchas con la espada. Como ni siquiera entonces se mueve, sabes que está muerto.</translation>
    </message>
    <message>
        <source>You loot the hideout, and return to the surface. Understandably, the town welcomes you with open arms and immediately creates a statue of you.</source>
        <translation>Saqueas la guarida y vuelves a la superficie. Como es lógico, el pueblo te recibe con los brazos abiertos y enseguida te levanta una estatua.</translation>
    </message>
</context>
<context>
    <name>ef::town</name>
    <message>
        <source>You are too poor. Come back when you have more gold.</source>
        <translation>Eres demasiado pobre. Vuelve cuando tengas más oro.</translation>
    </message>
    <message>
        <source>No Credit!</source>
        <translation>¡Aquí no se fía!</translation>
    </message>
    <message>
        <source>Your backpack is full</source>
        <translation>Tu mochila está llena</translation>
    </message>
    <message>
        <source>You cannot carry any more gold.</source>
        <translation>No puedes llevar más oro.</translation>
    </message>
    <message>
        <source>No Room!</source>
        <translation>¡No hay sitio!</translation>
    </message>
    <message>
        <source>Come back when you have money to give to the poor.</source>
        <translation>Vuelve cuando tengas dinero para dar a los pobres.</translation>
    </message>
    <message>
        <source>Help those in need</source>
        <translation>Ayuda a los necesitados</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>No tienes oro suficiente</translation>
    </message>
    <message>
        <source>Not enough</source>
        <translation>No es suficiente</translation>
    </message>
    <message>
        <source>You feel more powerful</source>
        <translation>Te sientes más poderoso</translation>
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
        <translation>Te sientes más fuerte</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>ataque</translation>
    </message>
    <message>
        <source>You feel more agile</source>
        <translation>Te sientes más ágil</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>defensa</translation>
    </message>
    <message>
        <source>You feel more experienced</source>
        <translation>Te sientes más experimentado</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>experiencia</translation>
    </message>
    <message>
        <source>You feel more skillful</source>
        <translation>Te sientes más hábil</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>habilidad</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Estás seguro?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>¿Seguro que quieres empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
</context>
<context>
    <name>ef::wayfinding</name>
    <message>
        <source>Town gate</source>
        <translation>Puerta del pueblo</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Entrada de las minas</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Escalera de bajada</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Guarida del dragón</translation>
    </message>
    <message>
        <source>Fields.</source>
        <translation>Campos.</translation>
    </message>
    <message>
        <source>Caves, level %1.</source>
        <translation>Cuevas, nivel %1.</translation>
    </message>
    <message>
        <source>%1, here.</source>
        <translation>%1, aquí.</translation>
    </message>
    <message>
        <source>%1, %2 north.</source>
        <translation>%1, %2 al norte.</translation>
    </message>
    <message>
        <source>%1, %2 south.</source>
        <translation>%1, %2 al sur.</translation>
    </message>
    <message>
        <source>%1, %2 east.</source>
        <translation>%1, %2 al este.</translation>
    </message>
    <message>
        <source>%1, %2 west.</source>
        <translation>%1, %2 al oeste.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 west.</source>
        <translation>%1, %2 al norte, %3 al oeste.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 east.</source>
        <translation>%1, %2 al norte, %3 al este.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 west.</source>
        <translation>%1, %2 al sur, %3 al oeste.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 east.</source>
        <translation>%1, %2 al sur, %3 al este.</translation>
    </message>
</context>
</TS>
