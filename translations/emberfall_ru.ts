<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ef::Controller</name>
    <message>
        <source>A game controller plays as the keyboard does:</source>
        <translation>Игровой контроллер действует так же, как клавиатура:</translation>
    </message>
    <message>
        <source>D-pad or left stick: a step on the map; elsewhere the arrow keys, and Tab at the end of a list</source>
        <translation>Крестовина или левый стик: шаг по карте; в остальных окнах — стрелки, а в конце списка — Tab</translation>
    </message>
    <message>
        <source>A: Enter, the focused button or the default one; Yes or OK in a message box</source>
        <translation>A: Enter, кнопка в фокусе или кнопка по умолчанию; «Да» или «ОК» в сообщении</translation>
    </message>
    <message>
        <source>B: Esc, the window&apos;s Leave, Close or Cancel button; No in a question</source>
        <translation>B: Esc, кнопка окна «Уйти», «Закрыть» или «Отмена»; «Нет» в вопросе</translation>
    </message>
    <message>
        <source>In a fight the first B moves to Run! and a second B runs</source>
        <translation>В бою первое нажатие B переводит на «Бежать!», второе — убегает</translation>
    </message>
    <message>
        <source>X: the backpack (Ctrl+B)</source>
        <translation>X: рюкзак (Ctrl+B)</translation>
    </message>
    <message>
        <source>Y: the status panel read out (Ctrl+H)</source>
        <translation>Y: зачитать панель состояния (Ctrl+H)</translation>
    </message>
    <message>
        <source>Start: the File menu</source>
        <translation>Start: меню «Файл»</translation>
    </message>
    <message>
        <source>LB and RB: the previous and the next control (Shift+Tab and Tab)</source>
        <translation>LB и RB: предыдущий и следующий элемент (Shift+Tab и Tab)</translation>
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
        <translation>Сохранения Emberfall (*.efs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Unable to load file. May be an old file, be corrupted,or not a proper save file.</source>
        <translation>Не удаётся загрузить файл. Возможно, он устарел, повреждён или не является сохранением игры.</translation>
    </message>
    <message>
        <source>Unable to save the game to %1: %2</source>
        <translation>Не удалось сохранить игру в файл %1: %2</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Existing file is not writable</source>
        <translation>Существующий файл недоступен для записи</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Existing file is not a regular file</source>
        <translation>Существующий файл не является обычным файлом</translation>
    </message>
    <message>
        <source>Game saved as %1</source>
        <translation>Игра сохранена в файл %1</translation>
    </message>
</context>
<context>
    <name>ef::FrmBattle</name>
    <message>
        <source>Fight!</source>
        <translation>Бой!</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Использовать</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>ОЗ</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ход боя</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Атаковать</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Бежать</translation>
    </message>
    <message>
        <source>&amp;Run!</source>
        <translation>&amp;Бежать!</translation>
    </message>
    <message>
        <source>%1, health %2 percent</source>
        <translation>%1, здоровье: %2%</translation>
    </message>
    <message>
        <source>Health %1 percent</source>
        <translation>Здоровье: %1%</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Ваши очки здоровья: %1 из %2</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Уйти</translation>
    </message>
    <message>
        <source>%1 loses its next strike</source>
        <translation>%1 пропускает следующий удар</translation>
    </message>
    <message>
        <source>%1 answers at your next Attack</source>
        <translation>%1 ответит при вашей следующей атаке</translation>
    </message>
    <message>
        <source>You got away!</source>
        <translation>Вам удалось сбежать!</translation>
    </message>
</context>
<context>
    <name>ef::FrmUse</name>
    <message>
        <source>Use</source>
        <translation>Применение</translation>
    </message>
    <message>
        <source>Warrior Skill</source>
        <translation>Навык воина</translation>
    </message>
    <message>
        <source>%1 EP</source>
        <translation>%1 ОЭ</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Инвентарь</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Использовать</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Pound</source>
        <translation>&amp;Сокрушающий удар</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>О&amp;глушение</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Ярость берсерка</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Двойной удар</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>&amp;Карающий удар</translation>
    </message>
    <message>
        <source>Ba&amp;ndage</source>
        <translation>Пе&amp;ревязка</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>И&amp;нвентарь</translation>
    </message>
</context>
<context>
    <name>ef::LanguageMenu</name>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>The game will speak this language the next time you start it.</source>
        <translation>Игра перейдёт на этот язык при следующем запуске.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>ef::Lists</name>
    <message>
        <source>not chosen</source>
        <translation>не выбрано</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>No item chosen</source>
        <translation>Предмет не выбран</translation>
    </message>
</context>
<context>
    <name>ef::Pictures</name>
    <message>
        <source>Grass</source>
        <translation>Трава</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Dark ground</source>
        <translation>Тёмная земля</translation>
    </message>
    <message>
        <source>Town gate</source>
        <translation>Городские ворота</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Вход в шахту</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Путь наверх</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Лестница вниз</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Логово дракона</translation>
    </message>
    <message>
        <source>Hero, a knight with sword and shield</source>
        <translation>Герой, рыцарь с мечом и щитом</translation>
    </message>
    <message>
        <source>Wooden door in a stone arch</source>
        <translation>Деревянная дверь в каменной арке</translation>
    </message>
    <message>
        <source>Two knights fighting</source>
        <translation>Два сражающихся рыцаря</translation>
    </message>
    <message>
        <source>A warrior facing a snake</source>
        <translation>Воин перед змеёй</translation>
    </message>
    <message>
        <source>A skeleton fighting a knight</source>
        <translation>Скелет сражается с рыцарем</translation>
    </message>
    <message>
        <source>A dragon&apos;s head against the night sky</source>
        <translation>Голова дракона на фоне ночного неба</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Рюкзак</translation>
    </message>
    <message>
        <source>Two-handed sword</source>
        <translation>Двуручный меч</translation>
    </message>
    <message>
        <source>Wooden cross</source>
        <translation>Деревянный крест</translation>
    </message>
    <message>
        <source>Old bearded man in a pointed hat with a staff</source>
        <translation>Старик с бородой, в остроконечной шляпе и с посохом</translation>
    </message>
    <message>
        <source>Skull and crossbones</source>
        <translation>Череп и скрещённые кости</translation>
    </message>
    <message>
        <source>Dragon&apos;s head</source>
        <translation>Голова дракона</translation>
    </message>
    <message>
        <source>Green dragon&apos;s head</source>
        <translation>Голова зелёного дракона</translation>
    </message>
</context>
<context>
    <name>ef::SoundMenu</name>
    <message>
        <source>S&amp;ound</source>
        <translation>Зв&amp;ук</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Ambience</source>
        <translation>Фоновые звуки</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Тихо</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Громко</translation>
    </message>
</context>
<context>
    <name>ef::backpack</name>
    <message>
        <source>You are already at full health</source>
        <translation>У вас уже полное здоровье</translation>
    </message>
    <message>
        <source>You are already at full energy</source>
        <translation>У вас уже полная энергия</translation>
    </message>
    <message>
        <source>unknown type of%1</source>
        <translation>неизвестный тип: %1</translation>
    </message>
</context>
<context>
    <name>ef::battle</name>
    <message>
        <source>You miss %1</source>
        <translation>Вы атакуете %1, но промахиваетесь</translation>
    </message>
    <message>
        <source>You slice %1 for %2</source>
        <translation>Вы рубите %1, урон: %2</translation>
    </message>
    <message>
        <source>%1 missed you</source>
        <translation>%1 промахивается</translation>
    </message>
    <message>
        <source>%1 hits you for %2</source>
        <translation>%1 бьёт вас, урон: %2</translation>
    </message>
    <message>
        <source>You killed %1</source>
        <translation>Вы убили %1</translation>
    </message>
    <message numerus="yes">
        <source>You get %n experience</source>
        <translation>
            <numerusform>Вы получаете %n очко опыта</numerusform>
            <numerusform>Вы получаете %n очка опыта</numerusform>
            <numerusform>Вы получаете %n очков опыта</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   and %n pieces of gold</source>
        <translation>
            <numerusform>   и %n золотую монету</numerusform>
            <numerusform>   и %n золотые монеты</numerusform>
            <numerusform>   и %n золотых монет</numerusform>
        </translation>
    </message>
    <message>
        <source>You fail to get away!</source>
        <translation>Вам не удалось сбежать!</translation>
    </message>
    <message>
        <source>You pound for %1</source>
        <translation>Сокрушающий удар, урон: %1</translation>
    </message>
    <message>
        <source>You smite for %1</source>
        <translation>Карающий удар, урон: %1</translation>
    </message>
    <message>
        <source>You are berserk!</source>
        <translation>Вас охватывает ярость берсерка!</translation>
    </message>
    <message>
        <source>You are healed for %1</source>
        <translation>Вы восстанавливаете %1 ОЗ</translation>
    </message>
    <message>
        <source>You toss a %1</source>
        <translation>Вы бросаете %1</translation>
    </message>
    <message>
        <source>You NEED Energy</source>
        <translation>Вам НУЖНА энергия</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Упс</translation>
    </message>
    <message>
        <source>Your proficiency in pound has increased its level to %1</source>
        <translation>Навык «Сокрушающий удар» повышен до уровня %1</translation>
    </message>
    <message>
        <source>More Power</source>
        <translation>Больше силы</translation>
    </message>
    <message>
        <source>Your proficiency in berserk has increased its level to %1</source>
        <translation>Навык «Ярость берсерка» повышен до уровня %1</translation>
    </message>
    <message>
        <source>Massive Magic</source>
        <translation>Могучая магия</translation>
    </message>
    <message>
        <source>Your proficiency in smite has increased its level to %1</source>
        <translation>Навык «Карающий удар» повышен до уровня %1</translation>
    </message>
    <message>
        <source>Your proficiency in bandaging has increased its level to %1</source>
        <translation>Навык «Перевязка» повышен до уровня %1</translation>
    </message>
</context>
<context>
    <name>ef::frmAbout</name>
    <message>
        <source>About Emberfall</source>
        <translation>Об игре Emberfall</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>A small role-playing game of a mining town and its dragon.</source>
        <translation>Небольшая ролевая игра о шахтёрском городке и его драконе.</translation>
    </message>
    <message>
        <source>Written by the Emberfall developers.</source>
        <translation>Авторы — разработчики Emberfall.</translation>
    </message>
    <message>
        <source>Built with Qt; pictures drawn for the game.</source>
        <translation>Сделана на Qt; рисунки созданы специально для игры.</translation>
    </message>
    <message>
        <source>Free to play, share and change.</source>
        <translation>Играйте, делитесь и изменяйте свободно.</translation>
    </message>
    <message>
        <source>Thank you for playing!</source>
        <translation>Спасибо за игру!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>ef::frmBlacksmith</name>
    <message>
        <source>Blacksmith</source>
        <translation>Кузнец</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Покупка</translation>
    </message>
    <message>
        <source>&amp;Sell</source>
        <translation>П&amp;родажа</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Товары</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Стоимость:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <source>&amp;Pay</source>
        <translation>&amp;Оплатить</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Сведения</translation>
    </message>
    <message>
        <source>&amp;Leave Blacksmith</source>
        <translation>&amp;Уйти из кузницы</translation>
    </message>
    <message>
        <source>Blacksmith - Buying</source>
        <translation>Кузнец — покупка</translation>
    </message>
    <message>
        <source>Blacksmith - Selling</source>
        <translation>Кузнец — продажа</translation>
    </message>
    <message>
        <source>S&amp;ell</source>
        <translation>Прод&amp;ать</translation>
    </message>
    <message>
        <source>%1, cost %2, power %3</source>
        <translation>%1, стоимость %2, сила %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Вы купили %1; золота у вас: %2</translation>
    </message>
    <message>
        <source>Sold %1; you have %2 gold</source>
        <translation>Вы продали %1; золота у вас: %2</translation>
    </message>
</context>
<context>
    <name>ef::frmCreation</name>
    <message>
        <source>Character Creation</source>
        <translation>Создание персонажа</translation>
    </message>
    <message>
        <source>HP =</source>
        <translation>ОЗ =</translation>
    </message>
    <message>
        <source>EP = </source>
        <translation>ОЭ = </translation>
    </message>
    <message>
        <source>Attack = </source>
        <translation>Атака = </translation>
    </message>
    <message>
        <source>Defense = </source>
        <translation>Защита = </translation>
    </message>
    <message>
        <source>Gold = </source>
        <translation>Золото = </translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Бросить кости</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Оставить</translation>
    </message>
    <message>
        <source>HP %1, EP %2, Attack %3, Defense %4, Gold %5</source>
        <translation>ОЗ %1, ОЭ %2, атака %3, защита %4, золото %5</translation>
    </message>
    <message>
        <source>Roll the dice first!</source>
        <translation>Сначала бросьте кости!</translation>
    </message>
    <message>
        <source>DUH!</source>
        <translation>АЛЛО?!</translation>
    </message>
    <message>
        <source>Warrior Name: </source>
        <translation>Имя воина: </translation>
    </message>
    <message>
        <source>Choose your name</source>
        <translation>Выберите имя</translation>
    </message>
</context>
<context>
    <name>ef::frmDeath</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>AHH......</source>
        <translation>А-А-А......</translation>
    </message>
    <message>
        <source>You Have Died!</source>
        <translation>Вы погибли!</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Победитель</translation>
    </message>
    <message>
        <source>You Have Won!</source>
        <translation>Вы победили!</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Об игре</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Управление</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
</context>
<context>
    <name>ef::frmEntrance</name>
    <message>
        <source>Emberfall by Quillmoor</source>
        <translation>Emberfall, автор — Quillmoor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Emberfall</source>
        <translation>Emberfall</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Загрузить игру</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>ef::frmGuild</name>
    <message>
        <source>Guild</source>
        <translation>Гильдия</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Повысить: %1</translation>
    </message>
    <message>
        <source>Skill Points:</source>
        <translation>Очки навыков:</translation>
    </message>
    <message>
        <source>&amp;Leave Guild</source>
        <translation>&amp;Уйти из гильдии</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a skill&apos;s name and its figures</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>уровень %1</translation>
    </message>
    <message>
        <source>level %1; no points left</source>
        <translation>уровень %1; очков не осталось</translation>
    </message>
    <message>
        <source>1 point left</source>
        <translation>осталось 1 очко</translation>
    </message>
    <message numerus="yes">
        <source>%n points left</source>
        <translation>
            <numerusform>осталось %n очко</numerusform>
            <numerusform>осталось %n очка</numerusform>
            <numerusform>осталось %n очков</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1; raise for one point, %2</source>
        <translation>уровень %1; повышение стоит одно очко, %2</translation>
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
        <translation>&amp;Сокрушающий удар</translation>
    </message>
    <message>
        <source>&amp;Stun</source>
        <translation>О&amp;глушение</translation>
    </message>
    <message>
        <source>&amp;Berserk</source>
        <translation>&amp;Ярость берсерка</translation>
    </message>
    <message>
        <source>&amp;Double Hit</source>
        <translation>&amp;Двойной удар</translation>
    </message>
    <message>
        <source>S&amp;mite</source>
        <translation>&amp;Карающий удар</translation>
    </message>
    <message>
        <source>B&amp;andage</source>
        <translation>Пе&amp;ревязка</translation>
    </message>
    <message>
        <source>level %1; learnt; it is taught once</source>
        <translation>уровень %1; изучено; обучают только один раз</translation>
    </message>
    <message>
        <source>level %1; taught from level %2</source>
        <translation>уровень %1; обучают с уровня %2</translation>
    </message>
    <message>
        <source>level %1; taught up to level 999</source>
        <translation>уровень %1; обучают до уровня 999</translation>
    </message>
    <message>
        <source>level %1; no skill points to raise it</source>
        <translation>уровень %1; нет очков навыков, чтобы повысить</translation>
    </message>
</context>
<context>
    <name>ef::frmInventory</name>
    <message>
        <source>Inventory</source>
        <translation>Инвентарь</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Рюкзак</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Надеть</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Сведения</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Выбросить</translation>
    </message>
    <message>
        <source>&amp;Close Backpack</source>
        <translation>&amp;Закрыть рюкзак</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a part of the body and what it wears</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Очки здоровья: %1 из %2</translation>
    </message>
    <message>
        <source>Energy %1 of %2</source>
        <translation>Энергия: %1 из %2</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <translation>Вы выбросили %1</translation>
    </message>
    <message>
        <source>Bac&amp;kpack</source>
        <translation>Рю&amp;кзак</translation>
    </message>
    <message>
        <source>&amp;Head:</source>
        <translation>&amp;Голова:</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>&amp;Тело:</translation>
    </message>
    <message>
        <source>&amp;Arms:</source>
        <translation>Р&amp;уки:</translation>
    </message>
    <message>
        <source>&amp;Legs:</source>
        <translation>Н&amp;оги:</translation>
    </message>
    <message>
        <source>L&amp;eft hand:</source>
        <translation>&amp;Левая рука:</translation>
    </message>
    <message>
        <source>&amp;Right hand:</source>
        <translation>Пр&amp;авая рука:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>&amp;Wield</source>
        <translation>Взять в &amp;руку</translation>
    </message>
    <message>
        <source>&amp;Wear</source>
        <translation>&amp;Надеть</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Применить</translation>
    </message>
</context>
<context>
    <name>ef::frmMain</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Enter &amp;Town</source>
        <translation>Войти в &amp;город</translation>
    </message>
    <message>
        <source>%1. North %2, east %3, south %4, west %5</source>
        <translation>%1. Север: %2, восток: %3, юг: %4, запад: %5</translation>
    </message>
    <message>
        <source>%1 button, Alt+%2</source>
        <translation>кнопка «%1», Alt+%2</translation>
    </message>
    <message>
        <source>Open ground</source>
        <translation>Открытая местность</translation>
    </message>
    <message>
        <source>Open floor</source>
        <translation>Свободный проход</translation>
    </message>
    <message>
        <source>&amp;N</source>
        <translation>&amp;С</translation>
    </message>
    <message>
        <source>&amp;W</source>
        <translation>&amp;З</translation>
    </message>
    <message>
        <source>&amp;E</source>
        <translation>&amp;В</translation>
    </message>
    <message>
        <source>&amp;S</source>
        <translation>&amp;Ю</translation>
    </message>
    <message>
        <source>Where you are: Ctrl+L</source>
        <translation>Где вы: Ctrl+L</translation>
    </message>
    <message>
        <source>Your hit points: %1 of %2</source>
        <translation>Ваши очки здоровья: %1 из %2</translation>
    </message>
    <message>
        <source>Enter &amp;Mines</source>
        <translation>Войти в &amp;шахту</translation>
    </message>
    <message>
        <source>&amp;Down Stairs</source>
        <translation>Спуститься &amp;ниже</translation>
    </message>
    <message>
        <source>E&amp;xit Mines</source>
        <translation>Покинуть &amp;шахту</translation>
    </message>
    <message>
        <source>&amp;Climb Up</source>
        <translation>&amp;Подняться</translation>
    </message>
</context>
<context>
    <name>ef::frmStatus</name>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>ОЗ</translation>
    </message>
    <message>
        <source>EP</source>
        <translation>ОЭ</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Опыт</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Backpack (Ctrl+B)</source>
        <translation>Рюкзак (Ctrl+B)</translation>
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
        <translation>%1 %2, осталось набрать %3</translation>
    </message>
    <message>
        <source>Level %1! Maximum hit points +%2, maximum energy +%3, attack +%4, defense +%5</source>
        <translation>Уровень %1! Макс. очки здоровья +%2, макс. энергия +%3, атака +%4, защита +%5</translation>
    </message>
    <message>
        <source>Skill points +%1</source>
        <translation>Очки навыков +%1</translation>
    </message>
</context>
<context>
    <name>ef::frmStory</name>
    <message>
        <source>Story</source>
        <translation>История</translation>
    </message>
    <message>
        <source>E&amp;xit Story</source>
        <translation>&amp;Закрыть историю</translation>
    </message>
    <message>
        <source>&amp;Next -&gt;</source>
        <translation>&amp;Далее -&gt;</translation>
    </message>
</context>
<context>
    <name>ef::frmTown</name>
    <message>
        <source>                 Town</source>
        <translation>                 Город</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>Сл&amp;ожность</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Blacksmith</source>
        <translation>&amp;Кузнец</translation>
    </message>
    <message>
        <source>&amp;Guild</source>
        <translation>&amp;Гильдия</translation>
    </message>
    <message>
        <source>H&amp;ealer</source>
        <translation>&amp;Лекарь</translation>
    </message>
    <message>
        <source>&amp;Leave Town</source>
        <translation>&amp;Покинуть город</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкая</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычная</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Трудная</translation>
    </message>
    <message>
        <source>&amp;Story</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Об игре</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Управление</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
</context>
<context>
    <name>ef::frmhealer</name>
    <message>
        <source>Healer&apos;s</source>
        <translation>У лекаря</translation>
    </message>
    <message>
        <source>Heal</source>
        <translation>Лечение</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Пожертвовать</translation>
    </message>
    <message>
        <source>Potions and bombs</source>
        <translation>Зелья и бомбы</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Купить</translation>
    </message>
    <message>
        <source>&amp;Leave Church</source>
        <translation>&amp;Уйти из церкви</translation>
    </message>
    <message>
        <source>Heal ($%1)</source>
        <translation>Лечение ($%1)</translation>
    </message>
    <message>
        <source>%1, price %2, power %3</source>
        <translation>%1, цена %2, сила %3</translation>
    </message>
    <message>
        <source>Bought %1; you have %2 gold</source>
        <translation>Вы купили %1; золота у вас: %2</translation>
    </message>
    <message>
        <source>Healed to %1 hit points; you have %2 gold</source>
        <translation>Очки здоровья после лечения: %1; золота у вас: %2</translation>
    </message>
    <message>
        <source>Hit points %1 of %2</source>
        <translation>Очки здоровья: %1 из %2</translation>
    </message>
    <message>
        <source>You gave %1 gold; you have %2 gold</source>
        <translation>Пожертвовано: %1; золота у вас: %2</translation>
    </message>
    <message>
        <source>&amp;Heal</source>
        <comment>the letter of the Heal button, whose caption shows the price</comment>
        <translation>&amp;Лечение</translation>
    </message>
</context>
<context>
    <name>ef::item</name>
    <message>
        <source>Rusty Knife</source>
        <translation>Ржавый нож</translation>
    </message>
    <message>
        <source>A rather useless knife</source>
        <translation>Довольно бесполезный нож</translation>
    </message>
    <message>
        <source>Dagger</source>
        <translation>Кинжал</translation>
    </message>
    <message>
        <source>A small but useful dagger</source>
        <translation>Небольшой, но полезный кинжал</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <translation>Короткий меч</translation>
    </message>
    <message>
        <source>Longer than a dagger, but shorter than a longsword, a short sword is mainly used for stabbing</source>
        <translation>Длиннее кинжала, но короче длинного меча; коротким мечом в основном колют</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <translation>Полуторный меч</translation>
    </message>
    <message>
        <source>Halfway between a one-handed sword and a two-handed sword, it can either be wielded with one or two hands</source>
        <translation>Нечто среднее между одноручным и двуручным мечом: его держат одной рукой или двумя</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <translation>Длинный меч</translation>
    </message>
    <message>
        <source>Claymore</source>
        <translation>Клеймор</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <translation>Фламберг</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <translation>Меч-потрошитель</translation>
    </message>
    <message>
        <source>Able to pass through almost all armor, the blade narrows to a pinpoint edge</source>
        <translation>Клинок сужается в игольное острие и пробивает почти любую броню</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <translation>Огненный меч</translation>
    </message>
    <message>
        <source>Flames run along the edge of the blade</source>
        <translation>Вдоль лезвия бегут языки пламени</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <translation>Кожаный капюшон</translation>
    </message>
    <message>
        <source>Just somthing to keep monsters from whacking you on the head</source>
        <translation>Хоть что-то, чтобы монстры не лупили вас по голове</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <translation>Кольчужный капюшон</translation>
    </message>
    <message>
        <source>Slightly more protective, but still. . .</source>
        <translation>Защищает чуть лучше, но всё же. . .</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>Шлем</translation>
    </message>
    <message>
        <source>There are still some dents in this helmet from the previous owner</source>
        <translation>На этом шлеме ещё остались вмятины от прежнего владельца</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <translation>Укреплённый шлем</translation>
    </message>
    <message>
        <source>A helmet sporting some reinforcing bars</source>
        <translation>Шлем, гордо украшенный несколькими укрепляющими полосами</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <translation>Кожаные рукава</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <translation>Кольчужные рукава</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <translation>Кожаный нагрудник</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <translation>Кольчужный нагрудник</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <translation>Драконий нагрудник</translation>
    </message>
    <message>
        <source>The scales glitter with power</source>
        <translation>Чешуя сверкает силой</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <translation>Кожаные поножи</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <translation>Кольчужные поножи</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <translation>Малый щит</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <translation>Большой щит</translation>
    </message>
    <message>
        <source>It leaves your legs exposed, but is great otherwise.</source>
        <translation>Ноги остаются открытыми, но в остальном он превосходен.</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <translation>Башенный щит</translation>
    </message>
    <message>
        <source>A huge shield, large enough to completely hide behind</source>
        <translation>Огромный щит, за которым можно спрятаться целиком</translation>
    </message>
    <message>
        <source>A small, rusty key that was lying in a field</source>
        <translation>Маленький ржавый ключ, лежавший в поле</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <translation>Слабое лечебное зелье</translation>
    </message>
    <message>
        <source>The healing liquid sloshes around in the container</source>
        <translation>Целебная жидкость плещется во флаконе</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <translation>Лечебное зелье</translation>
    </message>
    <message>
        <source>Healing radiates out from the container</source>
        <translation>От флакона исходит целительная сила</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <translation>Мощное лечебное зелье</translation>
    </message>
    <message>
        <source>Able to cure most anything, this should be saved for the most dire circumstances</source>
        <translation>Исцеляет почти от всего; приберегите его на самый крайний случай</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <translation>Ядовитая бомба</translation>
    </message>
    <message>
        <source>A foul-looking potion enclosed in highly breakable glass</source>
        <translation>Мерзкое на вид зелье в очень хрупком стекле</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <translation>Дымовая бомба</translation>
    </message>
    <message>
        <source>Smoke billows inside the container</source>
        <translation>Во флаконе клубится дым</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <translation>Восстанавливающее зелье</translation>
    </message>
    <message>
        <source>A glowing liquid sits inside the glass</source>
        <translation>В стекле мерцает светящаяся жидкость</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Rusty Knife</source>
        <comment>object</comment>
        <translation>ржавый нож</translation>
    </message>
    <message>
        <source>Dagger</source>
        <comment>object</comment>
        <translation>кинжал</translation>
    </message>
    <message>
        <source>Short Sword</source>
        <comment>object</comment>
        <translation>короткий меч</translation>
    </message>
    <message>
        <source>Bastard Sword</source>
        <comment>object</comment>
        <translation>полуторный меч</translation>
    </message>
    <message>
        <source>Long Sword</source>
        <comment>object</comment>
        <translation>длинный меч</translation>
    </message>
    <message>
        <source>Claymore</source>
        <comment>object</comment>
        <translation>клеймор</translation>
    </message>
    <message>
        <source>Flamebegche</source>
        <comment>object</comment>
        <translation>фламберг</translation>
    </message>
    <message>
        <source>Slasher Sword</source>
        <comment>object</comment>
        <translation>меч-потрошитель</translation>
    </message>
    <message>
        <source>Flame Sword</source>
        <comment>object</comment>
        <translation>огненный меч</translation>
    </message>
    <message>
        <source>Leather Coif</source>
        <comment>object</comment>
        <translation>кожаный капюшон</translation>
    </message>
    <message>
        <source>Chainmail Coif</source>
        <comment>object</comment>
        <translation>кольчужный капюшон</translation>
    </message>
    <message>
        <source>Helmet</source>
        <comment>object</comment>
        <translation>шлем</translation>
    </message>
    <message>
        <source>Reinforced Helmet</source>
        <comment>object</comment>
        <translation>укреплённый шлем</translation>
    </message>
    <message>
        <source>Leather Sleeves</source>
        <comment>object</comment>
        <translation>кожаные рукава</translation>
    </message>
    <message>
        <source>Chainmail Sleeves</source>
        <comment>object</comment>
        <translation>кольчужные рукава</translation>
    </message>
    <message>
        <source>Leather Breastplate</source>
        <comment>object</comment>
        <translation>кожаный нагрудник</translation>
    </message>
    <message>
        <source>Chain Breastplate</source>
        <comment>object</comment>
        <translation>кольчужный нагрудник</translation>
    </message>
    <message>
        <source>Dragon Breastplate</source>
        <comment>object</comment>
        <translation>драконий нагрудник</translation>
    </message>
    <message>
        <source>Leather Leggings</source>
        <comment>object</comment>
        <translation>кожаные поножи</translation>
    </message>
    <message>
        <source>Chainmail Leggings</source>
        <comment>object</comment>
        <translation>кольчужные поножи</translation>
    </message>
    <message>
        <source>Small Shield</source>
        <comment>object</comment>
        <translation>малый щит</translation>
    </message>
    <message>
        <source>Large Shield</source>
        <comment>object</comment>
        <translation>большой щит</translation>
    </message>
    <message>
        <source>Tower Shield</source>
        <comment>object</comment>
        <translation>башенный щит</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>object</comment>
        <translation>ключ</translation>
    </message>
    <message>
        <source>Light healing potion</source>
        <comment>object</comment>
        <translation>слабое лечебное зелье</translation>
    </message>
    <message>
        <source>Healing potion</source>
        <comment>object</comment>
        <translation>лечебное зелье</translation>
    </message>
    <message>
        <source>Super healing potion</source>
        <comment>object</comment>
        <translation>мощное лечебное зелье</translation>
    </message>
    <message>
        <source>Poison bomb</source>
        <comment>object</comment>
        <translation>ядовитую бомбу</translation>
    </message>
    <message>
        <source>Smoke bomb</source>
        <comment>object</comment>
        <translation>дымовую бомбу</translation>
    </message>
    <message>
        <source>Restoring potion</source>
        <comment>object</comment>
        <translation>восстанавливающее зелье</translation>
    </message>
</context>
<context>
    <name>ef::monster</name>
    <message>
        <source>Dragon</source>
        <comment>subject</comment>
        <translation>Дракон</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>object</comment>
        <translation>дракона</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Дракон</translation>
    </message>
    <message>
        <source>Ant</source>
        <translation>Муравей</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>subject</comment>
        <translation>Муравей</translation>
    </message>
    <message>
        <source>Ant</source>
        <comment>object</comment>
        <translation>муравья</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Паук</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>subject</comment>
        <translation>Паук</translation>
    </message>
    <message>
        <source>Spider</source>
        <comment>object</comment>
        <translation>паука</translation>
    </message>
    <message>
        <source>Rat</source>
        <translation>Крыса</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>subject</comment>
        <translation>Крыса</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>object</comment>
        <translation>крысу</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Змея</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>subject</comment>
        <translation>Змея</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>object</comment>
        <translation>змею</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Кабан</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>subject</comment>
        <translation>Кабан</translation>
    </message>
    <message>
        <source>Boar</source>
        <comment>object</comment>
        <translation>кабана</translation>
    </message>
    <message>
        <source>Slime</source>
        <translation>Слизень</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>subject</comment>
        <translation>Слизень</translation>
    </message>
    <message>
        <source>Slime</source>
        <comment>object</comment>
        <translation>слизня</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <translation>Пещерный медведь</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>subject</comment>
        <translation>Пещерный медведь</translation>
    </message>
    <message>
        <source>Cave Bear</source>
        <comment>object</comment>
        <translation>пещерного медведя</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Скелет</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>subject</comment>
        <translation>Скелет</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>object</comment>
        <translation>скелета</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>Воин</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>subject</comment>
        <translation>Воин</translation>
    </message>
    <message>
        <source>Warrior</source>
        <comment>object</comment>
        <translation>воина</translation>
    </message>
</context>
<context>
    <name>ef::shopscreen</name>
    <message>
        <source>%1 has no description</source>
        <translation>У предмета «%1» нет описания</translation>
    </message>
</context>
<context>
    <name>ef::skill</name>
    <message>
        <source>Pound</source>
        <translation>Сокрушающий удар</translation>
    </message>
    <message>
        <source>Stun</source>
        <translation>Оглушение</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Ярость берсерка</translation>
    </message>
    <message>
        <source>Double Hit</source>
        <translation>Двойной удар</translation>
    </message>
    <message>
        <source>Smite</source>
        <translation>Карающий удар</translation>
    </message>
    <message>
        <source>Bandage</source>
        <translation>Перевязка</translation>
    </message>
</context>
<context>
    <name>ef::status</name>
    <message>
        <source>%1&apos;s Status</source>
        <translation>Состояние: %1</translation>
    </message>
    <message>
        <source>Heal($%1)</source>
        <translation>Лечение($%1)</translation>
    </message>
</context>
<context>
    <name>ef::steps</name>
    <message>
        <source>Caves</source>
        <translation>Пещеры</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Поля</translation>
    </message>
    <message numerus="yes">
        <source>You trip on barbed wire, the scratches incur %n damage</source>
        <translation>
            <numerusform>Вы спотыкаетесь о колючую проволоку; царапины отнимают %n очко здоровья</numerusform>
            <numerusform>Вы спотыкаетесь о колючую проволоку; царапины отнимают %n очка здоровья</numerusform>
            <numerusform>Вы спотыкаетесь о колючую проволоку; царапины отнимают %n очков здоровья</numerusform>
        </translation>
    </message>
    <message>
        <source>Ouch!</source>
        <translation>Ай!</translation>
    </message>
    <message>
        <source>You trip on barbed wire, but your armor protects you from any damage!</source>
        <translation>Вы спотыкаетесь о колючую проволоку, но броня защищает вас от любого урона!</translation>
    </message>
    <message>
        <source>You find something,but you have no room in you backpack. Come back later.</source>
        <translation>Вы что-то нашли, но в рюкзаке нет места. Вернитесь сюда позже.</translation>
    </message>
    <message>
        <source>You find a key and store it in your backpack</source>
        <translation>Вы находите ключ и кладёте его в рюкзак</translation>
    </message>
    <message>
        <source>Found at Last</source>
        <translation>Наконец-то</translation>
    </message>
    <message numerus="yes">
        <source>You found %n pieces of gold!</source>
        <translation>
            <numerusform>Вы нашли %n золотую монету!</numerusform>
            <numerusform>Вы нашли %n золотые монеты!</numerusform>
            <numerusform>Вы нашли %n золотых монет!</numerusform>
        </translation>
    </message>
    <message>
        <source>You spy a sign,&quot;Do not enter, monsters ahead,&quot;a huge door blocks your entry, there&apos;s a key hole, maybe there is a key somewhere?</source>
        <translation>Вы замечаете табличку: «Не входить, впереди монстры». Путь преграждает огромная дверь с замочной скважиной — может, где-то есть ключ?</translation>
    </message>
    <message>
        <source>Keep looking in the fields</source>
        <translation>Продолжайте искать в полях</translation>
    </message>
    <message>
        <source>You find a treasure box, it contained 50 gold.</source>
        <translation>Вы находите сундук с сокровищами, а в нём 50 золотых монет.</translation>
    </message>
    <message>
        <source>WOOT!</source>
        <translation>УРА!</translation>
    </message>
    <message>
        <source>This is obviously the home of a dragon. Enter?</source>
        <translation>Здесь явно живёт дракон. Войти?</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Опасность</translation>
    </message>
    <message>
        <source>Bad location of %1 found.</source>
        <translation>Обнаружено неверное место: %1.</translation>
    </message>
</context>
<context>
    <name>ef::story</name>
    <message>
        <source>Hevet: a small mining town located 5 days journey south from the capital. It is located in a small valley and has a lack of open jobs. Except, of course, in the mines. Though all mining labor is taken from the town, the mines are perpetually in need of guards.</source>
        <translation>Хевет — маленький шахтёрский городок в 5 днях пути к югу от столицы. Он лежит в небольшой долине, и работы там почти нет. Разве что в шахтах, конечно. Хотя все горняки — местные, шахтам постоянно нужны охранники.</translation>
    </message>
    <message>
        <source>Low pay, work takes place in darkness, and you have to fight off huge rats. Still, it&apos;s good for desperation work, and that&apos;s where you are now. All you have to your name is a leather jacket, and a small knife. The few gold pieces you had were taken by robbers on the road.</source>
        <translation>Платят мало, работать приходится в темноте, да ещё и отбиваться от огромных крыс. И всё же от безысходности сгодится и такое, а вы сейчас именно в таком положении. Всё, что у вас есть, — кожаная куртка и маленький нож. Те немногие золотые, что у вас были, отняли в дороге разбойники.</translation>
    </message>
    <message>
        <source>You arrive at the mines, only to find them eerily deserted. This can&apos;t be good. You start off towards Hevet, only stopping to examine what appear to be large spider tracks.</source>
        <translation>Вы добираетесь до шахт и видите, что там жутко пусто. Добра это не сулит. Вы отправляетесь в Хевет и останавливаетесь лишь однажды — рассмотреть нечто похожее на следы огромного паука.</translation>
    </message>
    <message>
        <source>You arrive at the town only to find everyone looking nervous and carrying weapons. After a little discreet listening the reason for the abandoned mine becomes clear.</source>
        <translation>В городе все выглядят встревоженными и ходят с оружием. Стоит немного незаметно послушать разговоры, и становится ясно, почему шахта заброшена.</translation>
    </message>
    <message>
        <source>It appears that late last week, a dragon flew into the valley and set up residence in the mines, after either chasing off or eating everyone inside. According to the latest reports, the dragon has set up camp in a new vein in the bottom level of the mine.</source>
        <translation>Оказывается, в конце прошлой недели в долину прилетел дракон и поселился в шахтах, прогнав или съев всех, кто был внутри. По последним сведениям, дракон обосновался в новой жиле на самом нижнем уровне шахты.</translation>
    </message>
    <message>
        <source>The mayor has offered a very large reward to anyone who will kill the Dragon. However, you would have great problems surviving an encounter at this time. There is a solution to that, of course. You will need to find enough gold to buy new equipment and only then attack.</source>
        <translation>Мэр обещал очень большую награду тому, кто убьёт дракона. Однако сейчас вам вряд ли удастся пережить встречу с ним. Выход, конечно, есть: нужно раздобыть достаточно золота, купить новое снаряжение и лишь тогда нападать.</translation>
    </message>
    <message>
        <source>It looks like time for a good old fashioned Emberfall.</source>
        <translation>Похоже, настало время для старого доброго Emberfall.</translation>
    </message>
    <message>
        <source>You pull back, expecting another attack. However, the dragon is not moving. You wait for about a minute, then approach the dragon, and poke it with your sword. When it doesn&apos;t move even then, you know its dead.</source>
        <translation>Вы отступаете, ожидая новой атаки. Но дракон не шевелится. Вы ждёте около минуты, затем подходите и тычете в него мечом. Раз он не шевелится даже теперь, вы понимаете: он мёртв.</translation>
    </message>
    <message>
        <source>You loot the hideout, and return to the surface. Understandably, the town welcomes you with open arms and immediately creates a statue of you.</source>
        <translation>Вы забираете сокровища из логова и возвращаетесь на поверхность. Неудивительно, что город встречает вас с распростёртыми объятиями и тут же ставит вам памятник.</translation>
    </message>
</context>
<context>
    <name>ef::town</name>
    <message>
        <source>You are too poor. Come back when you have more gold.</source>
        <translation>Вам это не по карману. Приходите, когда будет больше золота.</translation>
    </message>
    <message>
        <source>No Credit!</source>
        <translation>В долг не даём!</translation>
    </message>
    <message>
        <source>Your backpack is full</source>
        <translation>Ваш рюкзак полон</translation>
    </message>
    <message>
        <source>You cannot carry any more gold.</source>
        <translation>Вы не унесёте больше золота.</translation>
    </message>
    <message>
        <source>No Room!</source>
        <translation>Нет места!</translation>
    </message>
    <message>
        <source>Come back when you have money to give to the poor.</source>
        <translation>Приходите, когда у вас будут деньги для бедных.</translation>
    </message>
    <message>
        <source>Help those in need</source>
        <translation>Помогите нуждающимся</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Недостаточно золота</translation>
    </message>
    <message>
        <source>Not enough</source>
        <translation>Не хватает</translation>
    </message>
    <message>
        <source>You feel more powerful</source>
        <translation>Вы чувствуете себя могущественнее</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>ОЗ</translation>
    </message>
    <message>
        <source>EP</source>
        <translation>ОЭ</translation>
    </message>
    <message>
        <source>You feel stronger</source>
        <translation>Вы чувствуете себя сильнее</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>атака</translation>
    </message>
    <message>
        <source>You feel more agile</source>
        <translation>Вы чувствуете себя ловчее</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>защита</translation>
    </message>
    <message>
        <source>You feel more experienced</source>
        <translation>Вы чувствуете себя опытнее</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>опыт</translation>
    </message>
    <message>
        <source>You feel more skillful</source>
        <translation>Вы чувствуете себя искуснее</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>навык</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Вы действительно хотите начать новую игру?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Вы действительно хотите выйти из игры?</translation>
    </message>
</context>
<context>
    <name>ef::wayfinding</name>
    <message>
        <source>Town gate</source>
        <translation>Городские ворота</translation>
    </message>
    <message>
        <source>Mines entrance</source>
        <translation>Вход в шахту</translation>
    </message>
    <message>
        <source>Way up</source>
        <translation>Путь наверх</translation>
    </message>
    <message>
        <source>Stairs down</source>
        <translation>Лестница вниз</translation>
    </message>
    <message>
        <source>Dragon&apos;s lair</source>
        <translation>Логово дракона</translation>
    </message>
    <message>
        <source>Fields.</source>
        <translation>Поля.</translation>
    </message>
    <message>
        <source>Caves, level %1.</source>
        <translation>Пещеры, уровень %1.</translation>
    </message>
    <message>
        <source>%1, here.</source>
        <translation>%1, здесь.</translation>
    </message>
    <message>
        <source>%1, %2 north.</source>
        <translation>%1, %2 на север.</translation>
    </message>
    <message>
        <source>%1, %2 south.</source>
        <translation>%1, %2 на юг.</translation>
    </message>
    <message>
        <source>%1, %2 east.</source>
        <translation>%1, %2 на восток.</translation>
    </message>
    <message>
        <source>%1, %2 west.</source>
        <translation>%1, %2 на запад.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 west.</source>
        <translation>%1, %2 на север, %3 на запад.</translation>
    </message>
    <message>
        <source>%1, %2 north, %3 east.</source>
        <translation>%1, %2 на север, %3 на восток.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 west.</source>
        <translation>%1, %2 на юг, %3 на запад.</translation>
    </message>
    <message>
        <source>%1, %2 south, %3 east.</source>
        <translation>%1, %2 на юг, %3 на восток.</translation>
    </message>
</context>
</TS>
