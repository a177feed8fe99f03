<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>RO Dezizoviz Izuvaded — интерактивный и увлекательный инструмент для оценки личности и анализа характера. Прежде всего он помогает разобраться в вашем эмоциональном отношении к жизни и лучше понимать себя и других. Он описывает 9 типов личности и показывает, как они меняются в трудные и в благополучные времена.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Бизнес на дому: своё дело в интернете и заработок онлайн. Эта программа под брендом вашего сайта.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Посетите наш сайт </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Подробнее здесь.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AnswerOption</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Возможно</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1 — тест личности по типологии Ризувизур.
Запущенная без аргументов, программа открывает окно приветствия.
Стандартные параметры Qt (-platform, -style, -reverse, -display, ...) принимаются, как в любой программе Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>Эта программа не принимает аргументов.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Новый тест</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Подд&amp;ержать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Онлайн-&amp;справка</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Посетить наш сайт</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Проверить о&amp;бновления</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Поддержать</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Заработать в &amp;интернете</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Выпустите программу под своим брендом. Больше постоянных посетителей. Здесь — название &amp;&amp; ссылка вашего сайта. См. меню «Справка». Нажмите, чтобы узнать больше.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Бизнес на дому: своё дело в интернете и заработок онлайн. Эта программа под брендом вашего сайта. Подробнее здесь.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>Не удалось напечатать результат: система печати на этом компьютере не запущена. Запустите её или обратитесь к тому, кто обслуживает этот компьютер.</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>Не удалось напечатать результат: система печати не отвечает. Повторите попытку позже или обратитесь к тому, кто обслуживает принтер.</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>Не удалось напечатать результат: на этом компьютере не настроен ни один принтер.</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>Не удалось напечатать результат: не выбран принтер по умолчанию. Выберите его в настройках принтеров этого компьютера.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>Не удалось напечатать результат на принтере %1: система печати не приняла задание. Повторите попытку или обратитесь к тому, кто обслуживает принтер.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>Не удалось напечатать результат на принтере %1.

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>Не удалось напечатать результат на принтере %1: был запрошен пароль.</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>Не удалось напечатать результат: ошибка записи файла для печати (%1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>Программа уже запущена.</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>Не найдена папка, доступная только вам, в которой программа могла бы отметить свой запуск, поэтому она не может гарантировать, что запущена только одна её копия. Укажите свою папку в XDG_RUNTIME_DIR или HOME и запустите программу снова.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Ярлык</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>Вам свойствен перфекционизм?</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>Вы терпеть не можете бывать на людях?</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>Вы легко доверяете людям?</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>У вас хорошие организаторские способности?</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>Вы готовы идти на риск?</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>Вы верите в свои силы?</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>Вы любите людей и охотно им помогаете?</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>Вы ждёте от других чего-то взамен за свою помощь?</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>Вы жаждете свободы?</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>Вы гордитесь тем, что в вас нуждаются?</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>Вы бросаете своих друзей?</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>Вы сильно эмоционально связаны с окружающими?</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>Вы легко миритесь с неудачами?</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>Вы трудоголик?</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>Вы считаете, что ваши достижения отражают вашу личность?</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>Вы позволяете другим командовать собой?</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>Вы позволяете эмоциям управлять своей работой?</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>Вы считаете, что нужно постоянно менять свой образ в зависимости от роли?</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>Вам кажется, что в вашей жизни чего-то не хватает?</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>Вы считаете, что настоящей любви не существует?</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>Вы эмоционально чувствительны?</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>Вы самобытная личность?</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>Вы легко сдаётесь, когда в отношениях возникают трудности?</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>Вы поделились бы с любимым человеком даже самыми личными подробностями и чувствами?</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>Вам нравится общаться с людьми?</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>Вы наблюдательны?</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>Вы боитесь, что мир вас подавит?</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>Религиозная вера для вас не важна?</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>Вы хорошо умеете анализировать ситуацию?</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>Вы эрудированы и понимаете, что происходит в обществе?</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>Вы медлите с действиями и всё только обдумываете?</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>Вы легко переносите предательство?</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>Вы чувствуете себя неуверенно?</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>Вы по натуре решительны?</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>Вы хорошо воспитаны и послушны?</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>Вы способны выдержать чужой гнев?</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>Вы умеете делать несколько дел одновременно?</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>Вы смотрите на жизнь пессимистично?</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>Вы любите развлекать людей?</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>Вы считаете конфронтацию полезной?</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>Вы часто испытываете досаду?</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>Вам не хватает спонтанности?</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>Вам нравится иметь власть над другими?</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>Вы мастер своего дела?</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>Вам трудно понять эмоциональные и более тонкие потребности?</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>Вы очень агрессивны?</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>Вы терпите унижения?</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>Вам нравится пользоваться популярностью и привлекать к себе всеобщее внимание?</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>Вы боитесь разлуки с близкими?</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>По натуре вы очень нервный человек?</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>Вы легко сближаетесь с людьми?</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>Вам трудно сказать «нет»?</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>Вы быстро принимаете решения?</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>Вы считаете, что упрямство скорее умножает проблемы, чем решает их?</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Самый популярный онлайн-форум об Orvane. Лучший ресурс по Orvane. Посетите </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> прямо сейчас</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Постарайтесь отвечать на каждый вопрос как можно честнее.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Онлайн-&amp;справка</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Посетить наш сайт</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Проверить о&amp;бновления</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Вопрос №&#xa0;%1 из 54</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>answer key</comment>
        <extracomment>The key that picks the answer &quot;Yes&quot; in the question wizard: one letter, the first of the word for &quot;Yes&quot; (German J, French O, Spanish S). It must differ from the keys for &quot;No&quot; and &quot;May Be&quot;.</extracomment>
        <translation>Д</translation>
    </message>
    <message>
        <source>N</source>
        <comment>answer key</comment>
        <extracomment>The key that picks the answer &quot;No&quot;: one letter, the first of the word for &quot;No&quot;. It must differ from the keys for &quot;Yes&quot; and &quot;May Be&quot;.</extracomment>
        <translation>Н</translation>
    </message>
    <message>
        <source>M</source>
        <comment>answer key</comment>
        <extracomment>The key that picks the answer &quot;May Be&quot;: one letter, the first of the word for &quot;May Be&quot; (German V for Vielleicht, French P for Peut-être, Spanish T for Tal vez). It must differ from the keys for &quot;Yes&quot; and &quot;No&quot;.</extracomment>
        <translation>В</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <extracomment>Read by screen readers with each answer option: the keys that pick it, %1 its letter and %2 its digit.</extracomment>
        <translation>Клавиша %1 или %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>Выбрано: %1</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>Самый популярный онлайн-форум об Orvane</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>Посетите </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> прямо сейчас</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>Документ с результатом</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>Не удалось сохранить результат в %1.

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Идёт печать</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>Напечатано страниц</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>Подготовка документа к печати…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>Печать страницы %1 из %2…</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>Отправка документа на принтер…</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>Принтер на сервере %1 запрашивает пароль.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>Это не обычный файл, поэтому сохранить в нём результат нельзя.</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>Прежний файл частично перезаписан и повреждён.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Прежний файл не изменён.</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>Сохранить результат теста Ризувизур…</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Документ RTF (*.rtf)</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Questions-Answers</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>сбалансированное</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>Ваш тип личности: </translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>Ваше крыло: </translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>Ваш тип личности: </translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>Тип личности: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Крыло: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Описание крыла: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Type %1</source>
        <translation>Тип %1</translation>
    </message>
    <message>
        <source>Bar of the result chart: </source>
        <translation>Столбец диаграммы результатов: </translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>Отв.</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>Результаты теста Ризувизур</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>Ваши ответы</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>Отчёт о результате</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>Read by screen readers for a bar of the chart before the result is in: %1 is the type&apos;s number, %2 its name.</extracomment>
        <translation>Тип %1, %2</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 %</source>
        <extracomment>Read by screen readers for a bar of the chart: %1 is the type&apos;s number, %2 its name, %3 the bar&apos;s height in percent.</extracomment>
        <translation>Тип %1, %2: %3&#xa0;%</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>The pasted text was too long and has been shortened.</source>
        <translation>Вставленный текст оказался слишком длинным и был сокращён.</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>Перфекционист</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>Помощник</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>Победитель</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>Романтик</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>Наблюдатель</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>Соратник</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>Эпикуреец</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>Защитник</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>Миротворец</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>Вы постоянно стремитесь к совершенству. Вам никогда ничего не кажется достаточно хорошим. Вы очень склонны к навязчивым действиям, и вами движет внутренний критик. Ваша главная цель — вновь обрести безмятежность, в которой и заключается истинное совершенство. В глубине души вы боитесь ошибиться, поступить дурно, совершить зло или поддаться соблазну. Вы очень идеалистичны и целеустремлённы. Возможно, вы чересчур сдержанны и чопорны. Вы очень энергичны и придерживаетесь высоких общественных идеалов.</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>Вам нравится быть среди людей. Вы всегда готовы помочь другим. У вас сильно развито чувство собственной значимости. Вы хотите, чтобы вас любили все. При этом ваш главный страх — что вас не будут любить. Вы очень открыто выражаете свои чувства. Вы поддерживаете других и заботитесь о людях. Смирение вы вновь обретаете в служении высшей воле. Чтобы помочь нуждающимся, вы готовы сделать больше, чем требуется. Вы исполняете свой долг, ничего не ожидая взамен. Вы щедры, но бываете склонны к собственничеству.</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>Ваши ценности — ценности чемпиона. В жизни вы настоящий игрок. Вы любой ценой стремитесь избежать неудач. Вам нравится, когда вами восхищаются, и вы достигаете своих целей. Вы всегда стараетесь выложиться по максимуму, стремитесь к компетентности и в конечном счёте к успеху. Вы любите побеждать, и у вас это получается. Вы внимательно следите за своим имиджем и предельно собранны. Вы экстраверт и отлично умеете заводить полезные знакомства.</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>Вы чувствительный и замкнутый человек. Вы уверены в своей исключительности. Вы стремитесь к эмоциональному равновесию, чтобы вновь соединиться с изначальным источником. Вы цените индивидуальность, творчество, а также красоту. Обратная сторона — вы бываете завистливы и ревнивы, склонны к меланхолии и чувству покинутости. По натуре вы темпераментны и драматичны. Вас очень интересует искусство.</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>В погоне за всеведением и знанием человек типа 5 направляет внимание на наблюдение, скрытность и сдержанность. Вы ищете истинной самореализации и духовности. Возможно, вы склонны к одиночеству, но у вас достаточно задатков для независимости. Порой вы можете чувствовать неловкость в обществе. Это легко преодолеть, поддерживая связи с людьми. У вас острый ум, и вам нужно личное пространство. Вы независимы и умеете мотивировать себя сами. Вы скрытны и держитесь обособленно.</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>Вы очень верный человек и можете остро реагировать на предательство. Вы страдаете фобиями и обычно очень осторожны, боязливы и неуверенны. Вас мучают страх и тревога. Вы не доверяете людям, пока они не докажут, что им можно верить. Вы стараетесь держаться подальше от того, что причиняет боль и печаль. Порой вы противоречите сами себе, но в остальном вы ответственны. По натуре вы подозрительны и тревожны.</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>Вы всегда ищете чёткого усилия и сосредоточенного внимания, которые направлены на подготовку, воображение и множество возможностей. Вы легко отвлекаетесь. Ваша главная цель — сохранить мудрость ясного ума для точной работы. Вы необыкновенно живой и жизнерадостный человек, многогранно одарённый и разносторонний. Порой вы бываете ребячливы. Возможно, вам не хватает организованности, но вы всегда справляетесь с работой. Вы спонтанны и гибки. Обычно вы не знаете покоя и всегда полны планов.</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>Вы верите в честную игру, превосходство и влияние. Вы боитесь унижения, контроля, бессилия и беззащитности. Цель вашей жизни — вновь обрести добродетельный разум, чтобы признать высшую истину. Вы терпеть не можете, когда вас контролируют, и принимаете решения сами. У вас сильная воля, вы практичны и прямолинейны. Возможно, вы склонны доминировать и всегда стремитесь настоять на своём. Вы не избегаете столкновений. Вы способны на щедрость и заботу.</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>Как следует из самого названия, вы любите строить хорошие отношения со всеми. Хотя люди типа 9 миролюбивы, вам тоже приходится в жизни сталкиваться с конфликтами, спорами и осложнениями. Вы легко приспосабливаетесь, терпеливы и умеете слушать. Вам нужно отстаивать собственные чувства и не позволять другим всё время решать за вас. Вы любой ценой стараетесь избегать ссор и столкновений. С вами легко и приятно общаться.</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>КРЫЛО ЛИЧНОСТИ — это тип личности, расположенный по одну или другую сторону от выявленного типа и сильно влияющий на личность человека.</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>Перфекционист</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>Помощник</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>Победитель</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>Романтик</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>Наблюдатель</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>Соратник</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>Эпикуреец</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>Защитник</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>Миротворец</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Возможно, для этой программы доступно обновление.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Проверить наличие обновлений?</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>RO Dive Ruvazaruv Ivodevod — замечательная и полезная программа, которая помогает людям понять свой тип личности и разобраться в своём характере. Она определяет ваш преобладающий тип личности и тем самым помогает вам в общении и в работе. Она помогает людям понять свои отношения с окружающими и делает связи между людьми гораздо крепче. RO Dive Ruvazaruv Ivodevod использует 9 типов личности и показывает, как эти типы реагируют и ведут себя в радостных и стрессовых ситуациях. </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Чтобы определить ваш тип личности, ответьте на 54 вопроса.</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Самый популярный онлайн-форум об Orvane. Лучший ресурс по Orvane. Посетите </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> прямо сейчас</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Пройти тест</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Помочь</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
</TS>
