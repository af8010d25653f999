<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ef::Controller</name>
    <message>
        <source>A game controller plays as the keyboard does:</source>
        <translation>Une manette joue comme le clavier&#xa0;:</translation>
    </message>
    <message>
        <source>D-pad or left stick: a step on the map; elsewhere the arrow keys, and Tab at the end of a list</source>
        <translation>Croix directionnelle ou stick gauche&#xa0;: un pas sur la carte&#xa0;; ailleurs les flèches, et Tab au bout d’une liste</translation>
    </message>
    <message>
        <source>A: Enter, the focused button or the default one; Yes or OK in a message box</source>
        <translation>A&#xa0;: Entrée, le bouton qui a le focus ou celui par défaut&#xa0;; Oui ou OK dans une boîte de message</translation>
    </message>
    <message>
        <source>B: Esc, the window&apos;s Leave, Close or Cancel button; No in a question</source>
        <translation>B&#xa0;: Échap, le bouton Quitter, Fermer ou Annuler de la fenêtre&#xa0;; Non à une question</translation>
    </message>
    <message>
        <source>In a fight the first B moves to Run! and a second B runs</source>
        <translation>En combat, le premier B va sur Fuir&#xa0;! et un second B fuit</translation>
    </message>
    <message>
        <source>X: the backpack (Ctrl+B)</source>
        <translation>X&#xa0;: le sac à dos (Ctrl+B)</translation>
    </message>
    <message>
        <source>Y: the status panel read out (Ctrl+H)</source>
        <translation>Y&#xa0;: l’état lu à voix haute (Ctrl+H)</translation>
    </message>
    <message>
        <source>Start: the File menu</source>
        <translation>Start&#xa0;: le menu Fichier</translation>
    </message>
    <message>
        <source>LB and RB: the previous and the next control (Shift+Tab and Tab)</source>
        <translation>LB et RB&#xa0;: la commande précédente et la suivante (Maj+Tab et Tab)</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Emberfall Files (*.efs)</source>
        <translation>Parties Emberfall (*.efs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Unable to load file. May be an old file, be corrupted,or not a proper save file.</source>
        <translation>Impossible de charger le fichier. Il est peut-être trop ancien, endommagé, ou ce n’est pas une partie sauvegardée.</translation>
    </message>
    <message>
        <source>Unable to save the game to %1: %2</source>
        <translation>Impossible d’enregistrer la partie dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>Existing file is not writable</source>
        <translation>Le fichier existant n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Existing file is not a regular file</source>
        <translation>Le fichier existant n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Game saved as %1</source>
        <translation>Partie enregistrée sous %1</translation>
    </message>
</context>
<context>
    <name>ef::FrmBattle</name>
    <message>
        <source>Fight!</source>
        <translation>Combat&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Journal du combat</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Attaquer</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Fuir</translation>
    </message>
    <message>
        <source>&amp;Run!</source>
        <translation>&amp;Fuir&#xa0;!</translation>
    </message>
    <message>
        <source>Health %1 percent</source>
        <translation>Santé %1&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>%1, health %2 percent</source>
        <translation>%1, santé %2&#xa0;%</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Vos points de vie&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1 loses its next strike</source>
        <translation>%1 perd sa prochaine frappe</translation>
    </message>
    <message>
        <source>%1 answers at your next Attack</source>
        <translation>%1 riposte à votre prochaine attaque</translation>
    </message>
    <message>
        <source>You got away!</source>
        <translation>Vous avez réussi à fuir&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ef::FrmUse</name>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Warrior Skill</source>
        <translation>Compétence de guerrier</translation>
    </message>
    <message>
        <source>%1 EP</source>
        <translation>%1&#xa0;PE</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Activer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Coup de masse</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>É&amp;tourdissement</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Furie</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>Coup &amp;double</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>C&amp;hâtiment</translation>
    </message>
    <message>
        <source>Ba&amp;ndage</source>
        <translation>&amp;Bandage</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventaire</translation>
    </message>
</context>
<context>
    <name>ef::LanguageMenu</name>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The game will speak this language the next time you start it.</source>
        <translation>Le jeu parlera cette langue à son prochain lancement.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>ef::Lists</name>
    <message>
        <source>not chosen</source>
        <translation>non choisi</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Choisi&#xa0;: %1</translation>
    </message>
    <message>
        <source>No item chosen</source>
        <translation>Aucun objet choisi</translation>
    </message>
</context>
<context>
    <name>ef::Pictures</name>
    <message>
        <source>Grass</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Dark ground</source>
        <translation>Sol sombre</translation>
    </message>
    <message>
        <source>Town gate</source>
        <translation>Porte de la ville</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Entrée des mines</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Escalier descendant</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Antre du dragon</translation>
    </message>
    <message>
        <source>Hero, a knight with sword and shield</source>
        <translation>Héros, un chevalier avec épée et bouclier</translation>
    </message>
    <message>
        <source>Wooden door in a stone arch</source>
        <translation>Porte en bois sous une arche de pierre</translation>
    </message>
    <message>
        <source>Two knights fighting</source>
        <translation>Deux chevaliers qui se battent</translation>
    </message>
    <message>
        <source>A warrior facing a snake</source>
        <translation>Un guerrier face à un serpent</translation>
    </message>
    <message>
        <source>A skeleton fighting a knight</source>
        <translation>Un squelette aux prises avec un chevalier</translation>
    </message>
    <message>
        <source>A dragon&apos;s head against the night sky</source>
        <translation>Une tête de dragon sur fond de ciel nocturne</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Sac à dos</translation>
    </message>
    <message>
        <source>Two-handed sword</source>
        <translation>Épée à deux mains</translation>
    </message>
    <message>
        <source>Wooden cross</source>
        <translation>Croix de bois</translation>
    </message>
    <message>
        <source>Old bearded man in a pointed hat with a staff</source>
        <translation>Vieil homme barbu au chapeau pointu, avec un bâton</translation>
    </message>
    <message>
        <source>Skull and crossbones</source>
        <translation>Tête de mort et tibias croisés</translation>
    </message>
    <message>
        <source>Dragon&apos;s head</source>
        <translation>Tête de dragon</translation>
    </message>
    <message>
        <source>Green dragon&apos;s head</source>
        <translation>Tête de dragon vert</translation>
    </message>
</context>
<context>
    <name>ef::SoundMenu</name>
    <message>
        <source>S&amp;ound</source>
        <translation>Aud&amp;io</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Ambience</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Fort</translation>
    </message>
</context>
<context>
    <name>ef::backpack</name>
    <message>
        <source>You are already at full health</source>
        <translation>Votre santé est déjà au maximum</translation>
    </message>
    <message>
        <source>You are already at full energy</source>
        <translation>Votre énergie est déjà au maximum</translation>
    </message>
    <message>
        <source>unknown type of%1</source>
        <translation>type inconnu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ef::battle</name>
    <message>
        <source>You miss %1</source>
        <translation>Vous ratez %1</translation>
    </message>
    <message>
        <source>You slice %1 for %2</source>
        <translation>Vous tailladez %1 et lui ôtez %2&#xa0;PV</translation>
    </message>
    <message>
        <source>%1 missed you</source>
        <translation>%1 vous rate</translation>
    </message>
    <message>
        <source>%1 hits you for %2</source>
        <translation>%1 vous frappe et vous ôte %2&#xa0;PV</translation>
    </message>
    <message>
        <source>You killed %1</source>
        <translation>Vous avez tué %1</translation>
    </message>
    <message>
        <source>You fail to get away!</source>
        <translation>Vous ne parvenez pas à fuir&#xa0;!</translation>
    </message>
    <message>
        <source>You pound for %1</source>
        <translation>Votre coup de masse ôte %1&#xa0;PV</translation>
    </message>
    <message>
        <source>You smite for %1</source>
        <translation>Votre châtiment ôte %1&#xa0;PV</translation>
    </message>
    <message>
        <source>You are berserk!</source>
        <translation>La furie vous emporte&#xa0;!</translation>
    </message>
    <message>
        <source>You are healed for %1</source>
        <translation>Vous récupérez %1&#xa0;PV</translation>
    </message>
    <message>
        <source>You toss a %1</source>
        <translation>Vous lancez une %1</translation>
    </message>
    <message>
        <source>You NEED Energy</source>
        <translation>Il vous FAUT de l’énergie</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Oups</translation>
    </message>
    <message>
        <source>Your proficiency in pound has increased its level to %1</source>
        <translation>Votre maîtrise du coup de masse passe au niveau %1</translation>
    </message>
    <message>
        <source>More Power</source>
        <translation>Plus de puissance</translation>
    </message>
    <message>
        <source>Your proficiency in berserk has increased its level to %1</source>
        <translation>Votre maîtrise de la furie passe au niveau %1</translation>
    </message>
    <message>
        <source>Massive Magic</source>
        <translation>Magie prodigieuse</translation>
    </message>
    <message>
        <source>Your proficiency in smite has increased its level to %1</source>
        <translation>Votre maîtrise du châtiment passe au niveau %1</translation>
    </message>
    <message>
        <source>Your proficiency in bandaging has increased its level to %1</source>
        <translation>Votre maîtrise des bandages passe au niveau %1</translation>
    </message>
    <message numerus="yes">
        <source>You get %n experience</source>
        <translation>
            <numerusform>Vous gagnez %n point d’expérience</numerusform>
            <numerusform>Vous gagnez %n points d’expérience</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   and %n pieces of gold</source>
        <translation>
            <numerusform>   et %n pièce d’or</numerusform>
            <numerusform>   et %n pièces d’or</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ef::frmAbout</name>
    <message>
        <source>About Emberfall</source>
        <translation>À propos d’Emberfall</translation>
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
        <translation>Un petit jeu de rôle autour d’une ville minière et de son dragon.</translation>
    </message>
    <message>
        <source>Written by the Emberfall developers.</source>
        <translation>Écrit par les développeurs d’Emberfall.</translation>
    </message>
    <message>
        <source>Built with Qt; pictures drawn for the game.</source>
        <translation>Réalisé avec Qt&#xa0;; images dessinées pour le jeu.</translation>
    </message>
    <message>
        <source>Free to play, share and change.</source>
        <translation>Libre d’être joué, partagé et modifié.</translation>
    </message>
    <message>
        <source>Thank you for playing!</source>
        <translation>Merci d’avoir joué&#xa0;!</translation>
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
        <translation>Forgeron</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Acheter</translation>
    </message>
    <message>
        <source>&amp;Sell</source>
        <translation>&amp;Vendre</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Puissance&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pay</source>
        <translation>&amp;Payer</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>&amp;Leave Blacksmith</source>
        <translation>&amp;Quitter la forge</translation>
    </message>
    <message>
        <source>Blacksmith - Buying</source>
        <translation>Forgeron - Achat</translation>
    </message>
    <message>
        <source>Blacksmith - Selling</source>
        <translation>Forgeron - Vente</translation>
    </message>
    <message>
        <source>S&amp;ell</source>
        <translation>V&amp;endre</translation>
    </message>
    <message>
        <source>%1, cost %2, power %3</source>
        <translation>%1, coût %2, puissance %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Achat&#xa0;: %1&#xa0;; il vous reste %2 pièces d’or</translation>
    </message>
    <message>
        <source>Sold %1; you have %2 gold</source>
        <translation>Vente&#xa0;: %1&#xa0;; vous avez %2 pièces d’or</translation>
    </message>
</context>
<context>
    <name>ef::frmCreation</name>
    <message>
        <source>Character Creation</source>
        <translation>Création du personnage</translation>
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
        <translation>Attaque = </translation>
    </message>
    <message>
        <source>Defense = </source>
        <translation>Défense = </translation>
    </message>
    <message>
        <source>Gold = </source>
        <translation>Or = </translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Lancer les dés</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <source>Roll the dice first!</source>
        <translation>Lancez d’abord les dés&#xa0;!</translation>
    </message>
    <message>
        <source>DUH!</source>
        <translation>ALLÔ&#xa0;?!</translation>
    </message>
    <message>
        <source>Warrior Name: </source>
        <translation>Nom du guerrier&#xa0;: </translation>
    </message>
    <message>
        <source>Choose your name</source>
        <translation>Choisissez votre nom</translation>
    </message>
    <message>
        <source>HP %1, EP %2, Attack %3, Defense %4, Gold %5</source>
        <translation>PV %1, PE %2, Attaque %3, Défense %4, Or %5</translation>
    </message>
</context>
<context>
    <name>ef::frmDeath</name>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>AHH......</source>
        <translation>AÏE......</translation>
    </message>
    <message>
        <source>You Have Died!</source>
        <translation>Vous êtes mort&#xa0;!</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vainqueur</translation>
    </message>
    <message>
        <source>You Have Won!</source>
        <translation>Vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;Histoire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Commandes</translation>
    </message>
</context>
<context>
    <name>ef::frmEntrance</name>
    <message>
        <source>Emberfall by Quillmoor</source>
        <translation>Emberfall par Quillmoor</translation>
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
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Charger une partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>ef::frmGuild</name>
    <message>
        <source>Guild</source>
        <translation>Guilde</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Améliorer %1</translation>
    </message>
    <message>
        <source>Skill Points:</source>
        <translation>Points de compétence&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Leave Guild</source>
        <translation>&amp;Quitter la guilde</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a skill&apos;s name and its figures</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>level %1; no points left</source>
        <translation>niveau %1&#xa0;; plus aucun point</translation>
    </message>
    <message>
        <source>1 point left</source>
        <translation>il reste 1 point</translation>
    </message>
    <message>
        <source>level %1; raise for one point, %2</source>
        <translation>niveau %1&#xa0;; augmenter pour un point, %2</translation>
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
            <numerusform>il reste %n point</numerusform>
            <numerusform>il reste %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Coup de masse</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>É&amp;tourdissement</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Furie</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>Coup &amp;double</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>C&amp;hâtiment</translation>
    </message>
    <message>
        <source>B&amp;andage</source>
        <translation>&amp;Bandage</translation>
    </message>
    <message>
        <source>level %1; learnt; it is taught once</source>
        <translation>niveau %1&#xa0;; acquise&#xa0;; elle ne s’enseigne qu’une fois</translation>
    </message>
    <message>
        <source>level %1; taught from level %2</source>
        <translation>niveau %1&#xa0;; enseignée à partir du niveau %2</translation>
    </message>
    <message>
        <source>level %1; taught up to level 999</source>
        <translation>niveau %1&#xa0;; enseignée jusqu’au niveau 999 seulement</translation>
    </message>
    <message>
        <source>level %1; no skill points to raise it</source>
        <translation>niveau %1&#xa0;; aucun point de compétence pour l’augmenter</translation>
    </message>
</context>
<context>
    <name>ef::frmInventory</name>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Sac à dos</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Porter</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>Jet&amp;er</translation>
    </message>
    <message>
        <source>&amp;Close Backpack</source>
        <translation>&amp;Fermer le sac</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a part of the body and what it wears</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Points de vie %1 sur %2</translation>
    </message>
    <message>
        <source>Energy %1 of %2</source>
        <translation>Énergie %1 sur %2</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <translation>Jeté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bac&amp;kpack</source>
        <translation>&amp;Sac à dos</translation>
    </message>
    <message>
        <source>&amp;Head:</source>
        <translation>&amp;Tête&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>&amp;Corps&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Arms:</source>
        <translation>B&amp;ras&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Legs:</source>
        <translation>&amp;Jambes&#xa0;:</translation>
    </message>
    <message>
        <source>L&amp;eft hand:</source>
        <translation>Main &amp;gauche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Right hand:</source>
        <translation>Main &amp;droite&#xa0;:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>&amp;Wield</source>
        <translation>&amp;Brandir</translation>
    </message>
    <message>
        <source>&amp;Wear</source>
        <translation>&amp;Porter</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
</context>
<context>
    <name>ef::frmMain</name>
    <message>
        <source>Enter &amp;Town</source>
        <translation>Entrer en &amp;ville</translation>
    </message>
    <message>
        <source>Open ground</source>
        <translation>Terrain dégagé</translation>
    </message>
    <message>
        <source>Open floor</source>
        <translation>Sol dégagé</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>%1. North %2, east %3, south %4, west %5</source>
        <translation>%1. Nord %2, est %3, sud %4, ouest %5</translation>
    </message>
    <message>
        <source>%1 button, Alt+%2</source>
        <translation>Bouton %1, Alt+%2</translation>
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
        <translation>Où vous êtes&#xa0;: Ctrl+L</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Vos points de vie&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Enter &amp;Mines</source>
        <translation>Entrer dans la &amp;mine</translation>
    </message>
    <message>
        <source>&amp;Down Stairs</source>
        <translation>&amp;Descendre l’escalier</translation>
    </message>
    <message>
        <source>E&amp;xit Mines</source>
        <translation>Sor&amp;tir de la mine</translation>
    </message>
    <message>
        <source>&amp;Climb Up</source>
        <translation>&amp;Remonter</translation>
    </message>
</context>
<context>
    <name>ef::frmStatus</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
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
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Backpack (Ctrl+B)</source>
        <translation>Sac à dos (Ctrl+B)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a heading of the status panel and its figure</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the status panel&apos;s caption and its figures</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two figures</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2, %3 still needed</source>
        <comment>experience gathered, then still needed</comment>
        <translation>%1 %2, encore %3 nécessaires</translation>
    </message>
    <message>
        <source>Level %1! Maximum hit points +%2, maximum energy +%3, attack +%4, defense +%5</source>
        <translation>Niveau %1&#xa0;! Points de vie maximum +%2, énergie maximum +%3, attaque +%4, défense +%5</translation>
    </message>
    <message>
        <source>Skill points +%1</source>
        <translation>Points de compétence +%1</translation>
    </message>
</context>
<context>
    <name>ef::frmStory</name>
    <message>
        <source>Story</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>E&amp;xit Story</source>
        <translation>&amp;Quitter l’histoire</translation>
    </message>
    <message>
        <source>&amp;Next -&gt;</source>
        <translation>&amp;Suivant -&gt;</translation>
    </message>
</context>
<context>
    <name>ef::frmTown</name>
    <message>
        <source>                 Town</source>
        <translation>                 Ville</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Difficulté</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Blacksmith</source>
        <translation>Fo&amp;rgeron</translation>
    </message>
    <message>
        <source>&amp;Guild</source>
        <translation>&amp;Guilde</translation>
    </message>
    <message>
        <source>H&amp;ealer</source>
        <translation>G&amp;uérisseur</translation>
    </message>
    <message>
        <source>&amp;Leave Town</source>
        <translation>&amp;Quitter la ville</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;Histoire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Commandes</translation>
    </message>
</context>
<context>
    <name>ef::frmhealer</name>
    <message>
        <source>Healer&apos;s</source>
        <translation>Chez le guérisseur</translation>
    </message>
    <message>
        <source>Heal</source>
        <translation>Soigner</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Potions and bombs</source>
        <translation>Potions et bombes</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prix&#xa0;:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Puissance&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Acheter</translation>
    </message>
    <message>
        <source>&amp;Leave Church</source>
        <translation>&amp;Quitter l’église</translation>
    </message>
    <message>
        <source>Heal ($%1)</source>
        <translation>Soigner ($%1)</translation>
    </message>
    <message>
        <source>%1, price %2, power %3</source>
        <translation>%1, prix %2, puissance %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Achat&#xa0;: %1&#xa0;; il vous reste %2 pièces d’or</translation>
    </message>
    <message>
        <source>Healed to %1 hit points; you have %2 gold</source>
        <translation>Soins&#xa0;: %1 PV&#xa0;; il vous reste %2 pièces d’or</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Points de vie %1 sur %2</translation>
    </message>
    <message>
        <source>You gave %1 gold; you have %2 gold</source>
        <translation>Vous avez donné %1 pièces d’or&#xa0;; il vous reste %2 pièces d’or</translation>
    </message>
    <message>
        <source>&amp;Heal</source>
        <comment>the letter of the Heal button, whose caption shows the price</comment>
        <translation>&amp;Soigner</translation>
    </message>
</context>
<context>
    <name>ef::item</name>
    <message>
        <source>Rusty Knife</source>
        <translation>Couteau rouillé</translation>
    </message>
    <message>
        <source>A rather useless knife</source>
        <translation>Un couteau plutôt inutile</translation>
    </message>
    <message>
        <source>Dagger</source>
        <translation>Dague</translation>
    </message>
    <message>
        <source>A small but useful dagger</source>
        <translation>Une dague petite mais utile</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <translation>Épée courte</translation>
    </message>
    <message>
        <source>Longer than a dagger, but shorter than a longsword, a short sword is mainly used for stabbing</source>
        <translation>Plus longue qu’une dague mais plus courte qu’une épée longue, l’épée courte sert surtout à frapper d’estoc</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <translation>Épée bâtarde</translation>
    </message>
    <message>
        <source>Halfway between a one-handed sword and a two-handed sword, it can either be wielded with one or two hands</source>
        <translation>À mi-chemin entre l’épée à une main et l’épée à deux mains, elle se manie à une ou à deux mains</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <translation>Épée longue</translation>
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
        <translation>Épée lacérante</translation>
    </message>
    <message>
        <source>Able to pass through almost all armor, the blade narrows to a pinpoint edge</source>
        <translation>Sa lame s’effile en une pointe d’aiguille qui traverse presque toutes les armures</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <translation>Épée de feu</translation>
    </message>
    <message>
        <source>Flames run along the edge of the blade</source>
        <translation>Des flammes courent le long du tranchant</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <translation>Coiffe de cuir</translation>
    </message>
    <message>
        <source>Just somthing to keep monsters from whacking you on the head</source>
        <translation>Juste de quoi éviter que les monstres vous tapent sur le crâne</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <translation>Coiffe de mailles</translation>
    </message>
    <message>
        <source>Slightly more protective, but still. . .</source>
        <translation>Protège un peu mieux, mais bon. . .</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>There are still some dents in this helmet from the previous owner</source>
        <translation>Ce casque porte encore quelques bosses laissées par son ancien propriétaire</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <translation>Casque renforcé</translation>
    </message>
    <message>
        <source>A helmet sporting some reinforcing bars</source>
        <translation>Un casque arborant quelques barres de renfort</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <translation>Manches de cuir</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <translation>Manches de mailles</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <translation>Plastron de cuir</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <translation>Plastron de mailles</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <translation>Plastron de dragon</translation>
    </message>
    <message>
        <source>The scales glitter with power</source>
        <translation>Les écailles scintillent de puissance</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <translation>Jambières de cuir</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <translation>Jambières de mailles</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <translation>Petit bouclier</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <translation>Grand bouclier</translation>
    </message>
    <message>
        <source>It leaves your legs exposed, but is great otherwise.</source>
        <translation>Il laisse vos jambes à découvert, mais pour le reste, il est excellent.</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <translation>Pavois</translation>
    </message>
    <message>
        <source>A huge shield, large enough to completely hide behind</source>
        <translation>Un bouclier immense, assez grand pour se cacher tout entier derrière</translation>
    </message>
    <message>
        <source>A small, rusty key that was lying in a field</source>
        <translation>Une petite clé rouillée qui traînait dans un champ</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <translation>Potion de soin légère</translation>
    </message>
    <message>
        <source>The healing liquid sloshes around in the container</source>
        <translation>Le liquide guérisseur clapote dans la fiole</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <translation>Potion de soin</translation>
    </message>
    <message>
        <source>Healing radiates out from the container</source>
        <translation>Une force guérisseuse émane de la fiole</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <translation>Super potion de soin</translation>
    </message>
    <message>
        <source>Able to cure most anything, this should be saved for the most dire circumstances</source>
        <translation>Capable de guérir à peu près tout, elle est à garder pour les pires extrémités</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <translation>Bombe empoisonnée</translation>
    </message>
    <message>
        <source>A foul-looking potion enclosed in highly breakable glass</source>
        <translation>Une potion à l’air infect, enfermée dans un verre très fragile</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <translation>Bombe fumigène</translation>
    </message>
    <message>
        <source>Smoke billows inside the container</source>
        <translation>De la fumée tourbillonne dans la fiole</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <translation>Potion revigorante</translation>
    </message>
    <message>
        <source>A glowing liquid sits inside the glass</source>
        <translation>Un liquide luisant repose au fond du verre</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Rusty Knife</source>
        <comment>object</comment>
        <translation>couteau rouillé</translation>
    </message>
    <message>
        <source>Dagger</source>
        <comment>object</comment>
        <translation>dague</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <comment>object</comment>
        <translation>épée courte</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <comment>object</comment>
        <translation>épée bâtarde</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <comment>object</comment>
        <translation>épée longue</translation>
    </message>
    <message>
        <source>Claymore</source>
        <comment>object</comment>
        <translation>claymore</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <comment>object</comment>
        <translation>flamberge</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <comment>object</comment>
        <translation>épée lacérante</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <comment>object</comment>
        <translation>épée de feu</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <comment>object</comment>
        <translation>coiffe de cuir</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <comment>object</comment>
        <translation>coiffe de mailles</translation>
    </message>
    <message>
        <source>Helmet</source>
        <comment>object</comment>
        <translation>casque</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <comment>object</comment>
        <translation>casque renforcé</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <comment>object</comment>
        <translation>manches de cuir</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <comment>object</comment>
        <translation>manches de mailles</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <comment>object</comment>
        <translation>plastron de cuir</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <comment>object</comment>
        <translation>plastron de mailles</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <comment>object</comment>
        <translation>plastron de dragon</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <comment>object</comment>
        <translation>jambières de cuir</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <comment>object</comment>
        <translation>jambières de mailles</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <comment>object</comment>
        <translation>petit bouclier</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <comment>object</comment>
        <translation>grand bouclier</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <comment>object</comment>
        <translation>pavois</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>object</comment>
        <translation>clé</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <comment>object</comment>
        <translation>potion de soin légère</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <comment>object</comment>
        <translation>potion de soin</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <comment>object</comment>
        <translation>super potion de soin</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <comment>object</comment>
        <translation>bombe empoisonnée</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <comment>object</comment>
        <translation>bombe fumigène</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <comment>object</comment>
        <translation>potion revigorante</translation>
    </message>
</context>
<context>
    <name>ef::monster</name>
    <message>
        <source>Dragon</source>
        <comment>subject</comment>
        <translation>Le dragon</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>object</comment>
        <translation>le dragon</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Fourmi</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>subject</comment>
        <translation>La fourmi</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>object</comment>
        <translation>la fourmi</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Araignée</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>subject</comment>
        <translation>L’araignée</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>object</comment>
        <translation>l’araignée</translation>
    </message>
    <message>
        <source>Rat</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>subject</comment>
        <translation>Le rat</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>object</comment>
        <translation>le rat</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>subject</comment>
        <translation>Le serpent</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>object</comment>
        <translation>le serpent</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Sanglier</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>subject</comment>
        <translation>Le sanglier</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>object</comment>
        <translation>le sanglier</translation>
    </message>
    <message>
        <source>Slime</source>
        <translation>Gelée</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>subject</comment>
        <translation>La gelée</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>object</comment>
        <translation>la gelée</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <translation>Ours des cavernes</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>subject</comment>
        <translation>L’ours des cavernes</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>object</comment>
        <translation>l’ours des cavernes</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Squelette</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>subject</comment>
        <translation>Le squelette</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>object</comment>
        <translation>le squelette</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>Guerrier</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>subject</comment>
        <translation>Le guerrier</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>object</comment>
        <translation>le guerrier</translation>
    </message>
</context>
<context>
    <name>ef::shopscreen</name>
    <message>
        <source>%1 has no description</source>
        <translation>%1 n’a pas de description</translation>
    </message>
</context>
<context>
    <name>ef::skill</name>
    <message>
        <source>Pound</source>
        <translation>Coup de masse</translation>
    </message>
    <message>
        <source>Stun</source>
        <translation>Étourdissement</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Furie</translation>
    </message>
    <message>
        <source>Double Hit</source>
        <translation>Coup double</translation>
    </message>
    <message>
        <source>Smite</source>
        <translation>Châtiment</translation>
    </message>
    <message>
        <source>Bandage</source>
        <translation>Bandage</translation>
    </message>
</context>
<context>
    <name>ef::status</name>
    <message>
        <source>%1&apos;s Status</source>
        <translation>État de %1</translation>
    </message>
    <message>
        <source>Heal($%1)</source>
        <translation>Soigner($%1)</translation>
    </message>
</context>
<context>
    <name>ef::steps</name>
    <message>
        <source>Caves</source>
        <translation>Cavernes</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Ouch!</source>
        <translation>Aïe&#xa0;!</translation>
    </message>
    <message>
        <source>You trip on barbed wire, but your armor protects you from any damage!</source>
        <translation>Vous trébuchez dans des barbelés, mais votre armure vous protège de toute blessure&#xa0;!</translation>
    </message>
    <message>
        <source>You find something,but you have no room in you backpack. Come back later.</source>
        <translation>Vous trouvez quelque chose, mais votre sac à dos est plein. Revenez plus tard.</translation>
    </message>
    <message>
        <source>You find a key and store it in your backpack</source>
        <translation>Vous trouvez une clé et la rangez dans votre sac à dos</translation>
    </message>
    <message>
        <source>Found at Last</source>
        <translation>Enfin trouvée</translation>
    </message>
    <message>
        <source>You spy a sign,&quot;Do not enter, monsters ahead,&quot;a huge door blocks your entry, there&apos;s a key hole, maybe there is a key somewhere?</source>
        <translation>Vous apercevez un panneau&#xa0;: «&#xa0;Défense d’entrer, monstres droit devant.&#xa0;» Une porte immense vous barre le passage. Il y a une serrure… peut-être une clé traîne-t-elle quelque part&#xa0;?</translation>
    </message>
    <message>
        <source>Keep looking in the fields</source>
        <translation>Continuez à fouiller les champs</translation>
    </message>
    <message>
        <source>You find a treasure box, it contained 50 gold.</source>
        <translation>Vous trouvez un coffre au trésor. Il contenait 50&#xa0;pièces d’or.</translation>
    </message>
    <message>
        <source>WOOT!</source>
        <translation>YOUPI&#xa0;!</translation>
    </message>
    <message>
        <source>This is obviously the home of a dragon. Enter?</source>
        <translation>Voici de toute évidence l’antre d’un dragon. Entrer&#xa0;?</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Danger</translation>
    </message>
    <message>
        <source>Bad location of %1 found.</source>
        <translation>Lieu invalide trouvé&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You trip on barbed wire, the scratches incur %n damage</source>
        <translation>
            <numerusform>Vous trébuchez dans des barbelés&#xa0;; les égratignures vous coûtent %n&#xa0;PV</numerusform>
            <numerusform>Vous trébuchez dans des barbelés&#xa0;; les égratignures vous coûtent %n&#xa0;PV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You found %n pieces of gold!</source>
        <translation>
            <numerusform>Vous avez trouvé %n pièce d’or&#xa0;!</numerusform>
            <numerusform>Vous avez trouvé %n pièces d’or&#xa0;!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ef::story</name>
    <message>
        <source>Hevet: a small mining town located 5 days journey south from the capital. It is located in a small valley and has a lack of open jobs. Except, of course, in the mines. Though all mining labor is taken from the town, the mines are perpetually in need of guards.</source>
        <translation>Hevet&#xa0;: une petite ville minière à 5 jours de route au sud de la capitale. Nichée dans une petite vallée, elle manque d’emplois. Sauf, bien sûr, dans les mines. Tous les mineurs ont beau venir de la ville, les mines manquent sans cesse de gardes.</translation>
    </message>
    <message>
        <source>Low pay, work takes place in darkness, and you have to fight off huge rats. Still, it&apos;s good for desperation work, and that&apos;s where you are now. All you have to your name is a leather jacket, and a small knife. The few gold pieces you had were taken by robbers on the road.</source>
        <translation>Une paie de misère, un travail dans le noir, et des rats géants à repousser. Pourtant, quand on est aux abois, ça fait l’affaire, et vous en êtes là. Pour tout bien, vous n’avez qu’une veste de cuir et un petit couteau. Les quelques pièces d’or que vous aviez, des brigands vous les ont prises en chemin.</translation>
    </message>
    <message>
        <source>You arrive at the mines, only to find them eerily deserted. This can&apos;t be good. You start off towards Hevet, only stopping to examine what appear to be large spider tracks.</source>
        <translation>Vous arrivez aux mines pour les trouver étrangement désertes. Ça ne présage rien de bon. Vous repartez vers Hevet, ne vous arrêtant que pour examiner ce qui ressemble fort à des traces de grosse araignée.</translation>
    </message>
    <message>
        <source>You arrive at the town only to find everyone looking nervous and carrying weapons. After a little discreet listening the reason for the abandoned mine becomes clear.</source>
        <translation>Vous arrivez en ville pour y trouver tout le monde nerveux et armé. Après avoir discrètement tendu l’oreille, vous comprenez pourquoi la mine est abandonnée.</translation>
    </message>
    <message>
        <source>It appears that late last week, a dragon flew into the valley and set up residence in the mines, after either chasing off or eating everyone inside. According to the latest reports, the dragon has set up camp in a new vein in the bottom level of the mine.</source>
        <translation>Il semble qu’à la fin de la semaine dernière, un dragon soit arrivé à tire-d’aile dans la vallée et ait élu domicile dans les mines, après avoir chassé ou dévoré tous ceux qui s’y trouvaient. D’après les dernières nouvelles, le dragon s’est installé dans un nouveau filon, au niveau le plus profond de la mine.</translation>
    </message>
    <message>
        <source>The mayor has offered a very large reward to anyone who will kill the Dragon. However, you would have great problems surviving an encounter at this time. There is a solution to that, of course. You will need to find enough gold to buy new equipment and only then attack.</source>
        <translation>Le maire a promis une très forte récompense à quiconque tuera le Dragon. Mais pour l’heure, vous auriez bien du mal à survivre à une rencontre. Il y a une solution, bien sûr&#xa0;: trouver assez d’or pour vous acheter un nouvel équipement, et seulement ensuite attaquer.</translation>
    </message>
    <message>
        <source>It looks like time for a good old fashioned Emberfall.</source>
        <translation>On dirait bien qu’il est l’heure d’un bon vieil Emberfall à l’ancienne.</translation>
    </message>
    <message>
        <source>You pull back, expecting another attack. However, the dragon is not moving. You wait for about a minute, then approach the dragon, and poke it with your sword. When it doesn&apos;t move even then, you know its dead.</source>
        <translation>Vous reculez, vous attendant à une nouvelle attaque. Mais le dragon ne bouge pas. Vous patientez environ une minute, puis vous approchez du dragon et le piquez de votre épée. Comme il ne bouge toujours pas, vous savez qu’il est mort.</translation>
    </message>
    <message>
        <source>You loot the hideout, and return to the surface. Understandably, the town welcomes you with open arms and immediately creates a statue of you.</source>
        <translation>Vous pillez le repaire et remontez à la surface. Naturellement, la ville vous accueille à bras ouverts et vous élève aussitôt une statue.</translation>
    </message>
</context>
<context>
    <name>ef::town</name>
    <message>
        <source>You are too poor. Come back when you have more gold.</source>
        <translation>Vous êtes trop pauvre. Revenez quand vous aurez plus d’or.</translation>
    </message>
    <message>
        <source>No Credit!</source>
        <translation>Pas de crédit&#xa0;!</translation>
    </message>
    <message>
        <source>Your backpack is full</source>
        <translation>Votre sac à dos est plein</translation>
    </message>
    <message>
        <source>You cannot carry any more gold.</source>
        <translation>Vous ne pouvez pas porter davantage d’or.</translation>
    </message>
    <message>
        <source>No Room!</source>
        <translation>Plus de place&#xa0;!</translation>
    </message>
    <message>
        <source>Come back when you have money to give to the poor.</source>
        <translation>Revenez quand vous aurez de l’argent à donner aux pauvres.</translation>
    </message>
    <message>
        <source>Help those in need</source>
        <translation>Aidez les nécessiteux</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Pas assez d’or</translation>
    </message>
    <message>
        <source>Not enough</source>
        <translation>Pas assez</translation>
    </message>
    <message>
        <source>You feel more powerful</source>
        <translation>Vous sentez la puissance monter en vous</translation>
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
        <translation>Votre force grandit</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>attaque</translation>
    </message>
    <message>
        <source>You feel more agile</source>
        <translation>Votre agilité s’accroît</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>défense</translation>
    </message>
    <message>
        <source>You feel more experienced</source>
        <translation>Votre expérience grandit</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>expérience</translation>
    </message>
    <message>
        <source>You feel more skillful</source>
        <translation>Votre habileté s’accroît</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>compétence</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Vraiment&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ef::wayfinding</name>
    <message>
        <source>Town gate</source>
        <translation>Porte de la ville</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Entrée des mines</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Escalier descendant</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Antre du dragon</translation>
    </message>
    <message>
        <source>Fields.</source>
        <translation>Champs.</translation>
    </message>
    <message>
        <source>Caves, level %1.</source>
        <translation>Cavernes, niveau %1.</translation>
    </message>
    <message>
        <source>%1, here.</source>
        <translation>%1, ici.</translation>
    </message>
    <message>
        <source>%1, %2 north.</source>
        <translation>%1, %2 au nord.</translation>
    </message>
    <message>
        <source>%1, %2 south.</source>
        <translation>%1, %2 au sud.</translation>
    </message>
    <message>
        <source>%1, %2 east.</source>
        <translation>%1, %2 à l’est.</translation>
    </message>
    <message>
        <source>%1, %2 west.</source>
        <translation>%1, %2 à l’ouest.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 west.</source>
        <translation>%1, %2 au nord, %3 à l’ouest.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 east.</source>
        <translation>%1, %2 au nord, %3 à l’est.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 west.</source>
        <translation>%1, %2 au sud, %3 à l’ouest.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 east.</source>
        <translation>%1, %2 au sud, %3 à l’est.</translation>
    </message>
</context>
</TS>
