<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>errors</name>
    <message>
        <source>Не удалось открыть звуковое устройство компьютера (%1). Проверьте, что колонки или наушники подключены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звуковой файл %1 не найден в папке %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звуковой файл %1 нельзя прочитать: нет доступа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звуковой файл %1 повреждён или записан в неизвестном формате (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком много открытых звуковых файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form1</name>
    <message>
        <source>Для продолжения нажми на кнопку &quot;Далее&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введи свое имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введи свою фамилию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введи свой класс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привет, дружок!<byte value="xd"/>
Давай знакомиться!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, может ты волнуешься</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>и забываешь правильные ответы?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужно будет пройти тест ещё раз!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, да ты просто умница!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тебе присваивается звание &quot;СуперЗнайка&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У тебя хороший результат, %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неплохо, %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если будешь тестироваться ещё раз,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>то постарайся ответить лучше!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 из %2 правильных ответов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет, ты ошибся!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да, правильно!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щелкни мышкой <byte value="xd"/>
по правильному ответу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий вопрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Далее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать тест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключить звук</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить звук</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе Scribbix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание теста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Авторы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пингвин Kwibo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер класса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Буква класса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат сохранён на этом компьютере. Учитель получит его сам, как только папка класса будет доступна.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат записан в файл Result_of_test.txt, но до учителя он сам не дойдёт: на этом компьютере нет места, чтобы его сохранить.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form2</name>
    <message>
        <source>О программе Scribbix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form3</name>
    <message>
        <source>Описание теста</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form4</name>
    <message>
        <source>Авторы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form5</name>
    <message>
        <source>Лицензионное соглашение</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>form6</name>
    <message>
        <source>Пингвин Kwibo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
