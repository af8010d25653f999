<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ef::Controller</name>
    <message>
        <source>A game controller plays as the keyboard does:</source>
        <translation>Um controle de jogo funciona como o teclado:</translation>
    </message>
    <message>
        <source>D-pad or left stick: a step on the map; elsewhere the arrow keys, and Tab at the end of a list</source>
        <translation>Direcional ou analógico esquerdo: um passo no mapa; fora dele, as setas, e Tab no fim de uma lista</translation>
    </message>
    <message>
        <source>A: Enter, the focused button or the default one; Yes or OK in a message box</source>
        <translation>A: Enter, o botão em foco ou o padrão; Sim ou OK numa mensagem</translation>
    </message>
    <message>
        <source>B: Esc, the window&apos;s Leave, Close or Cancel button; No in a question</source>
        <translation>B: Esc, o botão Sair, Fechar ou Cancelar da janela; Não numa pergunta</translation>
    </message>
    <message>
        <source>In a fight the first B moves to Run! and a second B runs</source>
        <translation>Numa luta, o primeiro B leva a Fugir! e um segundo B foge</translation>
    </message>
    <message>
        <source>X: the backpack (Ctrl+B)</source>
        <translation>X: a mochila (Ctrl+B)</translation>
    </message>
    <message>
        <source>Y: the status panel read out (Ctrl+H)</source>
        <translation>Y: o painel de status lido em voz alta (Ctrl+H)</translation>
    </message>
    <message>
        <source>Start: the File menu</source>
        <translation>Start: o menu Arquivo</translation>
    </message>
    <message>
        <source>LB and RB: the previous and the next control (Shift+Tab and Tab)</source>
        <translation>LB e RB: o controle anterior e o próximo (Shift+Tab e Tab)</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Emberfall Files (*.efs)</source>
        <translation>Jogos salvos do Emberfall (*.efs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Unable to load file. May be an old file, be corrupted,or not a proper save file.</source>
        <translation>Não foi possível carregar o arquivo. Talvez seja antigo demais, esteja corrompido ou não seja um jogo salvo.</translation>
    </message>
    <message>
        <source>Unable to save the game to %1: %2</source>
        <translation>Não foi possível salvar o jogo em %1: %2</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>Existing file is not writable</source>
        <translation>O arquivo existente não permite gravação</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Existing file is not a regular file</source>
        <translation>O arquivo existente não é um arquivo comum</translation>
    </message>
    <message>
        <source>Game saved as %1</source>
        <translation>Jogo salvo como %1</translation>
    </message>
</context>
<context>
    <name>ef::FrmBattle</name>
    <message>
        <source>Fight!</source>
        <translation>Luta!</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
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
        <translation>Andamento da luta</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Atacar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Fugir</translation>
    </message>
    <message>
        <source>&amp;Run!</source>
        <translation>&amp;Fugir!</translation>
    </message>
    <message>
        <source>Health %1 percent</source>
        <translation>Saúde em %1 por cento</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>%1, health %2 percent</source>
        <translation>%1, saúde em %2 por cento</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Seus pontos de vida: %1 de %2</translation>
    </message>
    <message>
        <source>%1 loses its next strike</source>
        <translation>%1 perde o próximo golpe</translation>
    </message>
    <message>
        <source>%1 answers at your next Attack</source>
        <translation>%1 responde ao seu próximo ataque</translation>
    </message>
    <message>
        <source>You got away!</source>
        <translation>Você escapou!</translation>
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
        <translation>Habilidade de guerreiro</translation>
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
        <translation>Inventário</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Ativar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Marretada</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>A&amp;tordoamento</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Fúria</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Golpe duplo</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>Ca&amp;stigo</translation>
    </message>
    <message>
        <source>Ba&amp;ndage</source>
        <translation>&amp;Bandagem</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventário</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>The game will speak this language the next time you start it.</source>
        <translation>O jogo vai falar este idioma da próxima vez que você o abrir.</translation>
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
        <translation>não escolhido</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Escolhido: %1</translation>
    </message>
    <message>
        <source>No item chosen</source>
        <translation>Nenhum item escolhido</translation>
    </message>
</context>
<context>
    <name>ef::Pictures</name>
    <message>
        <source>Grass</source>
        <translation>Grama</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Dark ground</source>
        <translation>Chão escuro</translation>
    </message>
    <message>
        <source>Town gate</source>
        <translation>Portão da cidade</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Entrada das minas</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Escada para baixo</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Covil do dragão</translation>
    </message>
    <message>
        <source>Hero, a knight with sword and shield</source>
        <translation>Herói, um cavaleiro com espada e escudo</translation>
    </message>
    <message>
        <source>Wooden door in a stone arch</source>
        <translation>Porta de madeira sob um arco de pedra</translation>
    </message>
    <message>
        <source>Two knights fighting</source>
        <translation>Dois cavaleiros lutando</translation>
    </message>
    <message>
        <source>A warrior facing a snake</source>
        <translation>Um guerreiro diante de uma cobra</translation>
    </message>
    <message>
        <source>A skeleton fighting a knight</source>
        <translation>Um esqueleto lutando com um cavaleiro</translation>
    </message>
    <message>
        <source>A dragon&apos;s head against the night sky</source>
        <translation>Uma cabeça de dragão contra o céu noturno</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Mochila</translation>
    </message>
    <message>
        <source>Two-handed sword</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Wooden cross</source>
        <translation>Cruz de madeira</translation>
    </message>
    <message>
        <source>Old bearded man in a pointed hat with a staff</source>
        <translation>Velho barbudo de chapéu pontudo e cajado</translation>
    </message>
    <message>
        <source>Skull and crossbones</source>
        <translation>Caveira com ossos cruzados</translation>
    </message>
    <message>
        <source>Dragon&apos;s head</source>
        <translation>Cabeça de dragão</translation>
    </message>
    <message>
        <source>Green dragon&apos;s head</source>
        <translation>Cabeça de dragão verde</translation>
    </message>
</context>
<context>
    <name>ef::SoundMenu</name>
    <message>
        <source>S&amp;ound</source>
        <translation>Á&amp;udio</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Ambience</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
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
        <translation>Sua saúde já está no máximo</translation>
    </message>
    <message>
        <source>You are already at full energy</source>
        <translation>Sua energia já está no máximo</translation>
    </message>
    <message>
        <source>unknown type of%1</source>
        <translation>tipo desconhecido: %1</translation>
    </message>
</context>
<context>
    <name>ef::battle</name>
    <message>
        <source>You miss %1</source>
        <translation>Você não acerta %1</translation>
    </message>
    <message>
        <source>You slice %1 for %2</source>
        <translation>Você corta %1 e tira %2 PV</translation>
    </message>
    <message>
        <source>%1 missed you</source>
        <translation>%1 erra o golpe</translation>
    </message>
    <message>
        <source>%1 hits you for %2</source>
        <translation>%1 acerta você e tira %2 PV</translation>
    </message>
    <message>
        <source>You killed %1</source>
        <translation>Você matou %1</translation>
    </message>
    <message>
        <source>You fail to get away!</source>
        <translation>Você não consegue fugir!</translation>
    </message>
    <message>
        <source>You pound for %1</source>
        <translation>Sua marretada tira %1 PV</translation>
    </message>
    <message>
        <source>You smite for %1</source>
        <translation>Seu castigo tira %1 PV</translation>
    </message>
    <message>
        <source>You are berserk!</source>
        <translation>Você entra em fúria!</translation>
    </message>
    <message>
        <source>You are healed for %1</source>
        <translation>Você recupera %1 PV</translation>
    </message>
    <message>
        <source>You toss a %1</source>
        <translation>Você arremessa %1</translation>
    </message>
    <message>
        <source>You NEED Energy</source>
        <translation>Você PRECISA de energia</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Opa</translation>
    </message>
    <message>
        <source>Your proficiency in pound has increased its level to %1</source>
        <translation>Seu domínio da marretada sobe para o nível %1</translation>
    </message>
    <message>
        <source>More Power</source>
        <translation>Mais poder</translation>
    </message>
    <message>
        <source>Your proficiency in berserk has increased its level to %1</source>
        <translation>Seu domínio da fúria sobe para o nível %1</translation>
    </message>
    <message>
        <source>Massive Magic</source>
        <translation>Magia colossal</translation>
    </message>
    <message>
        <source>Your proficiency in smite has increased its level to %1</source>
        <translation>Seu domínio do castigo sobe para o nível %1</translation>
    </message>
    <message>
        <source>Your proficiency in bandaging has increased its level to %1</source>
        <translation>Seu domínio da bandagem sobe para o nível %1</translation>
    </message>
    <message numerus="yes">
        <source>You get %n experience</source>
        <translation>
            <numerusform>Você ganha %n ponto de experiência</numerusform>
            <numerusform>Você ganha %n pontos de experiência</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   and %n pieces of gold</source>
        <translation>
            <numerusform>   e %n moeda de ouro</numerusform>
            <numerusform>   e %n moedas de ouro</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ef::frmAbout</name>
    <message>
        <source>About Emberfall</source>
        <translation>Sobre o Emberfall</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>A small role-playing game of a mining town and its dragon.</source>
        <translation>Um pequeno RPG sobre uma cidade mineradora e seu dragão.</translation>
    </message>
    <message>
        <source>Written by the Emberfall developers.</source>
        <translation>Escrito pelos desenvolvedores do Emberfall.</translation>
    </message>
    <message>
        <source>Built with Qt; pictures drawn for the game.</source>
        <translation>Feito com Qt; imagens desenhadas para o jogo.</translation>
    </message>
    <message>
        <source>Free to play, share and change.</source>
        <translation>Livre para jogar, compartilhar e modificar.</translation>
    </message>
    <message>
        <source>Thank you for playing!</source>
        <translation>Obrigado por jogar!</translation>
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
        <translation>Ferreiro</translation>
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
        <translation>Itens</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Custo:</translation>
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
        <translation>&amp;Sair da ferraria</translation>
    </message>
    <message>
        <source>Blacksmith - Buying</source>
        <translation>Ferreiro - Compra</translation>
    </message>
    <message>
        <source>Blacksmith - Selling</source>
        <translation>Ferreiro - Venda</translation>
    </message>
    <message>
        <source>S&amp;ell</source>
        <translation>V&amp;ender</translation>
    </message>
    <message>
        <source>%1, cost %2, power %3</source>
        <translation>%1, custo %2, poder %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Você comprou %1; restam %2 moedas de ouro</translation>
    </message>
    <message>
        <source>Sold %1; you have %2 gold</source>
        <translation>Você vendeu %1; você tem %2 moedas de ouro</translation>
    </message>
</context>
<context>
    <name>ef::frmCreation</name>
    <message>
        <source>Character Creation</source>
        <translation>Criação de personagem</translation>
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
        <translation>Defesa = </translation>
    </message>
    <message>
        <source>Gold = </source>
        <translation>Ouro = </translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Rolar os dados</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Manter</translation>
    </message>
    <message>
        <source>Roll the dice first!</source>
        <translation>Role os dados primeiro!</translation>
    </message>
    <message>
        <source>DUH!</source>
        <translation>ALÔ?!</translation>
    </message>
    <message>
        <source>Warrior Name: </source>
        <translation>Nome do guerreiro: </translation>
    </message>
    <message>
        <source>Choose your name</source>
        <translation>Escolha seu nome</translation>
    </message>
    <message>
        <source>HP %1, EP %2, Attack %3, Defense %4, Gold %5</source>
        <translation>PV %1, PE %2, Ataque %3, Defesa %4, Ouro %5</translation>
    </message>
</context>
<context>
    <name>ef::frmDeath</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>AHH......</source>
        <translation>AAAH......</translation>
    </message>
    <message>
        <source>You Have Died!</source>
        <translation>Você morreu!</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vencedor</translation>
    </message>
    <message>
        <source>You Have Won!</source>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;História</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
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
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Carregar jogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>ef::frmGuild</name>
    <message>
        <source>Guild</source>
        <translation>Guilda</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Aprimorar %1</translation>
    </message>
    <message>
        <source>Skill Points:</source>
        <translation>Pontos de habilidade:</translation>
    </message>
    <message>
        <source>&amp;Leave Guild</source>
        <translation>&amp;Sair da guilda</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a skill&apos;s name and its figures</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nível %1</translation>
    </message>
    <message>
        <source>level %1; no points left</source>
        <translation>nível %1; nenhum ponto restante</translation>
    </message>
    <message>
        <source>1 point left</source>
        <translation>resta 1 ponto</translation>
    </message>
    <message>
        <source>level %1; raise for one point, %2</source>
        <translation>nível %1; aprimorar por um ponto, %2</translation>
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
            <numerusform>resta %n ponto</numerusform>
            <numerusform>restam %n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Marretada</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>A&amp;tordoamento</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Fúria</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Golpe duplo</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>&amp;Castigo</translation>
    </message>
    <message>
        <source>B&amp;andage</source>
        <translation>&amp;Bandagem</translation>
    </message>
    <message>
        <source>level %1; learnt; it is taught once</source>
        <translation>nível %1; aprendida; é ensinada uma só vez</translation>
    </message>
    <message>
        <source>level %1; taught from level %2</source>
        <translation>nível %1; ensinada a partir do nível %2</translation>
    </message>
    <message>
        <source>level %1; taught up to level 999</source>
        <translation>nível %1; ensinada até o nível 999</translation>
    </message>
    <message>
        <source>level %1; no skill points to raise it</source>
        <translation>nível %1; sem pontos de habilidade para subi-la</translation>
    </message>
</context>
<context>
    <name>ef::frmInventory</name>
    <message>
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Mochila</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Vestir</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Close Backpack</source>
        <translation>&amp;Fechar a mochila</translation>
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
        <translation>Pontos de vida %1 de %2</translation>
    </message>
    <message>
        <source>Energy %1 of %2</source>
        <translation>Energia %1 de %2</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <translation>Você descartou %1</translation>
    </message>
    <message>
        <source>Bac&amp;kpack</source>
        <translation>&amp;Mochila</translation>
    </message>
    <message>
        <source>&amp;Head:</source>
        <translation>&amp;Cabeça:</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>C&amp;orpo:</translation>
    </message>
    <message>
        <source>&amp;Arms:</source>
        <translation>&amp;Braços:</translation>
    </message>
    <message>
        <source>&amp;Legs:</source>
        <translation>P&amp;ernas:</translation>
    </message>
    <message>
        <source>L&amp;eft hand:</source>
        <translation>Mão e&amp;squerda:</translation>
    </message>
    <message>
        <source>&amp;Right hand:</source>
        <translation>Mão di&amp;reita:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>&amp;Wield</source>
        <translation>Em&amp;punhar</translation>
    </message>
    <message>
        <source>&amp;Wear</source>
        <translation>&amp;Vestir</translation>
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
        <translation>Entrar na &amp;cidade</translation>
    </message>
    <message>
        <source>Open ground</source>
        <translation>Campo aberto</translation>
    </message>
    <message>
        <source>Open floor</source>
        <translation>Chão livre</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>%1. North %2, east %3, south %4, west %5</source>
        <translation>%1. Norte %2, leste %3, sul %4, oeste %5</translation>
    </message>
    <message>
        <source>%1 button, Alt+%2</source>
        <translation>Botão %1, Alt+%2</translation>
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
        <translation>&amp;L</translation>
    </message>
    <message>
        <source>&amp;S</source>
        <translation>&amp;S</translation>
    </message>
    <message>
        <source>Where you are: Ctrl+L</source>
        <translation>Onde você está: Ctrl+L</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Seus pontos de vida: %1 de %2</translation>
    </message>
    <message>
        <source>Enter &amp;Mines</source>
        <translation>Entrar nas &amp;minas</translation>
    </message>
    <message>
        <source>&amp;Down Stairs</source>
        <translation>&amp;Descer a escada</translation>
    </message>
    <message>
        <source>E&amp;xit Mines</source>
        <translation>Sai&amp;r das minas</translation>
    </message>
    <message>
        <source>&amp;Climb Up</source>
        <translation>Su&amp;bir</translation>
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
        <translation>Defesa</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Exp</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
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
        <translation>%1 %2, faltam %3</translation>
    </message>
    <message>
        <source>Level %1! Maximum hit points +%2, maximum energy +%3, attack +%4, defense +%5</source>
        <translation>Nível %1! Pontos de vida máximos +%2, energia máxima +%3, ataque +%4, defesa +%5</translation>
    </message>
    <message>
        <source>Skill points +%1</source>
        <translation>Pontos de habilidade +%1</translation>
    </message>
</context>
<context>
    <name>ef::frmStory</name>
    <message>
        <source>Story</source>
        <translation>História</translation>
    </message>
    <message>
        <source>E&amp;xit Story</source>
        <translation>&amp;Sair da história</translation>
    </message>
    <message>
        <source>&amp;Next -&gt;</source>
        <translation>&amp;Próximo -&gt;</translation>
    </message>
</context>
<context>
    <name>ef::frmTown</name>
    <message>
        <source>                 Town</source>
        <translation>                 Cidade</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Dificuldade</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Blacksmith</source>
        <translation>&amp;Ferreiro</translation>
    </message>
    <message>
        <source>&amp;Guild</source>
        <translation>&amp;Guilda</translation>
    </message>
    <message>
        <source>H&amp;ealer</source>
        <translation>&amp;Curandeiro</translation>
    </message>
    <message>
        <source>&amp;Leave Town</source>
        <translation>Sai&amp;r da cidade</translation>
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
        <translation>&amp;História</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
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
        <translation>No curandeiro</translation>
    </message>
    <message>
        <source>Heal</source>
        <translation>Curar</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>Potions and bombs</source>
        <translation>Poções e bombas</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Preço:</translation>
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
        <translation>&amp;Sair da igreja</translation>
    </message>
    <message>
        <source>Heal ($%1)</source>
        <translation>Curar ($%1)</translation>
    </message>
    <message>
        <source>%1, price %2, power %3</source>
        <translation>%1, preço %2, poder %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Você comprou %1; restam %2 moedas de ouro</translation>
    </message>
    <message>
        <source>Healed to %1 hit points; you have %2 gold</source>
        <translation>Curado até %1 pontos de vida; restam %2 moedas de ouro</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Pontos de vida %1 de %2</translation>
    </message>
    <message>
        <source>You gave %1 gold; you have %2 gold</source>
        <translation>Você doou %1 moedas de ouro; restam %2 moedas de ouro</translation>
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
        <translation>Faca enferrujada</translation>
    </message>
    <message>
        <source>A rather useless knife</source>
        <translation>Uma faca bem inútil</translation>
    </message>
    <message>
        <source>Dagger</source>
        <translation>Adaga</translation>
    </message>
    <message>
        <source>A small but useful dagger</source>
        <translation>Uma adaga pequena, mas útil</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <translation>Espada curta</translation>
    </message>
    <message>
        <source>Longer than a dagger, but shorter than a longsword, a short sword is mainly used for stabbing</source>
        <translation>Mais longa que uma adaga, porém mais curta que uma espada longa, a espada curta serve principalmente para estocadas</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <translation>Espada bastarda</translation>
    </message>
    <message>
        <source>Halfway between a one-handed sword and a two-handed sword, it can either be wielded with one or two hands</source>
        <translation>A meio caminho entre a espada de uma mão e a de duas, pode ser empunhada com uma ou com as duas mãos</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <translation>Espada longa</translation>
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
        <translation>Espada retalhadora</translation>
    </message>
    <message>
        <source>Able to pass through almost all armor, the blade narrows to a pinpoint edge</source>
        <translation>Capaz de atravessar quase qualquer armadura, sua lâmina se afina até uma ponta finíssima</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <translation>Espada flamejante</translation>
    </message>
    <message>
        <source>Flames run along the edge of the blade</source>
        <translation>Chamas correm pelo fio da lâmina</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <translation>Touca de couro</translation>
    </message>
    <message>
        <source>Just somthing to keep monsters from whacking you on the head</source>
        <translation>Só alguma coisa para os monstros não acertarem sua cabeça</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <translation>Touca de malha</translation>
    </message>
    <message>
        <source>Slightly more protective, but still. . .</source>
        <translation>Protege um pouco mais, mas mesmo assim. . .</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>Elmo</translation>
    </message>
    <message>
        <source>There are still some dents in this helmet from the previous owner</source>
        <translation>Este elmo ainda tem alguns amassados do dono anterior</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <translation>Elmo reforçado</translation>
    </message>
    <message>
        <source>A helmet sporting some reinforcing bars</source>
        <translation>Um elmo que ostenta algumas barras de reforço</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <translation>Mangas de couro</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <translation>Mangas de malha</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <translation>Peitoral de couro</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <translation>Peitoral de malha</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <translation>Peitoral de dragão</translation>
    </message>
    <message>
        <source>The scales glitter with power</source>
        <translation>As escamas reluzem de poder</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <translation>Perneiras de couro</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <translation>Perneiras de malha</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <translation>Escudo pequeno</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <translation>Escudo grande</translation>
    </message>
    <message>
        <source>It leaves your legs exposed, but is great otherwise.</source>
        <translation>Deixa as pernas expostas, mas no resto é ótimo.</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <translation>Pavês</translation>
    </message>
    <message>
        <source>A huge shield, large enough to completely hide behind</source>
        <translation>Um escudo enorme, grande o bastante para alguém se esconder inteiro atrás dele</translation>
    </message>
    <message>
        <source>A small, rusty key that was lying in a field</source>
        <translation>Uma chavinha enferrujada que estava jogada num campo</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <translation>Poção de cura leve</translation>
    </message>
    <message>
        <source>The healing liquid sloshes around in the container</source>
        <translation>O líquido curativo se agita dentro do frasco</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <translation>Poção de cura</translation>
    </message>
    <message>
        <source>Healing radiates out from the container</source>
        <translation>Uma força curativa irradia do frasco</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <translation>Poção de cura suprema</translation>
    </message>
    <message>
        <source>Able to cure most anything, this should be saved for the most dire circumstances</source>
        <translation>Capaz de curar quase tudo, deve ser guardada para os momentos mais desesperadores</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <translation>Bomba de veneno</translation>
    </message>
    <message>
        <source>A foul-looking potion enclosed in highly breakable glass</source>
        <translation>Uma poção de aparência nojenta, presa num vidro muito frágil</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <translation>Bomba de fumaça</translation>
    </message>
    <message>
        <source>Smoke billows inside the container</source>
        <translation>A fumaça rodopia dentro do frasco</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <translation>Poção restauradora</translation>
    </message>
    <message>
        <source>A glowing liquid sits inside the glass</source>
        <translation>Um líquido brilhante repousa dentro do vidro</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Rusty Knife</source>
        <comment>object</comment>
        <translation>uma faca enferrujada</translation>
    </message>
    <message>
        <source>Dagger</source>
        <comment>object</comment>
        <translation>uma adaga</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <comment>object</comment>
        <translation>uma espada curta</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <comment>object</comment>
        <translation>uma espada bastarda</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <comment>object</comment>
        <translation>uma espada longa</translation>
    </message>
    <message>
        <source>Claymore</source>
        <comment>object</comment>
        <translation>uma claymore</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <comment>object</comment>
        <translation>uma flamberge</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <comment>object</comment>
        <translation>uma espada retalhadora</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <comment>object</comment>
        <translation>uma espada flamejante</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <comment>object</comment>
        <translation>uma touca de couro</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <comment>object</comment>
        <translation>uma touca de malha</translation>
    </message>
    <message>
        <source>Helmet</source>
        <comment>object</comment>
        <translation>um elmo</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <comment>object</comment>
        <translation>um elmo reforçado</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <comment>object</comment>
        <translation>mangas de couro</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <comment>object</comment>
        <translation>mangas de malha</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <comment>object</comment>
        <translation>um peitoral de couro</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <comment>object</comment>
        <translation>um peitoral de malha</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <comment>object</comment>
        <translation>um peitoral de dragão</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <comment>object</comment>
        <translation>perneiras de couro</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <comment>object</comment>
        <translation>perneiras de malha</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <comment>object</comment>
        <translation>um escudo pequeno</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <comment>object</comment>
        <translation>um escudo grande</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <comment>object</comment>
        <translation>um pavês</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>object</comment>
        <translation>a chave</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <comment>object</comment>
        <translation>uma poção de cura leve</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <comment>object</comment>
        <translation>uma poção de cura</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <comment>object</comment>
        <translation>uma poção de cura suprema</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <comment>object</comment>
        <translation>uma bomba de veneno</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <comment>object</comment>
        <translation>uma bomba de fumaça</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <comment>object</comment>
        <translation>uma poção restauradora</translation>
    </message>
</context>
<context>
    <name>ef::monster</name>
    <message>
        <source>Dragon</source>
        <comment>subject</comment>
        <translation>O dragão</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>object</comment>
        <translation>o dragão</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragão</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Formiga</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>subject</comment>
        <translation>A formiga</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>object</comment>
        <translation>a formiga</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Aranha</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>subject</comment>
        <translation>A aranha</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>object</comment>
        <translation>a aranha</translation>
    </message>
    <message>
        <source>Rat</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>subject</comment>
        <translation>O rato</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>object</comment>
        <translation>o rato</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Cobra</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>subject</comment>
        <translation>A cobra</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>object</comment>
        <translation>a cobra</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Javali</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>subject</comment>
        <translation>O javali</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>object</comment>
        <translation>o javali</translation>
    </message>
    <message>
        <source>Slime</source>
        <translation>Gosma</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>subject</comment>
        <translation>A gosma</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>object</comment>
        <translation>a gosma</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <translation>Urso das cavernas</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>subject</comment>
        <translation>O urso das cavernas</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>object</comment>
        <translation>o urso das cavernas</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Esqueleto</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>subject</comment>
        <translation>O esqueleto</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>object</comment>
        <translation>o esqueleto</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>Guerreiro</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>subject</comment>
        <translation>O guerreiro</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>object</comment>
        <translation>o guerreiro</translation>
    </message>
</context>
<context>
    <name>ef::shopscreen</name>
    <message>
        <source>%1 has no description</source>
        <translation>%1 não tem descrição</translation>
    </message>
</context>
<context>
    <name>ef::skill</name>
    <message>
        <source>Pound</source>
        <translation>Marretada</translation>
    </message>
    <message>
        <source>Stun</source>
        <translation>Atordoamento</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Fúria</translation>
    </message>
    <message>
        <source>Double Hit</source>
        <translation>Golpe duplo</translation>
    </message>
    <message>
        <source>Smite</source>
        <translation>Castigo</translation>
    </message>
    <message>
        <source>Bandage</source>
        <translation>Bandagem</translation>
    </message>
</context>
<context>
    <name>ef::status</name>
    <message>
        <source>%1&apos;s Status</source>
        <translation>Status de %1</translation>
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
        <translation>Cavernas</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Ouch!</source>
        <translation>Ai!</translation>
    </message>
    <message>
        <source>You trip on barbed wire, but your armor protects you from any damage!</source>
        <translation>Você tropeça em arame farpado, mas sua armadura protege você de qualquer dano!</translation>
    </message>
    <message>
        <source>You find something,but you have no room in you backpack. Come back later.</source>
        <translation>Você encontra algo, mas não há espaço na sua mochila. Volte mais tarde.</translation>
    </message>
    <message>
        <source>You find a key and store it in your backpack</source>
        <translation>Você encontra uma chave e a guarda na mochila</translation>
    </message>
    <message>
        <source>Found at Last</source>
        <translation>Enfim!</translation>
    </message>
    <message>
        <source>You spy a sign,&quot;Do not enter, monsters ahead,&quot;a huge door blocks your entry, there&apos;s a key hole, maybe there is a key somewhere?</source>
        <translation>Você avista uma placa: “Entrada proibida, monstros adiante”. Uma porta enorme bloqueia a passagem. Há uma fechadura… será que existe uma chave em algum lugar?</translation>
    </message>
    <message>
        <source>Keep looking in the fields</source>
        <translation>Continue procurando nos campos</translation>
    </message>
    <message>
        <source>You find a treasure box, it contained 50 gold.</source>
        <translation>Você encontra um baú de tesouro; nele havia 50 moedas de ouro.</translation>
    </message>
    <message>
        <source>WOOT!</source>
        <translation>UHUL!</translation>
    </message>
    <message>
        <source>This is obviously the home of a dragon. Enter?</source>
        <translation>Este é, obviamente, o covil de um dragão. Entrar?</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Perigo</translation>
    </message>
    <message>
        <source>Bad location of %1 found.</source>
        <translation>Local inválido encontrado: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You trip on barbed wire, the scratches incur %n damage</source>
        <translation>
            <numerusform>Você tropeça em arame farpado; os arranhões custam %n PV</numerusform>
            <numerusform>Você tropeça em arame farpado; os arranhões custam %n PV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You found %n pieces of gold!</source>
        <translation>
            <numerusform>Você encontrou %n moeda de ouro!</numerusform>
            <numerusform>Você encontrou %n moedas de ouro!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ef::story</name>
    <message>
        <source>Hevet: a small mining town located 5 days journey south from the capital. It is located in a small valley and has a lack of open jobs. Except, of course, in the mines. Though all mining labor is taken from the town, the mines are perpetually in need of guards.</source>
        <translation>Hevet: uma pequena cidade mineradora a 5 dias de viagem ao sul da capital. Fica num pequeno vale e tem pouco emprego. Exceto, é claro, nas minas. Embora todos os mineiros venham da cidade, as minas vivem precisando de guardas.</translation>
    </message>
    <message>
        <source>Low pay, work takes place in darkness, and you have to fight off huge rats. Still, it&apos;s good for desperation work, and that&apos;s where you are now. All you have to your name is a leather jacket, and a small knife. The few gold pieces you had were taken by robbers on the road.</source>
        <translation>Salário baixo, trabalho no escuro, e ainda é preciso dar conta de ratos gigantes. Ainda assim, é um bom serviço para quem está desesperado, e é assim que você está agora. Tudo o que você tem é um gibão de couro e uma faca pequena. As poucas moedas de ouro que você tinha foram levadas por ladrões na estrada.</translation>
    </message>
    <message>
        <source>You arrive at the mines, only to find them eerily deserted. This can&apos;t be good. You start off towards Hevet, only stopping to examine what appear to be large spider tracks.</source>
        <translation>Você chega às minas e as encontra estranhamente desertas. Isso não pode ser bom. Você segue em direção a Hevet, parando apenas para examinar o que parecem ser rastros de uma aranha grande.</translation>
    </message>
    <message>
        <source>You arrive at the town only to find everyone looking nervous and carrying weapons. After a little discreet listening the reason for the abandoned mine becomes clear.</source>
        <translation>Você chega à cidade e encontra todo mundo nervoso e armado. Depois de escutar um pouco com discrição, fica claro por que a mina foi abandonada.</translation>
    </message>
    <message>
        <source>It appears that late last week, a dragon flew into the valley and set up residence in the mines, after either chasing off or eating everyone inside. According to the latest reports, the dragon has set up camp in a new vein in the bottom level of the mine.</source>
        <translation>Parece que, no fim da semana passada, um dragão chegou voando ao vale e se instalou nas minas, depois de expulsar ou devorar todos que estavam lá dentro. Segundo as últimas notícias, o dragão montou acampamento num novo veio no nível mais profundo da mina.</translation>
    </message>
    <message>
        <source>The mayor has offered a very large reward to anyone who will kill the Dragon. However, you would have great problems surviving an encounter at this time. There is a solution to that, of course. You will need to find enough gold to buy new equipment and only then attack.</source>
        <translation>O prefeito ofereceu uma recompensa muito grande a quem matar o Dragão. Só que, neste momento, você teria muita dificuldade para sobreviver a um encontro com ele. É claro que há uma solução: você vai precisar juntar ouro suficiente para comprar equipamento novo, e só então atacar.</translation>
    </message>
    <message>
        <source>It looks like time for a good old fashioned Emberfall.</source>
        <translation>Parece que chegou a hora de um bom e velho Emberfall à moda antiga.</translation>
    </message>
    <message>
        <source>You pull back, expecting another attack. However, the dragon is not moving. You wait for about a minute, then approach the dragon, and poke it with your sword. When it doesn&apos;t move even then, you know its dead.</source>
        <translation>Você recua, esperando outro ataque. Mas o dragão não se mexe. Você espera cerca de um minuto, depois se aproxima do dragão e o cutuca com a espada. Como nem assim ele se mexe, você sabe que ele está morto.</translation>
    </message>
    <message>
        <source>You loot the hideout, and return to the surface. Understandably, the town welcomes you with open arms and immediately creates a statue of you.</source>
        <translation>Você saqueia o esconderijo e volta à superfície. Compreensivelmente, a cidade recebe você de braços abertos e logo ergue uma estátua em sua homenagem.</translation>
    </message>
</context>
<context>
    <name>ef::town</name>
    <message>
        <source>You are too poor. Come back when you have more gold.</source>
        <translation>Você está pobre demais. Volte quando tiver mais ouro.</translation>
    </message>
    <message>
        <source>No Credit!</source>
        <translation>Nada de fiado!</translation>
    </message>
    <message>
        <source>Your backpack is full</source>
        <translation>Sua mochila está cheia</translation>
    </message>
    <message>
        <source>You cannot carry any more gold.</source>
        <translation>Você não consegue carregar mais ouro.</translation>
    </message>
    <message>
        <source>No Room!</source>
        <translation>Sem espaço!</translation>
    </message>
    <message>
        <source>Come back when you have money to give to the poor.</source>
        <translation>Volte quando tiver dinheiro para dar aos pobres.</translation>
    </message>
    <message>
        <source>Help those in need</source>
        <translation>Ajude os necessitados</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Ouro insuficiente</translation>
    </message>
    <message>
        <source>Not enough</source>
        <translation>Não basta</translation>
    </message>
    <message>
        <source>You feel more powerful</source>
        <translation>Você se sente mais poderoso</translation>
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
        <translation>Você se sente mais forte</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>ataque</translation>
    </message>
    <message>
        <source>You feel more agile</source>
        <translation>Você se sente mais ágil</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>defesa</translation>
    </message>
    <message>
        <source>You feel more experienced</source>
        <translation>Você se sente mais experiente</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>experiência</translation>
    </message>
    <message>
        <source>You feel more skillful</source>
        <translation>Você se sente mais habilidoso</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>habilidade</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Tem certeza de que quer começar um novo jogo?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tem certeza de que quer sair?</translation>
    </message>
</context>
<context>
    <name>ef::wayfinding</name>
    <message>
        <source>Town gate</source>
        <translation>Portão da cidade</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Entrada das minas</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Escada para baixo</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Covil do dragão</translation>
    </message>
    <message>
        <source>Fields.</source>
        <translation>Campos.</translation>
    </message>
    <message>
        <source>Caves, level %1.</source>
        <translation>Cavernas, nível %1.</translation>
    </message>
    <message>
        <source>%1, here.</source>
        <translation>%1, aqui.</translation>
    </message>
    <message>
        <source>%1, %2 north.</source>
        <translation>%1, %2 ao norte.</translation>
    </message>
    <message>
        <source>%1, %2 south.</source>
        <translation>%1, %2 ao sul.</translation>
    </message>
    <message>
        <source>%1, %2 east.</source>
        <translation>%1, %2 a leste.</translation>
    </message>
    <message>
        <source>%1, %2 west.</source>
        <translation>%1, %2 a oeste.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 west.</source>
        <translation>%1, %2 ao norte, %3 a oeste.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 east.</source>
        <translation>%1, %2 ao norte, %3 a leste.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 west.</source>
        <translation>%1, %2 ao sul, %3 a oeste.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 east.</source>
        <translation>%1, %2 ao sul, %3 a leste.</translation>
    </message>
</context>
</TS>
